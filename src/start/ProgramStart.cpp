#include "ProgramStart.h"
#include "start/documents/ProgramDocuments.h"

#include "shell/AccountCommands.h"
#include "shell/DatabaseStart.h"
#include "shell/DaySummaryCommand.h"
#include "shell/Login.h"
#include "shell/MainWindow.h"
#include "shell/MainWindowParts.h"
#include "shell/SettingsCommands.h"
#include "shell/ShellPictures.h"
#include "shell/ShellWindowsLink.h"
#include "shell/TillLease.h"

#include "accounts/CustomerCommands.h"
#include "core/Error.h"
#include "db/ShopData.h"
#include "expenses/ExpenseCommands.h"
#include "frame/MainWindowServices.h"
#include "invoices/InvoiceCommands.h"
#include "platform/Application.h"
#include "platform/BusWarmUp.h"
#include "platform/Dialogs.h"
#include "platform/EndSignals.h"
#include "platform/FontWarmUp.h"
#include "platform/SingleInstance.h"
#include "products/ProductCommands.h"
#include "products/documents/ProductListDesign.h"
#include "records/RecordCommands.h"
#include "report/DesignFile.h"
#include "report/DocumentCatalogue.h"
#include "sales/Keyboards.h"
#include "sales/SalesScreen.h"
#include "staff/StaffCommands.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <functional>
#include <utility>

// Each subsystem wires the main window's commands of its own windows here,
// through its install...Commands(MainWindowServices &) function.
void installCommands(frame::MainWindowServices &main)
{
    shell::installAccountCommands(main);
    shell::installSettingsCommands(main);
    accounts::installCustomerCommands(main);
    records::installRecordCommands(main);
    expenses::installExpenseCommands(main);
    staff::installStaffCommands(main);
    products::installProductCommands(main);
    invoices::installInvoiceCommands(main);
    main.setCommandHandler(QStringLiteral("MenuBugununSatislari"), [&main] {
        shell::daySummaryCommand(main, [&main] { records::openDaySummary(main); });
    });
}

// What windows open of folders they may not include: the shell's login and
// settings window, the sales folder's keyboards.
void connectSubsystems()
{
    shell::installShellWindows();
    sales::installKeyboards();
}

namespace {

// What the main window shows of the product and sales folders.
class ProgramParts : public shell::MainWindowParts
{
public:
    explicit ProgramParts(db::Connection &connection) : m_connection(connection) {}
    report::Design productListDesign() override { return products::productListDesign(); }
    QWidget *createCustomerDisplay() override { return sales::createCustomerDisplay(m_connection); }

private:
    db::Connection &m_connection;
};

// Every normal end of a run that got as far as its windows (the main window
// closed, the session ending, a termination signal) gives this computer's
// login back, so the next start lets any slot in.
int endRun(int exitCode)
{
    try {
        shell::releaseSlotAtExit();
    } catch (const Error &e) {
        qWarning("%s", qUtf8Printable(e.message()));
    }
    return exitCode;
}

// The program's icon on every window: drawn at each size the window system
// takes, which costs more than a window; the first screen goes without it.
void useProgramIcon() { QApplication::setWindowIcon(shellpictures::icon(QStringLiteral("logo"))); }

// A start that ends before the sales screen also says why on the terminal:
// the box may be on a virtual screen nobody watches yet.
void endingAtStart(const QString &text)
{
    useProgramIcon();
    std::fprintf(stderr, "DORNIKA: %s\n", qUtf8Printable(QString(text).replace(u'\r', u' ').simplified()));
}

// The main window shown under the windows already there, without taking the
// keys from the sales screen (a window manager would give them to a new
// window); every window gets the program's icon.
void showBehind(QWidget &main)
{
    shell::addAboutBoxes(&main);
    useProgramIcon();
    QWidget *active = QApplication::activeWindow();
    main.setAttribute(Qt::WA_ShowWithoutActivating);
    main.show();
    main.lower();
    main.setAttribute(Qt::WA_ShowWithoutActivating, false);
    if (active) // for a platform that activates every window shown
        active->activateWindow();
}

// Runs a function once a window's first paint is done: the window's expose
// paints it at once, and the function follows from the event loop. A window
// hidden first, or not shown on the screen within a second, does not hold it.
class AfterFirstPaint : public QObject
{
public:
    static void run(QWindow *window, std::function<void()> then)
    {
        if (window->isExposed()) // painted already, as under the login box
            QTimer::singleShot(0, window, std::move(then));
        else
            new AfterFirstPaint(window, std::move(then));
    }

private:
    AfterFirstPaint(QWindow *window, std::function<void()> then) : QObject(window), m_then(std::move(then))
    {
        window->installEventFilter(this);
        QTimer::singleShot(1000, this, &AfterFirstPaint::finish);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if ((event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed())
            || event->type() == QEvent::Hide)
            QTimer::singleShot(0, this, &AfterFirstPaint::finish);
        return false;
    }

    void finish()
    {
        if (!m_then)
            return;
        parent()->removeEventFilter(this);
        std::exchange(m_then, nullptr)();
        deleteLater();
    }

    std::function<void()> m_then;
};

} // namespace

StartWindows::StartWindows(db::Connection &connection)
    : m_shop(std::make_unique<db::ShopData>(connection)), m_parts(std::make_unique<ProgramParts>(connection))
{
    registerDocuments(report::DocumentCatalogue::program());
    connectSubsystems();
    // the main window owns the others
    m_main = shell::createMainWindow(*m_shop, m_parts.get());
    installCommands(*m_main);
    // the sales screen is the first the user sees, and covers the main
    // window: the main window is shown (behind it) and its about boxes made
    // once the screen is painted. Its creation runs the login, and a login
    // given up ends the program.
    m_salesScreen = sales::createSalesScreen(*m_main);
    if (!m_salesScreen)
        return;
    sales::installSalesCommands(*m_main);
    AfterFirstPaint::run(m_salesScreen->windowHandle(), [main = m_main->mainWidget()] { showBehind(*main); });
}

StartWindows::~StartWindows() = default;

int runDornika(Application &app)
{
    endsignals::install();
    app.setApplicationName(QStringLiteral("DORNIKA"));
    app.setApplicationDisplayName(QStringLiteral("DORNIKA"));
    // beside the database's opening and the windows' building, up to the first text
    const fontwarmup::QtFonts fonts;
    const buswarmup::SessionBus bus;

    SingleInstance instance;
    if (!instance.tryLock()) {
        endingAtStart(QStringLiteral("UYARI ! Program kullanımda... "));
        dialogs::warning(QStringLiteral("UYARI ! Program kullanımda... "), QStringLiteral("DORNIKA"));
        return 0;
    }
    // what design saves killed midway left in the shop folder
    report::DesignFile::removeSaveLeftovers(QDir::currentPath());

    // a database that cannot be opened ends the start with the driver's error
    std::unique_ptr<db::Connection> connection;
    try {
        connection = openShopDatabaseAtStart();
    } catch (const db::DatabaseBusy &e) { // the user gave up waiting: told already
        endingAtStart(QStringLiteral("Dükkân veritabanı açılamadı. ") + e.message());
        return 1;
    } catch (const Error &e) {
        endingAtStart(QStringLiteral("Dükkân veritabanı açılamadı. ") + e.message());
        dialogs::error(QStringLiteral("Dükkân veritabanı açılamadı.\r\r") + e.message(), QStringLiteral("DORNIKA"));
        return 1;
    }
    // the till's name is this run's before any window reads a working row of
    // it (the open sale claims rows of no till); given back after the windows
    std::unique_ptr<shell::TillLease> till;
    try {
        till = std::make_unique<shell::TillLease>(*connection);
        if (const QString refusal = till->take(); !refusal.isEmpty()) {
            endingAtStart(refusal);
            dialogs::warning(refusal, QStringLiteral("DORNIKA"));
            return 0;
        }
    } catch (const Error &e) {
        endingAtStart(QStringLiteral("Program başlatılamadı. ") + e.message());
        dialogs::error(QStringLiteral("Program başlatılamadı.\r\r") + e.message(), QStringLiteral("DORNIKA"));
        return 1;
    }
    // a file damaged past what its opening reads fails at the first window's reading
    std::unique_ptr<StartWindows> started;
    try {
        started = std::make_unique<StartWindows>(*connection);
    } catch (const Error &e) {
        endingAtStart(QStringLiteral("Program başlatılamadı. ") + e.message());
        dialogs::error(QStringLiteral("Program başlatılamadı.\r\r") + e.message(), QStringLiteral("DORNIKA"));
        return 1;
    }
    StartWindows &windows = *started;
    if (!windows.salesScreen())
        return 0;
    if (endsignals::received())
        return endRun(0);
    return endRun(app.exec());
}
