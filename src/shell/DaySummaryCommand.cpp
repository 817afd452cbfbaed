/*
 * Filters the shared sales table to today's date. It then either reports that there is no sale or
 * hands over to runCommand with openWindow.
 */
#include "DaySummaryCommand.h"

#include "frame/MainWindowServices.h"
#include "frame/WorkingWindow.h"

#include "db/ShopData.h"
#include "platform/Dialogs.h"

#include <QDate>

namespace shell {

void daySummaryCommand(frame::MainWindowServices &main, const std::function<void()> &openWindow)
{
    db::DataSet &sales = main.shop().tableSatislar;
    sales.clearFilter();
    sales.setFilter(db::onDay(QStringLiteral("SatisTarihi"), QDate::currentDate()));
    if (sales.isEmpty()) {
        dialogs::message(QStringLiteral("Bugün Satışınız bulunmamaktadır."));
        return;
    }
    // An empty openWindow stops here, with the filter left set.
    if (openWindow)
        frame::runCommand(main, QStringLiteral("MenuBugununSatislari"), {true, true, true}, openWindow);
}

} // namespace shell
