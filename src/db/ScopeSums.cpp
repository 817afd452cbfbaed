/*
 * Builds one aggregate SELECT per call, so sums and counts come from the database; a non-empty
 * Filter adds a WHERE clause and fills the bound parameters.
 */
#include "ScopeSums.h"

#include "Connection.h"
#include "Filter.h"
#include "Query.h"

namespace db {

namespace {
// "WHERE …" for the filter, or nothing for an empty one
QString whereClause(Connection &connection, const QString &table, const Filter &filter, QVariantList &params)
{
    if (filter.isEmpty())
        return {};
    // The filter writes its SQL against the connection's view of the table and appends its values
    // to params, in placeholder order.
    return QStringLiteral(" WHERE ") + filter.toSql(connection, connection.table(table), params);
}
} // namespace

QList<Money> sumsOver(Connection &connection, const QString &table, const Filter &filter,
                      const QStringList &columns)
{
    QStringList terms;
    for (const QString &column : columns)
        terms << QStringLiteral("COALESCE(SUM([%1]), 0)").arg(column);
    QVariantList params;
    const QString where = whereClause(connection, table, filter, params);
    Query q = connection.query(
        QStringLiteral("SELECT %1 FROM [%2]%3").arg(terms.join(QStringLiteral(", ")), table, where), params);
    QList<Money> out;
    // An aggregate query without GROUP BY always yields one row, so one next() reaches it.
    q.next();
    for (int c = 0; c < columns.size(); ++c)
        out << q.money(c);
    return out;
}

Money sumOver(Connection &connection, const QString &table, const Filter &filter, const QString &column)
{
    return sumsOver(connection, table, filter, {column}).constFirst();
}

int countOver(Connection &connection, const QString &table, const Filter &filter)
{
    QVariantList params;
    const QString where = whereClause(connection, table, filter, params);
    return connection.scalar(QStringLiteral("SELECT COUNT(*) FROM [%1]%2").arg(table, where), params).toInt();
}

} // namespace db
