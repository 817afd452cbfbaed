// "Satış Detay" on the large shop (200,000 sales with 1,000,000 lines by
// default; DORNIKA_LARGE_SHOP names another), with a payment split for every
// sale and 500 expenses added: the window opened with its first rows shown,
// "İstatistiği Hesapla" over all records from the per-day sums and summed row
// by row, and the same figures on raw SQLite as the floors, from the rows and
// from the per-day sums (each checked to agree with the window's figures).
#include "BenchMain.h"
#include "ShopCopy.h"
#include "FakeMainWindow.h"
#include "LargeShop.h"

#include "core/Clock.h"
#include "db/Connection.h"
#include "db/ShopData.h"
#include "platform/SettingsStore.h"
#include "records/SalesStatistics.h"
#include "records/TformTumSatislar.h"

#include <QApplication>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <sqlite3.h>

namespace {

using Shop = ShopCopy;

// the large shop holds sales and lines only
void addSplitsAndExpenses(db::Connection &c)
{
    // Each sale gets one split row, and its whole ToplamTutar goes into just one of nakit, kart or
    // borc, chosen by SatisNo modulo 3. For example, sale 7 (7 % 3 = 1) is put wholly in kart,
    // with nakit and borc set to 0.
    c.exec(QStringLiteral("INSERT INTO [satisHareketleri] ([satisNo], [nakit], [kart], [borc], [tarih]) "
                          "SELECT [SatisNo], CASE WHEN [SatisNo] % 3 = 0 THEN [ToplamTutar] ELSE 0 END, "
                          "CASE WHEN [SatisNo] % 3 = 1 THEN [ToplamTutar] ELSE 0 END, "
                          "CASE WHEN [SatisNo] % 3 = 2 THEN [ToplamTutar] ELSE 0 END, [SatisTarihi] FROM [Satislar]"));
    // Adds 500 expenses of 5 up to 504, dated from today back to 59 days ago. For example, i = 61
    // gives 61 % 60 = 1, so that expense is dated yesterday.
    for (int i = 0; i < 500; ++i)
        c.insert(QStringLiteral("MasrafGiderler"),
                 {{QStringLiteral("Miktar"), QVariant::fromValue(Money::fromInt(5 + i))},
                  {QStringLiteral("Tarih"), QDate::currentDate().addDays(-(i % 60))}});
}

// Built on the first call and shared by every benchmark in the file. The teardown releases main,
// then data, then the connection. That is the reverse of the order they were built in, since each
// is made over the one before it.
Shop &shop()
{
    static Shop s = [] {
        Shop shop;
        SettingsStore::setBaseDirectory(shop.dir.path());
        shop.path = shop.dir.filePath(QStringLiteral("veritabani.db"));
        // The splits and expenses are added to this copy, so the large shop file is not written.
        QFile::copy(largeshop::ensure(largeshop::defaultPath()), shop.path);
        shop.connection = db::Connection::openFile(shop.path);
        addSplitsAndExpenses(*shop.connection);
        shop.data = std::make_unique<db::ShopData>(*shop.connection);
        shop.main = std::make_unique<FakeMainWindow>(*shop.data);
        benchteardown::atEnd([] {
            s.main.reset();
            s.data.reset();
            s.connection.reset();
        });
        return shop;
    }();
    return s;
}

// Each query yields a single row of aggregates, and rawFigures flattens the three rows into eight
// values. They are compared to figures() by position, so the column order here must stay the same
// as there.
const char *const kFromRows[] = {"SELECT COUNT(*), SUM(ToplamTutar), SUM(ToplamTutar) - SUM(AlisFiyati), SUM(Kazanc) FROM Satislar",
                                  "SELECT SUM(Miktar) FROM MasrafGiderler",
                                  "SELECT SUM(nakit), SUM(kart), SUM(borc) FROM satisHareketleri"};
// The same eight values, with the sale count and the sale sums read from SatisGunlukToplamlari.
// The expenses are still summed from the MasrafGiderler rows.
const char *const kFromDays[] = {"SELECT SUM(SatisSayisi), SUM(ToplamTutar), SUM(ToplamTutar) - SUM(AlisFiyati), SUM(Kazanc) "
                                 "FROM SatisGunlukToplamlari",
                                 "SELECT SUM(Miktar) FROM MasrafGiderler",
                                 "SELECT SUM(Nakit), SUM(Kart), SUM(Borc) FROM SatisGunlukToplamlari"};

// the eight figures by raw SQLite, the count and the sums as integers
std::vector<qint64> rawFigures(sqlite3 *raw, const char *const (&sql)[3])
{
    // Only the first row of each query is read, and every column is taken as an integer. A NULL
    // sum, as on an empty table, reads as 0.
    std::vector<qint64> out;
    for (const char *q : sql) {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(raw, q, -1, &st, nullptr);
        if (sqlite3_step(st) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                out.push_back(sqlite3_column_int64(st, c));
        sqlite3_finalize(st);
    }
    return out;
}

// The order must match the columns of kFromRows and kFromDays.
std::vector<qint64> figures(const records::SalesFigures &f)
{
    return {f.saleCount,       f.total.raw(), f.profit.raw(), f.discount.raw(),
            f.expenses.raw(), f.cash.raw(),  f.card.raw(),   f.onAccount.raw()};
}

// Each iteration creates and shows the window and checks that its first cell holds data. The
// pending events are run inside the timing. Only the delete is paused, so the teardown is not
// counted.
void SatisDetayOpenFirstRows(benchmark::State &state)
{
    Shop &s = shop();
    for (auto _ : state) {
        auto *window = new records::TformTumSatislar(*s.main, core::systemClock());
        window->resize(1366, 768);
        window->show();
        if (window->DBGrid1->model()->rowCount() == 0 || window->DBGrid1->model()->index(0, 0).data().isNull())
            state.SkipWithError("no sale shown");
        QCoreApplication::processEvents();
        state.PauseTiming();
        delete window;
        state.ResumeTiming();
    }
}

void StatisticsAllRecords(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(records::SalesStatistics::compute(*shop().connection, std::nullopt).total);
}

void StatisticsAllRecordsFromRows(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(records::SalesStatistics::computeFromRows(*shop().connection, std::nullopt).total);
}

// The floor runs on a separate read-only handle to the same file. Before timing, both of the
// window's computations must equal the raw figures, or the run is skipped with an error. Each
// timed iteration prepares and runs the queries again.
void rawFloor(benchmark::State &state, const char *const (&sql)[3])
{
    sqlite3 *raw = nullptr;
    sqlite3_open_v2(shop().path.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    const std::vector<qint64> floor = rawFigures(raw, sql);
    if (figures(records::SalesStatistics::compute(*shop().connection, std::nullopt)) != floor
        || figures(records::SalesStatistics::computeFromRows(*shop().connection, std::nullopt)) != floor)
        state.SkipWithError("the window's figures differ from raw SQLite");
    state.counters["sales"] = double(floor[0]);
    for (auto _ : state)
        benchmark::DoNotOptimize(rawFigures(raw, sql));
    sqlite3_close(raw);
}

void StatisticsRawSqlite(benchmark::State &state) { rawFloor(state, kFromRows); }
void StatisticsRawDaySums(benchmark::State &state) { rawFloor(state, kFromDays); }

} // namespace

BENCHMARK(SatisDetayOpenFirstRows)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(StatisticsAllRecords)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(StatisticsRawSqlite)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(StatisticsAllRecordsFromRows)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(StatisticsRawDaySums)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

// The lambda builds the shared shop when runBenchmarks calls it.
int main(int argc, char **argv) { return runBenchmarks<QApplication>(argc, argv, [] { shop(); }); }
