// Sales-screen figures on the large shop (every quick button holding a
// product): a barcode's Enter to the line shown in the cart with the total
// updated, the same lookup and insert on raw SQLite as the floor, a quick
// button's press to its line, the creation of the sales screen, and a 20-line
// sale completed from the confirmation to the emptied cart with its raw floor.
// The screen is painted in the default theme, as a new shop shows it.
#include "BenchMain.h"
#include "ShopCopy.h"
#include "LargeShop.h"

#include "FakeMainWindow.h"

#include "db/Connection.h"
#include "db/ShopData.h"
#include "platform/SettingsNames.h"
#include "platform/SettingsStore.h"
#include "sales/CartGrid.h"
#include "sales/QuickButtons.h"
#include "sales/QuickPanel.h"
#include "sales/Tone.h"
#include "sales/TFormDialog.h"
#include "sales/TFormUrunSatis.h"

#include <QApplication>
#include <QSqlDriver>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QWindow>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <sqlite3.h>

namespace {

// A copy of the large shop, so that the cart written here leaves the shared one alone.
using Shop = ShopCopy;

Shop &shop()
{
    static Shop s = [] {
        Shop shop;
        SettingsStore::setBaseDirectory(shop.dir.path());
        shop.path = shop.dir.filePath(QStringLiteral("veritabani.db"));
        QFile::copy(largeshop::ensure(largeshop::defaultPath()), shop.path);
        shop.connection = db::Connection::openFile(shop.path);
        // every quick button holds a product
        QList<int> codes;
        for (int panel = 0; panel < 2; ++panel)
            for (int page = 0; page < sales::quick::PagesPerPanel; ++page)
                for (const QString &name : sales::quick::buttonNames(panel, page))
                    codes << sales::quick::codeOf(name);
        for (int i = 0; i < codes.size(); ++i)
            shop.connection->exec(QStringLiteral("UPDATE [Urunler] SET [HizliButonNo] = ? WHERE [UrunNo] = ?"),
                                  {QString::number(codes[i]), i + 1});
        shop.data = std::make_unique<db::ShopData>(*shop.connection);
        // the look a new shop starts with: the default theme over every window
        QFile theme(QStringLiteral(DORNIKA_THEMES_DIR "/") + setting::defaultThemeName());
        if (theme.open(QIODevice::ReadOnly))
            qApp->setStyleSheet(QString::fromUtf8(theme.readAll()));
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

constexpr int LinesPerSale = 40; // the cart is emptied (untimed) after so many scans

// Counts the paint events the application delivers, and those of the cart
// and the total, which a scan must reach before the cashier sees it.
class PaintCounter : public QObject
{
public:
    PaintCounter(QWidget *cart, QWidget *total) : m_cart(cart), m_total(total) { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }

    long paints = 0;
    long cartPaints = 0;
    long totalPaints = 0;

    // Paints what is due now, as the window's next update does, and goes on
    // delivering events until the cart and the total have both been painted
    // since the marks were taken. The update is asked for at once rather
    // than at the platform's next frame, whose wait is no work of ours.
    void waitForCartAndTotal(QWidget *window)
    {
        const long cart = cartPaints, total = totalPaints;
        QElapsedTimer painting;
        painting.start();
        QCoreApplication::sendPostedEvents();
        QEvent update(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(window, &update);
        for (int turn = 0; turn < 10000 && (cartPaints == cart || totalPaints == total); ++turn)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (cartPaints == cart || totalPaints == total)
            ++missed;
        paintNs += painting.nsecsElapsed();
    }
    qint64 paintNs = 0; // spent in the waits: the painting and its flush
    long missed = 0; // waits that ended without both painted

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            if (watched == m_cart)
                ++cartPaints;
            if (watched == m_total)
                ++totalPaints;
        }
        return false;
    }

private:
    QObject *m_cart, *m_total;
};

// Shown the way the cashier sees it: on the offscreen platform, or on the
// display (xcb) when one is set, exposed and painted once before timing.
void showExposed(QWidget &screen)
{
    screen.show();
    screen.activateWindow();
    QElapsedTimer waited;
    waited.start();
    while ((!screen.windowHandle() || !screen.windowHandle()->isExposed()) && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // the first paint of the whole screen, and anything it posts
    const qint64 shown = waited.elapsed();
    while (waited.elapsed() < shown + 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

void pressEnter(QWidget *field)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(field, &press);
    QCoreApplication::sendEvent(field, &release);
}

// A barcode's Enter on the shown screen to the line and the total painted.
// The typed digits are painted before the timing starts.
void ScanToCart(benchmark::State &state)
{
    sales::TFormUrunSatis screen(*shop().main, QSize(1366, 768));
    showExposed(screen);
    screen.seriNumarasi->setFocus();
    largeshop::BarcodeDraw barcodes(*shop().connection, 7);
    PaintCounter counter(screen.DBGrid1->viewport(), screen.labelToplamTutar);
    int lines = 0;
    long scans = 0, paints = 0;
    qint64 handlingNs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        screen.seriNumarasi->setText(barcodes.next());
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        counter.paints = 0;
        state.ResumeTiming();
        QElapsedTimer handling;
        handling.start();
        pressEnter(screen.seriNumarasi);
        handlingNs += handling.nsecsElapsed();
        counter.waitForCartAndTotal(&screen);
        paints += counter.paints; // only those between the Enter and the painted line
        ++scans;
        if (++lines == LinesPerSale) {
            state.PauseTiming();
            screen.ButtonSilClick();
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            lines = 0;
            state.ResumeTiming();
        }
    }
    state.counters["paints/scan"] = scans ? double(paints) / double(scans) : 0.0;
    // the scan's two halves in ms: the Enter handled (lookup, line, total
    // set), then the painting of what it changed
    state.counters["enter_ms"] = scans ? double(handlingNs) / 1e6 / double(scans) : 0.0;
    state.counters["paint_ms"] = scans ? double(counter.paintNs) / 1e6 / double(scans) : 0.0;
    state.counters["missed"] = double(counter.missed);
    screen.ButtonSilClick();
}

// The same scan on a screen never shown: the lookup, the line written and
// the model told, with nothing painted.
void ScanToCartUnpainted(benchmark::State &state)
{
    sales::TFormUrunSatis screen(*shop().main, QSize(1366, 768));
    largeshop::BarcodeDraw barcodes(*shop().connection, 7);
    int lines = 0;
    for (auto _ : state) {
        screen.seriNumarasi->setText(barcodes.next());
        screen.seriNumarasiKeyDown();
        if (++lines == LinesPerSale) {
            state.PauseTiming();
            screen.ButtonSilClick();
            lines = 0;
            state.ResumeTiming();
        }
    }
    screen.ButtonSilClick();
}

// A quick button pressed (tone counted, not played) to its line and the
// total painted.
void QuickPressToCart(benchmark::State &state)
{
    sales::TFormUrunSatis screen(*shop().main, QSize(1366, 768));
    showExposed(screen);
    sales::setToneSink([](int, int) {});
    const auto &buttons = screen.sayfaQova->buttons();
    int lines = 0;
    PaintCounter counter(screen.DBGrid1->viewport(), screen.labelToplamTutar);
    for (auto _ : state) {
        sales::QuickButton *b = buttons[lines % sales::quick::ButtonsPerPage];
        screen.hizli1MouseDown(b, Qt::LeftButton, QPoint());
        screen.hizli1Click(b);
        counter.waitForCartAndTotal(&screen);
        if (++lines == LinesPerSale) {
            state.PauseTiming();
            screen.ButtonSilClick();
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            lines = 0;
            state.ResumeTiming();
        }
    }
    screen.ButtonSilClick();
    sales::setToneSink({});
}

// The floor: the same product lookup, sale number, line insert and total on
// the sqlite3 C API with prepared statements, on the same file and settings.
void RawSqliteScanFloor(benchmark::State &state)
{
    sqlite3 *db = nullptr;
    sqlite3_open(shop().path.toUtf8().constData(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", nullptr, nullptr, nullptr);
    sqlite3_stmt *find = nullptr, *number = nullptr, *insert = nullptr, *total = nullptr, *empty = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT UrunNo, UrunAdi, SeriNumarasi, BirimSatisFiyati, BirimAlisFiyati, KategoriNo "
                       "FROM Urunler WHERE SeriNumarasi = ? ORDER BY UrunNo",
                       -1, &find, nullptr);
    sqlite3_prepare_v2(db, "SELECT MAX(SatisNo) FROM Satislar", -1, &number, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO GeciciSatilanUrunler (SatisNo, UrunNo, SeriNumarasi, UrunAdi, BirimAdedi, "
                       "UrunAciklamasi, BirimSatisFiyati, UrunSatisTutari, AlisFiyati) VALUES (?,?,?,?,?,?,?,?,?)",
                       -1, &insert, nullptr);
    sqlite3_prepare_v2(db, "SELECT SUM(UrunSatisTutari) FROM GeciciSatilanUrunler", -1, &total, nullptr);
    sqlite3_prepare_v2(db, "DELETE FROM GeciciSatilanUrunler", -1, &empty, nullptr);
    largeshop::BarcodeDraw barcodes(*shop().connection, 7);
    int lines = 0;
    for (auto _ : state) {
        const QByteArray code = barcodes.next().toUtf8();
        sqlite3_bind_text(find, 1, code.constData(), int(code.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(find) == SQLITE_ROW) {
            sqlite3_step(number);
            const sqlite3_int64 saleNo = sqlite3_column_int64(number, 0) + 1;
            sqlite3_reset(number);
            const sqlite3_int64 price = sqlite3_column_int64(find, 3);
            sqlite3_bind_int64(insert, 1, saleNo);
            sqlite3_bind_int64(insert, 2, sqlite3_column_int64(find, 0));
            sqlite3_bind_text(insert, 3, code.constData(), int(code.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 4, reinterpret_cast<const char *>(sqlite3_column_text(find, 1)), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 5, "1", -1, SQLITE_STATIC);
            sqlite3_bind_text(insert, 6, "12.12.2026 10:00:00", -1, SQLITE_STATIC);
            sqlite3_bind_int64(insert, 7, price);
            sqlite3_bind_int64(insert, 8, price);
            sqlite3_bind_int64(insert, 9, sqlite3_column_int64(find, 4));
            sqlite3_step(insert);
            sqlite3_reset(insert);
            sqlite3_step(total);
            benchmark::DoNotOptimize(sqlite3_column_int64(total, 0));
            sqlite3_reset(total);
        }
        sqlite3_reset(find);
        if (++lines == LinesPerSale) {
            state.PauseTiming();
            sqlite3_step(empty);
            sqlite3_reset(empty);
            lines = 0;
            state.ResumeTiming();
        }
    }
    sqlite3_step(empty);
    for (sqlite3_stmt *s : {find, number, insert, total, empty})
        sqlite3_finalize(s);
    sqlite3_close(db);
}

void CreateSalesScreen(benchmark::State &state)
{
    for (auto _ : state) {
        auto screen = std::make_unique<sales::TFormUrunSatis>(*shop().main, QSize(1366, 768));
        state.PauseTiming();
        screen.reset();
        state.ResumeTiming();
    }
}

constexpr int SaleLines = 20;

// What the sales cost the log, to compare the program with its floor: the
// pages a connection wrote to the WAL, and the checkpoints its commits ran
// with the pages they copied. The hook checkpoints as SQLite's default one
// does (passive, from 1000 frames), which it stands in for while counting.
class WalCount
{
public:
    explicit WalCount(sqlite3 *db) : m_db(db)
    {
        sqlite3_wal_hook(db, &WalCount::hook, this);
        int written = 0, high = 0;
        for (int op : {SQLITE_DBSTATUS_CACHE_WRITE, SQLITE_DBSTATUS_CACHE_HIT, SQLITE_DBSTATUS_CACHE_MISS, SQLITE_DBSTATUS_CACHE_SPILL})
            sqlite3_db_status(db, op, &written, &high, 1);
    }
    ~WalCount() { sqlite3_wal_autocheckpoint(m_db, 1000); }
    WalCount(const WalCount &) = delete;
    WalCount &operator=(const WalCount &) = delete;

    void report(benchmark::State &state, long sales) const
    {
        const auto status = [this](int op) {
            int current = 0, high = 0;
            sqlite3_db_status(m_db, op, &current, &high, 0);
            return double(current);
        };
        int written = 0, high = 0;
        sqlite3_db_status(m_db, SQLITE_DBSTATUS_CACHE_WRITE, &written, &high, 0);
        const auto perSale = [sales](double n) { return sales ? n / double(sales) : 0.0; };
        state.counters["wal_pages/sale"] = perSale(written);
        state.counters["checkpoints/sale"] = perSale(double(m_checkpoints));
        state.counters["ckpt_pages/sale"] = perSale(double(m_copied));
        // the connection's page cache and statements, to compare the two handles
        state.counters["cache_hits/sale"] = perSale(status(SQLITE_DBSTATUS_CACHE_HIT));
        state.counters["cache_misses/sale"] = perSale(status(SQLITE_DBSTATUS_CACHE_MISS));
        state.counters["cache_spills/sale"] = perSale(status(SQLITE_DBSTATUS_CACHE_SPILL));
        state.counters["stmt_kB"] = status(SQLITE_DBSTATUS_STMT_USED) / 1024.0;
    }

private:
    static int hook(void *self, sqlite3 *db, const char *name, int frames)
    {
        if (frames < 1000)
            return SQLITE_OK;
        auto *me = static_cast<WalCount *>(self);
        int log = 0, copied = 0;
        sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_PASSIVE, &log, &copied);
        ++me->m_checkpoints;
        me->m_copied += copied;
        return SQLITE_OK;
    }

    sqlite3 *m_db;
    long m_checkpoints = 0;
    long m_copied = 0;
};

sqlite3 *rawHandle(db::Connection &c)
{
    const QVariant handle = c.database().driver()->handle();
    return handle.isValid() ? *static_cast<sqlite3 *const *>(handle.data()) : nullptr;
}

// "HAYIR" on the confirmation of a cash sale of 20 lines: the sale, its lines,
// the stock and the payment split written, the confirmation closed, and the
// emptied cart and total painted on the shown screen. Ringing the lines up
// and the payment step are not timed.
void CompleteSale(benchmark::State &state)
{
    sales::TFormUrunSatis screen(*shop().main, QSize(1366, 768));
    showExposed(screen);
    largeshop::BarcodeDraw barcodes(*shop().connection, 11);
    PaintCounter counter(screen.DBGrid1->viewport(), screen.labelToplamTutar);
    long paints = 0, sales = 0;
    qint64 closingNs = 0;
    WalCount wal(rawHandle(*shop().connection));
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < SaleLines; ++i) {
            screen.seriNumarasi->setText(barcodes.next());
            screen.seriNumarasiKeyDown();
        }
        screen.BitBtnNakitClick();
        sales::TFormDialog *dialog = screen.confirmationDialog();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        counter.paints = 0;
        state.ResumeTiming();
        QElapsedTimer closing;
        closing.start();
        dialog->BitBtn1Click();
        closingNs += closing.nsecsElapsed();
        counter.waitForCartAndTotal(&screen);
        paints += counter.paints;
        ++sales;
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        state.ResumeTiming();
    }
    state.counters["paints/sale"] = sales ? double(paints) / double(sales) : 0.0;
    // the sale's two halves in ms: written and the confirmation closed, then the painting
    state.counters["close_ms"] = sales ? double(closingNs) / 1e6 / double(sales) : 0.0;
    state.counters["paint_ms"] = sales ? double(counter.paintNs) / 1e6 / double(sales) : 0.0;
    wal.report(state, sales);
}

// The floor: the same reads and writes on the sqlite3 C API with prepared
// statements, in one transaction: the lines read, the sale number checked
// free, the header, per line the product's group, the sold line with its
// barcode and the stock, the payment split, and the open sale deleted; then
// a bare table of the sale's lines emptied and painted once, as the cart is.
void RawSqliteCompletionFloor(benchmark::State &state)
{
    QWidget window;
    window.resize(1366, 768);
    QTableWidget table(&window);
    table.setGeometry(0, 0, 1000, 500);
    const auto fill = [&table] {
        table.setColumnCount(8);
        table.setRowCount(SaleLines);
        for (int r = 0; r < SaleLines; ++r)
            for (int c = 0; c < 8; ++c)
                table.setItem(r, c, new QTableWidgetItem(QStringLiteral("Ürün %1").arg(r * 8 + c)));
    };
    fill();
    showExposed(window);
    PaintCounter counter(table.viewport(), table.viewport());
    long paints = 0;
    sqlite3 *db = nullptr;
    sqlite3_open(shop().path.toUtf8().constData(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", nullptr, nullptr, nullptr);
    const auto prepare = [db](const char *sql) {
        sqlite3_stmt *s = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
        return s;
    };
    sqlite3_stmt *addLine = prepare("INSERT INTO GeciciSatilanUrunler (SatisNo, UrunNo, SeriNumarasi, UrunAdi, BirimAdedi, "
                                    "BirimSatisFiyati, UrunSatisTutari, AlisFiyati) SELECT 0, UrunNo, SeriNumarasi, UrunAdi, "
                                    "'1', BirimSatisFiyati, BirimSatisFiyati, BirimAlisFiyati FROM Urunler WHERE SeriNumarasi = ?");
    sqlite3_stmt *begin = prepare("BEGIN IMMEDIATE");
    sqlite3_stmt *lines = prepare("SELECT UrunNo, UrunAdi, UrunSatisTutari, BirimSatisFiyati, AlisFiyati, BirimAdedi, "
                                  "SeriNumarasi FROM GeciciSatilanUrunler ORDER BY UrunSatisNo");
    sqlite3_stmt *number = prepare("SELECT MAX(SatisNo) FROM Satislar");
    sqlite3_stmt *taken = prepare("SELECT 1 FROM Satislar WHERE SatisNo = ?");
    sqlite3_stmt *header = prepare("INSERT INTO Satislar (SatisNo, MusteriNo, SatisTarihi, SatisSaati, deger, ToplamTutar, "
                                   "AlisFiyati, Kazanc, HareketTipi) VALUES (?, 0, '2026-12-12 00:00:00', "
                                   "'1899-12-30 10:00:00', 1, ?, ?, 0, 'POS Satış')");
    sqlite3_stmt *group = prepare("SELECT KategoriNo, GrupAdi FROM Urunler WHERE UrunNo = ?");
    sqlite3_stmt *sold = prepare("INSERT INTO SatilanUrunler (SatisNo, UrunNo, UrunAdi, UrunSatisTutari, BirimSatisFiyati, "
                                 "BirimAlisFiyati, SatisTarihi, DetayliTarih, deger, GrupNo, GrupAdi, BirimAdedi, barkod) VALUES "
                                 "(?, ?, ?, ?, ?, ?, '2026-12-12 00:00:00', '1899-12-30 10:00:00', 1, ?, ?, 10000, ?)");
    sqlite3_stmt *stock = prepare("UPDATE Urunler SET StoktakiBirimMiktari = COALESCE(StoktakiBirimMiktari, 0) - 10000, "
                                  "StoktakiBirimMiktari2 = COALESCE(StoktakiBirimMiktari2, 0) - 10000 WHERE UrunNo = ?");
    sqlite3_stmt *split = prepare("INSERT INTO satisHareketleri (tarih, DetayliTarih, deger, satisNo, nakit, kart, borc, "
                                  "indirim, alinanPara, paraUstu) VALUES ('2026-12-12 00:00:00', '1899-12-30 10:00:00', 1, "
                                  "?, ?, 0, 0, 0, 0, 0)");
    sqlite3_stmt *emptyLines = prepare("DELETE FROM GeciciSatilanUrunler");
    sqlite3_stmt *emptyPayments = prepare("DELETE FROM gecicisatisHareketleri");
    sqlite3_stmt *commit = prepare("COMMIT");
    const auto run = [](sqlite3_stmt *s) {
        sqlite3_step(s);
        sqlite3_reset(s);
    };
    largeshop::BarcodeDraw barcodes(*shop().connection, 11);
    long sales = 0;
    WalCount wal(db);
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < SaleLines; ++i) {
            const QByteArray code = barcodes.next().toUtf8();
            sqlite3_bind_text(addLine, 1, code.constData(), int(code.size()), SQLITE_TRANSIENT);
            run(addLine);
        }
        state.ResumeTiming();
        run(begin);
        struct Line { sqlite3_int64 no, amount, price, cost; QByteArray name, barcode; };
        QList<Line> rows;
        sqlite3_int64 total = 0, cost = 0;
        while (sqlite3_step(lines) == SQLITE_ROW) {
            rows.append({sqlite3_column_int64(lines, 0), sqlite3_column_int64(lines, 2), sqlite3_column_int64(lines, 3),
                         sqlite3_column_int64(lines, 4), reinterpret_cast<const char *>(sqlite3_column_text(lines, 1)),
                         reinterpret_cast<const char *>(sqlite3_column_text(lines, 6))});
            total += rows.last().amount;
            cost += rows.last().cost;
        }
        sqlite3_reset(lines);
        sqlite3_step(number);
        const sqlite3_int64 saleNo = sqlite3_column_int64(number, 0) + 1;
        sqlite3_reset(number);
        sqlite3_bind_int64(taken, 1, saleNo);
        benchmark::DoNotOptimize(sqlite3_step(taken));
        sqlite3_reset(taken);
        sqlite3_bind_int64(header, 1, saleNo);
        sqlite3_bind_int64(header, 2, total);
        sqlite3_bind_int64(header, 3, cost);
        run(header);
        for (const Line &l : rows) {
            sqlite3_bind_int64(group, 1, l.no);
            sqlite3_step(group);
            const QByteArray groupNo = QByteArray::number(sqlite3_column_int64(group, 0));
            const QByteArray groupName(reinterpret_cast<const char *>(sqlite3_column_text(group, 1)));
            sqlite3_reset(group);
            sqlite3_bind_int64(sold, 1, saleNo);
            sqlite3_bind_int64(sold, 2, l.no);
            sqlite3_bind_text(sold, 3, l.name.constData(), int(l.name.size()), SQLITE_STATIC);
            sqlite3_bind_int64(sold, 4, l.amount);
            sqlite3_bind_int64(sold, 5, l.price);
            sqlite3_bind_int64(sold, 6, l.cost);
            sqlite3_bind_text(sold, 7, groupNo.constData(), int(groupNo.size()), SQLITE_STATIC);
            sqlite3_bind_text(sold, 8, groupName.constData(), int(groupName.size()), SQLITE_STATIC);
            sqlite3_bind_text(sold, 9, l.barcode.constData(), int(l.barcode.size()), SQLITE_STATIC);
            run(sold);
            sqlite3_bind_int64(stock, 1, l.no);
            run(stock);
        }
        const QByteArray saleText = QByteArray::number(saleNo);
        sqlite3_bind_text(split, 1, saleText.constData(), int(saleText.size()), SQLITE_STATIC);
        sqlite3_bind_int64(split, 2, total);
        run(split);
        run(emptyLines);
        run(emptyPayments);
        run(commit);
        counter.paints = 0;
        table.setRowCount(0);
        counter.waitForCartAndTotal(&window);
        paints += counter.paints;
        ++sales;
        state.PauseTiming();
        fill();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        state.ResumeTiming();
    }
    state.counters["paints/sale"] = sales ? double(paints) / double(sales) : 0.0;
    state.counters["paint_ms"] = sales ? double(counter.paintNs) / 1e6 / double(sales) : 0.0;
    wal.report(state, sales);
    for (sqlite3_stmt *s : {addLine, begin, lines, number, taken, header, group, sold, stock, split, emptyLines, emptyPayments, commit})
        sqlite3_finalize(s);
    sqlite3_close(db);
}

} // namespace

BENCHMARK(ScanToCart)->Repetitions(5)->DisplayAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(ScanToCartUnpainted)->Repetitions(5)->DisplayAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(QuickPressToCart)->Repetitions(5)->DisplayAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(RawSqliteScanFloor)->Repetitions(5)->DisplayAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(CreateSalesScreen)->Repetitions(5)->DisplayAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(CompleteSale)->Repetitions(5)->DisplayAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(RawSqliteCompletionFloor)->Repetitions(5)->DisplayAggregatesOnly(true)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return runBenchmarks<QApplication>(argc, argv, [] { shop(); });
}
