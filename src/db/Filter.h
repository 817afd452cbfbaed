#pragma once

#include "Schema.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

namespace db {

class Connection;

enum class Op { Eq, Ne, Lt, Le, Gt, Ge, IsNull, NotNull };

struct Condition {
    QString column;
    Op op = Op::Eq;
    // converted to the column's type; a date means midnight of that day, and
    // against a text column it compares the column's "dd.MM.yyyy" text as a date
    QVariant value;
    // when set, the condition is on the moment made of the day of `column` and
    // the time of day of this column (a document's date and time kept apart)
    QString timeColumn{};
};

// Conditions joined by "and", compiled to SQL with bound values. Text
// equality is exact (barcodes); use Search for Turkish case-insensitive matches.
class Filter
{
public:
    Filter() = default;
    Filter(Condition condition) { m_conditions << std::move(condition); }

    bool isEmpty() const { return m_conditions.isEmpty(); }
    const QList<Condition> &conditions() const { return m_conditions; }
    Filter &operator&=(const Filter &other)
    {
        m_conditions << other.m_conditions;
        return *this;
    }
    friend Filter operator&&(Filter a, const Filter &b) { return a &= b; }

    // "([A] = ?) AND ([B] <= ?)"; appends the bound values to params
    QString toSql(const Connection &connection, const TableSchema &table, QVariantList &params) const;

private:
    QList<Condition> m_conditions;
};

Filter eq(const QString &column, const QVariant &value);
Filter ne(const QString &column, const QVariant &value);
Filter lt(const QString &column, const QVariant &value);
Filter le(const QString &column, const QVariant &value);
Filter gt(const QString &column, const QVariant &value);
Filter ge(const QString &column, const QVariant &value);
Filter isNull(const QString &column);
Filter notNull(const QString &column);
// every moment of one day: column >= day and column < the next day
Filter onDay(const QString &column, const QDate &day);
// from the first moment of `from` through the last moment of `to`
Filter daysBetween(const QString &column, const QDate &from, const QDate &to);
// the moments from `from` through `to`, both included, where a moment is the day
// of dateColumn at the time of day of timeColumn
Filter momentsBetween(const QString &dateColumn, const QString &timeColumn, const QDateTime &from, const QDateTime &to);

// A list's search: the typed text matched under Turkish case rules, bound as a
// value, its own "%", "_" and "[" matched literally. A row whose column is
// empty (null) never matches.
enum class Match { Contains, StartsWith, Whole };

struct Search {
    QString column;
    Match match = Match::Contains;
    QString text;

    bool isSet() const { return !column.isEmpty(); }
    QString toSql(const Connection &connection, const TableSchema &table, QVariantList &params) const;
};

struct Order {
    QString column;
    bool ascending = true;
};

} // namespace db
