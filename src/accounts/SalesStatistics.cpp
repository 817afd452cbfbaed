/*
 * Computes a sales summary from counts and sums done by the database, over all rows or a range of
 * days. Each table is scoped on its own date column: SatisTarihi, Tarih or tarih.
 */
#include "SalesStatistics.h"

#include "ScopeSums.h"

namespace accounts {

db::Filter SalesStatistics::scope(const Range &range, const QString &dateColumn)
{
    return range ? db::daysBetween(dateColumn, range->first, range->second) : db::Filter();
}

// Profit is total minus purchase price, for example 1000 - 700 = 300. The third sum, Kazanc, fills
// discount. Cash, card and on-account come from the payment split rows, not from Satislar.
SalesFigures SalesStatistics::compute(db::Connection &connection, const Range &range)
{
    SalesFigures f;
    const db::Filter sales = scope(range, QStringLiteral("SatisTarihi"));
    f.saleCount = countOver(connection, QStringLiteral("Satislar"), sales);
    const QList<Money> s = sumsOver(connection, QStringLiteral("Satislar"), sales,
                                    {QStringLiteral("ToplamTutar"), QStringLiteral("AlisFiyati"), QStringLiteral("Kazanc")});
    f.total = s[0];
    f.profit = s[0] - s[1];
    f.discount = s[2];
    f.expenses = sumOver(connection, QStringLiteral("MasrafGiderler"), scope(range, QStringLiteral("Tarih")),
                         QStringLiteral("Miktar"));
    const QList<Money> splits =
        sumsOver(connection, QStringLiteral("satisHareketleri"), scope(range, QStringLiteral("tarih")),
                 {QStringLiteral("nakit"), QStringLiteral("kart"), QStringLiteral("borc")});
    f.cash = splits[0];
    f.card = splits[1];
    f.onAccount = splits[2];
    return f;
}

int SalesStatistics::journalRows(db::Connection &connection, const Range &range)
{
    return countOver(connection, QStringLiteral("cariHareketleri"), scope(range, QStringLiteral("Tarih")));
}

} // namespace accounts
