#pragma once

#include "Payment.h"

#include <QString>
#include <optional>

namespace db {
class Connection;
}

namespace sales {

// The sale as the sales screen hands it over: how it is paid and what the
// cashier typed. The lines are the open sale's, read by the completion.
struct SaleInput {
    PayKind kind = PayKind::Cash;
    int saleNo = 0;                      // fixed at the payment step; 0: the highest plus 1
    int musteriNo = 0;                   // the customer of the sale; 0: none
    std::optional<Money> discount;       // the discount box; nullopt when empty
    std::optional<Money> moneyReceived;  // the money-received box; nullopt when empty
    Money change;                        // the change box
    SplitParts split;                    // with PayKind::Split
    QString note;                        // the sale note
    bool byAmount = false;               // the sale holds a sell-by-amount line
};

struct CompletedSale {
    int satisNo = 0;
    Money payable;    // the lines' amounts less the discount
    Money onAccount;  // put on the customer's account
};

// Turns the open sale into a completed sale: the header in `Satislar`, a
// `SatilanUrunler` row per line, both stock fields of each product lowered,
// the payment split in `satisHareketleri`, the on-account part on the
// customer's balance with its journal row, and the open sale (lines and
// payment rows) emptied. All of it is one transaction: a failure throws
// Error and leaves the database, the open sale included, as it was, so the
// same sale can be completed again and is then written once.
class SaleCompletion
{
public:
    explicit SaleCompletion(db::Connection &connection);

    CompletedSale complete(const SaleInput &input);

private:
    db::Connection &m_connection;
};

} // namespace sales
