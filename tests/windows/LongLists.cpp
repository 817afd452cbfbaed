/*
 * Fills a shop database with long lists and plays a second program on the same database file. fill
 * writes kRows linked rows into each list table inside one transaction. OtherProgram holds its own
 * SQLite connection, opened on an existing file in its constructor and closed in its destructor.
 * Between the two, commitAndCheckpoint commits an update and empties the log, and number reads one
 * value.
 */
#include "LongLists.h"

#include "ShopBuilders.h"

#include "db/Transaction.h"

#include <QDateTime>
#include <QFile>
#include <sqlite3.h>

namespace longlists {

void fill(db::Connection &c)
{
    // One transaction spans all kRows iterations and is committed only after the loop.
    db::Transaction tx(c);
    const QDateTime now = QDateTime::currentDateTime();
    // This single customer owns every sale, account movement, invoice and collection, so that
    // customer's account lists also reach kRows entries.
    const int customer = testshop::addCustomer(c, QStringLiteral("Ayşe Yılmaz"));
    for (int i = 0; i < kRows; ++i) {
        const QString n = QString::number(i);
        // The serial is "869" plus i zero-padded to ten digits, e.g. i = 7 gives "8690000000007".
        // The category alternates: odd i gets 1, even i gets 8.
        const int product = testshop::addProduct(
            c, QStringLiteral("Ürün ") + n,
            {{QStringLiteral("SeriNumarasi"), QStringLiteral("869%1").arg(i, 10, 10, QLatin1Char('0'))},
             {QStringLiteral("KategoriNo"), i % 2 ? 1 : 8},
             {QStringLiteral("BirimSatisFiyati"), QVariant::fromValue(testshop::m("10"))}});
        // One extra customer per row makes the customer list kRows + 1 long.
        testshop::addCustomer(c, QStringLiteral("Müşteri ") + n);
        // The value insert returns becomes this sale's SatisNo in its sold line below.
        const int sale = c.insert(QStringLiteral("Satislar"),
                                  {{QStringLiteral("MusteriNo"), customer}, {QStringLiteral("SatisTarihi"), now},
                                   {QStringLiteral("SatisSaati"), now},
                                   {QStringLiteral("ToplamTutar"), QVariant::fromValue(testshop::m("10"))}});
        c.insert(QStringLiteral("SatilanUrunler"),
                 {{QStringLiteral("SatisNo"), sale}, {QStringLiteral("UrunNo"), product},
                  {QStringLiteral("UrunAdi"), QStringLiteral("Ürün ") + n}, {QStringLiteral("SatisTarihi"), now},
                  {QStringLiteral("MusteriNo"), customer}, {QStringLiteral("GrupNo"), 1},
                  {QStringLiteral("BirimAdedi"), QVariant::fromValue(testshop::m("1"))},
                  {QStringLiteral("UrunSatisTutari"), QVariant::fromValue(testshop::m("10"))}});
        c.insert(QStringLiteral("cariHareketleri"),
                 {{QStringLiteral("MusteriNo"), customer}, {QStringLiteral("Tarih"), now},
                  {QStringLiteral("HareketTipi"), QStringLiteral("Satış")},
                  {QStringLiteral("Borc"), QVariant::fromValue(testshop::m("10"))}});
        // The invoice and its product line are tied by the same belgeNo, "F" followed by the row
        // number.
        c.insert(QStringLiteral("Fatura"), {{QStringLiteral("belgeNo"), QStringLiteral("F") + n},
                                            {QStringLiteral("CariNo"), customer}, {QStringLiteral("tarih"), now},
                                            {QStringLiteral("Belgetarihi"), now},
                                            {QStringLiteral("FaturaTipi"), QStringLiteral("SATIŞ FATURASI")}});
        c.insert(QStringLiteral("FaturayaAitUrunler"),
                 {{QStringLiteral("belgeNo"), QStringLiteral("F") + n}, {QStringLiteral("UrunNo"), product},
                  {QStringLiteral("Tarih"), now}, {QStringLiteral("Belgetarihi"), now}});
        c.insert(QStringLiteral("MasrafGiderler"), {{QStringLiteral("Tarih"), now},
                                                    {QStringLiteral("GiderAdi"), QStringLiteral("Gider ") + n},
                                                    {QStringLiteral("Miktar"), QVariant::fromValue(testshop::m("5"))}});
        // The returned staff number links the payment row that follows.
        const int staff = c.insert(QStringLiteral("Personel"), {{QStringLiteral("AdiSoyadi"), QStringLiteral("Personel ") + n}});
        c.insert(QStringLiteral("PersonelOdemeler"), {{QStringLiteral("PersonelNo"), staff},
                                                      {QStringLiteral("PersonelAdi"), QStringLiteral("Personel ") + n},
                                                      {QStringLiteral("OdenenTarih"), now}});
        c.insert(QStringLiteral("Finans"), {{QStringLiteral("MusteriNo"), customer}, {QStringLiteral("Tarih"), now},
                                            {QStringLiteral("TahsilatMiktari"), QVariant::fromValue(testshop::m("1"))}});
    }
    tx.commit();
}

OtherProgram::OtherProgram(const QString &path)
{
    // Without SQLITE_OPEN_CREATE, a missing file is not created.
    sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
    // While another connection holds a lock, calls retry for up to 2000 ms before returning busy.
    sqlite3_busy_timeout(m_db, 2000);
}

OtherProgram::~OtherProgram() { sqlite3_close(m_db); }

QString OtherProgram::commitAndCheckpoint()
{
    char *error = nullptr;
    // The statement runs in autocommit, so it is committed when sqlite3_exec returns SQLITE_OK.
    if (sqlite3_exec(m_db, "UPDATE Urunler SET UrunAdi = 'Dışarıdan' WHERE UrunNo = 1", nullptr, nullptr, &error)
        != SQLITE_OK) {
        const QString text = QString::fromUtf8(error);
        sqlite3_free(error);
        return QStringLiteral("commit: ") + text;
    }
    int log = -1, copied = -1;
    // TRUNCATE copies every log frame back into the database and truncates the log file to zero
    // bytes. The frame counts written to log and copied are not used.
    const int rc = sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, &log, &copied);
    return rc == SQLITE_OK ? QString() : QStringLiteral("checkpoint: %1").arg(QString::fromUtf8(sqlite3_errstr(rc)));
}

qint64 OtherProgram::number(const char *sql)
{
    sqlite3_stmt *statement = nullptr;
    // The value stays -1 when preparing fails or the statement yields no row.
    qint64 value = -1;
    if (sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
        value = sqlite3_column_int64(statement, 0);
    // Runs on every path; finalizing a null statement does nothing.
    sqlite3_finalize(statement);
    return value;
}

} // namespace longlists
