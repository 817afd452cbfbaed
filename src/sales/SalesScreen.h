#pragma once

#include <memory>

class QWidget;

namespace db {
class Connection;
}
namespace frame {
class MainWindowServices;
}

namespace sales {

class TFormUrunSatis;

// `FormUrunSatis`: the one sales screen, or nullptr before it exists.
TFormUrunSatis *salesScreen();
// the window registers itself when it is created
void setSalesScreen(TFormUrunSatis *screen);

// Creates the sales screen (program start, after the about window), shows it
// and then opens the shell's login when one is required (while an account
// exists and nobody has logged in yet). nullptr when the login was given up:
// the program is to end at once. salesScreen() is the same window.
std::unique_ptr<QWidget> createSalesScreen(frame::MainWindowServices &main);

// `Form2`, the customer display for a second monitor, not yet shown
QWidget *createCustomerDisplay(db::Connection &connection);

// Wires "Ürün Satış-POS" (`MenuUrunSatis` and its tool button `ToolButton5`):
// refused while a working window is open, nothing while checked; otherwise it
// shows the sales screen again.
void installSalesCommands(frame::MainWindowServices &main);

} // namespace sales
