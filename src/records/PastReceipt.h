#pragma once

class QWidget;

namespace frame {
class MainWindowServices;
}

namespace records {

// The reprint of a past receipt ("Geriye Dönük \r\nFiş Yazdır" of "Satış
// Detay", "Seçili Fişi\r\nYazdır" of "Cari Satış Ayrıntıları"): the receipt
// copy of the sale numbered satisNo in the preview. The lines are found by
// that number itself, so a sale whose payment split row is missing still
// shows them.
void previewPastReceipt(frame::MainWindowServices &main, int satisNo, QWidget *parent);

} // namespace records
