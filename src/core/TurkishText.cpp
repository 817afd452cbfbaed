/*
 * Reads and writes amounts, dates and times in the shop's fixed Turkish text forms, and gives
 * Turkish case mapping and ordering. parseAmount reads an amount digit by digit into a whole part
 * and four decimals and combines them into Money's raw integer. The format functions go the other
 * way through splitRaw, which gives the digits of the magnitude, and groupThousands, which puts in
 * the thousands points. Case folding and ordering defer to trletters, so these helpers agree with
 * the database's collation.
 */
#include "TurkishText.h"

#include "TurkishLetters.h"


namespace trtext {

namespace {

// Upper bound for a raw amount; parseAmount refuses whole parts that would push whole * Scale past
// it.
constexpr qint64 MaxRaw = std::numeric_limits<qint64>::max();

// Puts a point before each group of three counted from the right: for "1234567", n is 7, so points
// go before i = 1 and i = 4, giving "1.234.567"; three digits or fewer get none.
QString groupThousands(const QString &digits)
{
    QString out;
    out.reserve(digits.size() + digits.size() / 3);
    const int n = digits.size();
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += QLatin1Char('.');
        out += digits.at(i);
    }
    return out;
}

// digits of |raw| split at four decimals
void splitRaw(qint64 raw, QString &whole, QString &fraction)
{
    // The magnitude is taken in unsigned arithmetic, so even the most negative qint64 has a
    // magnitude; the sign is left to the caller.
    const quint64 mag = raw < 0 ? quint64(0) - quint64(raw) : quint64(raw);
    whole = QString::number(mag / Money::Scale);
    // The remainder is padded to four digits: a magnitude of 12345 gives whole "1" and fraction
    // "2345", and 12 gives "0" and "0012".
    fraction = QStringLiteral("%1").arg(mag % Money::Scale, 4, 10, QLatin1Char('0'));
}

} // namespace

// An optional sign is read first; then points are skipped, one comma switches to decimals, and any
// other character refuses the whole text.
std::optional<Money> parseAmount(QStringView text)
{
    text = text.trimmed();
    int i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    qint64 whole = 0;
    qint64 frac = 0;     // four decimals
    int fracDigits = 0;
    bool sawDigit = false;
    bool sawComma = false;
    int roundDigit = -1; // the fifth decimal, for rounding
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'.') {
            if (sawComma)
                return std::nullopt; // a point among the decimals is no thousands point
            continue;
        }
        if (c == u',') {
            if (sawComma)
                return std::nullopt;
            sawComma = true;
            continue;
        }
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int d = c.unicode() - u'0';
        sawDigit = true;
        if (!sawComma) {
            // Checked before multiplying, so that whole * 10 + d times Scale still fits in qint64;
            // a larger whole part is refused rather than wrapped.
            if (whole > (MaxRaw / Money::Scale - d) / 10)
                return std::nullopt;
            whole = whole * 10 + d;
        } else if (fracDigits < 4) {
            frac = frac * 10 + d;
            ++fracDigits;
        } else if (roundDigit < 0) {
            roundDigit = d;
        }
    }
    if (!sawDigit)
        return std::nullopt;
    // Short fractions are scaled up to four places: "1,5" gives frac 5, which becomes 5000, so the
    // raw value is 15000.
    for (int k = fracDigits; k < 4; ++k)
        frac *= 10;
    qint64 raw = 0;
    // past what Money holds is no amount, not one with the other sign
    if (__builtin_add_overflow(whole * Money::Scale, frac + (roundDigit >= 5 ? 1 : 0), &raw))
        return std::nullopt;
    return Money::fromRaw(negative ? -raw : raw);
}

// Checks the point grouping in the whole part and then leaves the rest to parseAmount: "1.234,5"
// has groups "1" and "234" and passes; "1.5" has a last group of one digit and is refused.
std::optional<Money> parseTypedQuantity(QStringView text)
{
    text = text.trimmed();
    // A sign is refused here, although parseAmount would accept one.
    if (text.startsWith(u'-') || text.startsWith(u'+'))
        return std::nullopt;
    const qsizetype comma = text.indexOf(u',');
    const QStringView whole = comma < 0 ? text : text.left(comma);
    if (whole.contains(u'.')) {
        const auto groups = whole.split(u'.');
        if (groups.first().isEmpty() || groups.first().size() > 3)
            return std::nullopt;
        for (qsizetype i = 1; i < groups.size(); ++i) {
            if (groups[i].size() != 3)
                return std::nullopt;
        }
    }
    return parseAmount(text);
}

std::optional<Money> parseAmountOrZero(QStringView text)
{
    if (text.trimmed().isEmpty())
        return Money();
    return parseAmount(text);
}

QString formatN2(Money value)
{
    // Rounded to two decimals first, so fraction.left(2) drops only zeros; the minus comes from
    // the rounded value, because splitRaw gives the magnitude.
    const Money r = value.rounded(2, Rounding::HalfAwayFromZero);
    QString whole, fraction;
    splitRaw(r.raw(), whole, fraction);
    QString out = groupThousands(whole) + QLatin1Char(',') + fraction.left(2);
    if (r.isNegative())
        out.prepend(QLatin1Char('-'));
    return out;
}

QString formatCurrency(Money value, QStringView symbol)
{
    const Money r = value.rounded(2, Rounding::HalfAwayFromZero);
    // The body is formatted from the magnitude, so its own minus never appears; the sign goes
    // before the symbol instead, as in "-TL 5,00".
    const QString body = formatN2(r.abs());
    QString out = r.isNegative() ? QStringLiteral("-") : QString();
    return out.append(symbol).append(body);
}

// Trailing zero decimals are dropped and the comma goes when none are left: raw 125000 gives "12"
// and "5000", so "12,5".
QString formatShort(Money value)
{
    QString whole, fraction;
    splitRaw(value.raw(), whole, fraction);
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    QString out = whole;
    if (!fraction.isEmpty())
        out += QLatin1Char(',') + fraction;
    if (value.isNegative())
        out.prepend(QLatin1Char('-'));
    return out;
}

QString formatStored(Money value)
{
    QString whole, fraction;
    splitRaw(value.raw(), whole, fraction);
    // At least two decimals are kept: "36,4170" becomes "36,417", and 1250 with "0000" becomes
    // "1.250,00".
    while (fraction.size() > 2 && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    QString out = groupThousands(whole) + QLatin1Char(',') + fraction;
    if (value.isNegative())
        out.prepend(QLatin1Char('-'));
    return out;
}

QString formatFixed(Money value, int decimals)
{
    // The count is clamped to 0..4, the places a Money holds; rounding to it first lets
    // fraction.left() truncate without changing the value.
    decimals = qBound(0, decimals, 4);
    const Money r = value.rounded(decimals, Rounding::HalfAwayFromZero);
    QString whole, fraction;
    splitRaw(r.raw(), whole, fraction);
    QString out = whole;
    if (decimals > 0)
        out += QLatin1Char(',') + fraction.left(decimals);
    if (r.isNegative())
        out.prepend(QLatin1Char('-'));
    return out;
}

QString formatDate(const QDate &date)
{
    // An invalid date gives an empty text rather than a placeholder; the time and date-time
    // formats below do the same.
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

QString formatTime(const QTime &time)
{
    return time.isValid() ? time.toString(QStringLiteral("HH:mm:ss")) : QString();
}

QString formatDateTime(const QDateTime &dateTime)
{
    return dateTime.isValid() ? dateTime.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")) : QString();
}

std::optional<QDate> parseDate(QStringView text)
{
    // Exactly three point-separated parts; leading zeros are optional, so both "5.3.2024" and
    // "05.03.2024" are read.
    const auto parts = text.trimmed().split(u'.');
    if (parts.size() != 3)
        return std::nullopt;
    bool okD = false, okM = false, okY = false;
    const int d = parts[0].toInt(&okD);
    const int m = parts[1].toInt(&okM);
    const int y = parts[2].toInt(&okY);
    // The year must be four characters, so "1.2.24" is refused instead of read as year 24; QDate
    // then refuses dates such as 31.02.
    if (!okD || !okM || !okY || parts[2].size() != 4)
        return std::nullopt;
    const QDate date(y, m, d);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

std::optional<QTime> parseTime(QStringView text)
{
    // Hours and minutes with optional seconds; missing seconds stay 0, and QTime refuses values
    // out of range such as 24:00.
    const auto parts = text.trimmed().split(u':');
    if (parts.size() < 2 || parts.size() > 3)
        return std::nullopt;
    int v[3] = {0, 0, 0};
    for (int i = 0; i < parts.size(); ++i) {
        bool ok = false;
        v[i] = parts[i].toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    const QTime t(v[0], v[1], v[2]);
    if (!t.isValid())
        return std::nullopt;
    return t;
}

QString toUpper(const QString &text)
{
    QString out = text;
    // Works on UTF-16 units: dotted i maps to İ and dotless ı to I, and every other unit takes
    // QChar's own upper case.
    for (QChar &c : out) {
        if (c == u'i')
            c = QChar(0x0130);       // i -> İ
        else if (c == QChar(0x0131))
            c = u'I';                // ı -> I
        else
            c = c.toUpper();
    }
    return out;
}

QString toLower(const QString &text)
{
    QString out;
    out.reserve(text.size());
    // Works on whole code points, so letters outside the basic plane fold as single characters
    // through trletters::fold.
    for (const uint c : text.toUcs4()) {
        const char32_t folded = trletters::fold(c);
        out += QString::fromUcs4(&folded, 1);
    }
    return out;
}

QString fold(const QString &text)
{
    return toLower(text);
}

// Three passes make a total order. The first compares the Turkish rank of each folded letter, so
// "ca" comes before "ça" because c ranks 302 and ç ranks 303. The second puts the shorter text
// first when one text is a prefix of the other. The third compares raw code points: "Ilık" and
// "ılık" have the same ranks, and I (0x49) is below ı (0x131), so the result is -1.
int compare(QStringView a, QStringView b)
{
    const QList<uint> ua = a.toUcs4();
    const QList<uint> ub = b.toUcs4();
    const qsizetype n = qMin(ua.size(), ub.size());
    for (qsizetype i = 0; i < n; ++i) {
        const int ra = trletters::rank(trletters::fold(ua[i]));
        const int rb = trletters::rank(trletters::fold(ub[i]));
        if (ra != rb)
            return ra < rb ? -1 : 1;
    }
    if (ua.size() != ub.size())
        return ua.size() < ub.size() ? -1 : 1;
    // same letters: the code points decide, so the order is total
    for (qsizetype i = 0; i < n; ++i)
        if (ua[i] != ub[i])
            return ua[i] < ub[i] ? -1 : 1;
    return 0;
}

} // namespace trtext
