#include "BulkPriceChange.h"

#include "core/Error.h"
#include "core/TurkishText.h"
#include "db/Connection.h"
#include "db/Transaction.h"
#include "platform/SettingsNames.h"
#include "platform/SettingsStore.h"

#include <QList>
#include <QPair>

namespace products {

namespace {

const Money kHundred = Money::fromInt(100);

SettingsStore undoStore() { return SettingsStore(SettingsStore::Key::System); }

void writeRecord(const LastPriceChange &record)
{
    SettingsStore store = undoStore();
    // an empty scope means nothing to undo: it is written last when a record
    // is made and first when it is emptied, so a half-written record never counts
    const auto write = [&store](QLatin1StringView name, const QString &value) { return store.write(name, value); };
    const bool written = record.isEmpty()
                             ? write(setting::SystemStartOptions2, record.scope)
                                   && write(setting::SystemStartOptions3, record.rate)
                                   && write(setting::SystemStartOptions4, record.kategoriNo)
                             : write(setting::SystemStartOptions4, record.kategoriNo)
                                   && write(setting::SystemStartOptions3, record.rate)
                                   && write(setting::SystemStartOptions2, record.scope);
    if (!written)
        throw Error(QStringLiteral("Fiyatlar değişti, ancak son değişiklik kaydı yazılamadı: ") + store.filePath());
}

} // namespace

BulkPriceChange::BulkPriceChange(db::Connection &connection) : m_connection(connection) {}

QString BulkPriceChange::everyProductName() { return QStringLiteral("Tüm Kategoriler"); }

QString BulkPriceChange::changeQuestion(const PriceScope &scope, const QString &rateText)
{
    if (scope.everyProduct())
        return QStringLiteral("Kategori : Tüm Gruplar,   Zam Oranı : %") + rateText;
    return QStringLiteral("Grup : ") + scope.groupName + QStringLiteral(",   Zam Oranı : %") + rateText;
}

QString BulkPriceChange::undoQuestion(const LastPriceChange &record)
{
    return QStringLiteral("Kategori : ") + record.scope + QStringLiteral(",   Zam Oranı : %") + record.rate;
}

LastPriceChange BulkPriceChange::lastChange()
{
    const SettingsStore store = undoStore();
    return {store.read(setting::SystemStartOptions2), store.read(setting::SystemStartOptions3),
            store.read(setting::SystemStartOptions4)};
}

int BulkPriceChange::reprice(int kategoriNo, const std::function<Money(Money)> &newPrice, const Progress &progress)
{
    db::Transaction tx(m_connection);
    // read whole before writing: the server takes no statement while a result is open
    QList<QPair<int, Money>> prices;
    {
        QString sql = QStringLiteral("SELECT [UrunNo], [BirimSatisFiyati] FROM [Urunler] WHERE [BirimSatisFiyati] IS NOT NULL");
        QVariantList params;
        if (kategoriNo != 0) {
            sql += QStringLiteral(" AND [KategoriNo] = ?");
            params << kategoriNo;
        }
        db::Query q = m_connection.query(sql + QStringLiteral(" ORDER BY [UrunNo]"), params);
        while (q.next())
            prices.append({q.integer(0), q.money(1)});
    }
    const QString update = QStringLiteral("UPDATE [Urunler] SET [BirimSatisFiyati] = ? WHERE [UrunNo] = ?");
    int done = 0;
    for (const auto &[urunNo, price] : prices) {
        m_connection.exec(update, {QVariant::fromValue(newPrice(price)), urunNo});
        if (progress)
            progress(++done, int(prices.size()));
    }
    tx.commit();
    return int(prices.size());
}

int BulkPriceChange::change(const PriceScope &scope, Money rate, const Progress &progress)
{
    if (rate <= -kHundred)
        throw Error(QStringLiteral("Zam Oranı -100'den büyük olmalıdır."));
    const int changed = reprice(scope.kategoriNo, [rate](Money p) { return p + p.percent(rate); }, progress);
    writeRecord({scope.everyProduct() ? everyProductName() : scope.groupName, trtext::formatShort(rate),
                 scope.everyProduct() ? QString() : QString::number(scope.kategoriNo)});
    return changed;
}

int BulkPriceChange::undo(const Progress &progress)
{
    const LastPriceChange record = lastChange();
    if (record.isEmpty())
        return 0;
    const std::optional<Money> rate = trtext::parseAmount(record.rate);
    if (!rate || *rate <= -kHundred)
        throw Error(QStringLiteral("Son değişikliğin zam oranı okunamadı (\"%1\"). Değişiklik geri alınmadı.").arg(record.rate));

    int kategoriNo = 0;
    if (!record.kategoriNo.isEmpty()) {
        bool number = false;
        kategoriNo = record.kategoriNo.toInt(&number);
        const bool exists = number && m_connection.scalar(QStringLiteral("SELECT COUNT(*) FROM [Kategoriler] WHERE [KategoriNo] = ?"),
                                                          {kategoriNo}).toInt() > 0;
        if (!exists)
            throw Error(QStringLiteral("Son değişikliğin yapıldığı grup bulunamadı; silinmiş olabilir. "
                                       "Değişiklik geri alınmadı."));
    } else if (record.scope != everyProductName()) {
        throw Error(QStringLiteral("Son değişikliğin yapıldığı grup bulunamadı; silinmiş olabilir. "
                                   "Değişiklik geri alınmadı."));
    }

    const Money factor = kHundred + *rate;
    const int changed = reprice(kategoriNo, [factor](Money p) { return *(p * 100).dividedBy(factor); }, progress);
    writeRecord({});
    return changed;
}

} // namespace products
