/*
 * Keeps a QPointer to the single sales screen and builds that screen, the customer display and the
 * sales menu commands from the main window's services. Because g_screen is a QPointer,
 * salesScreen() yields null once the window is destroyed.
 */
#include "SalesScreen.h"

#include "TForm2.h"
#include "TFormUrunSatis.h"
#include "TFormhizlisatisGrup.h"

#include "frame/MainWindowServices.h"
#include "frame/Session.h"
#include "frame/ShellWindows.h"
#include "frame/WorkingWindow.h"

#include <QLineEdit>
#include <QPointer>

namespace sales {

namespace {
QPointer<TFormUrunSatis> g_screen;
}

TFormUrunSatis *salesScreen() { return g_screen.data(); }
void setSalesScreen(TFormUrunSatis *screen) { g_screen = screen; }

std::unique_ptr<QWidget> createSalesScreen(frame::MainWindowServices &main)
{
    // The screen is shown and focused before login, so the login opens over it. When the login is
    // refused, the unique_ptr goes out of scope and destroys the screen.
    auto screen = std::make_unique<TFormUrunSatis>(main);
    screen->show();
    screen->seriNumarasi->setFocus();
    frame::ShellWindows *shell = frame::shellWindows();
    if (frame::loginRequired() && shell && !shell->runLogin(screen.get()))
        return nullptr;
    return screen;
}

// Returned as a raw pointer, so the caller owns the window.
QWidget *createCustomerDisplay(db::Connection &connection) { return new TForm2(connection); }

void installSalesCommands(frame::MainWindowServices &main)
{
    const QString item = QStringLiteral("MenuUrunSatis");
    main.setCommandHandler(item, [&main, item] {
        frame::runCommand(main, item, {true, true, false}, [] {
            // Looked up at run time because the screen may not exist yet or may be gone.
            if (TFormUrunSatis *screen = salesScreen())
                screen->showAgain();
        });
    });
    const QString groups = QStringLiteral("HzlSatGrup1");
    main.setCommandHandler(groups, [&main, groups] {
        // Both handlers hold main by reference, so it must outlive the registered commands.
        frame::runCommand(main, groups, {false, true, false}, [&main] { TFormhizlisatisGrup::open(main); });
    });
}

} // namespace sales
