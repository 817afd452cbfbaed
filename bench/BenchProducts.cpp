// The product windows on the large shop: the picker's search per keystroke,
// the product window's barcode lookup, the product editor opening and its name
// search per keystroke, each through the real window; the A4 product list of
// every product to PDF, per page.
#include "BenchMain.h"
#include "LargeShop.h"

#include "FakeMainWindow.h"

#include "db/Connection.h"
#include "db/ShopData.h"
#include "products/TFormUrunKayit.h"
#include "products/ProductEditorLists.h"
#include "products/TFormUrunListesi.h"
#include "products/TformUrunBilgileriD.h"
#include "report/Report.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTableView>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

struct Shop {
    std::unique_ptr<db::Connection> connection;
    std::unique_ptr<db::ShopData> data;
    std::unique_ptr<FakeMainWindow> main;
};

Shop &shop()
{
    static Shop s = [] {
        Shop shop;
        shop.connection = db::Connection::openFile(largeshop::ensure(largeshop::defaultPath()));
        shop.data = std::make_unique<db::ShopData>(*shop.connection);
        shop.main = std::make_unique<FakeMainWindow>(*shop.data);
        return shop;
    }();
    return s;
}

void press(QWidget *widget, int key, const QString &text = QString())
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &up);
}

// a user typing names and taking them back: every key is one keystroke
QList<QPair<int, QString>> typingKeys()
{
    QList<QPair<int, QString>> keys;
    for (const QString &word : {QStringLiteral("elma"), QStringLiteral("kır"), QStringLiteral("çay 5"),
                               QStringLiteral("süt"), QStringLiteral("ıı")}) {
        for (const QChar c : word)
            keys << qMakePair(int(Qt::Key_A), QString(c));
        for (int i = 0; i < word.size(); ++i)
            keys << qMakePair(int(Qt::Key_Backspace), QString());
    }
    return keys;
}

void drawFirstScreen(QAbstractItemModel *model)
{
    const int rows = qMin(model->rowCount(), 30);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < model->columnCount(); ++c)
            benchmark::DoNotOptimize(model->index(r, c).data());
}

// one key typed into the picker's search field, and the grid's first screen drawn
void PickerSearchKeystroke(benchmark::State &state)
{
    const QList<QPair<int, QString>> keys = typingKeys();
    products::TFormUrunListesi *picker = products::TFormUrunListesi::openForQuickButton(*shop().main, QStringLiteral("101"));
    QAbstractItemModel *model = picker->DBGrid1->model();
    int i = 0;
    for (auto _ : state) {
        const auto &[key, text] = keys[i++ % keys.size()];
        press(picker->urunAdi, key, text);
        drawFirstScreen(model);
    }
    picker->close();
}

// the product editor opened, its first rows shown, and closed
void EditorOpen(benchmark::State &state)
{
    for (auto _ : state) {
        products::TformUrunBilgileriD *w = products::TformUrunBilgileriD::open(*shop().main);
        drawFirstScreen(w->DBGrid1->model());
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// one key typed into the editor's name box, and the grid's first screen drawn
void EditorNameSearchKeystroke(benchmark::State &state)
{
    const QList<QPair<int, QString>> keys = typingKeys();
    products::TformUrunBilgileriD *w = products::TformUrunBilgileriD::open(*shop().main);
    int i = 0;
    for (auto _ : state) {
        const auto &[key, text] = keys[i++ % keys.size()];
        press(w->urunAdi, key, text);
        drawFirstScreen(w->DBGrid1->model());
    }
    w->close();
}

// the A4 list of every product laid out and written as PDF; time per page
void ProductListPdf(benchmark::State &state)
{
    QTemporaryDir dir;
    int pages = 0;
    for (auto _ : state) {
        report::Report list;
        products::prepareProductList(*shop().data, list);
        list.exportPdf(dir.filePath(QStringLiteral("list.pdf")));
        pages = int(list.prepared().pages.size());
    }
    state.counters["pages"] = pages;
    state.counters["per page"] = benchmark::Counter(double(pages) * double(state.iterations()),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// a stored barcode typed (scanned) into the product window and Enter: the
// product found and its fields, groups, unit and rate shown
void ProductWindowBarcodeLookup(benchmark::State &state)
{
    products::TFormUrunKayit *w = products::TFormUrunKayit::openFromMainMenu(*shop().main);
    QRandomGenerator rng(7);
    for (auto _ : state) {
        w->seriNumarasi->setText(largeshop::barcodeOf(int(rng.bounded(100000))));
        press(w->seriNumarasi, Qt::Key_Return);
        if (w->UrunNoGizli == 0)
            state.SkipWithError("the barcode was not found");
        w->TemizleClick();
    }
    w->close();
}

} // namespace

BENCHMARK(PickerSearchKeystroke)->Repetitions(5)->DisplayAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(ProductWindowBarcodeLookup)->Repetitions(5)->DisplayAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(EditorOpen)->Repetitions(5)->DisplayAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(EditorNameSearchKeystroke)->Repetitions(5)->DisplayAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(ProductListPdf)->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char **argv)
{
    return runBenchmarks<QApplication>(argc, argv, [] { shop(); });
}
