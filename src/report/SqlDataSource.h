#pragma once

#include "DataSource.h"

#include "db/Schema.h"

#include <QHash>
#include <QSqlQuery>

namespace db {
class Connection;
}

namespace report {

// How a column's stored value becomes a report value. The storage of amounts
// and date-times depends on the engine, so the column's kind cannot be told
// from the value alone; the connection's own conversions read it.
enum class FieldKind { Plain, Money, DateTime, Bool };

// Rows of one SELECT over a database connection (the example command reads a
// shop database file with it). Amount columns arrive as Money, date-time
// columns as QDateTime, yes/no columns as bool; others as the driver gives them.
class SqlDataSource : public DataSource
{
public:
    // kinds: lower-case column name -> kind; columns not named are Plain.
    // Throws Error when the query fails.
    SqlDataSource(db::Connection &connection, const QString &select, QHash<QString, FieldKind> kinds = {});

    // Kinds of the amount, date-time and yes/no columns of every table, as
    // the connection's catalogue reads them.
    static QHash<QString, FieldKind> kindsFromSchema(db::Connection &connection);

    QStringList fieldNames() const override { return m_fields; }
    void first() override;
    void next() override;
    bool eof() const override;
    QVariant value(const QString &field) const override;

private:
    db::Connection &m_connection;
    QSqlQuery m_query;
    QStringList m_fields;
    QList<FieldKind> m_kinds;
};

} // namespace report
