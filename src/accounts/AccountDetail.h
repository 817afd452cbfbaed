#pragma once

#include "core/Money.h"
#include "db/Filter.h"

#include <QList>
#include <QString>

namespace db {
class Connection;
}

namespace accounts {

// "CARİ DETAY": per customer, the sales on account, the collections and the
// payments of the journal over a date scope (empty: all dates), each
// customer with a sum above 0, in customer-number order, and their totals.
struct AccountDetail {
    struct Line {
        QString name;
        Money amount;
    };
    struct Kind {
        QList<Line> lines;
        Money total;
    };
    Kind onAccount;    // "POS Satış", Σ Borc
    Kind collections;  // "Tahsilat", Σ Alacak
    Kind payments;     // "Ödeme", Σ Borc

    static AccountDetail compute(db::Connection &connection, const db::Filter &dateScope);
    // whether the journal holds any row in the scope
    static bool anyMovement(db::Connection &connection, const db::Filter &dateScope);
};

} // namespace accounts
