/*
 * Keeps one static table of the four invoice kinds and looks kinds up by their stored FaturaTipi
 * text. The other functions derive lists, the sales test and a new line's price from that table.
 */
#include "InvoiceKind.h"

#include "core/Error.h"
#include "products/Product.h"

namespace invoices {

using accounts::Side;

// A function-local static built once on first use and never changed afterwards. Pointers and
// references handed out by the lookups stay valid for the rest of the run.
const QList<InvoiceKind> &invoiceKindTable()
{
    //                                                    journal       stock  new line's price     numbered
    static const QList<InvoiceKind> table{
        {InvoiceKind::AlisFaturasi,      Side::Credit, +1, PriceColumn::Purchase, false},
        {InvoiceKind::AlisIadeFaturasi,  Side::Debit,  -1, PriceColumn::Purchase, false},
        {InvoiceKind::SatisFaturasi,     Side::Debit,  -1, PriceColumn::Sale,     true},
        {InvoiceKind::SatisIadeFaturasi, Side::Credit, +1, PriceColumn::Sale,     true},
    };
    return table;
}

Money InvoiceKind::priceOf(const products::Product &product) const
{
    return price == PriceColumn::Sale ? product.satisFiyati : product.alisFiyati;
}

const InvoiceKind *findInvoiceKind(const QString &faturaTipi)
{
    // A linear scan with an exact text match, so any other spelling of a kind matches none.
    for (const InvoiceKind &kind : invoiceKindTable())
        if (kind.text == faturaTipi)
            return &kind;
    return nullptr;
}

const InvoiceKind &invoiceKind(const QString &faturaTipi)
{
    if (const InvoiceKind *kind = findInvoiceKind(faturaTipi))
        return *kind;
    throw Error(QStringLiteral("'%1' bir fatura türü değildir.").arg(faturaTipi));
}

const QStringList &invoiceKinds()
{
    // Built once in table order, so the kind box lists the kinds in the table's order.
    static const QStringList texts = [] {
        QStringList t;
        for (const InvoiceKind &kind : invoiceKindTable())
            t << kind.text;
        return t;
    }();
    return texts;
}

bool isSalesKind(const QString &faturaTipi)
{
    const InvoiceKind *kind = findInvoiceKind(faturaTipi);
    // An unknown or empty text gives false, the same answer as a purchase kind.
    return kind && kind->numbered;
}

Money kindPrice(const QString &faturaTipi, const products::Product &product)
{
    const InvoiceKind *kind = findInvoiceKind(faturaTipi);
    // With no matching kind, for example while faturaTipi is still empty, the purchase price is
    // used.
    return kind ? kind->priceOf(product) : product.alisFiyati;
}

} // namespace invoices
