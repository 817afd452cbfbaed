/*
 * Reads invoice headers and lines from Fatura and FaturayaAitUrunler and turns them into the types
 * the invoice windows use. Each query selects a fixed column list, and readHeader and readLine
 * read those columns by position, so the lists and readers must change together. A line's amounts
 * are not read from the table but worked out again from its price, quantity, discounts and VAT,
 * and totalsOf sums those.
 */
#include "StoredInvoices.h"

#include "core/TurkishText.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "products/Product.h"

namespace invoices {

namespace {

const QString kHeaderColumns = QStringLiteral(
    "SELECT [no], [belgeNo], [FaturaTipi], [CariNo], [CariAdi], [Belgetarihi], [BelgeSaat], [AraToplam], [KDV], "
    "[iskonto], [GenelToplam] FROM [Fatura] ");

// Only the first row is read. When several rows match, the callers' ORDER BY [no] makes it the
// lowest key.
std::optional<InvoiceHeader> readHeader(db::Query q)
{
    if (!q.next())
        return std::nullopt;
    InvoiceHeader h;
    h.no = q.integer(0);
    h.belgeNo = q.text(1);
    h.faturaTipi = q.text(2);
    h.cariNo = q.integer(3);
    h.cariAdi = q.text(4);
    // The date and the time sit in separate columns; each keeps only its own part.
    h.belgeTarihi = q.dateTime(5).date();
    h.belgeSaat = q.dateTime(6).time();
    h.totals = {q.money(7), q.money(8), q.money(9)};
    h.genelToplam = q.money(10);
    return h;
}

const QString kLineColumns = QStringLiteral(
    "SELECT [no], [belgeNo], [FaturaTipi], [CariNo], [Miktar], [Barkod], [UrunNo], [UrunAdi], [Birim], [fiyat], "
    "[KDV], [iskonto1], [iskonto2] FROM [FaturayaAitUrunler] ");

// A discount text for which parseAmountOrZero yields no value counts as zero.
Money discountOf(const QString &text) { return trtext::parseAmountOrZero(text).value_or(Money()); }

StoredLine readLine(const db::Query &q)
{
    StoredLine s;
    s.no = q.integer(0);
    s.belgeNo = q.text(1);
    s.faturaTipi = q.text(2);
    s.cariNo = q.integer(3);
    s.miktar = q.money(4);
    WorkingLine &l = s.line;
    l.barkod = q.text(5);
    l.urunNo = q.text(6);
    l.urunAdi = q.text(7);
    l.birim = q.text(8);
    l.fiyat = q.money(9);
    l.kdv = q.integer(10);
    l.iskonto1 = q.text(11);
    l.iskonto2 = q.text(12);
    // The working line keeps whole units, while s.miktar keeps the stored quantity.
    l.miktar = s.miktar.wholePart();
    // The amounts are worked out again from the stored inputs, not read from stored amount
    // columns.
    l.amounts = storedLineAmounts(l.fiyat, s.miktar, l.iskonto1, l.iskonto2, l.kdv);
    return s;
}

} // namespace

std::optional<InvoiceHeader> invoiceHeader(db::Connection &connection, int no)
{
    return readHeader(connection.query(kHeaderColumns + QStringLiteral("WHERE [no] = ?"), {no}));
}

std::optional<InvoiceHeader> invoiceHeader(db::Connection &connection, const InvoiceKey &key)
{
    QVariantList params;
    // The key's where clause is built for this table, with its values bound through params.
    const QString where = key.where(connection, QStringLiteral("Fatura"), params);
    return readHeader(connection.query(kHeaderColumns + QStringLiteral("WHERE %1 ORDER BY [no]").arg(where), params));
}

QList<StoredLine> storedLines(db::Connection &connection, const InvoiceHeader &header)
{
    QVariantList params;
    const QString where = header.key().where(connection, QStringLiteral("FaturayaAitUrunler"), params);
    db::Query q = connection.query(kLineColumns + QStringLiteral("WHERE %1 ORDER BY [no]").arg(where), params);
    QList<StoredLine> lines;
    while (q.next())
        lines << readLine(q);
    return lines;
}

std::optional<StoredLine> storedLine(db::Connection &connection, int no)
{
    db::Query q = connection.query(kLineColumns + QStringLiteral("WHERE [no] = ?"), {no});
    if (!q.next())
        return std::nullopt;
    return readLine(q);
}

std::optional<int> productOfLine(db::Connection &connection, const WorkingLine &line)
{
    bool numbered = false;
    // A numeric UrunNo is looked up by key; anything else, an empty text for example, falls back
    // to the barcode. The result is the product's current key, or none when no product is found.
    const int urunNo = line.urunNo.toInt(&numbered);
    const std::optional<products::Product> product = numbered ? products::productByKey(connection, urunNo)
                                                              : products::productByBarcode(connection, line.barkod);
    if (!product)
        return std::nullopt;
    return product->urunNo;
}

LineAmounts storedLineAmounts(Money fiyat, Money miktar, const QString &iskonto1, const QString &iskonto2, int kdv)
{
    // every line is written in whole units
    return lineAmounts({fiyat, miktar.wholePart(), discountOf(iskonto1), discountOf(iskonto2), kdv});
}

InvoiceTotals totalsOf(const QList<StoredLine> &lines)
{
    // The totals sum each line's already rounded amounts, so they add up to what the lines show.
    // genelToplam is left to InvoiceTotals.
    InvoiceTotals t;
    for (const StoredLine &s : lines) {
        t.araToplam += s.line.amounts.tutar;
        t.kdv += s.line.amounts.kdvNet;
        t.iskonto += s.line.amounts.iskontoNet;
    }
    return t;
}

} // namespace invoices
