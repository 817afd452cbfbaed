/*
 * Shows the receipt copy of a past sale over the shop's connection, with the lines of every
 * customer.
 */
#include "PastReceipt.h"

#include "ReceiptCopy.h"

#include "db/ShopData.h"
#include "frame/MainWindowServices.h"

namespace accounts {

void previewPastReceipt(frame::MainWindowServices &main, int satisNo, QWidget *parent)
{
    showReceiptCopy(main.shop().connection(), satisNo, std::nullopt, parent);
}

} // namespace accounts
