#include "InvoiceCommands.h"

#include "TFormFatura.h"

#include "core/Clock.h"
#include "frame/MainWindowServices.h"

namespace invoices {

void installInvoiceCommands(frame::MainWindowServices &main)
{
    main.setCommandHandler(QStringLiteral("BtnFatura"), [&main] { TFormFatura::open(main, core::systemClock()); });
}

} // namespace invoices
