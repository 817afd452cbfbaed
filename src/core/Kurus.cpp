#include "Kurus.h"

namespace kurus {

namespace {
constexpr qint64 kStep = Money::Scale / 100; // ten-thousandths in a kuruş
}

Money quotient(__int128 numerator, __int128 denominator)
{
    // the quotient in kuruş, rounded once, then back to ten-thousandths
    return Money::fromQuotient(numerator, denominator * kStep, Rounding::HalfAwayFromZero) * kStep;
}

Money of(Money exact) { return quotient(exact.raw(), 1); }

Money times(Money a, Money b) { return quotient(static_cast<__int128>(a.raw()) * b.raw(), Money::Scale); }

} // namespace kurus
