/*
 * Builds the per-customer detail report from three grouped sums over the journal: sales on account
 * by `Borc`, collections by `Alacak` and payments by `Borc`. compute runs sumKind once per kind
 * with the same date scope. Each sum is joined to the customer's name and keeps only customers
 * whose total is above 0. anyMovement counts the journal rows in the scope, so a caller can tell
 * an empty period from one with movement. An empty scope adds no date condition.
 */
#include "AccountDetail.h"
#include "AccountJournal.h"

#include "db/Connection.h"

namespace accounts {

namespace {

// amountColumn is spliced into the SQL text by arg, not bound. The only values that reach it are
// the column names compute passes.
AccountDetail::Kind sumKind(db::Connection &c, const db::Filter &dateScope, const QString &hareketTipi,
                            const QString &amountColumn)
{
    QVariantList params;
    QString where = QStringLiteral("[HareketTipi] = ?");
    params << hareketTipi;
    // The scope's SQL appends its parameters after the kind's, so they line up with the
    // placeholders: `HareketTipi` first, then the scope's own.
    if (!dateScope.isEmpty())
        where += QStringLiteral(" AND ") + dateScope.toSql(c, c.table(QStringLiteral("cariHareketleri")), params);
    // one grouped pass over the journal, joined to the customers it names
    db::Query q = c.query(QStringLiteral("SELECT m.[AdiSoyadi], s.[total] FROM [Musteriler] m JOIN "
                                         "(SELECT [MusteriNo], SUM([%1]) AS [total] FROM [cariHareketleri] "
                                         "WHERE %2 GROUP BY [MusteriNo]) s ON m.[MusteriNo] = s.[MusteriNo] "
                                         "WHERE s.[total] > 0 ORDER BY m.[MusteriNo]")
                              .arg(amountColumn, where),
                          params);
    // The lines come in customer-number order, and total is their running sum. For example, sums
    // of 100 and 50 give a total of 150.
    AccountDetail::Kind kind;
    while (q.next()) {
        kind.lines << AccountDetail::Line{q.text(0), q.money(1)};
        kind.total += q.money(1);
    }
    return kind;
}

} // namespace

AccountDetail AccountDetail::compute(db::Connection &connection, const db::Filter &dateScope)
{
    AccountDetail d;
    d.onAccount = sumKind(connection, dateScope, kind::PosSatis, QStringLiteral("Borc"));
    d.collections = sumKind(connection, dateScope, kind::Tahsilat, QStringLiteral("Alacak"));
    d.payments = sumKind(connection, dateScope, kind::Odeme, QStringLiteral("Borc"));
    return d;
}

bool AccountDetail::anyMovement(db::Connection &connection, const db::Filter &dateScope)
{
    QVariantList params;
    QString sql = QStringLiteral("SELECT COUNT(*) FROM [cariHareketleri]");
    if (!dateScope.isEmpty())
        sql += QStringLiteral(" WHERE ")
               + dateScope.toSql(connection, connection.table(QStringLiteral("cariHareketleri")), params);
    // Any row at all in the scope counts as movement, whatever its kind or amount.
    return connection.scalar(sql, params).toInt() > 0;
}

} // namespace accounts
