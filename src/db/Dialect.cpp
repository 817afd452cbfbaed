/*
 * Converts values between the program's column types and what each engine stores, and builds the
 * SQL pieces that differ between the SQLite file database and SQL Server. Going in, Dialect::toSql
 * passes a value through canonical(), which coerces any input to its column type's form or throws
 * Error, and then through the engine's store(). Coming out, fromSql() turns driver values back and
 * yields null or a default instead of throwing. The base class holds the shared quoting, UPDATE
 * building and date-time storing. SqliteDialect and SqlServerDialect override formatting, schema
 * reading, searching, inserting and paging for their engine.
 */
#include "Dialect.h"

#include "Connection.h"
#include "NameKeys.h"
#include "Query.h"

#include "core/Error.h"
#include "core/TurkishText.h"

#include <QDateTime>
#include <QSqlQuery>
#include <cmath>

namespace db {

namespace {

const QDate kTimeOnlyDate(1899, 12, 30); // a time of day alone is stored on this date

// "yyyy-MM-dd HH:mm:ss", the form this program writes, read digit by digit:
// the general parser costs more than the rest of a row's reading
std::optional<QDateTime> parseWrittenDateTime(const QString &text)
{
    // The length and the separator positions are checked before any digit is read, so any other
    // layout goes straight to the slower general parsers.
    if (text.size() != 19 || text[4] != u'-' || text[7] != u'-' || text[10] != u' ' || text[13] != u':'
        || text[16] != u':')
        return std::nullopt;
    // Reads a fixed run of digits: "12" at an offset gives 1*10+2 = 12. A non-digit only clears ok
    // and the loop goes on; the wrong number it returns is thrown away by the ok check below.
    const auto number = [&text](int at, int digits, bool &ok) {
        int n = 0;
        for (int i = at; i < at + digits; ++i) {
            const char16_t c = text[i].unicode();
            if (c < u'0' || c > u'9')
                ok = false;
            n = n * 10 + (c - u'0');
        }
        return n;
    };
    bool ok = true;
    const QDate date(number(0, 4, ok), number(5, 2, ok), number(8, 2, ok));
    const QTime time(number(11, 2, ok), number(14, 2, ok), number(17, 2, ok));
    // The digit check alone lets month 13 or hour 25 through; QDate and QTime validity rejects
    // them.
    if (!ok || !date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time);
}

// The fast form is tried first. Then Qt's parser tries each format in turn and takes the first
// that fits, adding milliseconds, the ISO 'T' separator and a bare date at midnight.
std::optional<QDateTime> parseStoredDateTime(const QString &text)
{
    if (auto written = parseWrittenDateTime(text))
        return written;
    static const QString formats[] = {QStringLiteral("yyyy-MM-dd HH:mm:ss"), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"),
                                      QStringLiteral("yyyy-MM-ddTHH:mm:ss"), QStringLiteral("yyyy-MM-dd")};
    for (const QString &f : formats) {
        const QDateTime dt = QDateTime::fromString(text, f);
        if (dt.isValid())
            return dt;
    }
    return std::nullopt;
}

// Text as a user types it. Without a blank it is tried as a Turkish date (at midnight), then as a
// time on kTimeOnlyDate, then in the stored forms. With a blank, the text is split at the first
// blank and both halves must parse. Otherwise the whole text falls back to the stored forms, which
// also read "yyyy-MM-dd HH:mm:ss".
std::optional<QDateTime> parseTypedDateTime(const QString &text)
{
    const QString t = text.trimmed();
    const int blank = t.indexOf(QLatin1Char(' '));
    if (blank < 0) {
        if (auto d = trtext::parseDate(t))
            return QDateTime(*d, QTime(0, 0));
        if (auto tm = trtext::parseTime(t))
            return QDateTime(kTimeOnlyDate, *tm);
        return parseStoredDateTime(t);
    }
    const auto d = trtext::parseDate(QStringView(t).left(blank));
    const auto tm = trtext::parseTime(QStringView(t).mid(blank + 1));
    if (d && tm)
        return QDateTime(*d, *tm);
    return parseStoredDateTime(t);
}

Money moneyFromValue(const QVariant &value)
{
    // An existing Money is returned untouched. Integers become whole units, and a bool becomes 1
    // or 0.
    if (value.metaType() == QMetaType::fromType<Money>())
        return value.value<Money>();
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Short:
        return Money::fromInt(value.toLongLong());
    case QMetaType::Bool:
        return Money::fromInt(value.toBool() ? 1 : 0);
    case QMetaType::Double:
    case QMetaType::Float:
        // only whole numbers and cents reach here from code; keep four decimals
        return Money::fromRaw(std::llround(value.toDouble() * Money::Scale));
    default:
        break;
    }
    // Any other type is read as text through trtext::parseAmount, and text it cannot read throws
    // Error.
    const QString text = value.toString();
    if (auto m = trtext::parseAmount(text))
        return *m;
    throw Error(QStringLiteral("'%1' geçerli bir sayı değildir.").arg(text));
}

// The value in the canonical form of its column type; null stays null.
QVariant canonical(const QVariant &value, ColumnType type)
{
    // Null and invalid both give an empty QVariant, which toSql binds as NULL.
    if (!value.isValid() || value.isNull())
        return QVariant();
    switch (type) {
    case ColumnType::Money:
        return QVariant::fromValue(moneyFromValue(value));
    case ColumnType::Counter:
    case ColumnType::Integer: {
        // Money put into an integer column keeps only its whole part.
        if (value.metaType() == QMetaType::fromType<Money>())
            return QVariant::fromValue<qlonglong>(value.value<Money>().wholePart());
        if (value.metaType().id() == QMetaType::QString) {
            const QString text = value.toString();
            // Blank text in an integer column is null, not zero. Other text is trimmed and must be
            // a whole integer, or Error is thrown.
            if (text.trimmed().isEmpty())
                return QVariant();
            bool ok = false;
            const qlonglong v = text.trimmed().toLongLong(&ok);
            if (!ok)
                throw Error(QStringLiteral("'%1' geçerli bir tamsayı değildir.").arg(text));
            return QVariant::fromValue<qlonglong>(v);
        }
        return QVariant::fromValue<qlonglong>(value.toLongLong());
    }
    case ColumnType::Text:
    case ColumnType::Memo:
        // Money and dates written into text columns take trtext's display forms, so they read as a
        // user would type them.
        if (value.metaType() == QMetaType::fromType<Money>())
            return trtext::formatShort(value.value<Money>());
        if (value.metaType().id() == QMetaType::QDate)
            return trtext::formatDate(value.toDate());
        return value.toString();
    case ColumnType::DateTime: {
        QDateTime dt;
        switch (value.metaType().id()) {
        // A bare date gets midnight, and a bare time gets kTimeOnlyDate, the same dates toSql
        // uses.
        case QMetaType::QDate: dt = QDateTime(value.toDate(), QTime(0, 0)); break;
        case QMetaType::QTime: dt = QDateTime(kTimeOnlyDate, value.toTime()); break;
        case QMetaType::QDateTime: dt = value.toDateTime(); break;
        default: {
            const QString text = value.toString();
            // Blank text is null; text that parseTypedDateTime cannot read throws Error.
            if (text.trimmed().isEmpty())
                return QVariant();
            const auto parsed = parseTypedDateTime(text);
            if (!parsed)
                throw Error(QStringLiteral("'%1' geçerli bir tarih değildir.").arg(text));
            dt = *parsed;
        }
        }
        // whole seconds are stored; a value that has them already is kept as it is
        const QTime t = dt.time();
        if (t.msec() == 0 && dt.timeSpec() == Qt::LocalTime)
            return dt;
        // Otherwise the value is rebuilt from its date and whole hours, minutes and seconds, so
        // 10:15:30.250 becomes 10:15:30.
        return QDateTime(dt.date(), QTime(t.hour(), t.minute(), t.second()));
    }
    case ColumnType::YesNo: {
        // Non-text goes through toBool. Text counts as yes only when it is "1", "true" in any
        // case, or "Evet", so "0", "no" and the empty string are all no.
        if (value.metaType().id() != QMetaType::QString)
            return value.toBool();
        const QString t = value.toString().trimmed();
        return t == QLatin1String("1") || t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
               || t == QLatin1String("Evet");
    }
    }
    // Reached only by a type value that none of the enumerators above covers.
    return value;
}

// Used when reading back from either engine: unreadable text becomes null instead of throwing, so
// a bad stored value shows as empty.
QVariant storedDateTime(const QVariant &stored)
{
    if (stored.metaType().id() == QMetaType::QDateTime)
        return stored;
    if (auto dt = parseStoredDateTime(stored.toString()))
        return *dt;
    return QVariant();
}

QString quotedList(const QStringList &columns)
{
    QStringList quoted;
    for (const QString &c : columns)
        quoted << Dialect::quoteName(c);
    return quoted.join(QStringLiteral(", "));
}

// One placeholder per column: marks(3) gives "?, ?, ?" and marks(0) gives an empty string.
QString marks(qsizetype count)
{
    QStringList m;
    for (qsizetype i = 0; i < count; ++i)
        m << QStringLiteral("?");
    return m.join(QStringLiteral(", "));
}

// Each backslash, %, _ and [ is prefixed with a backslash, matching ESCAPE '\' in
// SqlServerDialect::searchSql; [ is escaped because SQL Server's LIKE reads brackets as a
// character set. For example, "50%" with Contains becomes "%50\%%".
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

} // namespace

// -- both engines --------------------------------------------------------------

QString Dialect::quoteName(const QString &identifier)
{
    QString name = identifier;
    // A closing bracket inside the name is doubled, so a]b becomes [a]]b].
    name.replace(QLatin1Char(']'), QStringLiteral("]]"));
    return QLatin1Char('[') + name + QLatin1Char(']');
}

QVariant Dialect::toSql(const QVariant &value, ColumnType type) const
{
    // a date or a time alone is stored without the local date-time made of
    // it, which looks the time zone up every time (a sale binds dozens)
    if (type == ColumnType::DateTime) {
        const int id = value.metaType().id();
        // An invalid date or time skips these shortcuts and goes through canonical below.
        if (id == QMetaType::QDate && value.toDate().isValid())
            return storeDateAndTime(value.toDate(), QTime(0, 0));
        if (id == QMetaType::QTime && value.toTime().isValid()) {
            const QTime t = value.toTime();
            // Milliseconds are dropped here, as canonical drops them.
            return storeDateAndTime(kTimeOnlyDate, QTime(t.hour(), t.minute(), t.second()));
        }
    }
    const QVariant c = canonical(value, type);
    return c.isNull() ? QVariant() : store(c, type);
}

QVariant Dialect::storeDateAndTime(QDate date, QTime time) const
{
    // Engines without their own form store the date and time as a QDateTime through store().
    return store(QDateTime(date, time), ColumnType::DateTime);
}

QVariant Dialect::dayStart(QDate day) const { return storeDateAndTime(day, QTime(0, 0)); }

// Parameters bind in column order, then the key value, then any placeholders in extraWhere.
// Columns {A, B} give "UPDATE [T] SET [A] = ?, [B] = ? WHERE [K] = ?", with K standing for the
// table's key column.
QString Dialect::updateByKeySql(const TableSchema &table, const QStringList &columns, const QString &extraWhere) const
{
    QStringList sets;
    for (const QString &c : columns)
        sets << quoteName(c) + QStringLiteral(" = ?");
    QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                      .arg(quoteName(table.name), sets.join(QStringLiteral(", ")), quoteName(table.key().name));
    if (!extraWhere.isEmpty())
        sql += QStringLiteral(" AND ") + extraWhere;
    return sql;
}

// -- the file database ---------------------------------------------------------------

QString SqliteDialect::turkishCollation() const { return QStringLiteral(" COLLATE TURKISH"); }

QString SqliteDialect::turkishOrder(const QString &quotedColumn) const
{
    return QStringLiteral("TR_KEY(%1)").arg(quotedColumn);
}

QString SqliteDialect::dateOf(const QString &expression) const { return QStringLiteral("date(%1)").arg(expression); }

// Example: raw 25000 (2.5) times raw 30001 (3.0001) gives 750025000; adding 5000 and dividing by
// 10000 gives 75003, which is 7.5003. A negative product has 5000 subtracted instead, so it also
// rounds away from zero.
QString SqliteDialect::moneyTimes(const QString &a, const QString &b) const
{
    // ten-thousandths times ten-thousandths: the integer division cuts
    // towards zero, so half a unit is added away from zero first
    return QStringLiteral("CAST(((%1) * (%2) + CASE WHEN (%1) * (%2) < 0 THEN -5000 ELSE 5000 END) / 10000 AS INTEGER)")
        .arg(a, b);
}

// SQLite's 'now' is UTC. It is formatted as the stored date-time text, so the result compares with
// stored values as text.
QString SqliteDialect::utcNow() const { return QStringLiteral("strftime('%Y-%m-%d %H:%M:%S', 'now')"); }

QString SqliteDialect::secondsSince(const QString &quotedColumn) const
{
    // '%s' gives Unix seconds. strftime reads the column's text as UTC, the way utcNow writes it.
    return QStringLiteral("(CAST(strftime('%s', 'now') AS INTEGER) - CAST(strftime('%s', %1) AS INTEGER))").arg(quotedColumn);
}

QString SqliteDialect::dateAndTimeOf(const QString &quotedDate, const QString &quotedTime) const
{
    // the stored ISO text; time() also reads a time stored without its 1899-12-30
    return QStringLiteral("(date(%1) || ' ' || time(%2))").arg(quotedDate, quotedTime);
}

QVariant SqliteDialect::dayStart(QDate day) const
{
    // the day's text alone: a stored "yyyy-MM-dd" without its time sorts there too
    return day.toString(Qt::ISODate);
}

QString SqliteDialect::shortDateKey(const QString &quotedColumn) const
{
    // The text is read as dd.MM.yyyy (day at characters 1–2, month at 4–5, year at 7–10) and
    // rearranged into yyyyMMdd, so comparing the keys as text compares the dates.
    return QStringLiteral("(substr(%1, 7, 4) || substr(%1, 4, 2) || substr(%1, 1, 2))").arg(quotedColumn);
}

QString SqliteDialect::searchSql(const QString &quotedColumn, const Search &search, QVariantList &params) const
{
    params << (search.text.isNull() ? QStringLiteral("") : search.text); // a null binds NULL, which matches nothing
    return QStringLiteral("(TR_MATCH(%1, ?, %2) = 1)").arg(quotedColumn).arg(int(search.match));
}

QVariant SqliteDialect::store(const QVariant &c, ColumnType type) const
{
    switch (type) {
    // Money is stored as its raw integer, a date-time as the text that parseWrittenDateTime reads
    // back on its fast path, and a yes/no as 1 or 0.
    case ColumnType::Money: return QVariant::fromValue<qlonglong>(c.value<Money>().raw());
    case ColumnType::DateTime: return c.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case ColumnType::YesNo: return QVariant(c.toBool() ? 1 : 0);
    default: return c;
    }
}

QVariant SqliteDialect::storeDateAndTime(QDate date, QTime time) const
{
    if (date.year() < 1 || date.year() > 9999) // beyond the four digits of the stored form
        return Dialect::storeDateAndTime(date, time);
    // ISODate for a QTime is HH:mm:ss without milliseconds, the same text store() writes, built
    // without a QDateTime.
    return date.toString(Qt::ISODate) + QLatin1Char(' ') + time.toString(Qt::ISODate);
}

QVariant SqliteDialect::fromSql(const QVariant &stored, ColumnType type) const
{
    if (!stored.isValid() || stored.isNull())
        return QVariant();
    switch (type) {
    case ColumnType::Money: {
        const int id = stored.metaType().id();
        if (id == QMetaType::LongLong || id == QMetaType::Int)
            return QVariant::fromValue(Money::fromRaw(stored.toLongLong()));
        // An integer column holds the raw count directly; a real is rounded to the nearest raw
        // value.
        if (id == QMetaType::Double) // a real left in the column still counts ten-thousandths
            return QVariant::fromValue(Money::fromRaw(std::llround(stored.toDouble())));
        // a text left by hand in a money column
        if (auto m = trtext::parseAmount(stored.toString()))
            return QVariant::fromValue(*m);
        // Money text that cannot be read gives zero, not null and not an error.
        return QVariant::fromValue(Money());
    }
    case ColumnType::Counter:
    // Stored integers are narrowed to int when read.
    case ColumnType::Integer: return stored.toInt();
    case ColumnType::Text:
    case ColumnType::Memo: return stored.toString();
    case ColumnType::DateTime: return storedDateTime(stored);
    case ColumnType::YesNo: return stored.toBool();
    }
    return stored;
}

QString SqliteDialect::insertSql(const TableSchema &table, const QStringList &columns) const
{
    // With no columns given, the row gets every column's default.
    if (columns.isEmpty())
        return QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoteName(table.name));
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(quoteName(table.name), quotedList(columns), marks(columns.size()));
}

// A single statement is enough because SQLite accepts an explicit value for its integer primary
// key.
QStringList SqliteDialect::insertWithKeySql(const TableSchema &table, const QStringList &columns) const
{
    return {QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(quoteName(table.name), quotedList(columns), marks(columns.size()))};
}

Column SqliteDialect::column(const QString &name, const QString &declared, bool primaryKey)
{
    Column col;
    col.name = name;
    // The declared type is matched in upper case. Only an exact "INTEGER" is an integer.
    // "VARCHAR(40)" gets width 40 and a bare "VARCHAR" gets 255. Any type not listed becomes Memo.
    const QString type = declared.toUpper();
    if (type == QLatin1String("INTEGER"))
        col.type = primaryKey ? ColumnType::Counter : ColumnType::Integer;
    else if (type.startsWith(QLatin1String("VARCHAR"))) {
        col.type = ColumnType::Text;
        const int open = type.indexOf(QLatin1Char('('));
        col.width = open > 0 ? type.mid(open + 1).chopped(1).toInt() : 255;
    } else if (type == QLatin1String("MONEY"))
        col.type = ColumnType::Money;
    else if (type == QLatin1String("DATETIME"))
        col.type = ColumnType::DateTime;
    else if (type == QLatin1String("BOOLEAN"))
        col.type = ColumnType::YesNo;
    else
        col.type = ColumnType::Memo;
    return col;
}

TableSchema SqliteDialect::readTable(Connection &connection, const QString &name) const
{
    TableSchema schema;
    // the real spelling of the table name first
    const QVariant real = connection.scalar(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND lower(name) = lower(?)"), {name});
    if (!real.isValid())
        throw Error(QStringLiteral("Veritabanında %1 tablosu yok.").arg(name));
    schema.name = real.toString();
    QSqlQuery info(connection.database());
    if (!info.exec(QStringLiteral("PRAGMA table_info(%1)").arg(quoteName(schema.name))))
        Connection::fail(info, QString());
    while (info.next()) {
        // the name keys are the file's bookkeeping, not the shop's data
        if (!namekeys::isKeyColumn(schema.name, info.value(1).toString()))
            schema.columns << column(info.value(1).toString(), info.value(2).toString(), info.value(5).toInt() > 0);
    }
    return schema;
}

QString SqliteDialect::pageSql(const QString &orderedSelect) const
{
    // SQLite's two-argument LIMIT takes the offset first and then the count.
    return orderedSelect + QStringLiteral(" LIMIT ?, ?");
}

// -- the server ---------------------------------------------------------------------

QString SqlServerDialect::turkishCollation() const { return QStringLiteral(" COLLATE Turkish_CI_AS"); }

QString SqlServerDialect::turkishOrder(const QString &quotedColumn) const
{
    return quotedColumn + turkishCollation();
}

QString SqlServerDialect::dateOf(const QString &expression) const
{
    return QStringLiteral("CAST(%1 AS date)").arg(expression);
}

QString SqlServerDialect::moneyTimes(const QString &a, const QString &b) const
{
    // exact in whole ten-thousandths, then ROUND, which takes halves away from zero
    return QStringLiteral("CAST(ROUND(CAST(ROUND((%1) * 10000, 0) AS DECIMAL(38, 0)) * CAST(ROUND((%2) * 10000, 0) "
                          "AS DECIMAL(38, 0)) / 10000.0, 0) / 10000 AS MONEY)")
        .arg(a, b);
}

QString SqlServerDialect::utcNow() const { return QStringLiteral("SYSUTCDATETIME()"); }

QString SqlServerDialect::secondsSince(const QString &quotedColumn) const
{
    return QStringLiteral("DATEDIFF(second, %1, SYSUTCDATETIME())").arg(quotedColumn);
}

QString SqlServerDialect::dateAndTimeOf(const QString &quotedDate, const QString &quotedTime) const
{
    // The time is cast to datetime, which puts it on the base date, so adding it to the day's
    // datetime adds just the time of day.
    return QStringLiteral("(CAST(CAST(%1 AS date) AS datetime) + CAST(CAST(%2 AS time) AS datetime))")
        .arg(quotedDate, quotedTime);
}

QString SqlServerDialect::shortDateKey(const QString &quotedColumn) const
{
    return QStringLiteral("(SUBSTRING(%1, 7, 4) + SUBSTRING(%1, 4, 2) + SUBSTRING(%1, 1, 2))").arg(quotedColumn);
}

QString SqlServerDialect::searchSql(const QString &quotedColumn, const Search &search, QVariantList &params) const
{
    // The escaped pattern binds as one parameter. The column is compared under the
    // case-insensitive Turkish collation, so search ignores case.
    params << likePattern(search.text, search.match);
    return QStringLiteral("(%1%2 LIKE ? ESCAPE '\\')").arg(quotedColumn, turkishCollation());
}

QVariant SqlServerDialect::store(const QVariant &c, ColumnType type) const
{
    if (type == ColumnType::Money)
        return trtext::formatFixed(c.value<Money>(), 4).replace(QLatin1Char(','), QLatin1Char('.'));
    return c;
}

QVariant SqlServerDialect::fromSql(const QVariant &stored, ColumnType type) const
{
    if (!stored.isValid() || stored.isNull())
        return QVariant();
    switch (type) {
    case ColumnType::Money: {
        if (stored.metaType().id() == QMetaType::Double)
            return QVariant::fromValue(Money::fromRaw(std::llround(stored.toDouble() * Money::Scale)));
        // "12.3400" as the driver hands a decimal over
        QString t = stored.toString().trimmed();
        // The dot becomes a comma before trtext::parseAmount reads the value; unreadable text
        // gives zero.
        t.replace(QLatin1Char('.'), QLatin1Char(','));
        if (auto m = trtext::parseAmount(t))
            return QVariant::fromValue(*m);
        return QVariant::fromValue(Money());
    }
    case ColumnType::Counter:
    case ColumnType::Integer: return stored.toInt();
    case ColumnType::Text:
    case ColumnType::Memo: return stored.toString();
    case ColumnType::DateTime: return storedDateTime(stored);
    case ColumnType::YesNo: return stored.toBool();
    }
    return stored;
}

QString SqlServerDialect::insertSql(const TableSchema &table, const QStringList &columns) const
{
    // OUTPUT INSERTED returns the new identity key as the insert's result row.
    const QString key = quoteName(table.key().name);
    if (columns.isEmpty())
        return QStringLiteral("INSERT INTO %1 OUTPUT INSERTED.%2 DEFAULT VALUES").arg(quoteName(table.name), key);
    return QStringLiteral("INSERT INTO %1 (%2) OUTPUT INSERTED.%3 VALUES (%4)")
        .arg(quoteName(table.name), quotedList(columns), key, marks(columns.size()));
}

QStringList SqlServerDialect::insertWithKeySql(const TableSchema &table, const QStringList &columns) const
{
    const QString name = quoteName(table.name);
    // The three statements run in order: IDENTITY_INSERT must be on for an explicit key value, and
    // it is switched off afterwards.
    return {QStringLiteral("SET IDENTITY_INSERT %1 ON").arg(name),
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(name, quotedList(columns), marks(columns.size())),
            QStringLiteral("SET IDENTITY_INSERT %1 OFF").arg(name)};
}

Column SqlServerDialect::column(const QString &name, const QString &dataType, int maxLength, bool identity)
{
    Column col;
    col.name = name;
    const QString type = dataType.toLower();
    // Every type containing "date" is a date-time (date, datetime, datetime2, smalldatetime,
    // datetimeoffset), but "time" alone falls to Text. For Text, the width is
    // CHARACTER_MAXIMUM_LENGTH, which is -1 for a (max) column.
    if (type == QLatin1String("int") || type == QLatin1String("smallint") || type == QLatin1String("bigint"))
        col.type = identity ? ColumnType::Counter : ColumnType::Integer;
    else if (type == QLatin1String("money") || type == QLatin1String("decimal") || type == QLatin1String("numeric"))
        col.type = ColumnType::Money;
    else if (type.contains(QLatin1String("date")))
        col.type = ColumnType::DateTime;
    else if (type == QLatin1String("bit"))
        col.type = ColumnType::YesNo;
    else if (type == QLatin1String("ntext") || type == QLatin1String("text"))
        col.type = ColumnType::Memo;
    else {
        col.type = ColumnType::Text;
        col.width = maxLength;
    }
    return col;
}

TableSchema SqlServerDialect::readTable(Connection &connection, const QString &name) const
{
    TableSchema schema;
    // COLUMNPROPERTY's IsIdentity is 1 for an identity column. The table name in each row replaces
    // the requested one, so the schema keeps the server's spelling.
    Query q = connection.query(QStringLiteral("SELECT c.TABLE_NAME, c.COLUMN_NAME, c.DATA_TYPE, c.CHARACTER_MAXIMUM_LENGTH, "
                                              "COLUMNPROPERTY(OBJECT_ID(c.TABLE_NAME), c.COLUMN_NAME, 'IsIdentity') "
                                              "FROM INFORMATION_SCHEMA.COLUMNS c WHERE c.TABLE_NAME = ? ORDER BY c.ORDINAL_POSITION"),
                               {name});
    while (q.next()) {
        schema.name = q.text(0);
        if (!namekeys::isKeyColumn(schema.name, q.text(1)))
            schema.columns << column(q.text(1), q.text(2), q.integer(3), q.integer(4) == 1);
    }
    // No rows at all is taken to mean the table is missing.
    if (schema.columns.isEmpty())
        throw Error(QStringLiteral("Veritabanında %1 tablosu yok.").arg(name));
    return schema;
}

QString SqlServerDialect::pageSql(const QString &orderedSelect) const
{
    // OFFSET needs an ORDER BY; a table without a key has no order of its own
    const QString ordered = orderedSelect.contains(QLatin1String(" ORDER BY "))
                                ? orderedSelect
                                : orderedSelect + QStringLiteral(" ORDER BY (SELECT NULL)");
    // The offset binds before the count, in the same order as SQLite's LIMIT.
    return ordered + QStringLiteral(" OFFSET ? ROWS FETCH NEXT ? ROWS ONLY");
}

} // namespace db
