// A 100-page A4 product list: laying it out, and laying it out and writing
// the PDF. The "page" counter is the time per page.
#include "BenchMain.h"
#include "report/DesignBuilder.h"
#include "report/MemoryDataSource.h"
#include "report/Report.h"

#include "core/Money.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace report;

namespace {

// The row count in products() and the page check in run() are both derived from this.
constexpr int Pages = 100;
const QString Source = QStringLiteral("frxDBDatasetURUNLER");

Design listDesign()
{
    DesignBuilder b(PageSetup::a4Portrait(10));
    const char *titles[] = {"S.N", "Barkod", "Stok Adı", "Miktar", "Satış Fiyatı", "Satış Tutarı"};
    // There are seven column edges for six columns, and each width is the next edge minus its own.
    // For example, Stok Adı spans 45 to 120, which is 75 wide.
    const double xs[] = {0, 12, 45, 120, 140, 165, 190};
    auto header = b.pageHeader(8);
    for (int i = 0; i < 6; ++i)
        header.text(xs[i], 1, xs[i + 1] - xs[i], 6, QString::fromUtf8(titles[i])).bold().size(8).frame()
            .fill(QColor(225, 225, 225));
    const QString f = QStringLiteral("[%1.\"%2\"]");
    // The last cell computes quantity times price for each row, and [Line#] numbers the rows.
    const QString cells[] = {QStringLiteral("[Line#]"), f.arg(Source, "SeriNumarasi"), f.arg(Source, "UrunAdi"),
                             f.arg(Source, "StoktakiBirimMiktari2"), f.arg(Source, "BirimSatisFiyati"),
                             QStringLiteral("[<%1.\"StoktakiBirimMiktari2\"> * <%1.\"BirimSatisFiyati\">]").arg(Source)};
    auto row = b.data(Source, 5);
    for (int i = 0; i < 6; ++i) {
        auto cell = row.text(xs[i], 0, xs[i + 1] - xs[i], 5, cells[i]).size(8).frame().valign(VAlign::Centre);
        // Only the price and amount columns, i = 4 and 5, are formatted as money and
        // right-aligned.
        if (i >= 4)
            cell.money().right();
    }
    b.summary(8).text(120, 1, 70, 6, QStringLiteral("[SUM(<%1.\"StoktakiBirimMiktari2\"> * <%1.\"BirimSatisFiyati\">)]")
                                           .arg(Source)).money().right().bold();
    b.pageFooter(8).text(150, 2, 40, 5, QStringLiteral("Sayfa [Page#]")).right();
    return b.design();
}

// 52 rows of 5 mm fill the 261 mm between a page's header and footer; the
// last page leaves room for the summary.
MemoryDataSource products()
{
    MemoryDataSource rows({"SeriNumarasi", "UrunAdi", "StoktakiBirimMiktari2", "BirimSatisFiyati"});
    // The loop makes 100 × 52 − 2 = 5198 rows. The barcode is 869 followed by i padded to ten
    // digits, so i = 5 gives 8690000000005.
    for (int i = 0; i < Pages * 52 - 2; ++i)
        rows.addRow({QStringLiteral("869%1").arg(i, 10, 10, QLatin1Char('0')), QStringLiteral("Ürün adı %1").arg(i),
                     QVariant::fromValue(Money::fromInt(i % 40)), QVariant::fromValue(Money::fromParts(i % 900, 2500))});
    return rows;
}

void run(benchmark::State &state, bool writePdf)
{
    // The data and the report are built once, so only prepare() and the optional PDF export are
    // timed.
    MemoryDataSource rows = products();
    Report report(listDesign());
    report.bind(Source, rows);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("liste.pdf"));
    for (auto _ : state) {
        const int pages = int(report.prepare().pages.size());
        // Any page count other than 100 would make the per-page counter meaningless, so the run
        // stops at the first mismatch.
        if (pages != Pages) {
            state.SkipWithError("the list is not 100 pages long");
            return;
        }
        if (writePdf)
            report.exportPdf(pdf);
    }
    // With kIsIterationInvariantRate, 100 is multiplied by the iterations and divided by the time,
    // and kInvert flips the result into time per page. For example, 300 ms per iteration gives 3
    // ms per page.
    state.counters["page"] = benchmark::Counter(Pages, benchmark::Counter::kIsIterationInvariantRate
                                                           | benchmark::Counter::kInvert);
}

void layOut(benchmark::State &state) { run(state, false); }
void layOutAndWritePdf(benchmark::State &state) { run(state, true); }

} // namespace

BENCHMARK(layOut)->Unit(benchmark::kMillisecond);
BENCHMARK(layOutAndWritePdf)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return runBenchmarks<QGuiApplication>(argc, argv);
}
