#pragma once

#include <QMetaType>
#include <QtGlobal>
#include <compare>
#include <optional>

// Fixed-point number with four decimals: amounts, prices, quantities, stock and
// percentages alike (the shop database stores all of them with four decimals).
// Never round-trips through double.
enum class Rounding {
    HalfAwayFromZero, // 2,345 -> 2,35 ; -2,345 -> -2,35
    HalfEven,         // 2,345 -> 2,34 ; 2,355 -> 2,36
    TowardZero,       // cuts the digits off
};

// Thrown (as Error, "Tutar çok büyük.") by arithmetic whose result a Money
// cannot hold: a wrapped amount would be silently wrong.
[[noreturn]] void throwMoneyOverflow();

class Money
{
public:
    static constexpr qint64 Scale = 10000;

    constexpr Money() = default;
    static constexpr Money fromRaw(qint64 tenThousandths) { Money m; m.m_raw = tenThousandths; return m; }
    static constexpr Money fromInt(qint64 units) { return fromRaw(checkedMul(units, Scale)); }
    // a whole part and up to four decimals as an integer: fromParts(12, 5000) == 12,5
    static constexpr Money fromParts(qint64 units, qint64 tenThousandths)
    { return fromRaw(units * Scale + (units < 0 ? -tenThousandths : tenThousandths)); }

    constexpr qint64 raw() const { return m_raw; }
    constexpr bool isZero() const { return m_raw == 0; }
    constexpr bool isNegative() const { return m_raw < 0; }
    // whole units, cut towards zero
    constexpr qint64 wholePart() const { return m_raw / Scale; }
    constexpr Money abs() const { return m_raw < 0 ? -*this : *this; }

    constexpr Money operator-() const { return fromRaw(checkedSub(0, m_raw)); }
    constexpr Money operator+(Money o) const { return fromRaw(checkedAdd(m_raw, o.m_raw)); }
    constexpr Money operator-(Money o) const { return fromRaw(checkedSub(m_raw, o.m_raw)); }
    constexpr Money &operator+=(Money o) { m_raw = checkedAdd(m_raw, o.m_raw); return *this; }
    constexpr Money &operator-=(Money o) { m_raw = checkedSub(m_raw, o.m_raw); return *this; }
    constexpr Money operator*(qint64 n) const { return fromRaw(checkedMul(m_raw, n)); }
    constexpr auto operator<=>(const Money &) const = default;
    constexpr bool operator==(const Money &) const = default;

    // this × factor (a quantity, a price, a percentage as a plain number),
    // rounded back to four decimals
    Money times(Money factor, Rounding mode = Rounding::HalfAwayFromZero) const;
    // this ÷ divisor, four decimals; nullopt when the divisor is zero
    std::optional<Money> dividedBy(Money divisor, Rounding mode = Rounding::HalfAwayFromZero) const;
    // this × percent / 100
    Money percent(Money rate, Rounding mode = Rounding::HalfAwayFromZero) const;
    // rounded to the given number of decimals (0..4)
    Money rounded(int decimals, Rounding mode) const;
    // numerator / denominator ten-thousandths, rounded once: a figure made of
    // several products and quotients, computed exactly and rounded at the end
    static Money fromQuotient(__int128 numerator, __int128 denominator,
                              Rounding mode = Rounding::HalfAwayFromZero);
    Money roundedToCents(Rounding mode = Rounding::HalfAwayFromZero) const { return rounded(2, mode); }

private:
    static constexpr qint64 checkedAdd(qint64 a, qint64 b)
    { qint64 r = 0; if (__builtin_add_overflow(a, b, &r)) throwMoneyOverflow(); return r; }
    static constexpr qint64 checkedSub(qint64 a, qint64 b)
    { qint64 r = 0; if (__builtin_sub_overflow(a, b, &r)) throwMoneyOverflow(); return r; }
    static constexpr qint64 checkedMul(qint64 a, qint64 b)
    { qint64 r = 0; if (__builtin_mul_overflow(a, b, &r)) throwMoneyOverflow(); return r; }

    qint64 m_raw = 0;
};

// Quantities, weights and stock use the same four-decimal representation.
using Quantity = Money;

// Money travels in QVariant (data set fields, report values).
Q_DECLARE_METATYPE(Money)
