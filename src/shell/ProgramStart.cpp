#include "ProgramStart.h"

#include "AccountCommands.h"
#include "DatabaseStart.h"
#include "ShellPictures.h"
#include "TAboutBox.h"
#include "TAboutBox3.h"
#include "TMdiForm.h"

#include "accounts/CustomerCommands.h"
#include "core/Error.h"
#include "db/ShopData.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/SingleInstance.h"

namespace {

// Each subsystem wires the main window's commands of its own windows here,
// through its install...Commands(MainWindowServices &) function.
void installCommands(shell::MainWindowServices &main)
{
    shell::installAccountCommands(main);
    accounts::installCustomerCommands(main);
}

// The sales screen `FormUrunSatis` is created here, last of the start
// windows, together with its command "Ürün Satış-POS" (`MenuUrunSatis`,
// `ToolButton5`), which stays disabled until then. Its creation runs the
// login (runLogin with the sales screen); until the screen exists the login
// runs here on its own, so a shop with accounts never starts unchecked.
// False: the program is to end at once.
bool createSalesScreen(shell::TMdiForm &mdiForm)
{
    Q_UNUSED(mdiForm);
    return shell::runLogin(nullptr);
}

} // namespace

int runDornika(Application &app)
{
    app.setApplicationName(QStringLiteral("DORNIKA"));
    app.setApplicationDisplayName(QStringLiteral("DORNIKA"));

    SingleInstance instance;
    if (!instance.tryLock()) {
        dialogs::warning(QStringLiteral("UYARI ! Program kullanımda... "), QStringLiteral("DORNIKA"));
        return 0;
    }
    app.setWindowIcon(shellpictures::icon(QStringLiteral("logo")));

    // a database that cannot be opened ends the start with the driver's error
    std::unique_ptr<db::Connection> connection;
    try {
        connection = openShopDatabase();
    } catch (const Error &e) {
        dialogs::error(e.message(), QStringLiteral("DORNIKA"));
        return 1;
    }
    db::ShopData shop(*connection);

    // the start windows, in this order; the main window owns the others
    shell::TMdiForm mdiForm(shop);
    installCommands(mdiForm);
    new shell::TAboutBox3(&mdiForm);
    new shell::TAboutBox(&mdiForm);
    mdiForm.show();
    if (!createSalesScreen(mdiForm))
        return 0;
    return app.exec();
}
