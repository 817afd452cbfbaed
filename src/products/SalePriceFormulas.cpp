#include "SalePriceFormulas.h"

#include <limits>

namespace products {

namespace {

using Wide = __int128;

constexpr Wide kWhole = Wide(100) * Money::Scale; // 100 % in ten-thousandths

// a × b, or the Money overflow error: the operands are typed amounts and
// margins of any size, and a wrapped product would be a wrong price
Wide mul(Wide a, Wide b)
{
    Wide r = 0;
    if (__builtin_mul_overflow(a, b, &r))
        throwMoneyOverflow();
    return r;
}

// num / den ten-thousandths, rounded to whole cents half away from zero; den > 0
Money cents(Wide num, Wide den)
{
    den *= 100; // ten-thousandths to cents
    const bool negative = num < 0;
    const Wide magnitude = negative ? -num : num;
    Wide count = magnitude / den;
    if ((magnitude % den) * 2 >= den)
        ++count;
    if (negative)
        count = -count;
    count *= 100;
    if (count > std::numeric_limits<qint64>::max() || count < std::numeric_limits<qint64>::min())
        throwMoneyOverflow();
    return Money::fromRaw(static_cast<qint64>(count));
}

} // namespace

Money SalePriceFormulas::purchaseAfterDiscounts(Money listPrice, const QList<Money> &discounts)
{
    Wide kept = kWhole;
    for (Money d : discounts)
        kept -= d.raw();
    return cents(mul(listPrice.raw(), kept), kWhole);
}

// the base is purchase × (100 % + rate) / 100 % without VAT included,
// kept as a fraction so that nothing is rounded before the end
Money SalePriceFormulas::salePrice(Money purchase, Money margin) const
{
    const Wide vat = m_included ? kWhole : kWhole + m_rate.raw();
    return cents(mul(mul(purchase.raw(), vat), kWhole + margin.raw()), kWhole * kWhole);
}

std::optional<Money> SalePriceFormulas::margin(Money purchase, Money sale) const
{
    const Wide vat = m_included ? kWhole : kWhole + m_rate.raw();
    const Wide base = mul(purchase.raw(), vat); // the base × 100 %
    if (base == 0)
        return std::nullopt;
    // (sale - base) / base × 100, in ten-thousandths
    Wide num = mul(mul(sale.raw(), kWhole) - base, kWhole);
    Wide den = base;
    if (den < 0) {
        num = -num;
        den = -den;
    }
    return cents(num, den);
}

Money SalePriceFormulas::withVat(Money purchase) const
{
    return cents(mul(purchase.raw(), kWhole + m_rate.raw()), kWhole);
}

std::optional<Money> SalePriceFormulas::withoutVat(Money purchase) const
{
    const Wide divisor = kWhole + m_rate.raw();
    if (divisor <= 0)
        return std::nullopt;
    return cents(mul(purchase.raw(), kWhole), divisor);
}

} // namespace products
