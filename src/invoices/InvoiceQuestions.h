#pragma once

class QWidget;

namespace db {
class Connection;
}

namespace invoices {

class InvoiceLines;

// The questions both invoice windows ask once an invoice is stored.

// "Alış Faturası": whether the lines' prices become the products' prices;
// on Yes they do, and the user is told, with the products deleted since,
// which keep no price.
void offerPriceUpdate(db::Connection &connection, InvoiceLines &lines, QWidget *window);

// Whether to print the stored invoice (this till's print copy and working
// lines), for the customer with this key: Yes previews it. Returns false on
// Cancel, when the invoice stays on the screen.
bool offerPrint(db::Connection &connection, int musteriNo, QWidget *window);

} // namespace invoices
