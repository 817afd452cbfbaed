#pragma once

#include "accounts/AccountJournal.h"
#include "core/Money.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace products {
struct Product;
}

namespace invoices {

// the product's price a new line of the kind starts from
enum class PriceColumn {
    Purchase, // `BirimAlisFiyati`
    Sale,     // `BirimSatisFiyati`
};

// An invoice kind and everything that follows from it. The posting, the
// update, the deletion, the windows and the journal's side all read this one
// table, so a kind's facts can never disagree between them.
struct InvoiceKind {
    // `FaturaTipi` as stored, with the plain "I" the data has
    static inline const QString SatisFaturasi = QStringLiteral("Satış Faturası");
    static inline const QString AlisFaturasi = QStringLiteral("Alış Faturası");
    static inline const QString SatisIadeFaturasi = QStringLiteral("Satış Iade Faturası");
    static inline const QString AlisIadeFaturasi = QStringLiteral("Alış Iade Faturası");

    QString text;          // its `FaturaTipi`
    accounts::Side side;   // the journal side its grand total takes
    int stockSign;         // +1: the lines' quantities come into stock; -1: they go out
    PriceColumn price;     // a new line's unit price
    bool numbered;         // numbered by the shop ("QVN…"); otherwise it carries the supplier's number

    Money priceOf(const products::Product &product) const;
};

// the four kinds, in the order the kind box lists them
const QList<InvoiceKind> &invoiceKindTable();
// the kind stored as this text; nullptr for a text that is none
const InvoiceKind *findInvoiceKind(const QString &faturaTipi);
// the same; Error for a text that is none
const InvoiceKind &invoiceKind(const QString &faturaTipi);

// the kinds' texts, in the table's order
const QStringList &invoiceKinds();
// the sales kinds, numbered by the shop; the purchase kinds carry the supplier's number
bool isSalesKind(const QString &faturaTipi);
// a new line's unit price for this kind; the purchase price while no kind is chosen
Money kindPrice(const QString &faturaTipi, const products::Product &product);

} // namespace invoices
