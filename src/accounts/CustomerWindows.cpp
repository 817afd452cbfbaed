#include "CustomerWindows.h"

#include "TformAylikOdemeler.h"
#include "TformMusteriBilgileriD.h"
#include "TformMusteriKayit2.h"

namespace accounts {

void openCustomerPickerForSale(frame::MainWindowServices &main, CustomerPickTarget &target, QWidget *salesWindow)
{
    TformMusteriBilgileriD::openForSalesScreen(main, target, salesWindow);
}

void openCustomerRecordOverSalesScreen(frame::MainWindowServices &main, QWidget *salesWindow)
{
    TformMusteriKayit2::openOverSalesScreen(main, salesWindow);
}

void openCustomerFinanceOverSalesScreen(frame::MainWindowServices &main, QWidget *salesWindow)
{
    TformAylikOdemeler::openOverSalesScreen(main, salesWindow);
}

} // namespace accounts
