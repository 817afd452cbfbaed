/*
 * Forwards to static openers of the customer window classes, so other folders can open those
 * windows without including the classes.
 */
#include "CustomerWindows.h"

#include "TFormCARIDETAY.h"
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

void openAccountDetailForToday(frame::MainWindowServices &main, QWidget *opener)
{
    TFormCARIDETAY::openForToday(main, opener);
}

void openAccountDetailForRange(frame::MainWindowServices &main, QWidget *opener,
                               std::optional<std::pair<QDate, QDate>> range)
{
    // range is moved on; nullopt means all dates.
    TFormCARIDETAY::openForRange(main, opener, std::move(range));
}

} // namespace accounts
