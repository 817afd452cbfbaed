#include "PastReceipt.h"

#include <QtGlobal>

namespace accounts {

// The receipt copy itself (the account statement's "Geriye Dönük Fişe Bak")
// is being built beside this; until it lands, the reprint shows nothing. Once
// there: showReceiptCopy(main.shop().connection(), satisNo, std::nullopt, parent).
void previewPastReceipt(frame::MainWindowServices &main, int satisNo, QWidget *parent)
{
    Q_UNUSED(main)
    Q_UNUSED(satisNo)
    Q_UNUSED(parent)
}

} // namespace accounts
