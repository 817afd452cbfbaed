/*
 * Computes the "Satış Detay" figures in two ways. compute() reads the per-day totals in
 * SatisGunlukToplamlari; computeFromRows() sums Satislar and satisHareketleri row by row through
 * the db helpers. Both take expenses from MasrafGiderler through expensesOver. scope() turns an
 * empty Range into an empty filter, so that every row counts.
 */
#include "SalesStatistics.h"

#include "db/Connection.h"
#include "db/Query.h"
#include "db/ScopeSums.h"

namespace records {

db::Filter SalesStatistics::scope(const Range &range, const QString &dateColumn)
{
    // With a range, daysBetween takes the first and last day; with none, the default Filter
    // applies.
    return range ? db::daysBetween(dateColumn, range->first, range->second) : db::Filter();
}

SalesFigures SalesStatistics::compute(db::Connection &connection, const Range &range)
{
    SalesFigures f;
    // the sales and their splits from their per-day sums: a row a day, not a row a sale
    QVariantList params;
    QString where;
    // Gun is compared against the range's days bound as ISO date text. Without a range there is no
    // WHERE, so every day's row is summed.
    if (range) {
        where = QStringLiteral(" WHERE [Gun] >= ? AND [Gun] <= ?");
        params << range->first.toString(Qt::ISODate) << range->second.toString(Qt::ISODate);
    }
    db::Query q = connection.query(
        QStringLiteral("SELECT COALESCE(SUM([SatisSayisi]), 0), COALESCE(SUM([ToplamTutar]), 0), "
                       "COALESCE(SUM([AlisFiyati]), 0), COALESCE(SUM([Kazanc]), 0), COALESCE(SUM([Nakit]), 0), "
                       "COALESCE(SUM([Kart]), 0), COALESCE(SUM([Borc]), 0) FROM [SatisGunlukToplamlari]")
            + where,
        params);
    // An aggregate without GROUP BY gives one row, which is read by column position.
    q.next();
    f.saleCount = q.integer(0);
    f.total = q.money(1);
    // Column 2 holds the summed AlisFiyati, so profit is the total minus the purchase value.
    f.profit = f.total - q.money(2);
    f.discount = q.money(3);
    f.cash = q.money(4);
    f.card = q.money(5);
    f.onAccount = q.money(6);
    f.expenses = expensesOver(connection, range);
    return f;
}

SalesFigures SalesStatistics::computeFromRows(db::Connection &connection, const Range &range)
{
    SalesFigures f;
    const db::Filter sales = scope(range, QStringLiteral("SatisTarihi"));
    f.saleCount = db::countOver(connection, QStringLiteral("Satislar"), sales);
    const QList<Money> s = db::sumsOver(connection, QStringLiteral("Satislar"), sales,
                                    {QStringLiteral("ToplamTutar"), QStringLiteral("AlisFiyati"), QStringLiteral("Kazanc")});
    f.total = s[0];
    f.profit = s[0] - s[1];
    f.discount = s[2];
    f.expenses = expensesOver(connection, range);
    // The splits are scoped by satisHareketleri's own tarih column, not by the sales' date.
    const QList<Money> splits =
        db::sumsOver(connection, QStringLiteral("satisHareketleri"), scope(range, QStringLiteral("tarih")),
                 {QStringLiteral("nakit"), QStringLiteral("kart"), QStringLiteral("borc")});
    f.cash = splits[0];
    f.card = splits[1];
    f.onAccount = splits[2];
    return f;
}

Money SalesStatistics::expensesOver(db::Connection &connection, const Range &range)
{
    return db::sumOver(connection, QStringLiteral("MasrafGiderler"), scope(range, QStringLiteral("Tarih")),
                   QStringLiteral("Miktar"));
}

int SalesStatistics::journalRows(db::Connection &connection, const Range &range)
{
    // Counts the cariHareketleri rows whose Tarih falls in the range, or every row when there is
    // no range.
    return db::countOver(connection, QStringLiteral("cariHareketleri"), scope(range, QStringLiteral("Tarih")));
}

} // namespace records
