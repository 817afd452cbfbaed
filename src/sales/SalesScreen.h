#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace frame {
class MainWindowServices;
}

namespace sales {

class TFormUrunSatis;

// Windows of other subsystems that the sales screen opens. Program start sets
// them; one left unset keeps its key inert (the picker key disabled).
struct SalesScreenHooks {
    // the login window over the main window (the first login of the run),
    // run while an account exists and nobody has logged in yet; false: the
    // login was given up and the program is to end
    std::function<bool(TFormUrunSatis &)> openLogin;
    // the product picker, for adding the chosen product (`postangeldi`)
    std::function<void(TFormUrunSatis &)> openProductPicker;
    // the product picker putting its choice on the quick button with this code
    std::function<void(TFormUrunSatis &, const QString &code)> openQuickButtonPicker;
    // the product record window; barcode prepared in its field (empty: none)
    std::function<void(TFormUrunSatis &, const QString &barcode)> openProductWindow;
    // `TformAylikOdemeler2` over the sales screen
    std::function<void(TFormUrunSatis &)> openCustomerFinance;
    // Esc released: closes the main window's active child window, if any
    std::function<void()> closeActiveChildWindow;
};
SalesScreenHooks &salesScreenHooks();

// `FormUrunSatis`: the one sales screen, or nullptr before it exists.
TFormUrunSatis *salesScreen();
// the window registers itself when it is created
void setSalesScreen(TFormUrunSatis *screen);

// Creates the sales screen (program start, after the about window), shows it
// and then opens the login when one is required. nullptr when the login was
// given up: the program is to end at once.
std::unique_ptr<TFormUrunSatis> createSalesScreen(frame::MainWindowServices &main);

// Wires "Ürün Satış-POS" (`MenuUrunSatis` and its tool button `ToolButton5`):
// refused while a working window is open, nothing while checked; otherwise it
// shows the sales screen again.
void installSalesCommands(frame::MainWindowServices &main);

} // namespace sales
