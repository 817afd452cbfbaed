#pragma once

namespace frame {
class MainWindowServices;
}

namespace invoices {

// Wires the main window's invoice commands: the tool button `BtnFatura`
// ("FATURA\nMODÜLÜ") opens the invoice window, refused while a working
// window is open; "Fatura Liste Rapor" (`F2`) previews the invoice list over
// the shared header table as it stands; "Fatura Detay Rapor" (`F3`) opens the
// invoice reports, refused while a working window is open.
void installInvoiceCommands(frame::MainWindowServices &main);

} // namespace invoices
