#pragma once

#include "core/Money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>
#include <memory>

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

// How a group statement reads its products: the per-product sums over all
// sales; over a range, the range's day rows summed, or two running sums per
// product of the group.
enum class GroupWalk { AllSales, Days, Products };

// A group statement read in parts, as its window shows it: the list a page
// at a time in key order as it scrolls, the figures summed by the database
// over spans of the group's keys. No part costs more than a page or a span,
// whatever the group holds, so a window can show the first rows at once and
// answer between the spans.
class GroupStatementReader
{
public:
    struct Totals {
        Quantity total;
        Money revenue;
        Money profit;
    };

    // keysPerSpan: how many product keys a span sums at most (the day walk
    // sums the range in one, with its first page)
    GroupStatementReader(db::Connection &connection, int kategoriNo, const StatementRange &range, GroupWalk walk,
                         int keysPerSpan = kKeysPerSpan);

    GroupWalk walk() const { return m_walk; }
    // The next products sold (quantity above 0) after those read, at most
    // count; fewer once the list has ended.
    QList<GroupStatement::Product> nextPage(int count);
    bool listEnded() const { return m_listEnded; }

    // Sums the next span into totals(); false (and nothing read) once all are.
    bool sumNextSpan();
    int spanCount();
    int spansSummed() const { return m_spansSummed; }
    bool summed() { return m_spansSummed >= spanCount(); }
    const Totals &totals() const { return m_totals; }

    // The whole statement: every page and every span.
    GroupStatement readAll();

    // A span of a large group sums in about 30 ms (25,000 products walked).
    static constexpr int kKeysPerSpan = 25000;

private:
    struct Walk {
        QString sql;
        QVariantList params;
    };
    // the walk's rows (UrunNo, adet, tutar, ad, fiyat, alis; the day walk
    // also son and sonGun, and no name) of the products
    // whose keys lie after `after` and up to `through`, unordered; names only when asked
    Walk walkSql(qint64 after, qint64 through, bool names) const;
    // each product's profit of the walk's rows, rounded as Money::times rounds it
    QString profitSql(const QString &rows) const;
    void findSpans();

    db::Connection &m_connection;
    int m_kategoriNo;
    StatementRange m_range;
    GroupWalk m_walk;
    int m_keysPerSpan;
    qint64 m_lastRead = -1;   // the key of the last product listed (or passed)
    bool m_listEnded = false;
    // the spans: keys from m_firstKey on, m_spanWidth keys each, the last to the end
    bool m_spansFound = false;
    qint64 m_firstKey = 0;
    qint64 m_spanWidth = 1;
    int m_spanCount = 0;
    int m_spansSummed = 0;
    Totals m_totals;
};

// The sums of the two statements: the product's over its sold lines, the
// group's from the per-product sums the database keeps (per day for a range).
// Quantities keep their decimals (0,5 kg counts 0,5).
class SalesStatements
{
public:
    explicit SalesStatements(db::Connection &connection);

    ProductStatement product(int urunNo, const StatementRange &range);
    // the products that belong to the group now, read whole
    GroupStatement group(int kategoriNo, const StatementRange &range);
    // the same, to be read in parts, by the walk that suits the range
    std::unique_ptr<GroupStatementReader> groupReader(int kategoriNo, const StatementRange &range);
    // The walk a range is read by: the range's day rows summed (its cost
    // grows with the lines' days in the range, and each page groups them all
    // again), or two running sums per product of the group (with the group's
    // size, a page with the page). The day rows win while they number fewer
    // than so many per ten of the group's products and no more than
    // kDayWalkRows. A day row summed costs about a product walked on a year
    // of 100,000 products, but the product walk reads a page for its own rows
    // only.
    GroupWalk walkFor(int kategoriNo, const StatementRange &range);
    static constexpr int kDayRowsPerTenProducts = 9;
    static constexpr int kDayWalkRows = 150000;
    // each walk read whole, whatever the range (to compare them)
    GroupStatement groupByDays(int kategoriNo, const StatementRange &range);
    GroupStatement groupByProducts(int kategoriNo, const StatementRange &range);

private:
    db::Connection &m_connection;
};

} // namespace products
