#pragma once

#include "InvoiceKind.h"
#include "SkippedSteps.h"

#include "core/Clock.h"
#include "core/RecordStamp.h"

namespace db {
class Connection;
}

namespace products {
class Stock;
}

namespace invoices {

struct StoredLine;

// Deleting a stored invoice, or one line of it, undoes what its save did:
//
//   "Satış Faturası", "Alış Iade Faturası"   balance − G   stock + Miktar
//   "Alış Faturası", "Satış Iade Faturası"   balance + G   stock − Miktar
//
// with G the grand total, or for a line what the line added to it. Each
// deletion is one transaction that reads what it undoes by key inside it, so
// a deletion repeated from a list read earlier finds nothing rather than
// moving a balance twice. A header or journal row that is gone stops it with
// Error, and nothing is changed. A product or customer deleted since (at a
// stock of 0 or below, at a balance of 0) only leaves out its own step: no
// stock moves for that product, no balance for that customer; the rest is
// done in the same transaction, and the deletion says what it left out.
class InvoiceDeletion
{
public:
    // stamp and clock: for the account journal's row when a line goes
    InvoiceDeletion(db::Connection &connection, core::RecordStamp stamp, const core::Clock &clock);

    // the header with this key, its lines, its journal row; the balance by
    // the journal row's effect, which is G
    SkippedSteps deleteInvoice(int faturaNo);

    // The line with this key. The header's totals are computed anew from the
    // lines left (in the VAT mode its stored totals show) and the balance moves
    // by the old grand total less the new one, the journal row taking that on
    // its other side. With no line left, header and journal row go.
    SkippedSteps deleteLine(int lineNo);

private:
    void giveStockBack(products::Stock &stock, const InvoiceKind &kind, const StoredLine &line, SkippedSteps &skipped);
    // the customer's balance is left alone when the customer is gone
    void noteCustomer(int musteriNo, const QString &cariAdi, SkippedSteps &skipped);

    db::Connection &m_connection;
    core::RecordStamp m_stamp;
    const core::Clock &m_clock;
};

} // namespace invoices
