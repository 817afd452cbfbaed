// Start-up to the shown sales screen, as the program's start does it after
// its single-instance guard: the shop database opened in the working folder,
// the main window shown in the default theme, the sales screen created, its
// login answered, shown and painted once. On a copy of the large shop at
// 1,000 and at 100,000 products, with the resident memory after the start.
//
// StartUp/<products> times warm starts (a first start on the same shop runs
// untimed before them); FirstStart/<products> is the process's first start,
// with its one-time costs (plugins, fonts, theme), so it is meaningful alone:
//   bench-startup --benchmark_filter='FirstStart/100000'
// The large shop is $DORNIKA_LARGE_SHOP (else large-shop.db), the small one
// $DORNIKA_SMALL_SHOP (else shop-1k.db); either is made when missing.
#include "BenchMain.h"
#include "LargeShop.h"

#include "db/Connection.h"
#include "platform/Application.h"
#include "frame/AccountSlots.h"
#include "frame/PasswordHash.h"
#include "frame/Session.h"
#include "platform/SettingsStore.h"
#include "sales/TFormUrunSatis.h"
#include "shell/DatabaseStart.h"
#include "shell/Login.h"
#include "shell/ShellPictures.h"
#include "shell/TformSifreGirisi.h"
#include "start/ProgramStart.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

const QString Manager = QStringLiteral("patron");
const QString Password = QStringLiteral("P4tron!");

// A shop folder as the program finds it: the database, the themes beside it
// and a settings folder with the manager's account set up, so the start runs
// the login.
struct ShopFolder {
    QTemporaryDir dir;
    int products = 0;
};

QString sourceOf(int products)
{
    if (products >= 100000)
        return largeshop::ensure(largeshop::defaultPath());
    const QString env = qEnvironmentVariable("DORNIKA_SMALL_SHOP");
    largeshop::Size size;
    size.products = products;
    return largeshop::ensure(env.isEmpty() ? QStringLiteral("shop-1k.db") : env, size);
}

ShopFolder &folderOf(int products)
{
    static QMap<int, std::shared_ptr<ShopFolder>> folders;
    if (!folders.contains(products)) {
        auto folder = std::make_shared<ShopFolder>();
        const QDir dir(folder->dir.path());
        QFile::copy(sourceOf(products), dir.filePath(QStringLiteral("veritabani.db")));
        dir.mkdir(QStringLiteral("TEMALAR"));
        QDirIterator themes(QStringLiteral(DORNIKA_THEMES_DIR), {QStringLiteral("*.asz")}, QDir::Files);
        while (themes.hasNext()) {
            themes.next();
            QFile::copy(themes.filePath(), dir.filePath(QStringLiteral("TEMALAR/") + themes.fileName()));
        }
        SettingsStore::setBaseDirectory(dir.filePath(QStringLiteral("settings")));
        // the password's deliberate cost is the cashier's wait, not the start's
        passwordhash::setIterations(1000);
        frame::AccountSlots().setUp(frame::Slot::Y, Manager, Password, QStringLiteral("En Sevdiğin Hayvanın Adı"),
                                    QStringLiteral("Karabaş"));
        folder->products = products;
        folders.insert(products, folder);
    }
    return *folders[products];
}

// Answers the login as the manager once it is shown, and counts the paints of
// the sales screen after the login closed.
class StartWatcher : public QObject
{
public:
    StartWatcher() { qApp->installEventFilter(this); }
    ~StartWatcher() override { qApp->removeEventFilter(this); }

    int logins = 0;
    bool loginClosed = false;
    int screenPaints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *login = qobject_cast<shell::TformSifreGirisi *>(watched)) {
                ++logins;
                QMetaObject::invokeMethod(
                    login,
                    [this, login] {
                        login->Combotur->setCurrentIndex(login->Combotur->findText(QStringLiteral("Yönetici")));
                        login->tkAdi->setText(Manager);
                        login->tsifre->setText(Password);
                        login->BitBtn1->click();
                        loginClosed = true;
                    },
                    Qt::QueuedConnection);
            }
        } else if (event->type() == QEvent::Paint && loginClosed && watched->isWidgetType()) {
            QWidget *window = static_cast<QWidget *>(watched)->window();
            if (qobject_cast<sales::TFormUrunSatis *>(window))
                ++screenPaints;
        }
        return false;
    }
};

double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

// One start, from the database's opening to the sales screen painted after
// the login. Returns the windows, which the caller closes.
struct Started {
    std::unique_ptr<db::Connection> connection;
    std::unique_ptr<StartWindows> windows;
};

Started startOn(ShopFolder &folder, bool &painted)
{
    QDir::setCurrent(folder.dir.path());
    SettingsStore::setBaseDirectory(QDir(folder.dir.path()).filePath(QStringLiteral("settings")));
    frame::Session::instance().clear();
    StartWatcher watcher;
    Started s;
    qApp->setWindowIcon(shellpictures::icon(QStringLiteral("logo")));
    s.connection = openShopDatabase();
    s.windows = std::make_unique<StartWindows>(*s.connection);
    QWidget *screen = s.windows->salesScreen();
    QElapsedTimer waited;
    waited.start();
    while (screen && (!screen->windowHandle() || !screen->windowHandle()->isExposed() || watcher.screenPaints == 0)
           && waited.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    painted = screen && watcher.logins == 1 && watcher.screenPaints > 0;
    return s;
}

void closeStart(Started &s)
{
    s.windows.reset();
    s.connection.reset();
    shell::releaseSlotAtExit();
    frame::Session::instance().clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void runStarts(benchmark::State &state)
{
    ShopFolder &folder = folderOf(int(state.range(0)));
    long missed = 0;
    double rss = 0;
    for (auto _ : state) {
        bool painted = false;
        Started s = startOn(folder, painted);
        state.PauseTiming();
        rss = residentMegabytes();
        if (!painted)
            ++missed;
        closeStart(s);
        state.ResumeTiming();
    }
    state.counters["rss_mb"] = rss;
    state.counters["missed"] = double(missed);
}

void FirstStart(benchmark::State &state) { runStarts(state); }

void StartUp(benchmark::State &state)
{
    static QList<long> warmed;
    if (!warmed.contains(state.range(0))) {
        bool painted = false;
        Started s = startOn(folderOf(int(state.range(0))), painted);
        closeStart(s);
        warmed << state.range(0);
    }
    runStarts(state);
}

} // namespace

BENCHMARK(FirstStart)->Arg(1000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(StartUp)
    ->Arg(1000)
    ->Arg(100000)
    ->Iterations(1)
    ->Repetitions(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int main(int argc, char **argv)
{
    return runBenchmarks<Application>(argc, argv, [] {
        // the copies are made before any timing
        folderOf(1000);
        folderOf(100000);
    });
}
