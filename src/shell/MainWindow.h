#pragma once

#include <memory>

class QWidget;

namespace db {
class ShopData;
}
namespace frame {
class MainWindowServices;
}

namespace shell {

class MainWindowParts;

// The main window "DORNIKA" over the shop's data, without its class: the
// start makes it, wires it and owns it. parts: what it shows of the folders
// above the shell (may be nullptr).
std::unique_ptr<frame::MainWindowServices> createMainWindow(db::ShopData &shop, MainWindowParts *parts);

// The about window "DORNIKA" and the help topics "Program Yardım Konuları",
// owned by the main window and made once (the start makes them after the
// first screen is painted).
void addAboutBoxes(QWidget *mainWindow);

} // namespace shell
