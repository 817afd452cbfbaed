#pragma once

#include "core/Money.h"

#include <QDate>
#include <QList>
#include <QString>

namespace db {
class Connection;
class Query;
}

namespace products {

// Which sales a statement reads: all of them, or the days from..to (both
// whole days included).
struct StatementRange {
    bool all = true;
    QDate from;
    QDate to;

    static StatementRange allSales() { return {}; }
    static StatementRange days(const QDate &from, const QDate &to) { return {false, from, to}; }
};

// "Stok Ekstresi": one product's sold quantities per sale day, with its
// current prices. A day counts by its sale's date.
struct ProductStatement {
    struct Day {
        QDate day;
        Quantity quantity;
    };
    QList<Day> days;          // the days whose quantity is above 0, in date order
    bool sold = false;        // some line of the product is in the range
    Quantity total;
    Money salePrice;          // the product's current prices
    Money purchasePrice;
    Money revenue;            // sale price × total
    Money profit;             // (sale − purchase price) × total

    // "Adet başı kar oranı": the margin's whole part (cut towards zero) and
    // "%"; "0%" when nothing was sold; blank when the purchase price is 0
    // (there is no margin on nothing).
    QString marginText() const;
};

// "Grup Ekstresi": the quantity sold of each product of a group, with the
// recorded line totals. A line counts by its own sale date.
struct GroupStatement {
    struct Product {
        int urunNo = 0;
        QString name;         // as its last sold line names it
        Quantity quantity;
    };
    QList<Product> products;  // those whose quantity is above 0, in key order
    Quantity total;
    Money revenue;            // the sum of the lines' `UrunSatisTutari`
    Money profit;             // Σ (current sale − current purchase price) × quantity
};

} // namespace products

// A statement can hold a million products: as its list grows they are moved
// by their bytes in place of being copied one by one into each new block.
Q_DECLARE_TYPEINFO(products::GroupStatement::Product, Q_RELOCATABLE_TYPE);

namespace products {

// The group statement of rows (UrunNo, quantity, line totals, name, current
// sale price, current purchase price), one per product, in key order; its
// list sized for so many products when their number is known.
GroupStatement groupOfRows(db::Query &rows, qsizetype products = 0);

// The sums of the two statements: the product's over its sold lines, the
// group's from the per-product sums the database keeps (per day for a range).
// Quantities keep their decimals (0,5 kg counts 0,5).
class SalesStatements
{
public:
    explicit SalesStatements(db::Connection &connection);

    ProductStatement product(int urunNo, const StatementRange &range);
    // the products that belong to the group now
    GroupStatement group(int kategoriNo, const StatementRange &range);
    // The two ways group() reads a range, to the same figures: the range's
    // day rows summed (its cost grows with the lines' days in the range), or
    // two running sums per product of the group (with the group's size).
    // products: how many rows they can give at most when counted, to size the list
    GroupStatement groupByDays(int kategoriNo, const StatementRange &range, qsizetype products = 0);
    GroupStatement groupByProducts(int kategoriNo, const StatementRange &range, qsizetype products = 0);
    // The day rows win while they number fewer than so many per ten of the
    // group's products. A day row summed costs about a product walked on a
    // year of 100,000 products (a month's 84,000 rows: 0.2 s against 0.3 s),
    // but its product and last line are looked up out of order, which costs
    // more as the shop grows: one day of 1,000,000 products, a row each, sums
    // in 5 s against a 3 s walk.
    static constexpr int kDayRowsPerTenProducts = 9;

private:
    db::Connection &m_connection;
};

} // namespace products
