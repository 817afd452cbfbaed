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
    // the headers as the reports window's last report left them
    main.setCommandHandler(QStringLiteral("F2"),
                           [&main] { previewInvoiceList(main.shop().tableFatura, main.mainWidget()); });
    main.setCommandHandler(QStringLiteral("F3"),
                           [&main] { TFormFaturaRaporlari::openFromMenu(main, core::systemClock()); });
}

} // namespace invoices
