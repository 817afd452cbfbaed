#pragma once

#include "InvoiceKey.h"
#include "InvoiceLines.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <optional>

namespace db {
class Connection;
}

namespace invoices {

// A stored invoice's header (`Fatura`).
struct InvoiceHeader {
    int no = 0;              // the key
    QString belgeNo;
    QString faturaTipi;
    int cariNo = 0;
    QString cariAdi;
    QDate belgeTarihi;
    QTime belgeSaat;
    InvoiceTotals totals;
    Money genelToplam;
    // saved with "KDV'siz Fiyat": its grand total leaves out the VAT it has
    bool withoutVat() const { return !totals.kdv.isZero() && genelToplam == totals.genelToplam(true); }
    InvoiceKey key() const { return {belgeNo, faturaTipi, cariNo}; }
};

// A stored line (`FaturayaAitUrunler`) with the invoice it belongs to.
struct StoredLine {
    int no = 0;              // the key
    QString belgeNo;
    QString faturaTipi;
    int cariNo = 0;
    Quantity miktar;         // as stored
    WorkingLine line;        // as a working line: its amounts computed anew
    // the invoice it belongs to
    InvoiceKey invoice() const { return {belgeNo, faturaTipi, cariNo}; }
};

// The header with this key; nullopt when it is gone
std::optional<InvoiceHeader> invoiceHeader(db::Connection &connection, int no);
// The header of the invoice with this key; nullopt when it is gone
std::optional<InvoiceHeader> invoiceHeader(db::Connection &connection, const InvoiceKey &key);
// The invoice's lines in the order they were stored
QList<StoredLine> storedLines(db::Connection &connection, const InvoiceHeader &header);
// The line with this key; nullopt when it is gone
std::optional<StoredLine> storedLine(db::Connection &connection, int no);

// The key of the line's product: its `UrunNo`, or for a line stored without
// one the product of its barcode. nullopt when the product was deleted since:
// an invoice's line outlives its product, which then has no stock to move.
std::optional<int> productOfLine(db::Connection &connection, const WorkingLine &line);

// The invoice's totals over these lines, by the working lines' arithmetic
InvoiceTotals totalsOf(const QList<StoredLine> &lines);

// A stored line's amounts as the invoice charges them, from its price,
// quantity (whole units), discount texts and VAT rate: whatever the row's own
// `KDVtutar` holds (a row stored before held the VAT of the undiscounted amount).
LineAmounts storedLineAmounts(Money fiyat, Money miktar, const QString &iskonto1, const QString &iskonto2, int kdv);

} // namespace invoices
