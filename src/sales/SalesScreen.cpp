#include "SalesScreen.h"

#include "TFormUrunSatis.h"

#include "shell/Login.h"
#include "shell/MainWindowServices.h"
#include "shell/WorkingWindow.h"

#include <QLineEdit>
#include <QPointer>

namespace sales {

namespace {
QPointer<TFormUrunSatis> g_screen;
}

SalesScreenHooks &salesScreenHooks()
{
    static SalesScreenHooks hooks;
    return hooks;
}

TFormUrunSatis *salesScreen() { return g_screen.data(); }
void setSalesScreen(TFormUrunSatis *screen) { g_screen = screen; }

std::unique_ptr<TFormUrunSatis> createSalesScreen(shell::MainWindowServices &main)
{
    auto screen = std::make_unique<TFormUrunSatis>(main);
    screen->show();
    screen->seriNumarasi->setFocus();
    if (shell::loginRequired() && salesScreenHooks().openLogin && !salesScreenHooks().openLogin(*screen))
        return nullptr;
    return screen;
}

void installSalesCommands(shell::MainWindowServices &main)
{
    const QString item = QStringLiteral("MenuUrunSatis");
    main.setCommandHandler(item, [&main, item] {
        shell::runCommand(main, item, {true, true, false}, [] {
            if (TFormUrunSatis *screen = salesScreen())
                screen->showAgain();
        });
    });
}

} // namespace sales
