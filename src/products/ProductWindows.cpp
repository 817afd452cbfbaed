/*
 * Opens the product record window from the sales screen by barcode and passes an Enter to its
 * barcode field.
 */
#include "ProductWindows.h"

#include "TFormUrunKayit.h"

namespace products {

void openProductRecordOverSalesScreen(frame::MainWindowServices &main, const QString &barcode)
{
    if (barcode.isEmpty())
        TFormUrunKayit::openFromSalesScreen(main);
    else
        TFormUrunKayit::openForUnknownBarcode(main, barcode);
}

bool enterInProductRecord(QWidget *window)
{
    // Any other window, or null, gives false.
    auto *record = qobject_cast<TFormUrunKayit *>(window);
    if (!record)
        return false;
    record->seriNumarasiKeyDown(Qt::Key_Return);
    return true;
}

} // namespace products
