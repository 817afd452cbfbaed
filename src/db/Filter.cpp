/*
 * Compiles Filter conditions and Search requests into SQL conditions with ? placeholders,
 * appending the bound values to params in placeholder order. Each condition looks its column up in
 * the table schema and quotes the schema's spelling of the name. The connection's dialect supplies
 * what differs by engine: moment arithmetic, short-date keys, day bounds and text matching. The
 * builder functions at the end each make a one-condition Filter; && joins them into an AND list.
 */
#include "Filter.h"

#include "Connection.h"

namespace db {

namespace {

QString opText(Op op)
{
    switch (op) {
    case Op::Eq: return QStringLiteral("=");
    case Op::Ne: return QStringLiteral("<>");
    case Op::Lt: return QStringLiteral("<");
    case Op::Le: return QStringLiteral("<=");
    case Op::Gt: return QStringLiteral(">");
    case Op::Ge: return QStringLiteral(">=");
    case Op::IsNull:
    case Op::NotNull: break;
    }
    // IsNull and NotNull have no operator text; toSql writes them as IS NULL and IS NOT NULL.
    return QString();
}

Filter make(const QString &column, Op op, const QVariant &value)
{
    return Filter(Condition{column, op, value});
}

} // namespace

// Each condition becomes one or two parenthesised terms joined by AND; an empty filter gives empty
// text and adds no params.
QString Filter::toSql(const Connection &connection, const TableSchema &table, QVariantList &params) const
{
    QStringList parts;
    for (const Condition &c : m_conditions) {
        const Column &col = table.column(c.column);
        // The name is quoted as the schema spells it, not as the condition gave it.
        const QString name = Connection::quoteName(col.name);
        if (!c.timeColumn.isEmpty()) {
            const QString time = Connection::quoteName(table.column(c.timeColumn).name);
            // The moment is compared through the dialect's day-plus-time expression, bound as a
            // DateTime value.
            parts << QStringLiteral("(%1 %2 ?)").arg(connection.dialect().dateAndTimeOf(name, time), opText(c.op));
            params << connection.toSql(c.value, ColumnType::DateTime);
            // No index holds the moment; its day bounds the date column too,
            // which one over that column seeks to.
            const QDate day = c.value.toDateTime().date();
            // With momentsBetween from D 14:00 to E 18:00, this adds ([date] >= dayStart(D)), and
            // the Le side adds ([date] < dayStart(E+1)). Eq and Ne add no day bound.
            if (c.op == Op::Ge || c.op == Op::Gt) {
                parts << QStringLiteral("(%1 >= ?)").arg(name);
                params << connection.dialect().dayStart(day);
            } else if (c.op == Op::Le || c.op == Op::Lt) {
                parts << QStringLiteral("(%1 < ?)").arg(name);
                params << connection.dialect().dayStart(day.addDays(1));
            }
        } else if (c.op == Op::IsNull || (c.op == Op::Eq && c.value.isNull())) {
            // An Eq against a null value becomes IS NULL, since "= NULL" matches no row in SQL.
            parts << QStringLiteral("(%1 IS NULL)").arg(name);
        } else if (c.op == Op::NotNull || (c.op == Op::Ne && c.value.isNull())) {
            // Likewise, Ne against a null value becomes IS NOT NULL.
            parts << QStringLiteral("(%1 IS NOT NULL)").arg(name);
        } else if (isTextual(col.type) && c.value.metaType().id() == QMetaType::QDate) {
            // The column's "dd.MM.yyyy" text is compared through the dialect's yyyyMMdd key, and
            // the date is bound as yyyyMMdd text, so the two compare as dates.
            parts << QStringLiteral("(%1 %2 ?)").arg(connection.dialect().shortDateKey(name), opText(c.op));
            params << c.value.toDate().toString(QStringLiteral("yyyyMMdd"));
        } else {
            parts << QStringLiteral("(%1 %2 ?)").arg(name, opText(c.op));
            // Every other case binds the value converted for the column's own type.
            params << connection.toSql(c.value, col.type);
        }
    }
    return parts.join(QStringLiteral(" AND "));
}

QString Search::toSql(const Connection &connection, const TableSchema &table, QVariantList &params) const
{
    const Column &searched = table.column(column);
    // A DateTime column is first wrapped in engine-specific SQL giving "dd.MM.yyyy" text, so typed
    // text like "05.03" matches what the list shows. The dialect then builds the match and appends
    // the bound value.
    QString quoted = Connection::quoteName(searched.name);
    // a date is searched as the lists show it, "dd.MM.yyyy"
    if (searched.type == ColumnType::DateTime)
        quoted = connection.engine() == Connection::Engine::SQLite
                     ? QStringLiteral("strftime('%d.%m.%Y', %1)").arg(quoted)
                     : QStringLiteral("CONVERT(varchar(10), %1, 104)").arg(quoted); // 104: dd.mm.yyyy
    return connection.dialect().searchSql(quoted, *this, params);
}

Filter eq(const QString &column, const QVariant &value) { return make(column, Op::Eq, value); }
Filter ne(const QString &column, const QVariant &value) { return make(column, Op::Ne, value); }
Filter lt(const QString &column, const QVariant &value) { return make(column, Op::Lt, value); }
Filter le(const QString &column, const QVariant &value) { return make(column, Op::Le, value); }
Filter gt(const QString &column, const QVariant &value) { return make(column, Op::Gt, value); }
Filter ge(const QString &column, const QVariant &value) { return make(column, Op::Ge, value); }
Filter isNull(const QString &column) { return make(column, Op::IsNull, QVariant()); }
Filter notNull(const QString &column) { return make(column, Op::NotNull, QVariant()); }

// The range is half-open on dates (midnight values), so the next day's midnight is excluded.
Filter onDay(const QString &column, const QDate &day)
{
    return ge(column, day) && lt(column, day.addDays(1));
}

// The upper bound is the day after `to` with lt, so all of `to` is included; a `from` after `to`
// gives a filter no row meets.
Filter daysBetween(const QString &column, const QDate &from, const QDate &to)
{
    return ge(column, from) && lt(column, to.addDays(1));
}

// Both conditions carry timeColumn, so each compiles to a moment term plus a day bound on
// dateColumn: four terms in all.
Filter momentsBetween(const QString &dateColumn, const QString &timeColumn, const QDateTime &from, const QDateTime &to)
{
    return Filter(Condition{dateColumn, Op::Ge, from, timeColumn}) && Filter(Condition{dateColumn, Op::Le, to, timeColumn});
}

} // namespace db
