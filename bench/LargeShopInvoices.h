#pragma once

#include <QRandomGenerator>

namespace db {
class Connection;
}

namespace largeshop {

struct Size;

// The invoices of the large shop: size.invoices headers over the 365 days up
// to 1 December 2026, size.invoiceLines lines each, and the journal row each
// invoice writes, as the invoice save stores them (sales and purchases, with
// their returns now and then, drawn from the shop's customers and products).
// Written inside the caller's transaction.
void addInvoices(db::Connection &shop, const Size &size, QRandomGenerator &rng);

} // namespace largeshop
