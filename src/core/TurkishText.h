#pragma once

#include "Money.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <optional>

// The shop's fixed Turkish text formats, independent of the machine's locale:
// amounts "1.234,50", dates "dd.MM.yyyy", times "HH:mm:ss".
namespace trtext {

// Amount text as typed: every "." is dropped (thousands points), one decimal
// comma, an optional leading minus, surrounding blanks ignored. Anything else
// (letters, a second comma, a sign in the middle, no digit at all) is refused.
// More than four decimals round half away from zero to four.
std::optional<Money> parseAmount(QStringView text);

// The same, reading an empty (or blank) text as zero.
std::optional<Money> parseAmountOrZero(QStringView text);

// A typed quantity or price: as parseAmount, but no sign, and a point only
// between groups of three digits before the comma ("1.234,5"; "1.5" is refused,
// never read as 15).
std::optional<Money> parseTypedQuantity(QStringView text);

// "%2.2n": thousands points, two decimals ("1.234,50"); rounded half away from zero.
QString formatN2(Money value);

// The currency format: the symbol ("TL ", a blank, or none), then formatN2.
// Negative amounts put the minus before the symbol. The symbol is the
// showing window's own: no window's choice reaches another's amounts.
QString formatCurrency(Money value, QStringView symbol = {});

// Shortest decimal text, no thousands points: 12,5 / 12 / 0,0001 / -3,25
QString formatShort(Money value);

// A stored quantity as it is: thousands points, two decimals at least and
// every stored decimal beyond, nothing rounded ("1.250,00", "36,417", "0,0001").
QString formatStored(Money value);

// Fixed number of decimals without thousands points: formatFixed(12.5, 2) == "12,50"
QString formatFixed(Money value, int decimals);

// Dates and times.
QString formatDate(const QDate &date);                 // "dd.MM.yyyy"
QString formatTime(const QTime &time);                 // "HH:mm:ss"
QString formatDateTime(const QDateTime &dateTime);     // "dd.MM.yyyy HH:mm:ss"
std::optional<QDate> parseDate(QStringView text);      // "d.M.yyyy" and "dd.MM.yyyy"
std::optional<QTime> parseTime(QStringView text);      // "H:mm" or "H:mm:ss"

// Turkish letter case: İ/i and I/ı are two letter pairs.
QString toUpper(const QString &text);
QString toLower(const QString &text);
// Case folding for comparisons and searches (Turkish rules, no locale needed).
QString fold(const QString &text);
// Turkish alphabetical order (a b c ç d e f g ğ h ı i j ... ö p ... ş t u ü ...),
// case-insensitive first, then case as a tie-break. <0, 0, >0.
int compare(QStringView a, QStringView b);

} // namespace trtext
