// The invoice windows on a copy of the large shop made with invoices and
// customers (make-large-shop PATH 100000 200000 50000 365 100000), each beside
// its floor taken in the same run:
//   the invoice window and "FATURA RAPORLARI" opened   / a bare window with a combo over the names read raw
//   a line by barcode                                  / the product read by barcode on raw SQLite
//   a key in the product picker                        / the same name search on raw SQLite
//   a 50-line save                                     / the same rows written on raw SQLite
//   a key in the list's "Cari Adi" search              / the same search on raw SQLite, best index
//   an invoice deleted                                 / the same rows deleted on raw SQLite
//   the invoice report's first page over the year      / the report's rows read on raw SQLite
#include "BenchMain.h"
#include "FakeMainWindow.h"
#include "LargeShop.h"
#include "ShopCopy.h"
#include "Typing.h"

#include "core/Clock.h"
#include "core/RecordStamp.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/Dialect.h"
#include "db/ShopData.h"
#include "invoices/InvoiceDeletion.h"
#include "invoices/InvoiceDraft.h"
#include "invoices/InvoiceLines.h"
#include "invoices/InvoiceListReport.h"
#include "invoices/InvoicePosting.h"
#include "invoices/TFormFatura.h"
#include "invoices/TFormFaturaRaporlari.h"
#include "invoices/TformFaturaListRapor.h"
#include "platform/SettingsStore.h"
#include "products/Product.h"
#include "products/TFormUrunListesi.h"
#include "report/Report.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QSqlDriver>
#include <QStringListModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>
#include <memory>
#include <sqlite3.h>

namespace {

struct Shop : ShopCopy {
    int invoices = 0;
    int customers = 0;
};

Shop &shop()
{
    static Shop *s = [] {
        auto *shop = new Shop;
        SettingsStore::setBaseDirectory(shop->dir.path());
        largeshop::Size size;
        size.customers = 50000;
        size.days = 365;
        size.invoices = 100000;
        shop->path = shop->dir.filePath(QStringLiteral("veritabani.db"));
        // the saves and deletions change the shop: a copy, made fresh each run
        QFile::copy(largeshop::ensure(largeshop::defaultPath(), size), shop->path);
        shop->connection = db::Connection::openFile(shop->path);
        shop->data = std::make_unique<db::ShopData>(*shop->connection);
        shop->main = std::make_unique<FakeMainWindow>(*shop->data);
        shop->main->widget.resize(1366, 768);
        shop->main->widget.show();
        shop->invoices = shop->connection->scalar(QStringLiteral("SELECT count(*) FROM [Fatura]")).toInt();
        shop->customers = shop->connection->scalar(QStringLiteral("SELECT count(*) FROM [Musteriler]")).toInt();
        std::fprintf(stderr, "%d invoices, %d customers\n", shop->invoices, shop->customers);
        return shop;
    }();
    // left open at exit: windows of the benchmarks may still refer to it
    return *s;
}

sqlite3 *rawHandle()
{
    const QVariant handle = shop().connection->database().driver()->handle();
    return *static_cast<sqlite3 *const *>(handle.data());
}

using typing::press;

void closeAndDelete(QWidget *w)
{
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

using typing::typedTexts;
using typing::typingKeys;

const QStringList kCustomerWords{QStringLiteral("müşteri 12"), QStringLiteral("çay"), QStringLiteral("ş 4"),
                                 QStringLiteral("ıı")};
const QStringList kProductWords{QStringLiteral("elma"), QStringLiteral("kır"), QStringLiteral("süt")};

void drawFirstScreen(QAbstractItemModel *model)
{
    const int rows = qMin(model->rowCount(), 30);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < model->columnCount(); ++c)
            benchmark::DoNotOptimize(model->index(r, c).data());
}

// a statement prepared on the connection's own handle, its parameters bound
// from values and its first rows read column by column
class RawStatement
{
public:
    explicit RawStatement(const QString &sql)
    {
        if (sqlite3_prepare_v2(rawHandle(), sql.toUtf8().constData(), -1, &m_st, nullptr) != SQLITE_OK)
            m_error = sqlite3_errmsg(rawHandle());
    }
    ~RawStatement() { sqlite3_finalize(m_st); }
    const char *error() const { return m_error.isEmpty() ? nullptr : m_error.constData(); }
    int run(const QVariantList &bound, int rows = 1 << 30)
    {
        for (int k = 0; k < bound.size(); ++k) {
            if (bound[k].typeId() == QMetaType::QString) {
                const QByteArray text = bound[k].toString().toUtf8();
                sqlite3_bind_text(m_st, k + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            } else if (bound[k].isNull()) {
                sqlite3_bind_null(m_st, k + 1);
            } else {
                sqlite3_bind_int64(m_st, k + 1, bound[k].toLongLong());
            }
        }
        int n = 0;
        for (; n < rows && sqlite3_step(m_st) == SQLITE_ROW; ++n)
            for (int col = 0; col < sqlite3_column_count(m_st); ++col)
                if (sqlite3_column_type(m_st, col) == SQLITE_TEXT)
                    benchmark::DoNotOptimize(sqlite3_column_text(m_st, col));
                else
                    benchmark::DoNotOptimize(sqlite3_column_int64(m_st, col));
        sqlite3_reset(m_st);
        return n;
    }

private:
    sqlite3_stmt *m_st = nullptr;
    QByteArray m_error;
};

// -- opening -----------------------------------------------------------------

// the invoice window opened and painted, then closed (not timed)
void InvoiceWindowOpen(benchmark::State &state)
{
    for (auto _ : state) {
        invoices::TFormFatura *w = invoices::TFormFatura::open(*shop().main, core::systemClock());
        if (!w)
            return state.SkipWithError("the invoice window was refused");
        QCoreApplication::processEvents();
        state.PauseTiming();
        closeAndDelete(w);
        state.ResumeTiming();
    }
    state.counters["customers"] = shop().customers;
}

// "FATURA RAPORLARI" from the invoice window, opened and painted
void InvoiceReportsOpen(benchmark::State &state)
{
    for (auto _ : state) {
        invoices::TFormFaturaRaporlari *w = invoices::TFormFaturaRaporlari::openFromInvoiceWindow(*shop().main,
                                                                                                 core::systemClock());
        if (!w)
            return state.SkipWithError("the reports window was refused");
        QCoreApplication::processEvents();
        state.PauseTiming();
        closeAndDelete(w);
        state.ResumeTiming();
    }
}

// The floor of either: the customers' names read on raw SQLite into a bare
// window's editable combo that measures none of them, shown and painted.
void CustomerComboOpenFloor(benchmark::State &state)
{
    RawStatement names(QStringLiteral("SELECT [AdiSoyadi], [MusteriNo] FROM [Musteriler] ORDER BY [AdiSoyadiSira], "
                                      "[MusteriNo]"));
    if (names.error())
        return state.SkipWithError(names.error());
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(rawHandle(), "SELECT AdiSoyadi FROM Musteriler ORDER BY AdiSoyadiSira, MusteriNo", -1, &st,
                       nullptr);
    for (auto _ : state) {
        QStringList list;
        while (sqlite3_step(st) == SQLITE_ROW)
            list << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
        sqlite3_reset(st);
        auto *window = new QWidget;
        auto *combo = new QComboBox(window);
        combo->setEditable(true);
        // the least a combo over the names does: no name measured
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMinimumContentsLength(20);
        combo->setModel(new QStringListModel(list, combo));
        (new QVBoxLayout(window))->addWidget(combo);
        window->resize(1366, 768);
        window->show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        delete window;
        state.ResumeTiming();
    }
    sqlite3_finalize(st);
}

// -- the invoice window's lines ------------------------------------------------

struct OpenInvoiceWindow {
    invoices::TFormFatura *w = nullptr;
    OpenInvoiceWindow()
    {
        w = invoices::TFormFatura::open(*shop().main, core::systemClock());
        w->ComboFaturaTipi->setCurrentIndex(w->ComboFaturaTipi->findText(QStringLiteral("Alış Faturası")));
    }
    ~OpenInvoiceWindow()
    {
        w->lines().clear();
        w->lines().rows().refresh();
        // the question at closing is asked of lines left: there are none
        closeAndDelete(w);
    }
};

// a barcode scanned into the invoice window: the line added and shown; every
// 50 lines the lines are emptied (not timed)
void InvoiceLineByBarcode(benchmark::State &state)
{
    OpenInvoiceWindow open;
    largeshop::BarcodeDraw barcodes(*shop().connection, 11);
    int lines = 0;
    for (auto _ : state) {
        open.w->SeriNumarasi->setText(barcodes.next());
        press(open.w->SeriNumarasi, Qt::Key_Return);
        drawFirstScreen(open.w->DBGrid1->model());
        if (++lines == 50) {
            state.PauseTiming();
            open.w->lines().clear();
            open.w->lines().rows().refresh();
            lines = 0;
            state.ResumeTiming();
        }
    }
    if (open.w->lines().count() == 0 && lines > 0)
        state.SkipWithError("no line was added");
}

// the floor: the product read by its barcode on raw SQLite
void LineByBarcodeRawSqlite(benchmark::State &state)
{
    RawStatement find(QStringLiteral("SELECT * FROM [Urunler] WHERE [SeriNumarasi] = ?"));
    if (find.error())
        return state.SkipWithError(find.error());
    largeshop::BarcodeDraw barcodes(*shop().connection, 11);
    for (auto _ : state)
        if (find.run({barcodes.next()}) != 1)
            return state.SkipWithError("the barcode was not found");
}

// a key typed into the product picker opened by "Stok Listesi", its first screen drawn
void InvoicePickerKeystroke(benchmark::State &state)
{
    OpenInvoiceWindow open;
    open.w->BitBtn1Click();
    products::TFormUrunListesi *picker = products::TFormUrunListesi::current();
    if (!picker)
        return state.SkipWithError("no picker opened");
    const QList<QPair<int, QString>> keys = typingKeys(kProductWords);
    int i = 0;
    for (auto _ : state) {
        const auto &[key, text] = keys[i++ % keys.size()];
        press(picker->urunAdi, key, text);
        drawFirstScreen(picker->DBGrid1->model());
    }
    closeAndDelete(picker);
}

// the floor: the same product name search on raw SQLite, its first screen read
void PickerSearchRawSqlite(benchmark::State &state)
{
    db::Connection &c = *shop().connection;
    QList<QVariantList> params;
    QString where;
    for (const QString &text : typedTexts(typingKeys(kProductWords))) {
        params << QVariantList();
        where = c.dialect().searchSql(QStringLiteral("[UrunAdi]"),
                                      db::Search{QStringLiteral("UrunAdi"), db::Match::Contains, text}, params.last());
    }
    RawStatement search(QStringLiteral("SELECT * FROM [Urunler] WHERE %1 ORDER BY %2, [UrunNo]")
                            .arg(where, c.turkishOrder(QStringLiteral("Urunler"), QStringLiteral("UrunAdi"))));
    if (search.error())
        return state.SkipWithError(search.error());
    int i = 0;
    for (auto _ : state)
        search.run(params[i++ % params.size()], 40);
}

// -- save and deletion ---------------------------------------------------------

constexpr int kSavedLines = 50;

// a purchase invoice of 50 lines saved: header, print copy, lines, stock,
// journal row and balance in one transaction; the working lines are made
// before (not timed)
void InvoiceSave50Lines(benchmark::State &state)
{
    db::Connection &c = *shop().connection;
    invoices::InvoiceLines lines(c);
    largeshop::BarcodeDraw barcodes(c, 5);
    static int n = 0; // numbers new across the repetitions
    for (auto _ : state) {
        state.PauseTiming();
        lines.clear();
        for (int k = 0; k < kSavedLines; ++k)
            if (const std::optional<products::Product> p = products::productByBarcode(c, barcodes.next()))
                lines.add(*p, Money::fromInt(12));
        invoices::InvoiceDraft draft;
        draft.faturaTipi = QStringLiteral("Alış Faturası");
        draft.musteriNo = 1 + (n % 1000);
        draft.customerName = c.scalar(QStringLiteral("SELECT [AdiSoyadi] FROM [Musteriler] WHERE [MusteriNo] = ?"),
                                      {draft.musteriNo}).toString();
        draft.belgeNo = QStringLiteral("BENCH-%1").arg(++n);
        draft.belgeTarihi = QDate(2026, 12, 1);
        draft.belgeSaat = QTime(12, 0);
        state.ResumeTiming();
        try {
            invoices::InvoicePosting(c, core::RecordStamp(), core::systemClock()).post(draft, lines);
        } catch (const invoices::PostingRefused &refused) {
            return state.SkipWithError(refused.what());
        }
    }
    lines.clear();
}

// the floor: the same rows written on raw SQLite in one transaction
void InvoiceSaveRawSqlite(benchmark::State &state)
{
    RawStatement begin(QStringLiteral("BEGIN IMMEDIATE")), commit(QStringLiteral("COMMIT"));
    RawStatement header(QStringLiteral(
        "INSERT INTO [Fatura] ([belgeNo], [CariAdi], [CariNo], [KDV], [iskonto], [GenelToplam], [AraToplam], [tarih], "
        "[FaturaTipi], [BelgeSaat], [Belgetarihi]) VALUES (?, 'Müşteri', ?, 100, 0, 1200, 1100, '2026-12-01 00:00:00', "
        "'Alış Faturası', '1899-12-30 12:00:00', '2026-12-01 00:00:00')"));
    RawStatement copy(QStringLiteral(
        "INSERT INTO [GeciciFaturahizli] ([belgeNo], [CariAdi], [CariNo], [GenelToplam], [FaturaTipi]) "
        "VALUES (?, 'Müşteri', ?, 1200, 'Alış Faturası')"));
    RawStatement line(QStringLiteral(
        "INSERT INTO [FaturayaAitUrunler] ([belgeNo], [CariAdi], [Barkod], [Birim], [tutar], [fiyat], [Tarih], "
        "[FaturaTipi], [KDVtutar], [UrunAdi], [UrunNo], [KDV], [iskontotutar], [Belgetarihi], [CariNo], [Miktar]) "
        "VALUES (?, 'Müşteri', ?, 'Adet', 120000, 120000, '2026-12-01 00:00:00', 'Alış Faturası', 21600, 'Ürün', ?, 18, "
        "0, '2026-12-01 00:00:00', ?, 10000)"));
    RawStatement stock(QStringLiteral("UPDATE [Urunler] SET [StoktakiBirimMiktari] = [StoktakiBirimMiktari] + 10000, "
                                      "[StoktakiBirimMiktari2] = [StoktakiBirimMiktari2] + 10000 WHERE [UrunNo] = ?"));
    RawStatement journal(QStringLiteral(
        "INSERT INTO [cariHareketleri] ([Tarih], [HareketTipi], [Alacak], [Bakiye], [islemTipi], [MusteriNo], "
        "[SatisNo], [Aciklama], [DetayliTarih]) VALUES ('2026-12-01 00:00:00', 'FATURA', 1200, 0, 'Alış Faturası', ?, "
        "?, 'fatura', '2026-12-01 12:00:00')"));
    RawStatement balance(QStringLiteral("UPDATE [Musteriler] SET [ToplamBorc] = [ToplamBorc] - 1200 "
                                        "WHERE [MusteriNo] = ?"));
    for (const RawStatement *s : {&begin, &commit, &header, &copy, &line, &stock, &journal, &balance})
        if (s->error())
            return state.SkipWithError(s->error());
    const int products = shop().connection->scalar(QStringLiteral("SELECT max([UrunNo]) FROM [Urunler]")).toInt();
    QRandomGenerator rng(5);
    int n = 0;
    for (auto _ : state) {
        const QString belgeNo = QStringLiteral("RAW-%1").arg(++n);
        const int customer = 1 + (n % 1000);
        begin.run({});
        header.run({belgeNo, customer});
        copy.run({belgeNo, customer});
        for (int k = 0; k < kSavedLines; ++k) {
            const int product = 1 + int(rng.bounded(products));
            line.run({belgeNo, QStringLiteral("869%1").arg(1000000000LL + product - 1, 10, 10, QLatin1Char('0')), QString::number(product), customer});
            stock.run({product});
        }
        journal.run({QString::number(customer), belgeNo});
        balance.run({customer});
        commit.run({});
    }
}

// the invoices deleted one a step, oldest first, with their lines, stock and journal row
void InvoiceDeletion(benchmark::State &state)
{
    db::Connection &c = *shop().connection;
    int no = c.scalar(QStringLiteral("SELECT min([no]) FROM [Fatura]")).toInt();
    for (auto _ : state) {
        invoices::InvoiceDeletion(c, core::RecordStamp(), core::systemClock()).deleteInvoice(no);
        state.PauseTiming();
        no = c.scalar(QStringLiteral("SELECT min([no]) FROM [Fatura]")).toInt();
        state.ResumeTiming();
    }
}

// the floor: the same rows found and deleted on raw SQLite in one transaction
void InvoiceDeletionRawSqlite(benchmark::State &state)
{
    RawStatement begin(QStringLiteral("BEGIN IMMEDIATE")), commit(QStringLiteral("COMMIT"));
    RawStatement head(QStringLiteral("SELECT [belgeNo], [FaturaTipi], [CariNo] FROM [Fatura] ORDER BY [no] DESC LIMIT 1"));
    sqlite3_stmt *lines = nullptr;
    sqlite3_prepare_v2(rawHandle(), "SELECT no, UrunNo, Miktar FROM FaturayaAitUrunler WHERE belgeNo = ? AND "
                       "FaturaTipi = ? AND CariNo = ?", -1, &lines, nullptr);
    RawStatement stock(QStringLiteral("UPDATE [Urunler] SET [StoktakiBirimMiktari] = [StoktakiBirimMiktari] - ?, "
                                      "[StoktakiBirimMiktari2] = [StoktakiBirimMiktari2] - ? WHERE [UrunNo] = ?"));
    RawStatement dropLine(QStringLiteral("DELETE FROM [FaturayaAitUrunler] WHERE [no] = ?"));
    RawStatement journal(QStringLiteral("DELETE FROM [cariHareketleri] WHERE [MusteriNo] = ? AND "
                                        "[HareketTipi] = 'FATURA' AND [SatisNo] = ? AND [islemTipi] = ?"));
    RawStatement balance(QStringLiteral("UPDATE [Musteriler] SET [ToplamBorc] = [ToplamBorc] - 1 WHERE [MusteriNo] = ?"));
    RawStatement header(QStringLiteral("DELETE FROM [Fatura] WHERE [belgeNo] = ? AND [FaturaTipi] = ? AND [CariNo] = ?"));
    for (const RawStatement *s : {&begin, &commit, &head, &stock, &dropLine, &journal, &balance, &header})
        if (s->error())
            return state.SkipWithError(s->error());
    sqlite3_stmt *headSt = nullptr;
    sqlite3_prepare_v2(rawHandle(), "SELECT belgeNo, FaturaTipi, CariNo FROM Fatura ORDER BY no DESC LIMIT 1", -1,
                       &headSt, nullptr);
    for (auto _ : state) {
        begin.run({});
        if (sqlite3_step(headSt) != SQLITE_ROW) {
            sqlite3_reset(headSt);
            commit.run({});
            return state.SkipWithError("no invoice left");
        }
        const QString belgeNo = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(headSt, 0)));
        const QString kind = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(headSt, 1)));
        const qint64 customer = sqlite3_column_int64(headSt, 2);
        sqlite3_reset(headSt);
        const QByteArray b = belgeNo.toUtf8(), k = kind.toUtf8();
        sqlite3_bind_text(lines, 1, b.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(lines, 2, k.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(lines, 3, customer);
        QList<QVariantList> found;
        while (sqlite3_step(lines) == SQLITE_ROW)
            found << QVariantList{sqlite3_column_int64(lines, 0), sqlite3_column_int64(lines, 1),
                                  sqlite3_column_int64(lines, 2)};
        sqlite3_reset(lines);
        for (const QVariantList &l : found) {
            stock.run({l[2], l[2], l[1]});
            dropLine.run({l[0]});
        }
        journal.run({QString::number(customer), belgeNo, kind});
        balance.run({customer});
        header.run({belgeNo, kind, customer});
        commit.run({});
    }
    sqlite3_finalize(lines);
    sqlite3_finalize(headSt);
}

// -- the list's search -----------------------------------------------------------

// one key typed into "Fatura Listeleme"'s "Cari Adi" box, the first screen
// of the invoices and of the selected invoice's lines drawn
void InvoiceListSearchKeystroke(benchmark::State &state)
{
    invoices::TformFaturaListRapor *w = invoices::TformFaturaListRapor::open(*shop().main, core::systemClock());
    w->resize(1366, 768);
    QApplication::setActiveWindow(w);
    w->Edit2->setFocus();
    const QList<QPair<int, QString>> keys = typingKeys(kCustomerWords);
    const QStringList texts = typedTexts(keys);
    int i = 0;
    for (auto _ : state) {
        const int k = i++ % keys.size();
        press(w->Edit2, keys[k].first, keys[k].second);
        drawFirstScreen(w->DBGrid1->model());
        drawFirstScreen(w->DBGrid2->model());
        if (w->dSetFatura.search().text != texts[k]) {
            state.SkipWithError("the list was not searched for what was typed");
            break;
        }
    }
    closeAndDelete(w);
}

// The floor: the same search on raw SQLite over a stored Turkish key beside
// the name, indexed with the key and the name together (the rows are found in
// the index in their order, and only the first screen's fetched), and the
// first invoice's lines by their index.
void InvoiceListSearchRawSqlite(benchmark::State &state)
{
    db::Connection &c = *shop().connection;
    // the best index, made once on this copy when the shop lacks it
    c.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS [bench_FaturaAdlari] ([no] INTEGER PRIMARY KEY, [CariAdiSira] "
                          "BLOB, [CariAdi] TEXT)"));
    if (c.scalar(QStringLiteral("SELECT count(*) FROM [bench_FaturaAdlari]")).toInt() == 0) {
        c.exec(QStringLiteral("INSERT INTO [bench_FaturaAdlari] SELECT [no], TR_KEY([CariAdi]), [CariAdi] FROM [Fatura]"));
        c.exec(QStringLiteral("CREATE INDEX [bench_ix_FaturaAdlari] ON [bench_FaturaAdlari] ([CariAdiSira], [no], "
                              "[CariAdi])"));
    }
    QList<QVariantList> params;
    QString where;
    for (const QString &text : typedTexts(typingKeys(kCustomerWords))) {
        params << QVariantList();
        where = c.dialect().searchSql(QStringLiteral("k.[CariAdi]"),
                                      db::Search{QStringLiteral("CariAdi"), db::Match::Contains, text}, params.last());
    }
    RawStatement search(QStringLiteral("SELECT f.* FROM [bench_FaturaAdlari] k CROSS JOIN [Fatura] f ON f.[no] = k.[no] "
                                       "WHERE %1 ORDER BY k.[CariAdiSira], k.[no]").arg(where));
    if (search.error())
        return state.SkipWithError(search.error());
    sqlite3_stmt *lineSt = nullptr;
    sqlite3_prepare_v2(rawHandle(), "SELECT * FROM FaturayaAitUrunler WHERE belgeNo = ? AND FaturaTipi = ? AND "
                       "CariNo = ? ORDER BY no DESC", -1, &lineSt, nullptr);
    sqlite3_stmt *firstSt = nullptr;
    sqlite3_prepare_v2(rawHandle(), QStringLiteral("SELECT f.belgeNo, f.FaturaTipi, f.CariNo FROM bench_FaturaAdlari k "
                                                   "CROSS JOIN Fatura f ON f.no = k.no WHERE %1 ORDER BY k.CariAdiSira, k.no "
                                                   "LIMIT 1").arg(where).toUtf8().constData(), -1, &firstSt, nullptr);
    int i = 0;
    for (auto _ : state) {
        const QVariantList &bound = params[i++ % params.size()];
        search.run(bound, 40);
        // the first invoice's lines, by the invoice found
        for (int k = 0; k < bound.size(); ++k) {
            const QByteArray text = bound[k].toString().toUtf8();
            if (bound[k].typeId() == QMetaType::QString)
                sqlite3_bind_text(firstSt, k + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            else
                sqlite3_bind_int64(firstSt, k + 1, bound[k].toLongLong());
        }
        if (sqlite3_step(firstSt) == SQLITE_ROW) {
            for (int k = 0; k < 3; ++k)
                sqlite3_bind_value(lineSt, k + 1, sqlite3_column_value(firstSt, k));
            while (sqlite3_step(lineSt) == SQLITE_ROW)
                for (int col = 0; col < sqlite3_column_count(lineSt); ++col)
                    benchmark::DoNotOptimize(sqlite3_column_text(lineSt, col));
            sqlite3_reset(lineSt);
        }
        sqlite3_reset(firstSt);
    }
    sqlite3_finalize(lineSt);
    sqlite3_finalize(firstSt);
}

// -- the report --------------------------------------------------------------------

// the reports run over the days up to this one: a year (365) or a month (30)
const QDate kReportEnd(2026, 12, 1);

// "FATURA RAPORLARI" over the sales invoices of the days: from "Satış
// Faturası" to the preview window up with its first page drawn; the window is
// closed there

void InvoiceReportFirstPage(benchmark::State &state)
{
    invoices::TFormFaturaRaporlari *w = invoices::TFormFaturaRaporlari::openFromInvoiceWindow(*shop().main,
                                                                                             core::systemClock());
    w->kayitTarihi->setChecked(true);
    w->Ktarih1->setDate(kReportEnd.addDays(-state.range(0)));
    w->Ktarih2->setDate(kReportEnd);
    int pages = 0;
    for (auto _ : state) {
        QTimer::singleShot(0, [&pages] {
            auto *dialog = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            if (auto *view = dialog->findChild<QPrintPreviewWidget *>())
                pages = view->pageCount();
            dialog->reject();
        });
        w->BitBtn6Click();
    }
    state.counters["pages_shown"] = pages;
    closeAndDelete(w);
}

// the floor: the report's rows read on raw SQLite in its order
void InvoiceReportRowsRawSqlite(benchmark::State &state)
{
    RawStatement rows(QStringLiteral("SELECT * FROM [Fatura] WHERE [FaturaTipi] = 'Satış Faturası' AND "
                                     "[tarih] >= '%1' AND [tarih] < '%2' ORDER BY [no]")
                          .arg(kReportEnd.addDays(-state.range(0)).toString(Qt::ISODate),
                               kReportEnd.addDays(1).toString(Qt::ISODate)));
    if (rows.error())
        return state.SkipWithError(rows.error());
    int n = 0;
    for (auto _ : state)
        n = rows.run({});
    state.counters["rows"] = n;
}

} // namespace

#define INVOICE_BENCH(name, unit) BENCHMARK(name)->Repetitions(5)->DisplayAggregatesOnly(true)->Unit(unit)
INVOICE_BENCH(CustomerComboOpenFloor, benchmark::kMillisecond);
INVOICE_BENCH(InvoiceWindowOpen, benchmark::kMillisecond);
INVOICE_BENCH(InvoiceReportsOpen, benchmark::kMillisecond);
INVOICE_BENCH(LineByBarcodeRawSqlite, benchmark::kMicrosecond);
INVOICE_BENCH(InvoiceLineByBarcode, benchmark::kMicrosecond);
INVOICE_BENCH(PickerSearchRawSqlite, benchmark::kMillisecond);
INVOICE_BENCH(InvoicePickerKeystroke, benchmark::kMillisecond);
INVOICE_BENCH(InvoiceListSearchRawSqlite, benchmark::kMillisecond);
INVOICE_BENCH(InvoiceListSearchKeystroke, benchmark::kMillisecond);
INVOICE_BENCH(InvoiceSaveRawSqlite, benchmark::kMillisecond);
INVOICE_BENCH(InvoiceSave50Lines, benchmark::kMillisecond);
INVOICE_BENCH(InvoiceDeletionRawSqlite, benchmark::kMillisecond);
INVOICE_BENCH(InvoiceDeletion, benchmark::kMillisecond);
INVOICE_BENCH(InvoiceReportRowsRawSqlite, benchmark::kMillisecond)->Arg(365)->Arg(30);
BENCHMARK(InvoiceReportFirstPage)->Arg(365)->Arg(30)->Repetitions(3)->Iterations(1)->DisplayAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) { return runBenchmarks<QApplication>(argc, argv, [] { shop(); }); }
