#pragma once

namespace frame {
class MainWindowServices;
}

namespace invoices {

// Wires the main window's invoice commands: the tool button `BtnFatura`
// ("FATURA\nMODÜLÜ") opens the invoice window, refused while a working
// window is open.
void installInvoiceCommands(frame::MainWindowServices &main);

} // namespace invoices
