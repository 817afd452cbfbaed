#pragma once

#include "core/Clock.h"
#include "core/Money.h"
#include "core/RecordStamp.h"

namespace db {
class Connection;
}

namespace sales {

// Takes the goods of the open sale back: for each line, in the order the
// open sale lists them, both stock fields of its product raised by the
// quantity and an `Uruniade` row at the product's current price; with a
// customer, the amount credited to the account ("POS İade"). A line of no
// product of its own (a sell-by-amount line, a product deleted since) changes
// no stock and is recorded with its own name, price and amount under the
// general group. The open sale's lines and payment row go in the same
// step: goods once returned are no longer there to be returned again.
//
// One transaction: a failure throws Error and leaves stock, the returns
// table, the journal, the balance and the open sale as they were.
class SaleReturn
{
public:
    // stamp: the writer's, in the returns wording; clock: read once per return
    SaleReturn(db::Connection &connection, core::RecordStamp stamp, const core::Clock &clock);

    // amount: the open sale's total as shown (discount deducted), credited
    // to musteriNo (0: no customer). false, and nothing written, when the
    // open sale has no lines.
    bool record(Money amount, int musteriNo);

private:
    db::Connection &m_connection;
    core::RecordStamp m_stamp;
    const core::Clock &m_clock;
};

} // namespace sales
