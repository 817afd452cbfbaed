#include "InvoiceCommands.h"

#include "frame/MainWindowServices.h"

namespace invoices {

void installInvoiceCommands(frame::MainWindowServices &main)
{
    // `BtnFatura` stays disabled until the invoice window is there to open
    Q_UNUSED(main)
}

} // namespace invoices
