#include "Filter.h"

#include "Connection.h"

#include "core/TurkishText.h"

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
    return QString();
}

Filter make(const QString &column, Op op, const QVariant &value)
{
    return Filter(Condition{column, op, value});
}

QString likePattern(const QString &text, Match match)
{
    QString escaped;
    for (QChar c : text) {
        if (c == u'\\' || c == u'%' || c == u'_' || c == u'[')
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    switch (match) {
    case Match::Contains: return QLatin1Char('%') + escaped + QLatin1Char('%');
    case Match::StartsWith: return escaped + QLatin1Char('%');
    case Match::Whole: break;
    }
    return escaped;
}

// A text column compared with a date holds short-date text ("dd.MM.yyyy"):
// it is read as "yyyyMMdd" so that the comparison goes by date, not by text.
QString shortDateKey(const Connection &connection, const QString &name)
{
    if (connection.engine() == Connection::Engine::SQLite)
        return QStringLiteral("substr(%1, 7, 4) || substr(%1, 4, 2) || substr(%1, 1, 2)").arg(name);
    return QStringLiteral("SUBSTRING(%1, 7, 4) + SUBSTRING(%1, 4, 2) + SUBSTRING(%1, 1, 2)").arg(name);
}

} // namespace

QString Filter::toSql(const Connection &connection, const TableSchema &table, QVariantList &params) const
{
    QStringList parts;
    for (const Condition &c : m_conditions) {
        const Column &col = table.column(c.column);
        const QString name = Connection::quoteName(col.name);
        if (c.op == Op::IsNull || (c.op == Op::Eq && c.value.isNull())) {
            parts << QStringLiteral("(%1 IS NULL)").arg(name);
        } else if (c.op == Op::NotNull || (c.op == Op::Ne && c.value.isNull())) {
            parts << QStringLiteral("(%1 IS NOT NULL)").arg(name);
        } else if (isTextual(col.type) && c.value.metaType().id() == QMetaType::QDate) {
            parts << QStringLiteral("(%1 %2 ?)").arg(shortDateKey(connection, name), opText(c.op));
            params << c.value.toDate().toString(QStringLiteral("yyyyMMdd"));
        } else {
            parts << QStringLiteral("(%1 %2 ?)").arg(name, opText(c.op));
            params << connection.toSql(c.value, col.type);
        }
    }
    return parts.join(QStringLiteral(" AND "));
}

QString Search::toSql(const Connection &connection, const TableSchema &table, QVariantList &params) const
{
    const QString name = Connection::quoteName(table.column(column).name);
    if (connection.engine() == Connection::Engine::SQLite) {
        params << (text.isNull() ? QStringLiteral("") : text); // a null binds NULL, which matches nothing
        return QStringLiteral("(TR_MATCH(%1, ?, %2) = 1)").arg(name).arg(int(match));
    }
    params << likePattern(text, match);
    return QStringLiteral("(%1%2 LIKE ? ESCAPE '\\')").arg(name, connection.turkishCollation());
}

Filter eq(const QString &column, const QVariant &value) { return make(column, Op::Eq, value); }
Filter ne(const QString &column, const QVariant &value) { return make(column, Op::Ne, value); }
Filter lt(const QString &column, const QVariant &value) { return make(column, Op::Lt, value); }
Filter le(const QString &column, const QVariant &value) { return make(column, Op::Le, value); }
Filter gt(const QString &column, const QVariant &value) { return make(column, Op::Gt, value); }
Filter ge(const QString &column, const QVariant &value) { return make(column, Op::Ge, value); }
Filter isNull(const QString &column) { return make(column, Op::IsNull, QVariant()); }
Filter notNull(const QString &column) { return make(column, Op::NotNull, QVariant()); }

Filter onDay(const QString &column, const QDate &day)
{
    return ge(column, day) && lt(column, day.addDays(1));
}

Filter daysBetween(const QString &column, const QDate &from, const QDate &to)
{
    return ge(column, from) && lt(column, to.addDays(1));
}

} // namespace db
