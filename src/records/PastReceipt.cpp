/*
 * Hands the sale number to the accounts receipt copy over the shop's connection, with std::nullopt
 * as the third argument.
 */
#include "PastReceipt.h"

#include "accounts/ReceiptCopy.h"

#include "db/ShopData.h"
#include "frame/MainWindowServices.h"

namespace records {

void previewPastReceipt(frame::MainWindowServices &main, int satisNo, QWidget *parent)
{
    accounts::showReceiptCopy(main.shop().connection(), satisNo, std::nullopt, parent);
}

} // namespace records
