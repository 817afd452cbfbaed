// The product windows on the large shop: the picker's search per keystroke,
// the product window's barcode lookup, the product editor opening and its name
// search per keystroke, each through the real window; the A4 product list of
// every product to PDF, per page.
#include "BenchMain.h"
#include "LargeShop.h"
#include "Typing.h"

#include "FakeMainWindow.h"

#include "db/Connection.h"
#include "db/Dialect.h"
#include "db/ShopData.h"
#include "products/TFormUrunKayit.h"
#include "products/ProductEditorLists.h"
#include "products/TFormUrunListesi.h"
#include "products/TformUrunBilgileriD.h"
#include "report/Report.h"

#include <QApplication>
#include <QSqlDriver>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTableView>
#include <benchmark/benchmark.h>
#include <memory>
#include <sqlite3.h>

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
        benchteardown::atEnd([] {
            s.main.reset();
            s.data.reset();
            s.connection.reset();
        });
        return shop;
    }();
    return s;
}

using typing::press;

// a user typing names and taking them back: every key is one keystroke
const QStringList kWords{QStringLiteral("elma"), QStringLiteral("kır"), QStringLiteral("çay 5"), QStringLiteral("süt"),
                         QStringLiteral("ıı")};

typing::Keys typingKeys() { return typing::typingKeys(kWords); }
QStringList typedTexts() { return typing::typedTexts(typingKeys()); }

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
    struct NoPick : products::ProductPickTarget {
        void productPicked(const products::PickedProduct &) override {}
    } target;
    products::openProductPicker(*shop().main, target);
    products::TFormUrunListesi *picker = products::TFormUrunListesi::current();
    QAbstractItemModel *model = picker->DBGrid1->model();
    int i = 0;
    for (auto _ : state) {
        const auto &[key, text] = keys[i++ % keys.size()];
        press(picker->urunAdi, key, text);
        drawFirstScreen(model);
    }
    picker->close();
}

// The floor of a search keystroke in either window: the same name search on
// the connection's own SQLite handle, prepared once, and the first screen's
// rows read column by column.
void RawSqliteNameSearchFloor(benchmark::State &state)
{
    db::Connection &c = *shop().connection;
    QList<QVariantList> params;
    QString where;
    for (const QString &text : typedTexts()) {
        params << QVariantList();
        where = c.dialect().searchSql(QStringLiteral("[UrunAdi]"),
                                      db::Search{QStringLiteral("UrunAdi"), db::Match::Contains, text}, params.last());
    }
    const QByteArray sql = QStringLiteral("SELECT * FROM [Urunler] WHERE %1 ORDER BY %2, [UrunNo]")
                               .arg(where, c.turkishOrder(QStringLiteral("Urunler"), QStringLiteral("UrunAdi")))
                               .toUtf8();
    const QVariant handle = c.database().driver()->handle();
    sqlite3 *raw = *static_cast<sqlite3 *const *>(handle.data());
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(raw, sql.constData(), -1, &st, nullptr) != SQLITE_OK)
        return state.SkipWithError(sqlite3_errmsg(raw));
    int i = 0;
    for (auto _ : state) {
        const QVariantList &bound = params[i++ % params.size()];
        for (int k = 0; k < bound.size(); ++k) {
            const QByteArray text = bound[k].toString().toUtf8();
            if (bound[k].typeId() == QMetaType::QString)
                sqlite3_bind_text(st, k + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            else
                sqlite3_bind_int64(st, k + 1, bound[k].toLongLong());
        }
        for (int r = 0; r < 40 && sqlite3_step(st) == SQLITE_ROW; ++r)
            for (int col = 0; col < sqlite3_column_count(st); ++col)
                if (sqlite3_column_type(st, col) == SQLITE_TEXT)
                    benchmark::DoNotOptimize(sqlite3_column_text(st, col));
                else
                    benchmark::DoNotOptimize(sqlite3_column_int64(st, col));
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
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
    const QStringList texts = typedTexts();
    products::TformUrunBilgileriD *w = products::TformUrunBilgileriD::open(*shop().main);
    // the box typed into has the keys, as the user's has: a box without them
    // is given the found product's name after each search, and the keys that
    // follow would search for that name and more
    QApplication::setActiveWindow(w);
    w->urunAdi->setFocus();
    w->urunAdi->clear();
    int i = 0;
    for (auto _ : state) {
        const int k = i++ % keys.size();
        press(w->urunAdi, keys[k].first, keys[k].second);
        drawFirstScreen(w->DBGrid1->model());
        if (w->urunAdi->text() != texts[k]) {
            state.SkipWithError("the name box does not hold what was typed");
            break;
        }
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
    largeshop::BarcodeDraw barcodes(*shop().connection, 7);
    for (auto _ : state) {
        w->seriNumarasi->setText(barcodes.next());
        press(w->seriNumarasi, Qt::Key_Return);
        if (w->UrunNoGizli == 0)
            state.SkipWithError("the barcode was not found");
        w->TemizleClick();
    }
    w->close();
}

} // namespace

BENCHMARK(RawSqliteNameSearchFloor)->Repetitions(5)->DisplayAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(PickerSearchKeystroke)->Repetitions(5)->DisplayAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(ProductWindowBarcodeLookup)->Repetitions(5)->DisplayAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(EditorOpen)->Repetitions(5)->DisplayAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(EditorNameSearchKeystroke)->Repetitions(5)->DisplayAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(ProductListPdf)->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char **argv)
{
    return runBenchmarks<QApplication>(argc, argv, [] { shop(); });
}
