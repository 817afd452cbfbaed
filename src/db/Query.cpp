/*
 * Reads rows from a statement the connection keeps and shares, stepping forward only. next() moves
 * row by row and reports a read error instead of ending quietly. Every getter that takes a name
 * resolves it through indexOf(), which throws for an unknown column, then delegates to the getter
 * that takes a position. The typed getters convert the raw value, mostly through the connection's
 * fromSql.
 */
#include "Query.h"

#include "Connection.h"

#include "core/Error.h"

#include <QSqlError>
#include <QSqlRecord>

namespace db {

Query::Query(Connection &connection, std::shared_ptr<QSqlQuery> query)
    : m_connection(&connection), m_statement(std::move(query))
{
}

Query::~Query()
{
    // The pointer is null after a move; finish() ends the read on the shared statement without
    // releasing the statement itself.
    if (m_statement)
        m_statement->finish();
}

bool Query::next()
{
    if (m_statement->next())
        return true;
    // a failed read is an error, not the end of the rows
    if (m_statement->lastError().isValid())
        Connection::fail(*m_statement, QString());
    return false;
}

int Query::indexOf(const QString &column) const
{
    const int i = m_statement->record().indexOf(column);
    // A name absent from the result throws rather than passing -1 on, so a misspelt column fails
    // at once.
    if (i < 0)
        throw Error(QStringLiteral("Sorguda %1 alanı yok.").arg(column));
    return i;
}

QVariant Query::raw(int column) const { return m_statement->value(column); }
QVariant Query::raw(const QString &column) const { return raw(indexOf(column)); }
bool Query::isNull(int column) const { return m_statement->isNull(column); }
bool Query::isNull(const QString &column) const { return isNull(indexOf(column)); }

Money Query::money(int column) const
{
    const QVariant stored = raw(column);
    // ten-thousandths as a file keeps them, read without the round trip
    // through a variant: statements read a million of them
    if (stored.metaType().id() == QMetaType::LongLong && m_connection->engine() == Connection::Engine::SQLite)
        return Money::fromRaw(stored.toLongLong());
    // Any other stored type, or any engine but SQLite, goes through the connection's general money
    // conversion.
    return m_connection->fromSql(stored, ColumnType::Money).value<Money>();
}
Money Query::money(const QString &column) const { return money(indexOf(column)); }
int Query::integer(int column) const { return raw(column).toInt(); }
int Query::integer(const QString &column) const { return integer(indexOf(column)); }
QString Query::text(int column) const { return raw(column).toString(); }
QString Query::text(const QString &column) const { return text(indexOf(column)); }
QDateTime Query::dateTime(int column) const
{
    return m_connection->fromSql(raw(column), ColumnType::DateTime).toDateTime();
}
QDateTime Query::dateTime(const QString &column) const { return dateTime(indexOf(column)); }

} // namespace db
