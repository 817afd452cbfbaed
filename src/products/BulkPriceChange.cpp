#include "BulkPriceChange.h"

#include "core/Error.h"
#include "core/TurkishText.h"
#include "db/Connection.h"
#include "db/Transaction.h"
#include "platform/SettingsNames.h"
#include "platform/SettingsStore.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <optional>

namespace products {

namespace {

const Money kHundred = Money::fromInt(100);

SettingsStore settingsStore() { return SettingsStore(SettingsStore::Key::System); }

// the record an older version kept in the settings
LastPriceChange settingsRecord()
{
    const SettingsStore store = settingsStore();
    return {store.read(setting::SystemStartOptions2), store.read(setting::SystemStartOptions3),
            store.read(setting::SystemStartOptions4)};
}

// once the record is in the database the settings' copy is never read again:
// emptied only so that it does not mislead whoever looks at the settings
void forgetSettingsRecord()
{
    if (settingsRecord().isEmpty())
        return;
    SettingsStore store = settingsStore();
    for (QLatin1StringView name : {setting::SystemStartOptions2, setting::SystemStartOptions3, setting::SystemStartOptions4})
        store.write(name, QString());   // a failure leaves a copy nobody reads
}

const QString kRecordTable = QStringLiteral("FiyatDegisikligi");

// p × (100 + rate) / 100, rounded once to the kuruş: a price a till can take in cash
Money raised(Money price, Money rate)
{
    const __int128 factor = __int128(100) * Money::Scale + rate.raw();
    const Money cents = Money::fromQuotient(__int128(price.raw()) * factor, __int128(100) * Money::Scale * 100);
    return Money::fromRaw(cents.raw() * 100);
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

LastPriceChange BulkPriceChange::lastChange() { return readRecord(); }

bool BulkPriceChange::recordInDatabase()
{
    return m_connection.scalar(QStringLiteral("SELECT COUNT(*) FROM [FiyatDegisikligi]")).toInt() > 0;
}

LastPriceChange BulkPriceChange::readRecord()
{
    std::optional<LastPriceChange> record;
    db::Query q = m_connection.query(QStringLiteral("SELECT [Kapsam], [Oran], [KategoriNo] FROM [FiyatDegisikligi]"));
    while (q.next()) // one row
        record = LastPriceChange{q.text(0), q.text(1), q.isNull(2) ? QString() : QString::number(q.integer(2))};
    return record ? *record : settingsRecord();
}

void BulkPriceChange::writeRecord(const LastPriceChange &record)
{
    // an empty row too: it says the record is here now, not in the settings
    m_connection.exec(QStringLiteral("DELETE FROM [FiyatDegisikligi]"));
    m_connection.insert(kRecordTable, {{QStringLiteral("Kapsam"), record.scope},
                                       {QStringLiteral("Oran"), record.rate},
                                       {QStringLiteral("KategoriNo"),
                                        record.kategoriNo.isEmpty() ? QVariant() : QVariant(record.kategoriNo.toInt())}});
}

int BulkPriceChange::reprice(int kategoriNo, const std::function<Money(int, Money)> &newPrice, const Progress &progress)
{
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
        m_connection.exec(update, {QVariant::fromValue(newPrice(urunNo, price)), urunNo});
        if (progress)
            progress(++done, int(prices.size()));
    }
    return int(prices.size());
}

int BulkPriceChange::change(const PriceScope &scope, Money rate, const Progress &progress)
{
    if (rate <= -kHundred)
        throw Error(QStringLiteral("Zam Oranı -100'den büyük olmalıdır."));
    db::Transaction tx(m_connection);
    m_connection.exec(QStringLiteral("DELETE FROM [FiyatDegisikligiUrunleri]"));
    const QString keep = QStringLiteral("INSERT INTO [FiyatDegisikligiUrunleri] ([UrunNo], [EskiFiyat], [YeniFiyat]) "
                                        "VALUES (?, ?, ?)");
    const int changed = reprice(
        scope.kategoriNo,
        [&](int urunNo, Money p) {
            const Money next = raised(p, rate);
            m_connection.exec(keep, {urunNo, QVariant::fromValue(p), QVariant::fromValue(next)});
            return next;
        },
        progress);
    writeRecord({scope.everyProduct() ? everyProductName() : scope.groupName, trtext::formatShort(rate),
                 scope.everyProduct() ? QString() : QString::number(scope.kategoriNo)});
    tx.commit();
    forgetSettingsRecord();
    return changed;
}

int BulkPriceChange::undo(const Progress &progress)
{
    // the record is read inside the transaction: another till's undo of the
    // same change waits, then finds it gone
    db::Transaction tx(m_connection);
    const LastPriceChange record = readRecord();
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

    // the rounded prices cannot be divided back: each still showing the price
    // the change gave it gets its old price; one changed by hand since (or
    // raised by an older version, which kept no prices) is divided
    QHash<int, QPair<Money, Money>> kept;
    if (recordInDatabase()) {
        db::Query q = m_connection.query(
            QStringLiteral("SELECT [UrunNo], [EskiFiyat], [YeniFiyat] FROM [FiyatDegisikligiUrunleri]"));
        while (q.next())
            kept.insert(q.integer(0), {q.money(1), q.money(2)});
    }
    const Money factor = kHundred + *rate;
    const int changed = reprice(
        kategoriNo,
        [&](int urunNo, Money p) {
            const auto it = kept.constFind(urunNo);
            if (it != kept.cend() && it->second == p)
                return it->first;
            return *(p * 100).dividedBy(factor);
        },
        progress);
    m_connection.exec(QStringLiteral("DELETE FROM [FiyatDegisikligiUrunleri]"));
    writeRecord({});
    tx.commit();
    forgetSettingsRecord();
    return changed;
}

} // namespace products
