/*
 * Implements Money's rounded arithmetic. Each operation forms its exact result in 128 bits,
 * divideRounded rounds it once, and narrowed throws the overflow error when the result does not
 * fit a qint64.
 */
#include "Money.h"

#include "Error.h"

#include <limits>

void throwMoneyOverflow()
{
    throw Error(QStringLiteral("Tutar çok büyük."));
}

namespace {

qint64 narrowed(__int128 v)
{
    if (v > std::numeric_limits<qint64>::max() || v < std::numeric_limits<qint64>::min())
        throwMoneyOverflow();
    return static_cast<qint64>(v);
}

// n / d rounded by mode; d > 0
qint64 divideRounded(__int128 n, __int128 d, Rounding mode)
{
    if (d < 0) { n = -n; d = -d; }
    __int128 q = n / d;
    __int128 r = n % d;            // same sign as n
    if (r == 0 || mode == Rounding::TowardZero)
        return narrowed(q);
    // Twice the remainder is compared with the divisor. For -2,345 to two decimals, n = -23450, d
    // = 100, q = -234, r = -50 and twice = 100 = d, a tie: HalfAwayFromZero steps to -235, while
    // HalfEven keeps the even -234.
    const __int128 twice = (r < 0 ? -r : r) * 2;
    const int sign = n < 0 ? -1 : 1;
    bool up = false;               // away from zero
    if (twice > d)
        up = true;
    else if (twice == d)
        up = mode == Rounding::HalfAwayFromZero || (q % 2 != 0);
    if (up)
        q += sign;
    return narrowed(q);
}

} // namespace

Money Money::times(Money factor, Rounding mode) const
{
    return fromRaw(divideRounded(static_cast<__int128>(m_raw) * factor.m_raw, Scale, mode));
}

std::optional<Money> Money::dividedBy(Money divisor, Rounding mode) const
{
    if (divisor.m_raw == 0)
        return std::nullopt;
    return fromRaw(divideRounded(static_cast<__int128>(m_raw) * Scale, divisor.m_raw, mode));
}

Money Money::percent(Money rate, Rounding mode) const
{
    // Divides by Scale × 100: 200,0000 at 18 is 2000000 × 180000 / 1000000 = 360000, that is
    // 36,0000.
    return fromRaw(divideRounded(static_cast<__int128>(m_raw) * rate.m_raw, Scale * 100, mode));
}

Money Money::fromQuotient(__int128 numerator, __int128 denominator, Rounding mode)
{
    Q_ASSERT(denominator != 0);
    return fromRaw(divideRounded(numerator, denominator, mode));
}

Money Money::rounded(int decimals, Rounding mode) const
{
    decimals = qBound(0, decimals, 4);
    qint64 step = 1;
    for (int i = decimals; i < 4; ++i)
        step *= 10;
    // Rounds away the digits below step and scales back: two decimals gives step 100, so 2,3456
    // (23456) becomes 235 × 100 = 23500, that is 2,35.
    return fromRaw(divideRounded(m_raw, step, mode)) * step;
}
