/*
 * Builds the day summary's figures from a series of SUM queries, each limited by the OpenDay scope
 * for that table's date column. The local helper sums() puts several COALESCE'd sums into one
 * SELECT, can AND an extra condition onto the scope, and reads the single result row as Money
 * values in column order. compute() calls it once for each table, and three times for Finans, then
 * combines the results into DayFigures.
 */
#include "DayFigures.h"

#include "OpenDay.h"

#include "db/Connection.h"

#include <QStringList>

namespace records {

namespace {

// One row of sums over the scope of a table; terms are SQL expressions.
QList<Money> sums(db::Connection &connection, const QString &table, const db::Filter &scope,
                  const QStringList &columns, const QString &extraCondition = {}, const QVariantList &extraParams = {})
{
    // Each column becomes COALESCE(SUM([col]), 0), so a table with no rows in scope gives 0
    // instead of NULL.
    QStringList terms;
    for (const QString &column : columns)
        terms << QStringLiteral("COALESCE(SUM([%1]), 0)").arg(column);
    QVariantList params;
    // toSql fills params with the values that the scope's placeholders need. extraParams are
    // appended after them, so they bind to extraCondition's placeholders, which follow the scope
    // in the WHERE.
    QString where = scope.toSql(connection, connection.table(table), params);
    if (!extraCondition.isEmpty()) {
        where = QStringLiteral("(%1) AND %2").arg(where, extraCondition);
        params << extraParams;
    }
    db::Query q = connection.query(
        QStringLiteral("SELECT %1 FROM [%2] WHERE %3").arg(terms.join(QStringLiteral(", ")), table, where), params);
    QList<Money> out;
    // An aggregate without GROUP BY always returns exactly one row, so next() is not checked. out
    // holds one Money per entry of columns, in the same order.
    q.next();
    for (int c = 0; c < columns.size(); ++c)
        out << q.money(c);
    return out;
}

} // namespace

DayFigures DayFigures::compute(db::Connection &connection, const OpenDay &day)
{
    DayFigures f;
    const db::Filter sales = day.scope(QStringLiteral("SatisTarihi"));
    {
        QVariantList params;
        const QString where = sales.toSql(connection, connection.table(QStringLiteral("Satislar")), params);
        // The sale count is an integer, so it is read with its own COUNT(*) query instead of
        // through sums(), which reads Money.
        f.saleCount = connection.scalar(QStringLiteral("SELECT COUNT(*) FROM [Satislar] WHERE %1").arg(where), params)
                          .toInt();
    }
    const QList<Money> s = sums(connection, QStringLiteral("Satislar"), sales,
                                {QStringLiteral("ToplamTutar"), QStringLiteral("Kazanc"), QStringLiteral("AlisFiyati")});
    // s[0] is ToplamTutar and s[2] is AlisFiyati, so profit is total minus purchase value. For
    // example, 150.00 − 90.00 = 60.00. s[1] (Kazanc) goes into discount further down.
    f.profit = s[0] - s[2];
    f.expenses = sums(connection, QStringLiteral("MasrafGiderler"), day.scope(QStringLiteral("Tarih")),
                      {QStringLiteral("Miktar")})[0];
    const QList<Money> moves = sums(connection, QStringLiteral("satisHareketleri"), day.scope(QStringLiteral("tarih")),
                                    {QStringLiteral("nakit"), QStringLiteral("kart"), QStringLiteral("borc")});
    f.cashSales = moves[0];
    f.cardSales = moves[1];
    f.accountSales = moves[2];
    f.returns = sums(connection, QStringLiteral("Uruniade"), day.scope(QStringLiteral("Tarih")),
                     {QStringLiteral("Tutar")})[0];

    Money financeDiscount;
    // Each call sums only the Finans rows of one islemTipi and adds their indirim into
    // financeDiscount. After the three calls it holds the discount of the Nakit, Kredi Kartı and
    // Çek rows only.
    const auto kind = [&](const QString &islemTipi, Money &collections, Money &payments) {
        const QList<Money> k = sums(connection, QStringLiteral("Finans"), day.scope(QStringLiteral("Tarih")),
                                    {QStringLiteral("TahsilatMiktari"), QStringLiteral("OdemeMiktari"),
                                     QStringLiteral("indirim")},
                                    QStringLiteral("[islemTipi] = ?"), {islemTipi});
        collections = k[0];
        payments = k[1];
        financeDiscount += k[2];
    };
    kind(QStringLiteral("Nakit"), f.cashCollections, f.cashPayments);
    kind(QStringLiteral("Kredi Kartı"), f.cardCollections, f.cardPayments);
    kind(QStringLiteral("Çek"), f.chequeCollections, f.chequePayments);

    f.discount = s[1] + financeDiscount;
    // Account sales, cheque collections and all payments are left out. For example, cash sales
    // 100, card sales 50, cash collections 20 and card collections 10 give a turnover of 180.
    f.turnover = f.cashSales + f.cardSales + f.cashCollections + f.cardCollections;
    return f;
}

} // namespace records
