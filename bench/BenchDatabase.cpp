// Database figures on the large shop: barcode lookup, product name search per
// keystroke, opening a grid over all products, scrolling it to its end a block
// at a time beside one statement stepped through every row, the name keys'
// check at each opening beside the comparison of every key with its name it
// replaces.
#include "BenchMain.h"
#include "LargeShop.h"

#include "db/Connection.h"
#include "db/GridModel.h"
#include "db/NameKeys.h"
#include "db/ShopData.h"

#include <QCoreApplication>
#include <QFile>
#include <sqlite3.h>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

struct Shop {
    std::unique_ptr<db::Connection> connection;
    std::unique_ptr<db::ShopData> data;
};

Shop &shop()
{
    static Shop s = [] {
        Shop shop;
        shop.connection = db::Connection::openFile(largeshop::ensure(largeshop::defaultPath()));
        shop.data = std::make_unique<db::ShopData>(*shop.connection);
        benchteardown::atEnd([] {
            s.data.reset();
            s.connection.reset();
        });
        return shop;
    }();
    return s;
}

void BarcodeLookup(benchmark::State &state)
{
    db::DataSet &products = shop().data->tableUrunler;
    largeshop::BarcodeDraw barcodes(*shop().connection);
    for (auto _ : state) {
        const QString barcode = barcodes.next();
        auto narrowed = products.narrow(db::eq(QStringLiteral("SeriNumarasi"), barcode));
        benchmark::DoNotOptimize(products.integer(QStringLiteral("UrunNo")));
    }
}

// what the picker does per keystroke: the search, then the grid's first screen
void NameSearchKeystroke(benchmark::State &state)
{
    const QStringList typed = {QStringLiteral("e"), QStringLiteral("el"), QStringLiteral("elm"), QStringLiteral("elma"),
                               QStringLiteral("kır"), QStringLiteral("çay 5"), QStringLiteral("ıı")};
    db::DataSet list(*shop().connection, QStringLiteral("Urunler"));
    list.setOrder(QStringLiteral("UrunAdi"));
    db::GridModel model(list);
    int i = 0;
    for (auto _ : state) {
        list.setSearch({QStringLiteral("UrunAdi"), db::Match::Contains, typed[i++ % typed.size()]});
        const int rows = qMin(model.rowCount(), 30);
        for (int r = 0; r < rows; ++r)
            benchmark::DoNotOptimize(model.data(model.index(r, 2), Qt::DisplayRole));
    }
}

void OpenGridOverAllProducts(benchmark::State &state)
{
    for (auto _ : state) {
        db::DataSet list(*shop().connection, QStringLiteral("Urunler"));
        list.setOrder(QStringLiteral("UrunAdi"));
        db::GridModel model(list);
        const int rows = qMin(model.rowCount(), 30);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < model.columnCount(); ++c)
                benchmark::DoNotOptimize(model.data(model.index(r, c), Qt::DisplayRole));
    }
}

// A grid scrolled from its first row to its last, a block at a time, each
// block a statement of its own; by name (the index of the names' keys) or
// newest first (the key), as the product windows list them.
void ScrollGridToEnd(benchmark::State &state)
{
    const bool byName = state.range(0) == 0;
    for (auto _ : state) {
        db::DataSet list(*shop().connection, QStringLiteral("Urunler"));
        list.setOrder(byName ? QStringLiteral("UrunAdi") : QStringLiteral("UrunNo"), byName);
        db::GridModel model(list);
        while (model.canFetchMore({}))
            model.fetchMore({});
        benchmark::DoNotOptimize(model.rowCount());
    }
}

// the floor: the same rows in the same order from one statement stepped to its end
void RawSqliteReadAllProducts(benchmark::State &state)
{
    const bool byName = state.range(0) == 0;
    sqlite3 *raw = nullptr;
    sqlite3_open_v2(QFile::encodeName(shop().connection->filePath()).constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    const QByteArray sql = QByteArrayLiteral("SELECT * FROM Urunler ORDER BY ")
                           + (byName ? QByteArrayLiteral("UrunAdiSira, UrunNo") : QByteArrayLiteral("UrunNo DESC"));
    for (auto _ : state) {
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(raw, sql.constData(), -1, &statement, nullptr);
        int rows = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int c = 0, n = sqlite3_column_count(statement); c < n; ++c)
                benchmark::DoNotOptimize(sqlite3_column_value(statement, c));
            ++rows;
        }
        sqlite3_finalize(statement);
        benchmark::DoNotOptimize(rows);
    }
    sqlite3_close(raw);
}

// what every opening of the file does for the names' keys (the file up to date)
void NameKeysAtOpening(benchmark::State &state)
{
    for (auto _ : state)
        db::namekeys::prepare(*shop().connection);
}

// the check each opening used to make: every product's key computed again
void EveryKeyComparedWithItsName(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(shop().connection->scalar(
            QStringLiteral("SELECT 1 FROM [Urunler] WHERE [UrunAdiSira] IS NOT TR_KEY([UrunAdi]) LIMIT 1")));
}

} // namespace

BENCHMARK(BarcodeLookup)->Repetitions(5)->DisplayAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(NameSearchKeystroke)->Repetitions(5)->DisplayAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenGridOverAllProducts)->Repetitions(5)->DisplayAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(ScrollGridToEnd)->Arg(0)->Arg(1)->Repetitions(3)->DisplayAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(RawSqliteReadAllProducts)->Arg(0)->Arg(1)->Repetitions(3)->DisplayAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(NameKeysAtOpening)->Repetitions(5)->DisplayAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(EveryKeyComparedWithItsName)->Repetitions(5)->DisplayAggregatesOnly(true)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return runBenchmarks<QCoreApplication>(argc, argv, [] { shop(); });
}
