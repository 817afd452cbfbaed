/*
 * Turns an expression value into report text. Null values give empty text, and so do zero values
 * when asked to. An empty format gives the plain form and a % pattern gives a number. Any other
 * format has its date letters translated to Qt's date syntax for date and time values. Anything a
 * format cannot apply to falls back to the plain form.
 */
#include "ValueFormat.h"

#include "Expression.h"
#include "core/TurkishText.h"

#include <QRegularExpression>

namespace report {

namespace {

const QDate ZeroDate(1899, 12, 30);

QDateTime asDateTime(const QVariant &v)
{
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    if (v.typeId() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    // A bare time is placed on the zero date, which lets isZero and plainText treat it as a time
    // alone.
    if (v.typeId() == QMetaType::QTime)
        return QDateTime(ZeroDate, v.toTime());
    return {};
}

bool isZero(const QVariant &v)
{
    if (isNumber(v))
        return toMoney(v).isZero();
    const QDateTime dt = asDateTime(v);
    // A value that is not a number is zero only at exactly midnight on the zero date; strings are
    // never zero.
    return dt.isValid() && dt.date() == ZeroDate && dt.time() == QTime(0, 0);
}

QString plainText(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return {};
    if (v.metaType() == QMetaType::fromType<Money>())
        return trtext::formatShort(v.value<Money>());
    if (v.typeId() == QMetaType::Double)
        return trtext::formatShort(toMoney(v));
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("Evet") : QStringLiteral("Hayır");
    if (v.typeId() == QMetaType::QTime)
        return trtext::formatTime(v.toTime());
    if (v.typeId() == QMetaType::QDate)
        return trtext::formatDate(v.toDate());
    if (v.typeId() == QMetaType::QDateTime) {
        const QDateTime dt = v.toDateTime();
        // Midnight prints as a date alone and anything else on the zero date as a time alone, so
        // 30.12.1899 00:00 prints as a date.
        if (dt.time() == QTime(0, 0))
            return trtext::formatDate(dt.date());
        if (dt.date() == ZeroDate)
            return trtext::formatTime(dt.time());
        return trtext::formatDateTime(dt);
    }
    return v.toString();
}

QString grouped(Money value, int decimals)
{
    QString text = trtext::formatFixed(value, decimals);
    const bool negative = text.startsWith(u'-');
    qsizetype end = text.indexOf(u',');
    if (end < 0)
        end = text.size();
    // A dot goes in every three digits left of the comma, with the sign skipped: "-1234567,50"
    // becomes "-1.234.567,50", while "-123,00" stays as it is.
    for (qsizetype i = end - 3; i > (negative ? 1 : 0); i -= 3)
        text.insert(i, u'.');
    return text;
}

// "%2.2n" and its kin; nullopt when the format is no number format.
std::optional<QString> numberText(const QVariant &v, const QString &format)
{
    static const QRegularExpression pattern(QStringLiteral("^%(\\d*)(?:\\.(\\d+))?([nfdm])$"));
    const auto match = pattern.match(format);
    if (!match.hasMatch())
        return std::nullopt;
    Money amount;
    if (isNumber(v)) {
        amount = toMoney(v);
    } else if (v.typeId() == QMetaType::QString) {
        const auto parsed = trtext::parseAmount(v.toString());
        // A string that does not read as an amount comes back unchanged.
        if (!parsed)
            return v.toString();
        amount = *parsed;
    } else {
        return plainText(v);
    }
    // Decimals default to 2 and are held to 0..4, so "%2.7f" formats with 4.
    const int decimals = qBound(0, match.captured(2).isEmpty() ? 2 : match.captured(2).toInt(), 4);
    switch (match.captured(3).at(0).unicode()) {
    case 'n':
        return grouped(amount, decimals);
    case 'f':
        return trtext::formatFixed(amount, decimals);
    case 'd':
        return trtext::formatFixed(amount, 0);
    default:
        return trtext::formatCurrency(amount);
    }
}

// Date letters to Qt's: mm is the month unless it follows an hour.
QString qtDateFormat(const QString &format)
{
    QString out;
    bool afterHour = false;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i).toLower();
        qsizetype run = 1;
        // Letters are taken in runs without regard to case, so "DD" is handled like "dd".
        while (i + run < format.size() && format.at(i + run).toLower() == c)
            ++run;
        const QString repeated(run, c);
        switch (c.unicode()) {
        case 'd': out += repeated.left(2); afterHour = false; break;
        case 'y': out += run >= 4 ? QStringLiteral("yyyy") : QStringLiteral("yy"); afterHour = false; break;
        // For example, "hh:mm" gives "HH:mm" (minutes), while "dd.mm.yyyy" gives "dd.MM.yyyy".
        case 'm': out += afterHour ? repeated.left(2) : repeated.left(2).toUpper(); afterHour = false; break;
        case 'h': out += repeated.left(2).toUpper(); afterHour = true; break;
        case 'n': out += repeated.left(2).replace(u'n', u'm'); afterHour = false; break;
        case 's': out += repeated.left(2); break;
        default:
            // Other letters are quoted so Qt prints them as they are; other characters pass
            // through and leave the hour flag alone.
            if (c.isLetter())
                out += QLatin1Char('\'') + format.mid(i, run) + QLatin1Char('\'');
            else
                out += format.mid(i, run);
        }
        i += run;
    }
    return out;
}

} // namespace

QString formatValue(const QVariant &value, const QString &format, bool blankWhenZero)
{
    if (!value.isValid() || value.isNull() || (blankWhenZero && isZero(value)))
        return {};
    if (format.isEmpty())
        return plainText(value);
    if (const auto text = numberText(value, format))
        return *text;
    const QDateTime dt = asDateTime(value);
    if (dt.isValid())
        return dt.toString(qtDateFormat(format));
    return plainText(value);
}

} // namespace report
