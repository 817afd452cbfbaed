#pragma once

#include "InvoiceDraft.h"
#include "InvoiceKind.h"
#include "LineAmounts.h"

#include "core/Clock.h"
#include "core/RecordStamp.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>
#include <stdexcept>

namespace db {
class Connection;
}
namespace products {
class Stock;
}

namespace invoices {

class InvoiceLines;
struct WorkingLine;

// What the save stored.
struct PostedInvoice {
    int no = 0;            // `Fatura.no`
    QString belgeNo;       // as stored (a sales kind's number taken at the save)
    int musteriNo = 0;
    Money genelToplam;
};

// A save the user must change something for; its message is shown as it is.
class PostingRefused : public std::runtime_error
{
public:
    explicit PostingRefused(QString message)
        : std::runtime_error(message.toStdString()), m_message(std::move(message)) {}
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

// "KAYDET": turns the invoice on the screen into stored records. By the kind
// (see below) it writes the header `Fatura`, the print copy
// `GeciciFaturahizli` (this till's one row), a row of `FaturayaAitUrunler` per
// working line, both stock fields of each line's product, the "FATURA" row of
// the account journal and the customer's balance:
//
//   "Satış Faturası"       stock − Miktar   journal `Borc`   G    balance + G
//   "Satış Iade Faturası"  stock + Miktar   journal `Alacak` G    balance − G
//   "Alış Faturası"        stock + Miktar   journal `Alacak` G    balance − G
//   "Alış Iade Faturası"   stock − Miktar   journal `Borc`   G    balance + G
//
// with G the grand total as shown (it follows "KDV'siz Fiyat"), as the table
// of kinds (InvoiceKind) gives them. All of it is one transaction, its
// look-ups first: the customer (the key the draft carries, or the one
// customer of the typed name), every line's product, a sales kind's
// number taken anew (two tills never store one number) and that no stored
// invoice has this number, kind and customer. A look-up that fails throws
// PostingRefused and writes nothing; a failed write throws Error and leaves
// nothing written.
class InvoicePosting
{
public:
    // stamp: the writer's, in the invoices' wording ("Yönetici", "Kasiyer 1".."Kasiyer 5");
    // clock: read once, for every date and time the save writes
    InvoicePosting(db::Connection &connection, core::RecordStamp stamp, const core::Clock &clock);

    // The checks before anything is looked up, in their order: the kind, the
    // customer's name, the number, a line. The first that fails gives its message.
    static std::optional<QString> check(const InvoiceDraft &draft, InvoiceLines &lines);

    PostedInvoice post(const InvoiceDraft &draft, InvoiceLines &lines);

    // A unit price with its VAT: fiyat × (100 + KDV) / 100, four decimals (a
    // price, not an amount paid).
    static Money priceWithVat(Money fiyat, int kdv);
    // The stored line's `iskontotutar`: tutar × (iskonto1 + iskonto2) / 100, a
    // whole kuruş. Its `KDVtutar` is the VAT the invoice charges on the line
    // (the working line's `kdvNet`, on the discounted amount).
    static Money storedDiscount(Money tutar, Money iskonto1, Money iskonto2);

private:
    db::Connection &m_connection;
    core::RecordStamp m_stamp;
    const core::Clock &m_clock;
};

// Which invoice a header or a line belongs to, and when it was written:
// what the save writes and the update writes again.
struct StoredInvoice {
    QString belgeNo;
    QString faturaTipi;
    int musteriNo = 0;
    QString cariAdi;     // the customer's name when written
    QDate belgeTarihi;
    QTime belgeSaat;
    QDate tarih;         // the day of the save or the update
};
// `Fatura`'s columns (the record stamp aside)
QVariantMap headerValues(const StoredInvoice &invoice, const InvoiceTotals &totals, Money genelToplam);
// `FaturayaAitUrunler`'s columns for a working line
QVariantMap lineValues(const StoredInvoice &invoice, const WorkingLine &line);

// The stock a line of this kind moves, by the kind's stock sign. A negative
// quantity undoes.
void moveInvoiceStock(products::Stock &stock, const InvoiceKind &kind, int urunNo, Quantity miktar);

// "Alış Faturası", answered Yes: each line's product (by `UrunNo`) takes the
// line's price as its purchase price, that price plus the line's VAT as its
// sale price, and the line's VAT rate; nothing else of the product changes.
// One transaction of its own. A product deleted since the save is left out
// and named; the others take their prices.
struct PriceUpdate {
    int taken = 0;        // lines whose product took the price
    QStringList skipped;  // barcodes of the products deleted since, each once
};
PriceUpdate updatePurchasePrices(db::Connection &connection, InvoiceLines &lines);

} // namespace invoices
