#include "InvoiceCommands.h"

#include "InvoiceListReport.h"
#include "TFormFatura.h"
#include "TFormFaturaRaporlari.h"

#include "core/Clock.h"
#include "db/ShopData.h"
#include "frame/MainWindowServices.h"

namespace invoices {

void installInvoiceCommands(frame::MainWindowServices &main)
{
    main.setCommandHandler(QStringLiteral("BtnFatura"), [&main] { TFormFatura::open(main, core::systemClock()); });
    // the headers in the selection the reports window's last report left on
    // the table, read again: invoices saved or deleted since are as they are now
    main.setCommandHandler(QStringLiteral("F2"), [&main] {
        main.shop().tableFatura.refresh();
        previewInvoiceList(main.shop().tableFatura, main.mainWidget());
    });
    main.setCommandHandler(QStringLiteral("F3"),
                           [&main] { TFormFaturaRaporlari::openFromMenu(main, core::systemClock()); });
}

} // namespace invoices
