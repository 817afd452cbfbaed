#include "CustomerWindows.h"

#include "TformAylikOdemeler.h"
#include "TformMusteriKayit2.h"

namespace accounts {

void openCustomerRecordOverSalesScreen(frame::MainWindowServices &main, QWidget *salesWindow)
{
    TformMusteriKayit2::openOverSalesScreen(main, salesWindow);
}

void openCustomerFinanceOverSalesScreen(frame::MainWindowServices &main, QWidget *salesWindow)
{
    TformAylikOdemeler::openOverSalesScreen(main, salesWindow);
}

} // namespace accounts
