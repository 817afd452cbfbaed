#pragma once

#include "Checkout.h"

#include "core/Clock.h"
#include "core/RecordStamp.h"

namespace db {
class Connection;
}

namespace sales {

struct CompletedSale {
    int satisNo = 0;
    Money payable;    // the lines' amounts less the discount
    Money onAccount;  // put on the customer's account
};

// Turns the open sale into a completed sale: the header in `Satislar`, a
// `SatilanUrunler` row per line, both stock fields of each product lowered
// (a sell-by-amount line goes under "GENEL" and takes no stock),
// the payment split in `satisHareketleri`, the on-account part on the
// customer's balance with its journal row, and the open sale (lines and
// payment rows) emptied. All of it is one transaction: a failure throws
// Error and leaves the database, the open sale included, as it was, so the
// same sale can be completed again and is then written once.
class SaleCompletion
{
public:
    // stamp: the writer's, in the sales wording; clock: read once, for every row of the sale
    SaleCompletion(db::Connection &connection, core::RecordStamp stamp, const core::Clock &clock);

    CompletedSale complete(const Checkout &checkout);

private:
    db::Connection &m_connection;
    core::RecordStamp m_stamp;
    const core::Clock &m_clock;
};

} // namespace sales
