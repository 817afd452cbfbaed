#pragma once

#include "Money.h"

// The one rounding of money that changes hands: a sale line's amount, a
// discount, a sale's total and its payment parts, the change, an invoice
// line's amount, VAT and discount, the invoice's totals and a journal row are
// each a whole kuruş, rounded once where the amount is made, half away from
// zero (12,345 -> 12,35; -12,345 -> -12,35). The stored value is then exactly
// what is shown, printed and summed. Unit prices and quantities keep their
// four decimals.
namespace kurus {

// exact, rounded to the kuruş
Money of(Money exact);
// a × b (a price × a quantity), rounded once
Money times(Money a, Money b);
// numerator / denominator ten-thousandths, worked out exactly and rounded once
Money quotient(__int128 numerator, __int128 denominator);
// whether the amount is a whole kuruş already
constexpr bool isWhole(Money m) { return m.raw() % (Money::Scale / 100) == 0; }

} // namespace kurus
