#pragma once

#include "core/Money.h"

namespace db {
class Connection;
}

namespace records {

class OpenDay;

// The day summary's fifteen figures over the records of the day's scope,
// summed by the database (an empty amount counts 0).
struct DayFigures {
    Money turnover;   // cash and card sales + cash and card collections
    int saleCount = 0;
    Money profit;     // Σ ToplamTutar − Σ AlisFiyati
    Money discount;   // Σ Satislar.Kazanc + Σ Finans.indirim of the three kinds
    Money expenses;
    Money cashSales, cardSales, accountSales;
    Money returns;
    Money cashCollections, cardCollections, chequeCollections;
    Money cashPayments, cardPayments, chequePayments;

    static DayFigures compute(db::Connection &connection, const OpenDay &day);
};

} // namespace records
