/*
 * Connects the account windows to the main window. runLogin shows the login window modally when
 * one is required, and the menuAcilisSifresi command opens the set-up window.
 */
#include "AccountCommands.h"

#include "Login.h"
#include "frame/MainWindowServices.h"
#include "TformSifreDegisimi.h"
#include "TformSifreGirisi.h"

namespace shell {

bool runLogin(QWidget *salesScreen)
{
    if (!frame::loginRequired())
        return true;
    frame::MainWindowServices *main = frame::mainWindow();
    // main may be null, and the login window then gets no owning widget.
    TformSifreGirisi login(main, salesScreen, main ? main->mainWidget() : nullptr);
    return login.exec() == QDialog::Accepted;
}

void installAccountCommands(frame::MainWindowServices &main)
{
    // The lambda captures main by reference, so main must outlive the handler.
    main.setCommandHandler(QStringLiteral("menuAcilisSifresi"), [&main] { openAccountSetup(main.mainWidget()); });
}

TformSifreDegisimi *openAccountSetup(QWidget *owner)
{
    // The window is shown without being modal and nothing keeps its pointer. Its lifetime rests on
    // owner as parent, and the caller gets it back.
    auto *window = new TformSifreDegisimi(owner);
    window->show();
    return window;
}

} // namespace shell
