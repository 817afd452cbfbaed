#pragma once

#include "DataSource.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace report {

// How a column's stored value becomes a report value. SQLite keeps amounts as
// integer ten-thousandths and date-times as ISO text, so the column's kind
// cannot be told from the value alone.
enum class FieldKind { Plain, Money, DateTime, Bool };

// Rows of one SELECT over a database connection (the example command reads a
// shop database file with it). Amount columns arrive as Money, date-time
// columns as QDateTime, yes/no columns as bool; others as the driver gives them.
class SqlDataSource : public DataSource
{
public:
    // kinds: lower-case column name -> kind; columns not named are Plain.
    // Throws Error when the query fails.
    SqlDataSource(const QSqlDatabase &db, const QString &select, QHash<QString, FieldKind> kinds = {});

    // Kinds guessed from the declared column types of every table of a SQLite
    // database: MONEY/CURRENCY/DECIMAL/NUMERIC -> Money, DATE/TIME -> DateTime,
    // BOOL/BIT/YESNO -> Bool.
    static QHash<QString, FieldKind> kindsFromSchema(const QSqlDatabase &db);

    QStringList fieldNames() const override { return m_fields; }
    void first() override;
    void next() override;
    bool eof() const override;
    QVariant value(const QString &field) const override;

private:
    QSqlQuery m_query;
    QStringList m_fields;
    QList<FieldKind> m_kinds;
};

} // namespace report
