// "Rapor Tasarımı" opened on each document of the catalogue (the receipt, the
// return receipt, the barcode label, the A4 invoice) over a copy of the large
// shop, whose rows its sources read: from the call to the window painted, as
// the settings window opens it with the built-in design. Closing is not timed.
#include "BenchMain.h"
#include "LargeShop.h"
#include "OnScreen.h"

#include "db/Connection.h"
#include "designer/OpenDesigner.h"
#include "designer/PageView.h"
#include "designer/ReportDesigner.h"
#include "invoices/documents/InvoiceDocuments.h"
#include "platform/SettingsStore.h"
#include "products/documents/ProductDocuments.h"
#include "report/DocumentCatalogue.h"
#include "sales/documents/SaleDocuments.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

struct Shop {
    QTemporaryDir dir;
    std::unique_ptr<db::Connection> connection;
};

Shop &shop()
{
    static Shop s;
    if (!s.connection) {
        SettingsStore::setBaseDirectory(s.dir.path());
        const QString path = s.dir.filePath(QStringLiteral("veritabani.db"));
        QFile::copy(largeshop::ensure(largeshop::defaultPath()), path);
        s.connection = db::Connection::openFile(path);
        benchteardown::atEnd([] { s.connection.reset(); });
    }
    return s;
}

void DesignerOpen(benchmark::State &state, const QString &document)
{
    report::DocumentCatalogue &catalogue = report::DocumentCatalogue::program();
    const report::DocumentKind *kind = catalogue.find(document);
    if (!kind)
        return state.SkipWithError("no such document");
    const report::Design builtIn = kind->builtInDesign();
    for (auto _ : state) {
        QTimer::singleShot(0, [&state] {
            auto *window = qobject_cast<designer::ReportDesigner *>(QApplication::activeModalWidget());
            if (!window)
                return;
            onscreen::painted(window->pageView);
            state.PauseTiming();
            window->reject();
        });
        designer::openReportDesigner(catalogue, *kind, builtIn, QString(), QString(), *shop().connection, nullptr);
        state.ResumeTiming();
    }
}

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks<QApplication>(argc, argv, [] {
        shop();
        report::DocumentCatalogue &catalogue = report::DocumentCatalogue::program();
        products::registerDocuments(catalogue);
        sales::registerDocuments(catalogue);
        invoices::registerDocuments(catalogue);
        for (const QString &name : catalogue.names()) {
            const QString shortName = catalogue.find(name)->shortName;
            benchmark::RegisterBenchmark(("DesignerOpen/" + shortName.toStdString()).c_str(), DesignerOpen, name)
                ->Repetitions(5)
                ->DisplayAggregatesOnly(true)
                ->Unit(benchmark::kMillisecond);
        }
    });
}
