/*
 * Creates the main window as a TMdiForm behind its services interface, and parents both about
 * windows to a given widget.
 */
#include "MainWindow.h"

#include "TAboutBox.h"
#include "TAboutBox3.h"
#include "TMdiForm.h"

namespace shell {

std::unique_ptr<frame::MainWindowServices> createMainWindow(db::ShopData &shop, MainWindowParts *parts)
{
    return std::make_unique<TMdiForm>(shop, parts);
}

void addAboutBoxes(QWidget *mainWindow)
{
    new TAboutBox3(mainWindow);
    new TAboutBox(mainWindow);
}

} // namespace shell
