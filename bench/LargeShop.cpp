/*
 * Builds the benchmark shop database once. ensure returns a file already at the path untouched;
 * otherwise it fills a scratch file with generated products, customers, sales with their lines
 * and, when asked, invoices, then renames it into place. Rows go in through insertAll, one
 * prepared statement per table fed by a lambda, with every random value drawn from one seeded
 * generator. Indexes are dropped by dropIndexes before the rows go in, and their saved statements
 * are run again before the single transaction commits. BarcodeDraw reads a finished shop back and
 * hands out its barcodes at random.
 */
#include "LargeShop.h"
#include "LargeShopInvoices.h"

#include "core/Money.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QDateTime>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <cstdio>

namespace largeshop {

namespace {

// pick combines these into product names; repeats are expected, and the row number appended in
// ensure keeps each name distinct.
const char *const kWords[] = {"Elma", "Armut", "Çay", "Kahve", "Süt", "Peynir", "Zeytin", "Ekmek", "Şeker", "Un",
                              "Pirinç", "Makarna", "Yoğurt", "Tereyağı", "Bal", "Reçel", "Çikolata", "Bisküvi",
                              "Gofret", "Kola", "Gazoz", "Su", "Ayran", "Deterjan", "Sabun", "Şampuan", "Diş Macunu",
                              "Kağıt Havlu", "Peçete", "Domates", "Salatalık", "Biber", "Patates", "Soğan", "Sarımsak",
                              "Limon", "Portakal", "Mandalina", "Muz", "Üzüm", "Kiraz", "İncir", "Ceviz", "Fındık",
                              "Fıstık", "Leblebi", "Mercimek", "Nohut", "Fasulye", "Bulgur"};
const char *const kKinds[] = {"Kırmızı", "Yeşil", "Sarı", "Tam Yağlı", "Light", "Organik", "Köy", "Taze", "Dökme",
                              "Paket", "Büyük", "Küçük", "Ekonomik", "Premium", "Yerli", "İthal"};
const char *const kSizes[] = {"100 GR", "250 GR", "500 GR", "1 KG", "2 KG", "5 KG", "200 ML", "330 ML", "1 LT",
                              "1,5 LT", "2,5 LT", "10'LU", "20'Lİ"};

template <size_t N>
QString pick(const char *const (&list)[N], QRandomGenerator &rng)
{
    // N comes from the array's type, so a word added to a list is drawn with no count to change.
    return QString::fromUtf8(list[rng.bounded(int(N))]);
}

// Prepares once and binds each row's values by position, so the lambda must return them in the
// order of the placeholders; a failed prepare or exec is handed to db::Connection::fail.
void insertAll(db::Connection &c, const QString &sql, int count, const std::function<QVariantList(int)> &row)
{
    QSqlQuery q(c.database());
    if (!q.prepare(sql))
        db::Connection::fail(q, sql);
    for (int i = 0; i < count; ++i) {
        const QVariantList values = row(i);
        for (int k = 0; k < values.size(); ++k)
            q.bindValue(k, values[k]);
        if (!q.exec())
            db::Connection::fail(q, sql);
    }
}

// For example raw(1300), 1300 kuruş, stores 130000.
qlonglong raw(qint64 kurus) { return kurus * 100; } // kuruş to ten-thousandths

QString barcodeOf(int i)
{
    // The number is 1000000000 + i, always ten digits for an int i: i = 5 gives 8691000000005.
    return QStringLiteral("869%1").arg(1000000000LL + i, 10, 10, QLatin1Char('0'));
}

// The filled tables' indexes are dropped while the rows go in and made again
// after: one sorted build instead of millions of scattered inserts.
QStringList dropIndexes(db::Connection &c)
{
    // Holds the CREATE statements, which ensure runs again once the rows are in.
    QStringList made;
    QStringList names;
    // SQLite's automatic indexes have no sql text; the filter leaves them out, since they cannot
    // be dropped and have no statement to run again.
    db::Query q = c.query(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL "
                                         "AND tbl_name IN ('Urunler', 'Musteriler', 'Satislar', 'SatilanUrunler', 'Fatura', "
                                         "'FaturayaAitUrunler', 'cariHareketleri')"));
    while (q.next()) {
        names << q.text(0);
        made << q.text(1);
    }
    // The drops run only after the read loop over sqlite_master has finished.
    for (const QString &name : names)
        c.exec(QStringLiteral("DROP INDEX %1").arg(db::Connection::quoteName(name)));
    return made;
}

} // namespace

BarcodeDraw::BarcodeDraw(db::Connection &shop, quint32 seed) : m_rng(seed)
{
    // Empty barcodes are left out, so a draw always names a barcode that some product holds.
    db::Query q = shop.query(QStringLiteral("SELECT [SeriNumarasi] FROM [Urunler] WHERE [SeriNumarasi] <> ''"));
    while (q.next())
        m_barcodes << q.text(0);
    if (m_barcodes.isEmpty())
        m_barcodes << QString(); // a shop without barcodes: every lookup misses
}

QString BarcodeDraw::next()
{
    // Uniform index in [0, size); with the fallback entry it always returns the empty string.
    return m_barcodes[qsizetype(m_rng.bounded(quint32(m_barcodes.size())))];
}

QString defaultPath()
{
    const QString env = qEnvironmentVariable("DORNIKA_LARGE_SHOP");
    return env.isEmpty() ? QStringLiteral("large-shop.db") : env;
}

QString ensure(const QString &path, const Size &size)
{
    // Only existence is checked: a file made with another Size is reused as it is.
    if (QFile::exists(path))
        return path;
    // Building under a side name means an interrupted run never leaves a half-made file at path
    // for the check above to accept.
    const QString building = path + QStringLiteral(".building");
    // Clears what an earlier interrupted build left behind.
    QFile::remove(building);
    {
        // The block ends the connection before the file is renamed.
        auto conn = db::Connection::openFile(building);
        // a scratch file: no journal to write, a large page cache
        conn->exec(QStringLiteral("PRAGMA journal_mode=OFF"));
        conn->exec(QStringLiteral("PRAGMA synchronous=OFF"));
        conn->exec(QStringLiteral("PRAGMA cache_size=-1000000"));
        // Every draw below comes from this generator in a fixed order, so adding or moving a draw
        // shifts all values after it.
        QRandomGenerator rng(20261212);
        const QDate lastDay(2026, 12, 1);
        const auto dayOf = [&](int sale) {
            // Sale i falls on day i * days / sales counted from the first day: with days = 365 and
            // sales = 200000, sale 0 is 364 days back (2 December 2025) and sale 199999 lands on 1
            // December 2026; with days = 1 every sale is on the last day.
            const int back = size.days - 1 - int(qint64(sale) * size.days / size.sales);
            return QDateTime(lastDay.addDays(-back), QTime(9, 0)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        };
        std::fprintf(stderr, "making the large shop at %s ...\n", qPrintable(path));
        db::Transaction tx(*conn);
        // Indexes are dropped inside the transaction, so they return within the same commit.
        const QStringList indexes = dropIndexes(*conn);
        insertAll(*conn,
                  QStringLiteral("INSERT INTO [Urunler] ([UrunAdi], [KategoriNo], [SeriNumarasi], [BirimAlisFiyati], "
                                 "[BirimSatisFiyati], [GrupAdi], [UrunBirim], [KDV], [StoktakiBirimMiktari], "
                                 "[StoktakiBirimMiktari2], [SonKullanmaTarihi]) VALUES (?,?,?,?,?,?,?,?,?,?,?)"),
                  size.products, [&](int i) {
                      // The trailing row number makes names unique even when the three drawn words
                      // repeat.
                      const QString name = pick(kKinds, rng) + QLatin1Char(' ') + pick(kWords, rng) + QLatin1Char(' ')
                                           + pick(kSizes, rng) + QStringLiteral(" %1").arg(i);
                      // Cost is 50 to 20049 kuruş; the sale price is 13/10 of it, truncated: cost
                      // 1001 gives 1301.
                      const qint64 cost = 50 + rng.bounded(20000);
                      // stock * 100 counts whole units in hundredths, the same scale as the
                      // raw(100) that marks one unit sold below.
                      const qint64 stock = rng.bounded(500);
                      return QVariantList{name, 1, barcodeOf(i), raw(cost), raw(cost * 13 / 10), QStringLiteral("GENEL"),
                                          QStringLiteral("Adet"), 18, raw(stock * 100), raw(stock * 100),
                                          QStringLiteral("2027-06-30 00:00:00")};
                  });
        insertAll(*conn,
                  QStringLiteral("INSERT INTO [Musteriler] ([AdiSoyadi], [TelefonNumarasi], [ToplamBorc], [BabaAdi]) "
                                 "VALUES (?,?,?,?)"),
                  size.customers, [&](int i) {
                      // Phone numbers are 0532 and the row number padded to seven digits: i = 42
                      // gives 05320000042.
                      return QVariantList{QStringLiteral("Müşteri %1 %2").arg(pick(kWords, rng)).arg(i),
                                          QStringLiteral("0532%1").arg(i, 7, 10, QLatin1Char('0')),
                                          raw(rng.bounded(100000)), QStringLiteral("0")};
                  });
        // Prepared before the sales go in, because each sale's lines are written from inside its
        // row lambda, ahead of the sale row itself.
        QSqlQuery line(conn->database());
        line.prepare(QStringLiteral("INSERT INTO [SatilanUrunler] ([SatisNo], [UrunNo], [UrunAdi], [UrunSatisTutari], "
                                    "[BirimSatisFiyati], [SatisTarihi], [MusteriNo], [BirimAdedi], [deger]) "
                                    "VALUES (?,?,?,?,?,?,?,?,0)"));
        insertAll(*conn,
                  QStringLiteral("INSERT INTO [Satislar] ([MusteriNo], [SatisTarihi], [ToplamTutar], [Kazanc], "
                                 "[AlisFiyati], [deger]) VALUES (?,?,?,0,?,0)"),
                  size.sales, [&](int i) {
                      const QString now = dayOf(i);
                      // Customer and product numbers are drawn as 1-based.
                      const int customer = rng.bounded(size.customers) + 1;
                      qint64 total = 0;
                      for (int k = 0; k < size.linesPerSale; ++k) {
                          const int product = rng.bounded(size.products) + 1;
                          const qint64 price = 100 + rng.bounded(5000);
                          total += price;
                          // Lines carry i + 1, counting sales from 1 in the order they are
                          // inserted.
                          line.bindValue(0, i + 1);
                          line.bindValue(1, product);
                          line.bindValue(2, QStringLiteral("Ürün %1").arg(product));
                          line.bindValue(3, raw(price));
                          line.bindValue(4, raw(price));
                          line.bindValue(5, now);
                          line.bindValue(6, customer);
                          line.bindValue(7, raw(100));
                          if (!line.exec())
                              db::Connection::fail(line, QString());
                      }
                      // Total is the sum of the line prices, and the purchase price is 8/10 of it:
                      // lines totalling 10000 kuruş give 8000.
                      return QVariantList{customer, now, raw(total), raw(total * 8 / 10)};
                  });
        if (size.invoices > 0)
            addInvoices(*conn, size, rng);
        std::fprintf(stderr, "rows written, making the indexes ...\n");
        // One sorted build per index over the full tables.
        for (const QString &sql : indexes)
            conn->exec(sql);
        tx.commit();
        // Run after commit, so the statistics cover the rebuilt indexes and the final row counts.
        conn->exec(QStringLiteral("ANALYZE"));
    }
    QFile::remove(building + QStringLiteral("-wal"));
    QFile::remove(building + QStringLiteral("-shm"));
    // A failed rename is only reported; path is still returned.
    if (!QFile::rename(building, path))
        std::fprintf(stderr, "could not move %s into place\n", qPrintable(building));
    return path;
}

} // namespace largeshop
