#pragma once

#include "Filter.h"
#include "Schema.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>

namespace db {

class Connection;

// Everything that differs between the two engines the shop database lives in:
// how values are stored and read back, how the catalogue is read, the texts of
// the statements that write rows, text search and date arithmetic. Names are
// quoted with [brackets] on both, so hand-written SQL stays engine-neutral.
class Dialect
{
public:
    virtual ~Dialect() = default;

    static QString quoteName(const QString &identifier);

    // " COLLATE ..." giving Turkish order and matching
    virtual QString turkishCollation() const = 0;
    // an ORDER BY term for a text column (given quoted) in Turkish order, the
    // one the name indexes serve
    virtual QString turkishOrder(const QString &quotedColumn) const = 0;
    // The date part of a stored date-time expression, comparable to a bound date.
    virtual QString dateOf(const QString &expression) const = 0;
    // The moment made of the day of one stored date-time and the time of day
    // of another (both given quoted), comparable to a bound date-time.
    virtual QString dateAndTimeOf(const QString &quotedDate, const QString &quotedTime) const = 0;
    // A value at or below every stored date-time of the day and above those
    // of earlier days: a bound on a date-time column an index over it seeks to.
    virtual QVariant dayStart(QDate day) const;
    // A text column (given quoted) holding short dates "dd.MM.yyyy" as
    // "yyyyMMdd" text, so that it compares by date with a bound "yyyyMMdd".
    virtual QString shortDateKey(const QString &quotedColumn) const = 0;
    // The database's own clock in UTC, as a value for a date-time column: the
    // one clock that programs on several computers share.
    virtual QString utcNow() const = 0;
    // Whole seconds from a stored UTC date-time (given quoted) to utcNow().
    virtual QString secondsSince(const QString &quotedColumn) const = 0;
    // Two money expressions multiplied to four decimals, halves away from
    // zero, as Money::times gives it (each factor NULL-free).
    virtual QString moneyTimes(const QString &a, const QString &b) const = 0;
    // A condition matching a search over a quoted column, its value appended to params.
    virtual QString searchSql(const QString &quotedColumn, const Search &search, QVariantList &params) const = 0;

    // Values to and from storage for a column type. toSql throws Error when a
    // value cannot become that type (a text that is no number).
    QVariant toSql(const QVariant &value, ColumnType type) const;
    virtual QVariant fromSql(const QVariant &stored, ColumnType type) const = 0;

    // INSERT of the given columns (one ? each) whose counter the database
    // gives; with keyInResult() the statement yields the new key as its one
    // row, otherwise the driver's last insert id holds it.
    virtual QString insertSql(const TableSchema &table, const QStringList &columns) const = 0;
    virtual bool keyInResult() const = 0;
    // The statements that insert a row with its counter given: the insert is
    // the one at index keptKeyInsertIndex(); those after it always run, also
    // when it fails.
    virtual QStringList insertWithKeySql(const TableSchema &table, const QStringList &columns) const = 0;
    virtual int keptKeyInsertIndex() const = 0;
    // UPDATE of the given columns of the row whose counter is the last ?,
    // narrowed further by extraWhere when it is not empty.
    QString updateByKeySql(const TableSchema &table, const QStringList &columns, const QString &extraWhere) const;

    // The catalogue: the layout of a table as the database declares it.
    // Throws Error for an unknown table.
    virtual TableSchema readTable(Connection &connection, const QString &name) const = 0;

    // How a data set reads its rows a block at a time, each block a SELECT
    // read whole and finished: pageSql() limits it (the offset and the row
    // count bound after the select's own values). With pagesByKey() a block
    // starts after the last row read, by its order values, at offset 0;
    // otherwise at the offset of the rows read so far.
    virtual bool pagesByKey() const = 0;
    virtual QString pageSql(const QString &orderedSelect) const = 0;

protected:
    // value already in the canonical form of its type: Money, qlonglong,
    // QString, QDateTime (whole seconds) or bool; never null
    virtual QVariant store(const QVariant &canonical, ColumnType type) const = 0;
    // a valid date and a time of day in whole seconds, as stored; by default
    // through the local date-time they make
    virtual QVariant storeDateAndTime(QDate date, QTime time) const;
};

// The file database: amounts as integer ten-thousandths, date-times as ISO
// text, yes/no as 0/1; Turkish order and matching are functions registered on
// the connection.
class SqliteDialect : public Dialect
{
public:
    QString turkishCollation() const override;
    QString turkishOrder(const QString &quotedColumn) const override;
    QString dateOf(const QString &expression) const override;
    QString dateAndTimeOf(const QString &quotedDate, const QString &quotedTime) const override;
    QVariant dayStart(QDate day) const override;
    QString utcNow() const override;
    QString secondsSince(const QString &quotedColumn) const override;
    QString moneyTimes(const QString &a, const QString &b) const override;
    QString shortDateKey(const QString &quotedColumn) const override;
    QString searchSql(const QString &quotedColumn, const Search &search, QVariantList &params) const override;
    QVariant fromSql(const QVariant &stored, ColumnType type) const override;
    QString insertSql(const TableSchema &table, const QStringList &columns) const override;
    bool keyInResult() const override { return false; }
    QStringList insertWithKeySql(const TableSchema &table, const QStringList &columns) const override;
    int keptKeyInsertIndex() const override { return 0; }
    TableSchema readTable(Connection &connection, const QString &name) const override;
    bool pagesByKey() const override { return true; }
    QString pageSql(const QString &orderedSelect) const override;

    // a column from its declared type
    static Column column(const QString &name, const QString &declared, bool primaryKey);

protected:
    QVariant store(const QVariant &canonical, ColumnType type) const override;
    QVariant storeDateAndTime(QDate date, QTime time) const override;
};

// The server through ODBC: amounts travel as decimal text with a point,
// date-times and yes/no as the driver's own types; a counter column is an
// identity, so giving its value needs IDENTITY_INSERT around the insert.
class SqlServerDialect : public Dialect
{
public:
    QString turkishCollation() const override;
    QString turkishOrder(const QString &quotedColumn) const override;
    QString dateOf(const QString &expression) const override;
    QString dateAndTimeOf(const QString &quotedDate, const QString &quotedTime) const override;
    QString utcNow() const override;
    QString secondsSince(const QString &quotedColumn) const override;
    QString moneyTimes(const QString &a, const QString &b) const override;
    QString shortDateKey(const QString &quotedColumn) const override;
    QString searchSql(const QString &quotedColumn, const Search &search, QVariantList &params) const override;
    QVariant fromSql(const QVariant &stored, ColumnType type) const override;
    QString insertSql(const TableSchema &table, const QStringList &columns) const override;
    bool keyInResult() const override { return true; }
    QStringList insertWithKeySql(const TableSchema &table, const QStringList &columns) const override;
    int keptKeyInsertIndex() const override { return 1; }
    TableSchema readTable(Connection &connection, const QString &name) const override;
    bool pagesByKey() const override { return false; }
    QString pageSql(const QString &orderedSelect) const override;

    // a column from the INFORMATION_SCHEMA row
    static Column column(const QString &name, const QString &dataType, int maxLength, bool identity);

protected:
    QVariant store(const QVariant &canonical, ColumnType type) const override;
};

} // namespace db
