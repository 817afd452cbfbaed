#pragma once

#include "Payment.h"

#include <QString>
#include <optional>

namespace sales {

// The payment side of the open sale, free of widgets: the sales screen and
// its split and confirmation windows read and change this one object, and the
// completion takes it as it stands. The lines are the open sale's.
struct Checkout {
    PayKind kind = PayKind::Cash;
    SplitParts split;                    // with PayKind::Split
    int musteriNo = 0;                   // the customer of the sale; 0: none
    QString customerName;                // the customer box's text; empty: none named
    std::optional<Money> discount;       // the discount box; nullopt when empty
    std::optional<Money> moneyReceived;  // the money-received box; nullopt when empty
    int saleNo = 0;                      // fixed at the payment step; 0: the highest plus 1
    QString note;                        // the sale note
    bool byAmount = false;               // `fiyatlaAl2`: a sell-by-amount line was added (the completion
                                         // tells those lines by their own number and barcode)
};

} // namespace sales
