/*
 * Loads the groups marked for selling by amount and places their keys in a fixed grid. It also
 * backs a settings grid whose edits are checked, normalised and written at once.
 */
#include "AmountGroups.h"

#include "core/TurkishText.h"
#include "db/Connection.h"
#include "db/DataSet.h"

namespace sales {

QList<AmountGroup> amountSaleGroups(db::Connection &connection)
{
    db::Query q = connection.query(QStringLiteral("SELECT [KategoriNo], [KategoriAdi] FROM [Kategoriler] "
                                                  "WHERE [FiyatlaSat] = 1 ORDER BY [KategoriNo]"));
    QList<AmountGroup> groups;
    while (groups.size() < kAmountGroupKeys && q.next())
        groups << AmountGroup{q.integer(0), q.text(1)};
    return groups;
}

QRect amountGroupKeyGeometry(int i)
{
    // Three columns 110 px apart and rows 70 px apart: key 4 sits at column 1, row 1, at (523,
    // 80), 100 by 65.
    return QRect(413 + 110 * (i % 3), 10 + 70 * (i / 3), 100, 65);
}

AmountGroupsModel::AmountGroupsModel(db::DataSet &groups, QObject *parent) : db::GridModel(groups, parent)
{
    const Qt::Alignment centre = Qt::AlignCenter;
    setColumns({
        {QStringLiteral("KategoriAdi"), QStringLiteral("Grup Adı"), Format::Text, Qt::AlignLeft | Qt::AlignVCenter, false, {}},
        {QStringLiteral("FiyatlaSat"), QStringLiteral("Aktif"), Format::Text, centre, true, {}},
        {QStringLiteral("Kar"), QStringLiteral("Kar"), Format::Text, centre, true, {}},
    });
}

bool AmountGroupsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    QString text = value.toString().trimmed();
    // Only the exact texts 0 and 1, after trimming, are accepted; anything else is refused without
    // a write.
    if (index.column() == Aktif && text != QLatin1String("0") && text != QLatin1String("1")) {
        Q_EMIT editRejected(QStringLiteral("Aktiflik durumu 0 veya 1 olmalıdır."));
        return false;
    }
    if (index.column() == Kar && !text.isEmpty()) {
        const auto rate = trtext::parseTypedQuantity(text);
        if (!rate) {
            Q_EMIT editRejected(QStringLiteral("Lütfen Geçerli Bir Kar Oranı Giriniz."));
            return false;
        }
        // An accepted rate is stored in its short form, so equal rates are written the same way;
        // empty text passes through unchanged.
        text = trtext::formatShort(*rate);
    }
    // Returns true only when the base write and the row commit both succeed.
    return db::GridModel::setData(index, text, role) && commitPendingRow();
}

} // namespace sales
