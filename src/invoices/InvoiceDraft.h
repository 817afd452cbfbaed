#pragma once

#include "InvoiceKind.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

namespace db {
class Connection;
}

namespace invoices {

// The invoice being entered, free of widgets: the invoice windows read and
// change this one object, and the posting takes it as it stands. Its lines
// are the working lines (InvoiceLines).
struct InvoiceDraft {
    QString faturaTipi;          // one of invoiceKinds(); empty until chosen
    int musteriNo = 0;           // the customer the combo or the picker carries; 0: a typed name only
    QString customerName;        // the customer box's text
    QString belgeNo;             // the document number
    QDate belgeTarihi;           // the document date, without a time of day
    QTime belgeSaat;             // the document time of day
    bool kdvsizFiyat = false;    // "KDV'siz Fiyat": the grand total without the VAT
    bool storedInvoice = false;  // a stored invoice being edited
    int faturaNo = 0;            // its header's key (`Fatura.no`)
};

// "QVN" and the number padded with zeros to nine digits; a longer number whole
QString salesInvoiceNumber(qint64 n);
// the number a sales invoice takes now: the highest `Fatura.no` plus one, all kinds sharing one sequence
QString nextSalesInvoiceNumber(db::Connection &connection);

} // namespace invoices
