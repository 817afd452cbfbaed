#pragma once

#include "core/Money.h"
#include "db/Filter.h"

#include <QDate>
#include <optional>
#include <utility>

namespace db {
class Connection;
}

namespace records {

// The eight figures of "Satış Detay" over all records or a range of days
// (the end day included), summed by the database: completed sales, their
// payment splits and the expenses; collections and returns are no part of them.
struct SalesFigures {
    int saleCount = 0;
    Money total;      // Σ ToplamTutar: the sales after discount
    Money profit;     // Σ ToplamTutar − Σ AlisFiyati
    Money discount;   // Σ Kazanc
    Money expenses;   // Σ MasrafGiderler.Miktar
    Money cash, card, onAccount; // Σ nakit, kart, borc of the payment splits
};

class SalesStatistics
{
public:
    // "Zaman Aralığı" from and through; none: "Tüm Kayıtlar"
    using Range = std::optional<std::pair<QDate, QDate>>;

    // the scope of a table whose date column is dateColumn; empty for all records
    static db::Filter scope(const Range &range, const QString &dateColumn);
    // the sales and splits from their per-day sums (the range compares whole days)
    static SalesFigures compute(db::Connection &connection, const Range &range);
    // the same figures summed row by row
    static SalesFigures computeFromRows(db::Connection &connection, const Range &range);
    // how many account journal rows fall in the scope ("Veresiye Detay")
    static int journalRows(db::Connection &connection, const Range &range);

private:
    static Money expensesOver(db::Connection &connection, const Range &range);
};

} // namespace records
