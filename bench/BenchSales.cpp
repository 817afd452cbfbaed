// Sales-screen figures on the large shop: a barcode's Enter to the line shown
// in the cart with the total updated, the same lookup and insert on raw
// SQLite as the floor, and the creation of the sales screen.
#include "LargeShop.h"

#include "db/Connection.h"
#include "db/ShopData.h"
#include "platform/SettingsStore.h"
#include "sales/CartGrid.h"
#include "sales/TFormUrunSatis.h"
#include "shell/MainWindowServices.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <sqlite3.h>

namespace {

// the main window's part, as far as the sales screen uses it
class BenchMainWindow : public shell::MainWindowServices
{
public:
    explicit BenchMainWindow(db::ShopData &shop) : m_shop(shop) {}
    db::ShopData &shop() override { return m_shop; }
    QWidget *mainWidget() override { return nullptr; }
    int openWorkingWindows() const override { return m_claims; }
    void claimWorkingWindow() override { ++m_claims; }
    void releaseWorkingWindow() override { --m_claims; }
    void hideAlertPanels() override {}
    void showAlertPanels() override {}
    bool isCommandChecked(const QString &) const override { return false; }
    void setCommandChecked(const QString &, bool) override {}
    void setCommandHandler(const QString &, std::function<void()>) override {}
    void setCommandAllowed(const QString &, bool) override {}
    bool isCommandEnabled(const QString &) const override { return true; }
    void addLargeChild(QWidget *) override {}
    void next() override {}

private:
    db::ShopData &m_shop;
    int m_claims = 0;
};

// A copy of the large shop, so that the cart written here leaves the shared one alone.
struct Shop {
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<db::Connection> connection;
    std::unique_ptr<db::ShopData> data;
    std::unique_ptr<BenchMainWindow> main;
};

Shop &shop()
{
    static Shop s = [] {
        Shop shop;
        SettingsStore::setBaseDirectory(shop.dir.path());
        shop.path = shop.dir.filePath(QStringLiteral("veritabani.db"));
        QFile::copy(largeshop::ensure(largeshop::defaultPath()), shop.path);
        shop.connection = db::Connection::openFile(shop.path);
        shop.data = std::make_unique<db::ShopData>(*shop.connection);
        shop.main = std::make_unique<BenchMainWindow>(*shop.data);
        return shop;
    }();
    return s;
}

constexpr int LinesPerSale = 40; // the cart is emptied (untimed) after so many scans

void ScanToCart(benchmark::State &state)
{
    sales::TFormUrunSatis screen(*shop().main, QSize(1366, 768));
    screen.show();
    QRandomGenerator rng(7);
    int lines = 0;
    for (auto _ : state) {
        screen.seriNumarasi->setText(largeshop::barcodeOf(rng.bounded(100000)));
        screen.seriNumarasiKeyDown();
        // shown: the cart and the total painted now, not at the next event loop turn
        screen.DBGrid1->viewport()->repaint();
        screen.labelToplamTutar->repaint();
        if (++lines == LinesPerSale) {
            state.PauseTiming();
            screen.ButtonSilClick();
            lines = 0;
            state.ResumeTiming();
        }
    }
    screen.ButtonSilClick();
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
    QRandomGenerator rng(7);
    int lines = 0;
    for (auto _ : state) {
        const QByteArray code = largeshop::barcodeOf(rng.bounded(100000)).toUtf8();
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

} // namespace

BENCHMARK(ScanToCart)->Repetitions(5)->DisplayAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(RawSqliteScanFloor)->Repetitions(5)->DisplayAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(CreateSalesScreen)->Repetitions(5)->DisplayAggregatesOnly(true)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    shop(); // the copy is made before timing
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
