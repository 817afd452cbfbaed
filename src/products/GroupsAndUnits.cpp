/*
 * Lists, adds and removes product groups (Kategoriler) and units (UrunBirimleri). The lists are
 * read straight from the connection, and additions append a row to the given data set. Removal
 * first asks a refusal function and deletes the data set's current row only when that function
 * gives no message, with both steps in one transaction.
 */
#include "GroupsAndUnits.h"

#include "ProductRecord.h"

#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/Transaction.h"

#include <functional>

namespace products {

namespace {

// the refusal check and the delete as one step, so nothing slips in between
std::optional<QString> removeCurrent(db::DataSet &list,
                                     const std::function<std::optional<QString>(db::Connection &, int)> &refusal)
{
    // The refusal query and the delete share this transaction; a refusal returns before the
    // commit, so nothing is deleted.
    db::Transaction tx(list.connection());
    if (auto refused = refusal(list.connection(), list.currentKey()))
        return refused;
    list.remove();
    tx.commit();
    return std::nullopt;
}

} // namespace

QList<GroupName> groupNames(db::Connection &connection, GroupOrder order)
{
    // By name uses the connection's Turkish ordering, with the number breaking ties between equal
    // names; otherwise the groups come in number order.
    const QString by = order == GroupOrder::ByName
                           ? connection.turkishOrder(QStringLiteral("[KategoriAdi]")) + QStringLiteral(", [KategoriNo]")
                           : QStringLiteral("[KategoriNo]");
    db::Query q = connection.query(QStringLiteral("SELECT [KategoriNo], [KategoriAdi] FROM [Kategoriler] ORDER BY ") + by);
    QList<GroupName> out;
    while (q.next())
        out << GroupName{q.integer(0), q.text(1)};
    return out;
}

QStringList unitNames(db::Connection &connection)
{
    db::Query q = connection.query(QStringLiteral("SELECT [BirimAdi] FROM [UrunBirimleri] ORDER BY [Birim No]"));
    QStringList out;
    while (q.next())
        out << q.text(0);
    return out;
}

int addGroup(db::DataSet &groups, const QString &name, Money vatRate)
{
    return groups.appendRow({{QStringLiteral("KategoriAdi"), name},
                             {QStringLiteral("KategoriKDVorani"), QVariant::fromValue(vatRate)},
                             {QStringLiteral("yetki"), QStringLiteral("0")}});
}

std::optional<QString> groupDeletionRefusal(db::Connection &connection, int kategoriNo)
{
    // kGenelGroup and kWeighedGroup are always refused, whatever they hold.
    if (kategoriNo == kGenelGroup || kategoriNo == kWeighedGroup)
        return QStringLiteral("Bu Grup Program Tarafından Kullanıldığından Kayıtlardan Silinemez.");
    // Any product still in the group, matched by KategoriNo, blocks the removal.
    const int products =
        connection.scalar(QStringLiteral("SELECT COUNT(*) FROM [Urunler] WHERE [KategoriNo] = ?"), {kategoriNo}).toInt();
    if (products > 0)
        return QStringLiteral("Bu Grupta Stok mevcut olduğundan Kayıtlardan Silmenize İzin Verilmedi.");
    return std::nullopt;
}

std::optional<QString> removeGroup(db::DataSet &groups)
{
    return removeCurrent(groups, groupDeletionRefusal);
}

int addUnit(db::DataSet &units, const QString &name)
{
    return units.appendRow({{QStringLiteral("BirimAdi"), name}});
}

bool unitNameExists(db::Connection &connection, const QString &name)
{
    return connection.scalar(QStringLiteral("SELECT COUNT(*) FROM [UrunBirimleri] WHERE [BirimAdi] = ?"), {name})
               .toInt()
           > 0;
}

std::optional<QString> unitDeletionRefusal(db::Connection &connection, int birimNo)
{
    // This counts the units numbered below this one, so the first two units by number cannot be
    // removed. With units 1, 2 and 5, removing 2 finds one before it and is refused, while
    // removing 5 finds two and is allowed.
    const int before =
        connection.scalar(QStringLiteral("SELECT COUNT(*) FROM [UrunBirimleri] WHERE [Birim No] < ?"), {birimNo}).toInt();
    if (before < 2)
        return QStringLiteral("Bu Birim Program Tarafından Kullanıldığından Kayıtlardan Silinemez.");
    return std::nullopt;
}

std::optional<QString> removeUnit(db::DataSet &units)
{
    return removeCurrent(units, unitDeletionRefusal);
}

} // namespace products
