#pragma once

#include "core/Money.h"

#include <QList>
#include <optional>

namespace products {

// The arithmetic of the sale-price calculator. Percentages are plain numbers
// (15 means 15 %). Each result is worked out exactly and rounded once, to two
// decimals, half away from zero.
//
// The base of a sale price is the purchase price with its VAT: the purchase
// price itself when it already includes VAT ("Kdv Dahil"), otherwise the
// purchase price plus the rate.
class SalePriceFormulas
{
public:
    SalePriceFormulas(Money vatRate, bool vatIncluded) : m_rate(vatRate), m_included(vatIncluded) {}

    // the list price less each discount, every one taken from the list price
    // (they do not compound)
    static Money purchaseAfterDiscounts(Money listPrice, const QList<Money> &discounts);

    // the base plus the margin
    Money salePrice(Money purchase, Money margin) const;
    // the margin a sale price gives over the base; nullopt when the base is 0
    std::optional<Money> margin(Money purchase, Money sale) const;
    // the purchase price with the rate added, whether or not it included VAT
    Money withVat(Money purchase) const;
    // purchase / (rate / 100 + 1): the purchase price without its VAT
    std::optional<Money> withoutVat(Money purchase) const;

private:
    Money m_rate;
    bool m_included;
};

} // namespace products
