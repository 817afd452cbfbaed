#pragma once

#include <QString>

class QWidget;

namespace frame {
class MainWindowServices;
}

namespace products {

// The product windows other subsystems open, without their classes.

// the product record window over the sales screen, the barcode in its field
// (empty: none, as from the sales screen's menu)
void openProductRecordOverSalesScreen(frame::MainWindowServices &main, const QString &barcode);
// Enter in the barcode field of the product record window, when `window` is
// that window (the on-screen keyboard closing over it); false otherwise
bool enterInProductRecord(QWidget *window);

} // namespace products
