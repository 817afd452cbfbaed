// The product and group sales statements and the bulk price change on the
// large shop: "Göster" of one product over all sales, of the group holding
// every product over all sales (its per-product sums) and over a range of days
// holding all 1,000,000 sold lines (its per-day sums), each beside the same
// query on raw SQLite, the range also beside its lines summed as it read them
// before the per-day sums; a change of all 100,000 sale prices in one
// transaction. The time the opening takes to bring the copy up to date (the
// sums made from an older file's lines) is printed first.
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
        return shop;
    }();
    return s;
}

// the statement's query on its own, read to its end as the window reads it
qint64 rawSum(sqlite3 *raw, const char *sql, int parameter)
{
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(raw, sql, -1, &st, nullptr);
    sqlite3_bind_int(st, 1, parameter);
    qint64 total = 0;
    while (sqlite3_step(st) == SQLITE_ROW)
        total += sqlite3_column_int64(st, 1);
    sqlite3_finalize(st);
    return total;
}

struct RawShop {
    RawShop() { sqlite3_open_v2(shop().path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr); }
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

// every product of the large shop is in GENEL: all 1,000,000 lines
void GroupStatementAllLines(benchmark::State &state)
{
    products::SalesStatements statements(*shop().connection);
    for (auto _ : state)
        benchmark::DoNotOptimize(statements.group(1, products::StatementRange::allSales()).total);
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

// a range of days holding every sale: all 1,000,000 lines summed
void GroupStatementRangeOfAllLines(benchmark::State &state)
{
    products::SalesStatements statements(*shop().connection);
    const auto range = products::StatementRange::days(QDate(2026, 11, 1), QDate(2026, 12, 1));
    for (auto _ : state)
        benchmark::DoNotOptimize(statements.group(1, range).total);
}

void GroupStatementRangeRawSqlite(benchmark::State &state)
{
    RawShop raw;
    for (auto _ : state)
        benchmark::DoNotOptimize(rawSum(raw.db,
            "SELECT g.UrunNo, g.adet, g.ciro, n.UrunAdi, u.BirimSatisFiyati, u.BirimAlisFiyati FROM "
            "(SELECT l.UrunNo AS UrunNo, SUM(l.BirimAdedi) AS adet, SUM(l.UrunSatisTutari) AS ciro, "
            "MAX(l.UrunSatisNo) AS son FROM SatilanUrunler l JOIN Urunler p ON p.UrunNo = l.UrunNo "
            "WHERE p.KategoriNo = ? AND l.SatisTarihi >= '2026-11-01' AND l.SatisTarihi < '2026-12-02' "
            "GROUP BY l.UrunNo) g "
            "JOIN SatilanUrunler n ON n.UrunSatisNo = g.son JOIN Urunler u ON u.UrunNo = g.UrunNo ORDER BY g.UrunNo",
            1));
}

// the statement's own query on raw SQLite: two rows of the per-day sums per product
void GroupStatementRangeSumsRawSqlite(benchmark::State &state)
{
    RawShop raw;
    for (auto _ : state)
        benchmark::DoNotOptimize(rawSum(raw.db,
            "SELECT u.UrunNo, b.BirikenBirimAdedi - coalesce(a.BirikenBirimAdedi, 0), "
            "b.BirikenUrunSatisTutari - coalesce(a.BirikenUrunSatisTutari, 0), CASE "
            "WHEN a.BirikenSonUrunSatisNo IS NULL OR b.BirikenSonUrunSatisNo > a.BirikenSonUrunSatisNo "
            "THEN b.BirikenSonUrunAdi ELSE (SELECT l.UrunAdi FROM SatilanUrunler l WHERE l.UrunSatisNo = "
            "(SELECT MAX(x.SonUrunSatisNo) FROM SatilanUrunGunlukToplamlari x "
            "WHERE x.UrunNo = u.UrunNo AND x.Gun >= '2026-11-01' AND x.Gun <= '2026-12-01')) END, "
            "u.BirimSatisFiyati, u.BirimAlisFiyati FROM Urunler u "
            "JOIN SatilanUrunGunlukToplamlari b ON b.UrunNo = u.UrunNo AND b.Gun = (SELECT x.Gun FROM "
            "SatilanUrunGunlukToplamlari x WHERE x.UrunNo = u.UrunNo AND x.Gun <= '2026-12-01' ORDER BY x.Gun DESC LIMIT 1) "
            "LEFT JOIN SatilanUrunGunlukToplamlari a ON a.UrunNo = u.UrunNo AND a.Gun = CASE "
            "WHEN b.OncekiGun < '2026-11-01' THEN b.OncekiGun WHEN b.OncekiGun IS NOT NULL THEN (SELECT x.Gun FROM "
            "SatilanUrunGunlukToplamlari x WHERE x.UrunNo = u.UrunNo AND x.Gun < '2026-11-01' ORDER BY x.Gun DESC LIMIT 1) END "
            "WHERE u.KategoriNo = ? AND b.Gun >= '2026-11-01' ORDER BY u.UrunNo",
            1));
}

// the range as the statement read it before the per-day sums: every line of
// the range summed, through the program's connection
void GroupStatementRangeLinesSummed(benchmark::State &state)
{
    db::Connection &c = *shop().connection;
    for (auto _ : state) {
        db::Query q = c.query(
            QStringLiteral("SELECT g.[UrunNo], g.[adet], g.[ciro], n.[UrunAdi], u.[BirimSatisFiyati], u.[BirimAlisFiyati] "
                           "FROM (SELECT l.[UrunNo] AS [UrunNo], SUM(l.[BirimAdedi]) AS [adet], "
                           "SUM(l.[UrunSatisTutari]) AS [ciro], MAX(l.[UrunSatisNo]) AS [son] "
                           "FROM [SatilanUrunler] l JOIN [Urunler] p ON p.[UrunNo] = l.[UrunNo] WHERE p.[KategoriNo] = ? "
                           "AND l.[SatisTarihi] >= ? AND l.[SatisTarihi] < ? GROUP BY l.[UrunNo]) g "
                           "JOIN [SatilanUrunler] n ON n.[UrunSatisNo] = g.[son] "
                           "JOIN [Urunler] u ON u.[UrunNo] = g.[UrunNo] ORDER BY g.[UrunNo]"),
            {1, QDate(2026, 11, 1), QDate(2026, 12, 2)});
        products::GroupStatement out;
        while (q.next()) {
            const Quantity quantity = q.money(1);
            out.total += quantity;
            out.revenue += q.money(2);
            out.profit += q.money(4).times(quantity) - q.money(5).times(quantity);
            if (quantity > Quantity())
                out.products.append({q.integer(0), q.text(3), quantity});
        }
        benchmark::DoNotOptimize(out.total);
    }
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
BENCHMARK(GroupStatementRawSqlite)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(GroupStatementRangeOfAllLines)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(GroupStatementRangeSumsRawSqlite)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(GroupStatementRangeLinesSummed)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(GroupStatementRangeRawSqlite)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BulkPriceChangeAllProducts)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly();

int main(int argc, char **argv) { return runBenchmarks<QCoreApplication>(argc, argv, [] { shop(); }); }
