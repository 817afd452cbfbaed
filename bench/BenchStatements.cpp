// The product and group sales statements and the bulk price change on the
// large shop: "Göster" of one product over all sales, of the group holding
// every product over all sales (its per-product sums) and over a range of days
// (its per-day sums, by the walk it picks and by each walk), each beside the
// same query on raw SQLite, the range
// also beside its lines summed as it read them before the per-day sums; a
// change of all 100,000 sale prices in one transaction. The time the opening takes to bring the copy up to date (the
// sums made from an older file's lines) is printed first. Every benchmark runs
// with the page cache and file mapping a statement over a range asks for, the
// raw floors too.
#include "BenchMain.h"
#include "LargeShop.h"

#include "core/Money.h"
#include "db/Connection.h"
#include "platform/SettingsStore.h"
#include "products/BulkPriceChange.h"
#include "products/SalesStatements.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <sqlite3.h>

namespace {

struct Shop {
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<db::Connection> connection;
    int product = 0;   // a product with sales
};

// a copy: the price change writes
Shop &shop()
{
    static Shop s = [] {
        Shop shop;
        SettingsStore::setBaseDirectory(shop.dir.path());
        shop.path = shop.dir.filePath(QStringLiteral("veritabani.db"));
        QFile::copy(largeshop::ensure(largeshop::defaultPath()), shop.path);
        QElapsedTimer opening;
        opening.start();
        shop.connection = db::Connection::openFile(shop.path);
        std::fprintf(stderr, "the copy opened in %.2f s\n", opening.elapsed() / 1000.0);
        shop.product = shop.connection->scalar(QStringLiteral("SELECT [UrunNo] FROM [SatilanUrunler] LIMIT 1")).toInt();
        // what a statement over a range asks of the connection, asked before
        // any benchmark (not timed): every one runs with it, the floors too
        const QDate day(2026, 12, 1);
        products::SalesStatements(*shop.connection).group(1, products::StatementRange::days(day, day));
        benchteardown::atEnd([] { s.connection.reset(); });
        return shop;
    }();
    return s;
}

// the statement's query on its own, read to its end as the window reads it;
// ?1 the group, ?2 and ?3 the texts a range is bound by
qint64 rawSum(sqlite3 *raw, const char *sql, int parameter, const QByteArray &from = {}, const QByteArray &to = {})
{
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(raw, sql, -1, &st, nullptr);
    sqlite3_bind_int(st, 1, parameter);
    if (!from.isEmpty()) {
        sqlite3_bind_text(st, 2, from.constData(), int(from.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 3, to.constData(), int(to.size()), SQLITE_TRANSIENT);
    }
    qint64 total = 0;
    while (sqlite3_step(st) == SQLITE_ROW)
        total += sqlite3_column_int64(st, 1);
    sqlite3_finalize(st);
    return total;
}

// the shop on raw SQLite, with the page cache and file mapping the program's
// connection has
struct RawShop {
    RawShop()
    {
        sqlite3_open_v2(shop().path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        for (const char *setting : {"cache_size", "mmap_size"}) {
            const QString value = shop().connection->scalar(QStringLiteral("PRAGMA ") + QLatin1String(setting)).toString();
            sqlite3_exec(db, QStringLiteral("PRAGMA %1=%2").arg(QLatin1String(setting), value).toUtf8().constData(), nullptr,
                         nullptr, nullptr);
        }
    }
    ~RawShop() { sqlite3_close(db); }
    sqlite3 *db = nullptr;
};

void ProductStatementAllSales(benchmark::State &state)
{
    products::SalesStatements statements(*shop().connection);
    for (auto _ : state)
        benchmark::DoNotOptimize(statements.product(shop().product, products::StatementRange::allSales()).total);
}

void ProductStatementRawSqlite(benchmark::State &state)
{
    RawShop raw;
    for (auto _ : state)
        benchmark::DoNotOptimize(rawSum(raw.db, "SELECT date(s.SatisTarihi), SUM(l.BirimAdedi) FROM SatilanUrunler l "
                                        "JOIN Satislar s ON s.SatisNo = l.SatisNo WHERE l.UrunNo = ? "
                                        "GROUP BY date(s.SatisTarihi) ORDER BY date(s.SatisTarihi)",
                                        shop().product));
}

// What "Göster" does before the window answers again: the walk chosen, the
// grid's first page and the first span of the figures.
void openStatement(products::GroupStatementReader &reader)
{
    benchmark::DoNotOptimize(reader.nextPage(100).size());
    reader.sumNextSpan();
}

// The statement as the window shows it whole: opened, then the figures'
// other spans summed (the window answers between them); the rest of the
// list is read only as the grid scrolls.
void readStatement(products::GroupStatementReader &reader)
{
    openStatement(reader);
    while (reader.sumNextSpan()) {
    }
    benchmark::DoNotOptimize(reader.totals().total);
}

// every product of the large shop is in GENEL: all 1,000,000 lines
void GroupStatementAllLines(benchmark::State &state)
{
    products::SalesStatements statements(*shop().connection);
    for (auto _ : state)
        readStatement(*statements.groupReader(1, products::StatementRange::allSales()));
}

void GroupStatementOpenAllLines(benchmark::State &state)
{
    products::SalesStatements statements(*shop().connection);
    for (auto _ : state)
        openStatement(*statements.groupReader(1, products::StatementRange::allSales()));
}

// over all sales: the per-product sums of the group's products
void GroupStatementRawSqlite(benchmark::State &state)
{
    RawShop raw;
    for (auto _ : state)
        benchmark::DoNotOptimize(rawSum(raw.db,
            "SELECT t.UrunNo, t.BirimAdedi, t.UrunSatisTutari, t.UrunAdi, u.BirimSatisFiyati, u.BirimAlisFiyati "
            "FROM Urunler u JOIN SatilanUrunToplamlari t ON t.UrunNo = u.UrunNo WHERE u.KategoriNo = ? ORDER BY u.UrunNo",
            1));
}

// The ranges: the last day, month or year up to 1 December 2026, the large
// shop's one sale day (so each holds all 1,000,000 lines there; a shop made
// with its sales spread over days holds fewer).
QDate lastDay() { return QDate(2026, 12, 1); }
QDate firstDay(const benchmark::State &state) { return lastDay().addDays(1 - state.range(0)); }
QByteArray isoDay(const QDate &day) { return day.toString(Qt::ISODate).toLatin1(); }

void GroupStatementRange(benchmark::State &state)
{
    products::SalesStatements statements(*shop().connection);
    const auto range = products::StatementRange::days(firstDay(state), lastDay());
    for (auto _ : state)
        readStatement(*statements.groupReader(1, range));
}

void GroupStatementOpenRange(benchmark::State &state)
{
    products::SalesStatements statements(*shop().connection);
    const auto range = products::StatementRange::days(firstDay(state), lastDay());
    for (auto _ : state)
        openStatement(*statements.groupReader(1, range));
}

// each of the two walks group() chooses between, whatever the range: the
// range's day rows summed, and two running sums per product of the group
void GroupStatementRangeByDays(benchmark::State &state)
{
    const auto range = products::StatementRange::days(firstDay(state), lastDay());
    for (auto _ : state) {
        products::GroupStatementReader reader(*shop().connection, 1, range, products::GroupWalk::Days);
        readStatement(reader);
    }
}

void GroupStatementRangeByProducts(benchmark::State &state)
{
    const auto range = products::StatementRange::days(firstDay(state), lastDay());
    for (auto _ : state) {
        products::GroupStatementReader reader(*shop().connection, 1, range, products::GroupWalk::Products);
        readStatement(reader);
    }
}

// the product walk's query on raw SQLite: a product wholly in the range reads
// its sums over all sales, any other at most two rows of its per-day sums
void GroupStatementRangeSumsRawSqlite(benchmark::State &state)
{
    RawShop raw;
    for (auto _ : state)
        benchmark::DoNotOptimize(rawSum(raw.db,
            "SELECT u.UrunNo, CASE WHEN t.UrunNo IS NOT NULL THEN t.BirimAdedi "
            "ELSE b.BirikenBirimAdedi - coalesce(a.BirikenBirimAdedi, 0) END, "
            "CASE WHEN t.UrunNo IS NOT NULL THEN t.UrunSatisTutari "
            "ELSE b.BirikenUrunSatisTutari - coalesce(a.BirikenUrunSatisTutari, 0) END, CASE "
            "WHEN t.UrunNo IS NOT NULL THEN t.UrunAdi "
            "WHEN a.BirikenSonUrunSatisNo IS NULL OR b.BirikenSonUrunSatisNo > a.BirikenSonUrunSatisNo "
            "THEN b.BirikenSonUrunAdi ELSE (SELECT l.UrunAdi FROM SatilanUrunler l WHERE l.UrunSatisNo = "
            "(SELECT MAX(x.SonUrunSatisNo) FROM SatilanUrunGunlukToplamlari x "
            "WHERE x.UrunNo = u.UrunNo AND x.Gun >= ?2 AND x.Gun <= ?3)) END, "
            "u.BirimSatisFiyati, u.BirimAlisFiyati FROM Urunler u "
            "LEFT JOIN SatilanUrunToplamlari t ON t.UrunNo = u.UrunNo AND t.IlkGun >= ?2 AND t.SonGun <= ?3 "
            "LEFT JOIN SatilanUrunGunlukToplamlari b ON b.UrunNo = u.UrunNo AND b.Gun = CASE WHEN t.UrunNo IS NULL "
            "THEN (SELECT x.Gun FROM SatilanUrunGunlukToplamlari x WHERE x.UrunNo = u.UrunNo AND x.Gun >= ?2 "
            "AND x.Gun <= ?3 ORDER BY x.Gun DESC LIMIT 1) END "
            "LEFT JOIN SatilanUrunGunlukToplamlari a ON a.UrunNo = u.UrunNo AND a.Gun = CASE "
            "WHEN b.OncekiGun < ?2 THEN b.OncekiGun WHEN b.OncekiGun IS NOT NULL THEN (SELECT x.Gun FROM "
            "SatilanUrunGunlukToplamlari x WHERE x.UrunNo = u.UrunNo AND x.Gun < ?2 ORDER BY x.Gun DESC LIMIT 1) END "
            "WHERE u.KategoriNo = ?1 AND (t.UrunNo IS NOT NULL OR b.UrunNo IS NOT NULL) ORDER BY u.UrunNo",
            1, isoDay(firstDay(state)), isoDay(lastDay())));
}

// the day walk's query on raw SQLite: the range's day rows summed per product
void GroupStatementRangeDaysRawSqlite(benchmark::State &state)
{
    RawShop raw;
    for (auto _ : state)
        benchmark::DoNotOptimize(rawSum(raw.db,
            "SELECT g.UrunNo, g.adet, g.tutar, n.UrunAdi, u.BirimSatisFiyati, u.BirimAlisFiyati "
            "FROM (SELECT d.UrunNo AS UrunNo, SUM(d.BirimAdedi) AS adet, SUM(d.UrunSatisTutari) AS tutar, "
            "MAX(d.SonUrunSatisNo) AS son FROM SatilanUrunGunlukToplamlari d WHERE d.Gun >= ?2 AND d.Gun <= ?3 "
            "GROUP BY d.UrunNo) g JOIN Urunler u ON u.UrunNo = g.UrunNo "
            "LEFT JOIN SatilanUrunler n ON n.UrunSatisNo = g.son WHERE u.KategoriNo = ?1 ORDER BY g.UrunNo",
            1, isoDay(firstDay(state)), isoDay(lastDay())));
}

// What the day walk's reader asks of SQLite for a range, on raw SQLite with
// the statement's page cache and mapping: the grid's first page (the day
// rows grouped, with the running last line's name of the product's last day)
// and the figures (the same rows summed, each product's profit rounded).
void GroupStatementRangeReaderRawSqlite(benchmark::State &state)
{
    RawShop raw;
    sqlite3_exec(raw.db, "PRAGMA cache_size=-32768; PRAGMA mmap_size=2147418112", nullptr, nullptr, nullptr);
    const char *const grouped =
        "FROM (SELECT d.UrunNo AS UrunNo, SUM(d.BirimAdedi) AS adet, SUM(d.UrunSatisTutari) AS tutar, "
        "MAX(d.SonUrunSatisNo) AS son, MAX(d.Gun) AS sonGun FROM SatilanUrunGunlukToplamlari d "
        "WHERE d.Gun >= ?2 AND d.Gun <= ?3 GROUP BY d.UrunNo) g JOIN Urunler u ON u.UrunNo = g.UrunNo ";
    const QByteArray page = QByteArray("SELECT g.UrunNo, g.adet, CASE WHEN z.BirikenSonUrunSatisNo = g.son "
                                       "THEN z.BirikenSonUrunAdi ELSE (SELECT l.UrunAdi FROM SatilanUrunler l "
                                       "WHERE l.UrunSatisNo = g.son) END ")
                            + grouped
                            + "JOIN SatilanUrunGunlukToplamlari z ON z.UrunNo = g.UrunNo AND z.Gun = g.sonGun "
                              "WHERE u.KategoriNo = ?1 AND g.adet > 0 LIMIT 100";
    const QByteArray sums = QByteArray("SELECT SUM(g.adet), SUM(g.tutar), SUM((u.BirimSatisFiyati * g.adet + 5000) / 10000 "
                                       "- (u.BirimAlisFiyati * g.adet + 5000) / 10000) ")
                            + grouped + "WHERE u.KategoriNo = ?1";
    for (auto _ : state) {
        benchmark::DoNotOptimize(rawSum(raw.db, page.constData(), 1, isoDay(firstDay(state)), isoDay(lastDay())));
        benchmark::DoNotOptimize(rawSum(raw.db, sums.constData(), 1, isoDay(firstDay(state)), isoDay(lastDay())));
    }
}

const char *const kLinesSummed =
    "SELECT g.UrunNo, g.adet, g.ciro, n.UrunAdi, u.BirimSatisFiyati, u.BirimAlisFiyati FROM "
    "(SELECT l.UrunNo AS UrunNo, SUM(l.BirimAdedi) AS adet, SUM(l.UrunSatisTutari) AS ciro, "
    "MAX(l.UrunSatisNo) AS son FROM SatilanUrunler l JOIN Urunler p ON p.UrunNo = l.UrunNo "
    "WHERE p.KategoriNo = ?1 AND l.SatisTarihi >= ?2 AND l.SatisTarihi < ?3 GROUP BY l.UrunNo) g "
    "JOIN SatilanUrunler n ON n.UrunSatisNo = g.son JOIN Urunler u ON u.UrunNo = g.UrunNo ORDER BY g.UrunNo";

// the range as the statement read it before the per-day sums: every line of
// the range summed, through the program's connection
void GroupStatementRangeLinesSummed(benchmark::State &state)
{
    db::Connection &c = *shop().connection;
    const QString sql = QString::fromLatin1(kLinesSummed);
    for (auto _ : state) {
        db::Query q = c.query(sql, {1, firstDay(state), lastDay().addDays(1)});
        benchmark::DoNotOptimize(products::groupOfRows(q).total);
    }
}

// the same on raw SQLite
void GroupStatementRangeRawSqlite(benchmark::State &state)
{
    RawShop raw;
    for (auto _ : state)
        benchmark::DoNotOptimize(rawSum(raw.db, kLinesSummed, 1, isoDay(firstDay(state)) + " 00:00:00",
                                        isoDay(lastDay().addDays(1)) + " 00:00:00"));
}

// +10 % on all 100,000 prices, one transaction; the undo (not timed) puts them back
void BulkPriceChangeAllProducts(benchmark::State &state)
{
    products::BulkPriceChange change(*shop().connection);
    for (auto _ : state) {
        benchmark::DoNotOptimize(change.change({}, Money::fromInt(10)));
        state.PauseTiming();
        change.undo();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(ProductStatementAllSales)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(ProductStatementRawSqlite)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(GroupStatementAllLines)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(GroupStatementOpenAllLines)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(GroupStatementRawSqlite)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
// the argument: the range's days
BENCHMARK(GroupStatementRange)->Arg(1)->Arg(31)->Arg(365)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(GroupStatementOpenRange)->Arg(1)->Arg(31)->Arg(365)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(GroupStatementRangeByDays)->Arg(1)->Arg(31)->Arg(365)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(GroupStatementRangeByProducts)->Arg(1)->Arg(31)->Arg(365)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(GroupStatementRangeDaysRawSqlite)->Arg(1)->Arg(31)->Arg(365)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(GroupStatementRangeReaderRawSqlite)->Arg(1)->Arg(31)->Arg(365)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(GroupStatementRangeSumsRawSqlite)->Arg(1)->Arg(31)->Arg(365)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(GroupStatementRangeLinesSummed)->Arg(1)->Arg(31)->Arg(365)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(GroupStatementRangeRawSqlite)->Arg(1)->Arg(31)->Arg(365)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BulkPriceChangeAllProducts)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly();

int main(int argc, char **argv) { return runBenchmarks<QCoreApplication>(argc, argv, [] { shop(); }); }
