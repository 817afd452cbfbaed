#pragma once

#include "InvoiceDraft.h"
#include "InvoicePosting.h"

#include "core/Clock.h"
#include "core/RecordStamp.h"

namespace db {
class Connection;
}

namespace invoices {

class InvoiceLines;

// "GÜNCELLE": a stored invoice changed in the edit window written back.
// Kind, customer, number and dates stay; the lines are matched to the stored
// ones by barcode (a line new to the invoice is appended), each product's
// stock moves by the new quantity less the stored one in the direction of the
// kind, the header takes the new totals, today's date and the writer's stamp,
// the print copy is replaced, and the journal row takes the new grand total G,
// moving the balance by G less the G0 the invoice had (+ for "Satış Faturası"
// and "Alış Iade Faturası", − for the others).
//
// One transaction: the header, the customer and every product are read by key
// inside it first, so a second update after the first moves the balance once
// more only by what changed since. A header or journal row that is gone
// throws Error and nothing is written. A product or customer deleted since
// only leaves out its own step: no stock moves for that product (its line is
// written), no balance for that customer (the header keeps the name it has).
class InvoiceUpdate
{
public:
    InvoiceUpdate(db::Connection &connection, core::RecordStamp stamp, const core::Clock &clock);

    // The invoice with this key as the edit window shows it: its header in a
    // draft (`storedInvoice`, "KDV'siz Fiyat" as it was saved) and its lines in
    // this till's working lines. Error when it is gone.
    static InvoiceDraft load(db::Connection &connection, int faturaNo, InvoiceLines &lines);

    PostedInvoice update(const InvoiceDraft &draft, InvoiceLines &lines);

private:
    db::Connection &m_connection;
    core::RecordStamp m_stamp;
    const core::Clock &m_clock;
};

} // namespace invoices
