#pragma once

#include "CustomerPick.h"

class QWidget;

namespace frame {
class MainWindowServices;
}

namespace accounts {

// Opens the customer picker "Cari Listesi" for target, standing over the
// window over and closing with it. A caller that blocks its window's input
// while it picks blocks it before the call and gives it back in
// customerPickerClosed(); the picker then belongs to the main window, held
// above over, since as over's child it would be blocked too.
void openCustomerPicker(frame::MainWindowServices &main, CustomerPickTarget &target, QWidget *over);

// The shared customer table re-read without any narrowing (customers another
// till added count too); with none, "Lütfen Önce Müşteri Ekleyiniz." is shown
// and true returned: nothing to pick from.
bool refuseWithoutCustomers(frame::MainWindowServices &main);

} // namespace accounts
