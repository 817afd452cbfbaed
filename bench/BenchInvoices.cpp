// The invoice windows on a copy of the large shop made with invoices and
// customers (make-large-shop PATH 100000 200000 50000 365 100000), each beside
// its floor taken in the same run:
//   the invoice window and "FATURA RAPORLARI" opened   / a bare window with a combo over the names read raw
//   a line by barcode                                  / the same reads and writes on raw SQLite
//   a key in the product picker                        / the same name search on raw SQLite
//   a key in "Cari Listesi"'s search                   / the same name search on raw SQLite
//   a 50-line save                                     / the same rows written on raw SQLite
//   a key in the list's "Cari Adi" search              / the same search on raw SQLite, best index
//   a key in the list's "Kayıt Tarihi" search          / the same search on raw SQLite by the date's index
//   an invoice deleted                                 / the same rows deleted on raw SQLite
//   the invoice report's first page over a day, a      / the report's rows read on raw SQLite, and a bare
//   month and the year                                   dialog of the screen's size drawing one page
// and the longest the report's preview leaves the window without an answer
// while every page of the year is laid out and paged through. A benchmark that
// writes works on a copy of its own. A shop without invoices is told and
// nothing is measured.
#include "BenchMain.h"
#include "FakeMainWindow.h"
#include "LargeShop.h"
#include "LoopGaps.h"
#include "OnScreen.h"
#include "ShopCopy.h"
#include "Typing.h"

#include "accounts/CustomerPicker.h"
#include "accounts/TformMusteriBilgileriD.h"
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
#include "invoices/InvoiceReportSelection.h"
#include "invoices/TFormFatura.h"
#include "invoices/TFormFaturaRaporlari.h"
#include "invoices/TformFaturaListRapor.h"
#include "platform/SettingsStore.h"
#include "products/Product.h"
#include "products/TFormUrunListesi.h"
#include "report/PageRenderer.h"
#include "report/PreviewDialog.h"
#include "report/PreviewPages.h"
#include "report/ReportOutput.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QSqlDriver>
#include <QStringListModel>
#include <QTableView>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>
#include <limits>
#include <map>
#include <memory>
#include <sqlite3.h>

namespace {

struct Shop : ShopCopy {
    int invoices = 0;
    int customers = 0;
};

QString largeShop()
{
    largeshop::Size size;
    size.customers = 50000;
    size.days = 365;
    size.invoices = 100000;
    return largeshop::ensure(largeshop::defaultPath(), size);
}

// The copy the benchmarks that only read share (the opening brings it up to
// date, and the list search's floor keeps its side table in it).
Shop &shop()
{
    static Shop *s = [] {
        auto *shop = new Shop;
        SettingsStore::setBaseDirectory(shop->dir.path());
        shop->path = shop->dir.filePath(QStringLiteral("veritabani.db"));
        QFile::copy(largeShop(), shop->path);
        shop->connection = db::Connection::openFile(shop->path);
        shop->data = std::make_unique<db::ShopData>(*shop->connection);
        shop->main = std::make_unique<FakeMainWindow>(*shop->data);
        shop->main->widget.resize(1366, 768);
        shop->main->widget.show();
        shop->invoices = shop->connection->scalar(QStringLiteral("SELECT count(*) FROM [Fatura]")).toInt();
        shop->customers = shop->connection->scalar(QStringLiteral("SELECT count(*) FROM [Musteriler]")).toInt();
        std::fprintf(stderr, "%d invoices, %d customers\n", shop->invoices, shop->customers);
        // the copy is left open at exit, since windows of the benchmarks may
        // still refer to it, but its files go, after every other release: a
        // run must not leave a shop's size behind in the temporary folder
        benchteardown::atEnd([dir = shop->dir.path()] { QDir(dir).removeRecursively(); });
        return shop;
    }();
    return *s;
}

// A writing benchmark's own copy of the shop, made at its first run and kept
// for its repetitions: what it adds or deletes reaches no other benchmark,
// and a program's benchmark and its floor start from the same rows.
db::Connection &ownCopy(const std::string &benchmark)
{
    struct Copy {
        QTemporaryDir dir;
        std::unique_ptr<db::Connection> connection;
    };
    static std::map<std::string, std::unique_ptr<Copy>> copies;
    std::unique_ptr<Copy> &copy = copies[benchmark];
    if (!copy) {
        if (copies.size() == 1)
            benchteardown::atEnd([] { copies.clear(); });
        copy = std::make_unique<Copy>();
        const QString path = copy->dir.filePath(QStringLiteral("veritabani.db"));
        QFile::copy(largeShop(), path);
        copy->connection = db::Connection::openFile(path);
    }
    return *copy->connection;
}

sqlite3 *rawHandle(db::Connection &c = *shop().connection)
{
    const QVariant handle = c.database().driver()->handle();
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
    explicit RawStatement(const QString &sql, sqlite3 *db = rawHandle())
    {
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &m_st, nullptr) != SQLITE_OK)
            m_error = sqlite3_errmsg(db);
    }
    ~RawStatement() { sqlite3_finalize(m_st); }
    const char *error() const { return m_error.isEmpty() ? nullptr : m_error.constData(); }
    // reads up to `rows` rows, column by column; the first row's values into
    // first when asked
    int run(const QVariantList &bound, int rows = 1 << 30, QVariantList *first = nullptr)
    {
        bind(bound);
        int n = 0;
        for (; n < rows && sqlite3_step(m_st) == SQLITE_ROW; ++n) {
            if (n == 0 && first)
                *first = values();
            for (int col = 0; col < sqlite3_column_count(m_st); ++col)
                if (sqlite3_column_type(m_st, col) == SQLITE_TEXT)
                    benchmark::DoNotOptimize(sqlite3_column_text(m_st, col));
                else
                    benchmark::DoNotOptimize(sqlite3_column_int64(m_st, col));
        }
        sqlite3_reset(m_st);
        return n;
    }
    // the first row's columns, or none
    QVariantList row(const QVariantList &bound)
    {
        QVariantList first;
        run(bound, 1, &first);
        return first;
    }

private:
    QVariantList values() const
    {
        QVariantList out;
        for (int col = 0; col < sqlite3_column_count(m_st); ++col)
            out << (sqlite3_column_type(m_st, col) == SQLITE_TEXT
                        ? QVariant(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(m_st, col))))
                    : sqlite3_column_type(m_st, col) == SQLITE_NULL ? QVariant()
                                                                    : QVariant(sqlite3_column_int64(m_st, col)));
        return out;
    }
    void bind(const QVariantList &bound)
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
    }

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

// The floor: what a scan does, on raw SQLite: the product read by its
// barcode, its line looked for among the working lines and added (or counted
// up), the lines' sums and the first screen of lines read; the lines emptied
// every 50 as the program's are (not timed).
void LineByBarcodeRawSqlite(benchmark::State &state)
{
    const QString station = shop().connection->station();
    RawStatement find(QStringLiteral("SELECT [UrunNo], [UrunAdi], [UrunBirim], [BirimAlisFiyati], [KDV], * "
                                     "FROM [Urunler] WHERE [SeriNumarasi] = ?"));
    RawStatement held(QStringLiteral("SELECT MIN([no]) FROM [GeciciFatura] WHERE [Barkod] = ? AND [Istasyon] = ?"));
    RawStatement add(QStringLiteral(
        "INSERT INTO [GeciciFatura] ([Barkod], [UrunNo], [UrunAdi], [Miktar], [Birim], [fiyat], [KDV], [iskonto1], "
        "[iskonto2], [tutar], [KDVtutar], [kdvNet], [iskontoTutar], [iskontoNet], [Istasyon]) "
        "VALUES (?, ?, ?, 1, ?, ?, ?, '0', '0', ?, ?, ?, 0, 0, ?)"));
    RawStatement countUp(QStringLiteral(
        "UPDATE [GeciciFatura] SET [Miktar] = [Miktar] + 1, [tutar] = [tutar] + [fiyat], "
        "[KDVtutar] = ([tutar] + [fiyat]) * [KDV] / 100, [kdvNet] = ([tutar] + [fiyat]) * [KDV] / 100 WHERE [no] = ?"));
    RawStatement sums(QStringLiteral("SELECT SUM([tutar]), SUM([kdvNet]), SUM([iskontoNet]) FROM [GeciciFatura] "
                                     "WHERE [Istasyon] = ?"));
    RawStatement screen(QStringLiteral("SELECT * FROM [GeciciFatura] WHERE [Istasyon] = ? ORDER BY [no] LIMIT 30"));
    RawStatement empty(QStringLiteral("DELETE FROM [GeciciFatura] WHERE [Istasyon] = ?"));
    for (const RawStatement *s : {&find, &held, &add, &countUp, &sums, &screen, &empty})
        if (s->error())
            return state.SkipWithError(s->error());
    empty.run({station});
    largeshop::BarcodeDraw barcodes(*shop().connection, 11);
    int lines = 0;
    for (auto _ : state) {
        const QString barcode = barcodes.next();
        const QVariantList p = find.row({barcode});
        if (p.isEmpty())
            return state.SkipWithError("the barcode was not found");
        if (const QVariantList line = held.row({barcode, station}); !line.value(0).isNull()) {
            countUp.run({line[0]});
        } else {
            const qint64 price = p[3].toLongLong();
            const qint64 vat = price * p[4].toLongLong() / 100;
            add.run({barcode, p[0].toString(), p[1], p[2], price, p[4], price, vat, vat, station});
        }
        sums.run({station});
        screen.run({station});
        if (++lines == 50) {
            state.PauseTiming();
            empty.run({station});
            lines = 0;
            state.ResumeTiming();
        }
    }
    empty.run({station});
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

// A name search typed key by key on raw SQLite, as a list searches: the
// rows whose name holds the text, in Turkish order by the name's stored key,
// the first screen read. An emptied box searches nothing when emptyKeeps.
void nameSearchFloor(benchmark::State &state, const QString &table, const QString &column, const QString &key,
                     const QStringList &words, bool emptyKeeps)
{
    db::Connection &c = *shop().connection;
    QList<QVariantList> params;
    QString where;
    for (const QString &text : typedTexts(typingKeys(words))) {
        params << QVariantList();
        where = c.dialect().searchSql(db::Connection::quoteName(column), db::Search{column, db::Match::Contains, text},
                                      params.last());
        if (emptyKeeps && text.isEmpty())
            params.last().clear();
    }
    RawStatement search(QStringLiteral("SELECT * FROM %1 WHERE %2 ORDER BY %3, %4")
                            .arg(db::Connection::quoteName(table), where, c.turkishOrder(table, column),
                                 db::Connection::quoteName(key)));
    if (search.error())
        return state.SkipWithError(search.error());
    int i = 0;
    for (auto _ : state)
        if (const QVariantList &bound = params[i++ % params.size()]; !bound.isEmpty())
            search.run(bound, 40);
}

// the floor: the same product name search on raw SQLite, its first screen read
void PickerSearchRawSqlite(benchmark::State &state)
{
    nameSearchFloor(state, QStringLiteral("Urunler"), QStringLiteral("UrunAdi"), QStringLiteral("UrunNo"), kProductWords,
                    false);
}

// a key typed into "Cari Listesi"'s name box, its first screen drawn
struct NoPick : accounts::CustomerPickTarget {
    void customerPicked(const accounts::PickedCustomer &) override {}
};

void CustomerListKeystroke(benchmark::State &state)
{
    NoPick target;
    accounts::openCustomerPicker(*shop().main, target, &shop().main->widget);
    auto *list = shop().main->widget.findChild<accounts::TformMusteriBilgileriD *>();
    if (!list)
        return state.SkipWithError("no customer list opened");
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(list);
    list->musteriAdi->setFocus();
    const QList<QPair<int, QString>> keys = typingKeys(kCustomerWords);
    int i = 0;
    for (auto _ : state) {
        const auto &[key, text] = keys[i++ % keys.size()];
        press(list->musteriAdi, key, text);
        drawFirstScreen(list->DBGrid1->model());
    }
    closeAndDelete(list);
}

// the floor: the same customer name search on raw SQLite; the emptied box
// keeps the list as it is
void CustomerListSearchRawSqlite(benchmark::State &state)
{
    nameSearchFloor(state, QStringLiteral("Musteriler"), QStringLiteral("AdiSoyadi"), QStringLiteral("MusteriNo"),
                    kCustomerWords, true);
}

// -- save and deletion ---------------------------------------------------------

constexpr int kSavedLines = 50;

// a purchase invoice of 50 lines saved: header, print copy, lines, stock,
// journal row and balance in one transaction; the working lines are made
// before (not timed)
void InvoiceSave50Lines(benchmark::State &state)
{
    db::Connection &c = ownCopy("InvoiceSave50Lines");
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
    db::Connection &c = ownCopy("InvoiceSaveRawSqlite");
    sqlite3 *db = rawHandle(c);
    RawStatement begin(QStringLiteral("BEGIN IMMEDIATE"), db), commit(QStringLiteral("COMMIT"), db);
    RawStatement header(QStringLiteral(
        "INSERT INTO [Fatura] ([belgeNo], [CariAdi], [CariNo], [KDV], [iskonto], [GenelToplam], [AraToplam], [tarih], "
        "[FaturaTipi], [BelgeSaat], [Belgetarihi]) VALUES (?, 'Müşteri', ?, 100, 0, 1200, 1100, '2026-12-01 00:00:00', "
        "'Alış Faturası', '1899-12-30 12:00:00', '2026-12-01 00:00:00')"), db);
    RawStatement copy(QStringLiteral(
        "INSERT INTO [GeciciFaturahizli] ([belgeNo], [CariAdi], [CariNo], [GenelToplam], [FaturaTipi]) "
        "VALUES (?, 'Müşteri', ?, 1200, 'Alış Faturası')"), db);
    RawStatement line(QStringLiteral(
        "INSERT INTO [FaturayaAitUrunler] ([belgeNo], [CariAdi], [Barkod], [Birim], [tutar], [fiyat], [Tarih], "
        "[FaturaTipi], [KDVtutar], [UrunAdi], [UrunNo], [KDV], [iskontotutar], [Belgetarihi], [CariNo], [Miktar]) "
        "VALUES (?, 'Müşteri', ?, 'Adet', 120000, 120000, '2026-12-01 00:00:00', 'Alış Faturası', 21600, 'Ürün', ?, 18, "
        "0, '2026-12-01 00:00:00', ?, 10000)"), db);
    RawStatement stock(QStringLiteral("UPDATE [Urunler] SET [StoktakiBirimMiktari] = [StoktakiBirimMiktari] + 10000, "
                                      "[StoktakiBirimMiktari2] = [StoktakiBirimMiktari2] + 10000 WHERE [UrunNo] = ?"), db);
    RawStatement journal(QStringLiteral(
        "INSERT INTO [cariHareketleri] ([Tarih], [HareketTipi], [Alacak], [Bakiye], [islemTipi], [MusteriNo], "
        "[SatisNo], [Aciklama], [DetayliTarih]) VALUES ('2026-12-01 00:00:00', 'FATURA', 1200, 0, 'Alış Faturası', ?, "
        "?, 'fatura', '2026-12-01 12:00:00')"), db);
    RawStatement balance(QStringLiteral("UPDATE [Musteriler] SET [ToplamBorc] = [ToplamBorc] - 1200 "
                                        "WHERE [MusteriNo] = ?"), db);
    for (const RawStatement *s : {&begin, &commit, &header, &copy, &line, &stock, &journal, &balance})
        if (s->error())
            return state.SkipWithError(s->error());
    const int products = c.scalar(QStringLiteral("SELECT max([UrunNo]) FROM [Urunler]")).toInt();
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
    db::Connection &c = ownCopy("InvoiceDeletion");
    int no = c.scalar(QStringLiteral("SELECT min([no]) FROM [Fatura]")).toInt();
    for (auto _ : state) {
        invoices::InvoiceDeletion(c, core::RecordStamp(), core::systemClock()).deleteInvoice(no);
        state.PauseTiming();
        no = c.scalar(QStringLiteral("SELECT min([no]) FROM [Fatura]")).toInt();
        state.ResumeTiming();
    }
}

// the floor: the same rows found and deleted on raw SQLite in one
// transaction, oldest first as the program's, on a copy of its own
void InvoiceDeletionRawSqlite(benchmark::State &state)
{
    sqlite3 *db = rawHandle(ownCopy("InvoiceDeletionRawSqlite"));
    RawStatement begin(QStringLiteral("BEGIN IMMEDIATE"), db), commit(QStringLiteral("COMMIT"), db);
    RawStatement head(QStringLiteral("SELECT [belgeNo], [FaturaTipi], [CariNo] FROM [Fatura] ORDER BY [no] LIMIT 1"), db);
    sqlite3_stmt *lines = nullptr;
    sqlite3_prepare_v2(db, "SELECT no, UrunNo, Miktar FROM FaturayaAitUrunler WHERE belgeNo = ? AND "
                       "FaturaTipi = ? AND CariNo = ?", -1, &lines, nullptr);
    RawStatement stock(QStringLiteral("UPDATE [Urunler] SET [StoktakiBirimMiktari] = [StoktakiBirimMiktari] - ?, "
                                      "[StoktakiBirimMiktari2] = [StoktakiBirimMiktari2] - ? WHERE [UrunNo] = ?"), db);
    RawStatement dropLine(QStringLiteral("DELETE FROM [FaturayaAitUrunler] WHERE [no] = ?"), db);
    RawStatement journal(QStringLiteral("DELETE FROM [cariHareketleri] WHERE [MusteriNo] = ? AND "
                                        "[HareketTipi] = 'FATURA' AND [SatisNo] = ? AND [islemTipi] = ?"), db);
    RawStatement balance(QStringLiteral("UPDATE [Musteriler] SET [ToplamBorc] = [ToplamBorc] - 1 WHERE [MusteriNo] = ?"), db);
    RawStatement header(QStringLiteral("DELETE FROM [Fatura] WHERE [belgeNo] = ? AND [FaturaTipi] = ? AND [CariNo] = ?"), db);
    for (const RawStatement *s : {&begin, &commit, &head, &stock, &dropLine, &journal, &balance, &header})
        if (s->error())
            return state.SkipWithError(s->error());
    for (auto _ : state) {
        begin.run({});
        const QVariantList invoice = head.row({});
        if (invoice.isEmpty()) {
            commit.run({});
            return state.SkipWithError("no invoice left");
        }
        const QByteArray b = invoice[0].toString().toUtf8(), k = invoice[1].toString().toUtf8();
        sqlite3_bind_text(lines, 1, b.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(lines, 2, k.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(lines, 3, invoice[2].toLongLong());
        QList<QVariantList> found;
        while (sqlite3_step(lines) == SQLITE_ROW)
            found << QVariantList{sqlite3_column_int64(lines, 0), sqlite3_column_int64(lines, 1),
                                  sqlite3_column_int64(lines, 2)};
        sqlite3_reset(lines);
        for (const QVariantList &l : found) {
            stock.run({l[2], l[2], l[1]});
            dropLine.run({l[0]});
        }
        journal.run({invoice[2].toString(), invoice[0], invoice[1]});
        balance.run({invoice[2]});
        header.run({invoice[0], invoice[1], invoice[2]});
        commit.run({});
    }
    sqlite3_finalize(lines);
}

// -- the list's search -----------------------------------------------------------

// one key typed into a search box of "Fatura Listeleme", the first screen
// of the invoices and of the selected invoice's lines drawn
void listSearchKeystroke(benchmark::State &state, QLineEdit *invoices::TformFaturaListRapor::*boxOf,
                         const QStringList &words)
{
    invoices::TformFaturaListRapor *w = invoices::TformFaturaListRapor::open(*shop().main, core::systemClock());
    w->resize(1366, 768);
    QApplication::setActiveWindow(w);
    QLineEdit *box = w->*boxOf;
    box->setFocus();
    const QList<QPair<int, QString>> keys = typingKeys(words);
    const QStringList texts = typedTexts(keys);
    int i = 0;
    for (auto _ : state) {
        const int k = i++ % keys.size();
        press(box, keys[k].first, keys[k].second);
        drawFirstScreen(w->DBGrid1->model());
        drawFirstScreen(w->DBGrid2->model());
        if (w->dSetFatura.search().text != texts[k]) {
            state.SkipWithError("the list was not searched for what was typed");
            break;
        }
    }
    closeAndDelete(w);
}

// The floor of a search of the list: the same search on raw SQLite over the
// rows of `from` (the invoices as f) in its order, the first screen read, and
// the first invoice's lines by their index, the invoice as the search found it.
void listSearchFloor(benchmark::State &state, const QString &from, const QString &searched, const QString &order,
                     const QString &column, const QStringList &words)
{
    db::Connection &c = *shop().connection;
    QList<QVariantList> params;
    QString where;
    for (const QString &text : typedTexts(typingKeys(words))) {
        params << QVariantList();
        where = c.dialect().searchSql(searched, db::Search{column, db::Match::Contains, text}, params.last());
    }
    RawStatement search(QStringLiteral("SELECT f.[belgeNo], f.[FaturaTipi], f.[CariNo], f.* FROM %1 WHERE %2 ORDER BY %3")
                            .arg(from, where, order));
    RawStatement lines(QStringLiteral("SELECT * FROM [FaturayaAitUrunler] WHERE [belgeNo] = ? AND [FaturaTipi] = ? AND "
                                      "[CariNo] = ? ORDER BY [no] DESC"));
    for (const RawStatement *s : {&search, &lines})
        if (s->error())
            return state.SkipWithError(s->error());
    int i = 0;
    for (auto _ : state) {
        QVariantList first;
        search.run(params[i++ % params.size()], 40, &first);
        if (!first.isEmpty())
            lines.run(first.mid(0, 3));
    }
}

// one key typed into the "Cari Adi" box
void InvoiceListSearchKeystroke(benchmark::State &state)
{
    listSearchKeystroke(state, &invoices::TformFaturaListRapor::Edit2, kCustomerWords);
}

// The floor: over a stored Turkish key beside the name, indexed with the key
// and the name together (the rows are found in the index in their order, and
// only the first screen's fetched).
void InvoiceListSearchRawSqlite(benchmark::State &state)
{
    db::Connection &c = *shop().connection;
    // the best index, made once on this copy when the shop lacks it
    c.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS [bench_FaturaAdlari] ([no] INTEGER PRIMARY KEY, [CariAdiSira] "
                          "BLOB, [CariAdi] TEXT)"));
    if (c.scalar(QStringLiteral("SELECT count(*) FROM [bench_FaturaAdlari]")).toInt() == 0) {
        c.exec(QStringLiteral("INSERT INTO [bench_FaturaAdlari] SELECT [no], TR_KEY([CariAdi]), [CariAdi] FROM [Fatura]"));
        c.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS [bench_ix_FaturaAdlari] ON [bench_FaturaAdlari] "
                              "([CariAdiSira], [no], [CariAdi])"));
    }
    listSearchFloor(state, QStringLiteral("[bench_FaturaAdlari] k CROSS JOIN [Fatura] f ON f.[no] = k.[no]"),
                    QStringLiteral("k.[CariAdi]"), QStringLiteral("k.[CariAdiSira], k.[no]"), QStringLiteral("CariAdi"),
                    kCustomerWords);
}

// a day typed into the "Kayıt Tarihi" box, key by key
const QStringList kDateWords{QStringLiteral("15.06.2026")};

void InvoiceListDateSearchKeystroke(benchmark::State &state)
{
    listSearchKeystroke(state, &invoices::TformFaturaListRapor::Edit5, kDateWords);
}

// the floor: the record dates read in their order from the date's index
void InvoiceListDateSearchRawSqlite(benchmark::State &state)
{
    listSearchFloor(state, QStringLiteral("[Fatura] f INDEXED BY [ix_Fatura_tarih]"),
                    QStringLiteral("strftime('%d.%m.%Y', f.[tarih])"), QStringLiteral("f.[tarih], f.[no]"),
                    QStringLiteral("tarih"), kDateWords);
}

// -- the report --------------------------------------------------------------------

// the reports run over this many days up to this one: a year (365), a month (30) or the day (1)
const QDate kReportEnd(2026, 12, 1);
QDate reportStart(int days) { return kReportEnd.addDays(1 - days); }

// "FATURA RAPORLARI" set to the record days up to kReportEnd
invoices::TFormFaturaRaporlari *reportsOver(int days)
{
    // the preview window itself, as the program's main window gives it, not the tests' recording
    static report::ReportOutput engine;
    shop().main->sendOut = &engine;
    invoices::TFormFaturaRaporlari *w = invoices::TFormFaturaRaporlari::openFromInvoiceWindow(*shop().main,
                                                                                             core::systemClock());
    w->kayitTarihi->setChecked(true);
    w->Ktarih1->setDate(reportStart(days));
    w->Ktarih2->setDate(kReportEnd);
    return w;
}

// "FATURA RAPORLARI" over the sales invoices of the days: from "Satış
// Faturası" to the preview window up with its first page drawn; the window is
// closed there
void InvoiceReportFirstPage(benchmark::State &state)
{
    invoices::TFormFaturaRaporlari *w = reportsOver(int(state.range(0)));
    int pages = 0;
    bool timed = false;
    const auto firstPage = [&] {
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<report::PreviewDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            onscreen::painted(dialog->pages()->viewport());
            if (timed)
                state.PauseTiming(); // closing is not timed
            pages = dialog->pages()->pageCount();
            dialog->reject();
        });
        w->BitBtn6Click();
    };
    // once before, not timed: the page's fonts are drawn at that size once a run
    firstPage();
    timed = true;
    for (auto _ : state) {
        firstPage();
        state.ResumeTiming();
    }
    state.counters["pages_shown"] = pages;
    closeAndDelete(w);
    if (pages == 0)
        state.SkipWithError("the preview window never opened: nothing was measured");
}

// The floor: the report's rows read on raw SQLite in its order, by whichever
// is quicker here, the date index (then sorted) or the table in key order
// (counter "by_index")
void InvoiceReportRowsRawSqlite(benchmark::State &state)
{
    const QString sql = QStringLiteral("SELECT * FROM [Fatura] %1 WHERE [FaturaTipi] = 'Satış Faturası' AND "
                                       "[tarih] >= '%2' AND [tarih] < '%3' ORDER BY [no]")
                            .arg(QStringLiteral("%1"), reportStart(int(state.range(0))).toString(Qt::ISODate),
                                 kReportEnd.addDays(1).toString(Qt::ISODate));
    RawStatement byIndex(sql.arg(QString())), byKey(sql.arg(QStringLiteral("NOT INDEXED")));
    for (const RawStatement *s : {&byIndex, &byKey})
        if (s->error())
            return state.SkipWithError(s->error());
    const auto quickest = [](RawStatement &rows) {
        qint64 best = std::numeric_limits<qint64>::max();
        for (int k = 0; k < 3; ++k) {
            QElapsedTimer clock;
            clock.start();
            rows.run({});
            best = qMin(best, clock.nsecsElapsed());
        }
        return best;
    };
    const bool indexed = quickest(byIndex) <= quickest(byKey);
    RawStatement &rows = indexed ? byIndex : byKey;
    int n = 0;
    for (auto _ : state)
        n = rows.run({});
    state.counters["rows"] = n;
    state.counters["by_index"] = indexed;
}

// The floor of the first page shown: a bare dialog the screen's size that
// draws one page of the report (laid out before, not timed) as the preview
// draws it, shown and painted, then closed (not timed).
class PageWindow : public QDialog
{
public:
    explicit PageWindow(const report::PreparedPage &page) : m_page(page) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        const double pixelsPerMm = width() / m_page.size.width();
        QImage image(QSizeF(m_page.size * pixelsPerMm).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDotsPerMeterX(qRound(pixelsPerMm * 1000));
        image.setDotsPerMeterY(qRound(pixelsPerMm * 1000));
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            report::PageRenderer::paint(painter, m_page);
        }
        QPainter(this).drawImage(0, 0, image);
    }

private:
    const report::PreparedPage &m_page;
};

void PreviewWindowFloor(benchmark::State &state)
{
    db::DataSet rows(*shop().connection, QStringLiteral("Fatura"));
    invoices::InvoiceReportConditions conditions;
    conditions.faturaTipi = QStringLiteral("Satış Faturası");
    conditions.kayitTarihi = invoices::InvoiceReportConditions::Days{reportStart(1), kReportEnd};
    rows.setFilter(conditions.filter());
    invoices::InvoiceListReport list;
    const report::PreparedPage page = list.prepare(rows, 1).pages.value(0);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (auto _ : state) {
        PageWindow window(page);
        window.setGeometry(screen);
        window.show();
        onscreen::painted(&window);
        state.PauseTiming();
        window.close();
        state.ResumeTiming();
    }
}

// The same report's preview left open until every page is laid out, paged
// down all the while, then gone through from end to end: the longest the
// window went without an answer (stall_ms) and the pages it came to. The
// time is from the click to the last page gone through.
void InvoiceReportPreviewStall(benchmark::State &state)
{
    invoices::TFormFaturaRaporlari *w = reportsOver(int(state.range(0)));
    double longest = 0;
    int pages = 0;
    for (auto _ : state) {
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<report::PreviewDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            LoopGaps gaps;
            gaps.start();
            report::PreviewPages *view = dialog->pages();
            QTimer paging;
            QObject::connect(&paging, &QTimer::timeout, view, [view] { press(view, Qt::Key_PageDown); });
            paging.start(10);
            while (!dialog->hasAllPages())
                onscreen::spin(20);
            paging.stop();
            for (const Qt::Key key : {Qt::Key_End, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_PageDown}) {
                press(view, key);
                onscreen::spin(30);
            }
            gaps.stop();
            longest = gaps.longestMs();
            pages = view->pageCount();
            dialog->reject();
        });
        w->BitBtn6Click();
    }
    state.counters["stall_ms"] = longest;
    state.counters["pages"] = pages;
    closeAndDelete(w);
    if (pages == 0)
        state.SkipWithError("the preview window never opened: nothing was measured");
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
INVOICE_BENCH(CustomerListSearchRawSqlite, benchmark::kMillisecond);
INVOICE_BENCH(CustomerListKeystroke, benchmark::kMillisecond);
INVOICE_BENCH(InvoiceListSearchRawSqlite, benchmark::kMillisecond);
INVOICE_BENCH(InvoiceListSearchKeystroke, benchmark::kMillisecond);
INVOICE_BENCH(InvoiceListDateSearchRawSqlite, benchmark::kMillisecond);
INVOICE_BENCH(InvoiceListDateSearchKeystroke, benchmark::kMillisecond);
INVOICE_BENCH(InvoiceSaveRawSqlite, benchmark::kMillisecond);
INVOICE_BENCH(InvoiceSave50Lines, benchmark::kMillisecond);
INVOICE_BENCH(InvoiceDeletionRawSqlite, benchmark::kMillisecond);
INVOICE_BENCH(InvoiceDeletion, benchmark::kMillisecond);
INVOICE_BENCH(InvoiceReportRowsRawSqlite, benchmark::kMillisecond)->Arg(365)->Arg(30)->Arg(1);
INVOICE_BENCH(PreviewWindowFloor, benchmark::kMillisecond);
BENCHMARK(InvoiceReportFirstPage)->Arg(365)->Arg(30)->Arg(1)->Repetitions(5)->Iterations(1)->DisplayAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(InvoiceReportPreviewStall)->Arg(365)->Repetitions(3)->Iterations(1)->DisplayAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return runBenchmarksIf<QApplication>(argc, argv, [] {
        if (shop().invoices > 0)
            return true;
        std::fprintf(stderr, "%s has no invoices: nothing to measure (make one with make-large-shop PATH 100000 "
                             "200000 50000 365 100000)\n",
                     qPrintable(largeShop()));
        return false;
    });
}
