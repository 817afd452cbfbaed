// The product and group sales statements and the bulk price change on the
// large shop: "Göster" of one product over all sales, of the group holding
// every product over all sales (its per-product sums) and over a range of days
// holding all 1,000,000 sold lines, each beside the same query on raw SQLite;
// a change of all 100,000 sale prices in one transaction.
#include "BenchMain.h"
#include "LargeShop.h"

#include "core/Money.h"
#include "db/Connection.h"
#include "platform/SettingsStore.h"
#include "products/BulkPriceChange.h"
#include "products/SalesStatements.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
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
        shop.connection = db::Connection::openFile(shop.path);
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
BENCHMARK(GroupStatementRangeRawSqlite)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BulkPriceChangeAllProducts)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly();

int main(int argc, char **argv) { return runBenchmarks<QCoreApplication>(argc, argv, [] { shop(); }); }
