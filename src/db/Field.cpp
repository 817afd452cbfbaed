/*
 * Turns a stored value of a column type into the text the windows show, and reads a Field's value
 * as money, an integer, a date-time or yes/no. Each conversion picks its rule by the column type
 * and falls back to reading the value's text where no direct rule applies.
 */
#include "Field.h"

#include "core/TurkishText.h"

namespace db {

QString valueToText(const QVariant &value, ColumnType type)
{
    if (!value.isValid() || value.isNull())
        return QString();
    switch (type) {
    case ColumnType::Money:
        return trtext::formatShort(value.value<Money>());
    case ColumnType::DateTime: {
        const QDateTime dt = value.toDateTime();
        // A date-time on this day is shown as its time alone. The check comes before the midnight
        // one, so this day at 00:00 gives the time, not the date.
        if (dt.date() == QDate(1899, 12, 30))
            return trtext::formatTime(dt.time());
        if (dt.time() == QTime(0, 0))
            return trtext::formatDate(dt.date());
        return trtext::formatDateTime(dt);
    }
    case ColumnType::YesNo:
        // Yes/no reads as the fixed words "True" and "False", whatever the language of the
        // windows.
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case ColumnType::Counter:
    case ColumnType::Integer:
        return QString::number(value.toLongLong());
    case ColumnType::Text:
    case ColumnType::Memo:
        break;
    }
    // Text and Memo leave the switch and use the value's own text.
    return value.toString();
}

QString Field::toText() const { return valueToText(m_value, m_type); }

Money Field::toMoney() const
{
    if (isNull())
        return Money();
    if (m_type == ColumnType::Money)
        return m_value.value<Money>();
    if (m_type == ColumnType::Integer || m_type == ColumnType::Counter)
        return Money::fromInt(m_value.toLongLong());
    // Any other type is parsed as an amount; text that is no amount gives the default Money.
    return trtext::parseAmount(m_value.toString()).value_or(Money());
}

int Field::toInt() const
{
    if (isNull())
        return 0;
    if (m_type == ColumnType::Money)
        return int(m_value.value<Money>().wholePart());
    if (m_type == ColumnType::YesNo)
        return m_value.toBool() ? 1 : 0;
    // Other types go through their trimmed text, so text that is no number, or a number beyond int
    // range, gives 0.
    return m_value.toString().trimmed().toInt();
}

QDateTime Field::toDateTime() const
{
    // Only a DateTime column yields a date-time; any other type gives an invalid one, and toDate
    // then gives an invalid date.
    return m_type == ColumnType::DateTime ? m_value.toDateTime() : QDateTime();
}

QDate Field::toDate() const { return toDateTime().date(); }

bool Field::toBool() const
{
    if (isNull())
        return false;
    if (m_type == ColumnType::YesNo)
        return m_value.toBool();
    // Other types are true when toInt is non-zero, so "2" is true and "abc" is false.
    return toInt() != 0;
}

} // namespace db
