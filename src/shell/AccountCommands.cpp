#include "AccountCommands.h"

#include "Login.h"
#include "MainWindowServices.h"
#include "TformSifreDegisimi.h"
#include "TformSifreGirisi.h"

namespace shell {

bool runLogin(QWidget *salesScreen)
{
    if (!loginRequired())
        return true;
    MainWindowServices *main = mainWindow();
    TformSifreGirisi login(main, salesScreen, main ? main->mainWidget() : nullptr);
    return login.exec() == QDialog::Accepted;
}

void installAccountCommands(MainWindowServices &main)
{
    main.setCommandHandler(QStringLiteral("menuAcilisSifresi"), [&main] { openAccountSetup(main.mainWidget()); });
}

TformSifreDegisimi *openAccountSetup(QWidget *owner)
{
    auto *window = new TformSifreDegisimi(owner);
    window->show();
    return window;
}

} // namespace shell
