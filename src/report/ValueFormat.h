#pragma once

#include <QString>
#include <QVariant>

namespace report {

// The text of one expression's value in a report text.
//
// format:
//   ""          amounts shortest ("12,5"), dates "dd.MM.yyyy", times "HH:mm:ss"
//   "%W.Dn"     thousands points and D decimals: "%2.2n" gives "1.234,50"
//   "%W.Df"     D decimals, no thousands points
//   "%Wd"       whole number
//   "%W.Dm"     the currency format (program-wide symbol, then "%2.2n")
//   date letters: d dd m mm yy yyyy h hh n nn s ss ("dd.mm.yyyy", "hh:nn");
//               "mm" right after an hour means minutes
// Amount texts (a figure stored as text) take number formats too.
// blankWhenZero: zero, and the zero date 30.12.1899, give an empty text.
QString formatValue(const QVariant &value, const QString &format, bool blankWhenZero);

} // namespace report
