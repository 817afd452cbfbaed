#pragma once

#include "core/Money.h"

#include <QString>

namespace db {
class Connection;
}

namespace sales {

// The three hold slots of the sales screen, each a table of held lines:
// slot 1 `Tablo3`, slot 2 `Tablo2`, slot 3 `Tablo4`. A held line is an
// open-sale line as text in `Alan1`..`Alan9` (numbers in the fixed plain
// decimal text, the time of the line in the fixed date-time text), so it
// comes back exactly as it went. A slot is occupied while it holds a row of
// this till (each till has its own three slots).
//
// Park and recall each run in one transaction: after a failure the slot and
// the open sale are as they were.
class HoldSlots
{
public:
    static constexpr int Count = 3;

    explicit HoldSlots(db::Connection &connection);

    // the table of slot 1..3
    static QString table(int slot);

    bool occupied(int slot);
    bool allFree();
    // the sum of the slot's held line amounts
    Money total(int slot);

    // Copies the open sale's lines, in the order the open sale lists them
    // (newest first), into a free slot and empties the open sale (lines and
    // payment rows). false, and nothing written, when the open sale has no
    // lines; Error when the slot is occupied.
    bool park(int slot);
    // Replaces the open sale's lines by the slot's, in stored order, each
    // amount recomputed as quantity × unit price, and empties the slot. The
    // open sale's payment rows stay.
    void recall(int slot);
    // Recalls the slot and holds the open sale in its place: the open sale's
    // lines and the slot's change places, the open sale's payment rows go.
    void exchange(int slot);
    // every slot free (the sales screen closes)
    void emptyAll();

private:
    db::Connection &m_connection;
};

} // namespace sales
