#include "ProductWindows.h"

#include "TFormUrunKayit.h"
#include "TFormUrunListesi.h"

namespace products {

void openProductPickerForSale(frame::MainWindowServices &main)
{
    TFormUrunListesi::openForSale(main);
}

void openProductPickerForQuickButton(frame::MainWindowServices &main, const QString &code)
{
    TFormUrunListesi::openForQuickButton(main, code);
}

void openProductRecordOverSalesScreen(frame::MainWindowServices &main, const QString &barcode)
{
    if (barcode.isEmpty())
        TFormUrunKayit::openFromSalesScreen(main);
    else
        TFormUrunKayit::openForUnknownBarcode(main, barcode);
}

bool enterInProductRecord(QWidget *window)
{
    auto *record = qobject_cast<TFormUrunKayit *>(window);
    if (!record)
        return false;
    record->seriNumarasiKeyDown(Qt::Key_Return);
    return true;
}

} // namespace products
