// The spreadsheet import on the large shop: a 10,000-row workbook (half of it
// products the shop has, re-priced, half new ones), read with labels wanted
// (every row tested, new and re-priced products staged) and then applied, as
// .xlsx and as .xls. Each run's writes are rolled back afterwards, untimed.
#include "BenchMain.h"
#include "LargeShop.h"
#include "TestWorkbooks.h"

#include "db/Connection.h"
#include "db/Transaction.h"
#include "shell/ProductImport.h"
#include "shell/ScratchRows.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int Rows = 10000;

struct Bench {
    std::unique_ptr<db::Connection> connection;
    QTemporaryDir dir;
    QString xlsx, xls;
};

Bench &bench()
{
    static Bench b;
    return b;
}

void prepare()
{
    Bench &b = bench();
    b.connection = db::Connection::openFile(largeshop::ensure(largeshop::defaultPath()));
    QList<QVariantList> rows = {{QStringLiteral("Ürün Adı"), QStringLiteral("Barkod"), QStringLiteral("Alış"),
                                 QStringLiteral("Satış"), QStringLiteral("Miktar"), QStringLiteral("KDV")}};
    largeshop::BarcodeDraw barcodes(*b.connection, 7);
    for (int i = 0; i < Rows; ++i) {
        const bool known = i % 2 == 0;
        const QVariant barcode = known ? QVariant(barcodes.next())
                                       : QVariant(double(8699000000000LL + i));
        rows << QVariantList{QStringLiteral("Aktarılan Ürün %1").arg(i), barcode, 10 + i % 50 * 0.25,
                             15 + i % 70 * 0.5, i % 40, i % 3 == 0 ? 1 : 18};
    }
    b.xlsx = b.dir.filePath(QStringLiteral("urunler.xlsx"));
    b.xls = b.dir.filePath(QStringLiteral("urunler.xls"));
    if (!testbook::writeXlsx(b.xlsx, rows) || !testbook::writeXls(b.xls, rows))
        qFatal("could not write the workbooks");
}

void importWorkbook(benchmark::State &state, bool xls)
{
    Bench &b = bench();
    const QString &path = xls ? b.xls : b.xlsx;
    for (auto _ : state) {
        auto undo = std::make_unique<db::Transaction>(*b.connection);
        shell::ScratchRows scratch(*b.connection);
        shell::ProductImport import(*b.connection, scratch);
        const shell::ProductImport::Read read = import.read(path, true);
        if (!read.ok)
            state.SkipWithError(read.message.toUtf8().constData());
        const shell::ProductImport::Applied applied = import.apply(shell::ProductImport::Labels::All);
        benchmark::DoNotOptimize(applied.inserted);
        state.PauseTiming();
        state.counters["staged"] = double(import.labelRows(shell::ProductImport::Labels::All).size());
        state.counters["rejected"] = applied.rejected;
        undo.reset(); // never committed: the shop is as before
        state.ResumeTiming();
    }
}

void BM_ImportXlsx(benchmark::State &state) { importWorkbook(state, false); }
void BM_ImportXls(benchmark::State &state) { importWorkbook(state, true); }

} // namespace

BENCHMARK(BM_ImportXlsx)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(BM_ImportXls)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

int main(int argc, char **argv)
{
    const int result = runBenchmarks<QApplication>(argc, argv, prepare);
    // before the static database registry goes at exit
    bench().connection.reset();
    return result;
}
