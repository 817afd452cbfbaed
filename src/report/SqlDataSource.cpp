/*
 * Runs one SELECT when constructed and offers its result as a scrollable cursor. Each column gets
 * a kind, fixed by its name when the query runs, and value() uses that kind to send money,
 * date-time and yes/no columns through the connection's conversions.
 */
#include "SqlDataSource.h"

#include "core/Error.h"
#include "db/Connection.h"

#include <QSqlError>
#include <QSqlRecord>

namespace report {

SqlDataSource::SqlDataSource(db::Connection &connection, const QString &select, QHash<QString, FieldKind> kinds)
    : m_connection(connection), m_query(connection.database())
{
    // Scrollable, so first() can rewind the cursor after rows have been read.
    m_query.setForwardOnly(false);
    if (!m_query.exec(select))
        throw Error(QStringLiteral("Rapor verisi okunamadı: %1").arg(m_query.lastError().text()));
    const QSqlRecord record = m_query.record();
    for (int i = 0; i < record.count(); ++i) {
        m_fields.append(record.fieldName(i));
        // Kinds are looked up by lower-case column name, and names that are missing default to
        // Plain; the list matches m_fields index by index.
        m_kinds.append(kinds.value(record.fieldName(i).toLower(), FieldKind::Plain));
    }
    // Starts on the first row, so eof() is false at once unless the result is empty.
    m_query.first();
}

QHash<QString, FieldKind> SqlDataSource::kindsFromSchema(db::Connection &connection)
{
    QHash<QString, FieldKind> kinds;
    for (const QString &table : connection.database().tables()) {
        for (const db::Column &column : connection.table(table).columns) {
            switch (column.type) {
            case db::ColumnType::Money: kinds.insert(column.name.toLower(), FieldKind::Money); break;
            case db::ColumnType::DateTime: kinds.insert(column.name.toLower(), FieldKind::DateTime); break;
            case db::ColumnType::YesNo: kinds.insert(column.name.toLower(), FieldKind::Bool); break;
            default: break;
            }
        }
    }
    return kinds;
}

void SqlDataSource::first() { m_query.first(); }
void SqlDataSource::next() { m_query.next(); }
bool SqlDataSource::eof() const { return !m_query.isValid(); }

QVariant SqlDataSource::value(const QString &field) const
{
    // The lookup is exact and case-sensitive. An unknown field, a position past the last row and a
    // stored NULL all give an invalid QVariant.
    const int column = m_fields.indexOf(field);
    if (column < 0 || eof())
        return {};
    const QVariant stored = m_query.value(column);
    if (stored.isNull())
        return {};
    switch (m_kinds.at(column)) {
    case FieldKind::Money: return m_connection.fromSql(stored, db::ColumnType::Money);
    case FieldKind::DateTime: return m_connection.fromSql(stored, db::ColumnType::DateTime);
    case FieldKind::Bool: return m_connection.fromSql(stored, db::ColumnType::YesNo);
    case FieldKind::Plain: break;
    }
    return stored;
}

} // namespace report
