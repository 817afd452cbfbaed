// Main-window figures on the large shop: one tick of the three alert tests,
// and the database backup's copy.
#include "BenchMain.h"
#include "LargeShop.h"

#include "db/Connection.h"
#include "db/DatabaseCopy.h"
#include "db/ShopData.h"
#include "shell/MainAlerts.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// A copy of the large shop, so the backups written here stay out of its folder.
struct Shop {
    QTemporaryDir dir;
    std::unique_ptr<db::Connection> connection;
    std::unique_ptr<db::ShopData> data;
};

Shop &shop()
{
    static Shop s = [] {
        Shop shop;
        const QString path = shop.dir.filePath(QStringLiteral("veritabani.db"));
        QFile::copy(largeshop::ensure(largeshop::defaultPath()), path);
        // (a large shop made before the alert columns were indexed gets the indexes here)
        shop.connection = db::Connection::openFile(path);
        shop.data = std::make_unique<db::ShopData>(*shop.connection);
        benchteardown::atEnd([] {
            s.data.reset();
            s.connection.reset();
        });
        return shop;
    }();
    return s;
}

void AlertTick(benchmark::State &state)
{
    shell::MainAlerts alerts(*shop().data);
    for (auto _ : state) {
        for (shell::Alert a : {shell::Alert::LowStock, shell::Alert::Expiry, shell::Alert::PaymentsDue})
            benchmark::DoNotOptimize(alerts.tick(a));
    }
}

void DatabaseBackup(benchmark::State &state)
{
    const QString target = shop().dir.filePath(QStringLiteral("yedek.db"));
    for (auto _ : state)
        db::writeDatabaseCopy(*shop().connection, target);
    state.counters["MB"] = double(QFileInfo(target).size()) / (1024 * 1024);
}

} // namespace

BENCHMARK(AlertTick)->Repetitions(5)->DisplayAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(DatabaseBackup)->Iterations(1)->Repetitions(5)->DisplayAggregatesOnly(true)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return runBenchmarks<QApplication>(argc, argv, [] { shop(); });
}
