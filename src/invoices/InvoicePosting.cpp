/*
 * Turns the entered invoice into stored records: post checks the draft, then inside one
 * transaction runs every look-up before writing the `Fatura` header, its print copy, one
 * `FaturayaAitUrunler` row per working line, the stock moves and the journal entry, and commits
 * only at the end. headerValues and lineValues build the column maps for those inserts, and
 * moveInvoiceStock applies a kind's stock sign. updatePurchasePrices, run separately after a
 * purchase, copies each line's price into its product in a transaction of its own.
 */
#include "InvoicePosting.h"

#include "InvoiceKey.h"
#include "InvoiceLines.h"
#include "StoredInvoices.h"

#include "accounts/AccountJournal.h"
#include "accounts/Customers.h"
#include "core/Kurus.h"
#include "core/TurkishText.h"
#include "db/Connection.h"
#include "db/Transaction.h"
#include "products/Product.h"
#include "products/ProductPrices.h"
#include "products/Stock.h"

namespace invoices {

namespace {

QVariant money(Money m) { return QVariant::fromValue(m); }

const QString kNoCustomer = QStringLiteral("Lütfen Müşteri Seçiniz.");

Money discountOf(const QString &text) { return trtext::parseAmountOrZero(text).value_or(Money()); }

// the customer the invoice goes to, with the name stored beside its key
accounts::CustomerName findCustomer(db::Connection &connection, const InvoiceDraft &draft)
{
    accounts::Customers customers(connection, {});
    // A key of 0 means a name was typed without picking a customer: the trimmed name must match
    // exactly one customer, or the save is refused. The customer must then load, and its stored
    // name, not the typed one, goes with the invoice.
    int musteriNo = draft.musteriNo;
    if (musteriNo == 0) {
        const QList<int> named = customers.keysNamed(draft.customerName.trimmed());
        if (named.isEmpty())
            throw PostingRefused(kNoCustomer);
        if (named.size() > 1)
            throw PostingRefused(QStringLiteral("Bu isimde birden fazla cari bulunmaktadır.\r"
                                                "Lütfen Cari Listesinden Seçiniz."));
        musteriNo = named.first();
    }
    const std::optional<accounts::CustomerDetails> found = customers.load(musteriNo);
    if (!found)
        throw PostingRefused(kNoCustomer);
    return {musteriNo, found->adiSoyadi};
}

bool alreadyStored(db::Connection &connection, const InvoiceKey &key)
{
    // InvoiceKey builds the WHERE text and fills params; a scalar over no row is an invalid
    // QVariant, so isValid is true only when a matching invoice exists.
    QVariantList params;
    const QString where = key.where(connection, QStringLiteral("Fatura"), params);
    return connection.scalar(QStringLiteral("SELECT 1 FROM [Fatura] WHERE ") + where, params).isValid();
}

} // namespace

InvoicePosting::InvoicePosting(db::Connection &connection, core::RecordStamp stamp, const core::Clock &clock)
    : m_connection(connection), m_stamp(std::move(stamp)), m_clock(clock)
{
}

std::optional<QString> InvoicePosting::check(const InvoiceDraft &draft, InvoiceLines &lines)
{
    if (draft.faturaTipi.isEmpty())
        return QStringLiteral("Lütfen Önce Fatura Tipini Seçiniz.");
    if (draft.customerName.trimmed().isEmpty())
        return kNoCustomer;
    if (draft.belgeNo.trimmed().isEmpty())
        return QStringLiteral("Lütfen Belge No Giriniz.");
    if (lines.isEmpty())
        return QStringLiteral("Lütfen Önce Ürün Ekleyiniz.");
    return std::nullopt;
}

Money InvoicePosting::priceWithVat(Money fiyat, int kdv)
{
    // The raw value is widened to 128 bits before multiplying by the rate. Example: fiyat 10,00 at
    // KDV 18 gives 10,00 + 10,00 × 18 / 100 = 11,80.
    return fiyat + Money::fromQuotient(static_cast<__int128>(fiyat.raw()) * kdv, 100);
}

// Example: tutar 200,00 with discounts 10 and 5: the raw rates carry the Scale factor, which the
// divisor 100 × Scale cancels, leaving 200,00 × 15 / 100 = 30,00.
Money InvoicePosting::storedDiscount(Money tutar, Money iskonto1, Money iskonto2)
{
    // each rate in ten-thousandths of a percent
    return kurus::quotient(static_cast<__int128>(tutar.raw()) * (iskonto1.raw() + iskonto2.raw()), 100 * Money::Scale);
}

PostedInvoice InvoicePosting::post(const InvoiceDraft &draft, InvoiceLines &lines)
{
    // The same checks as check come first; a refusal is thrown before the transaction opens.
    if (const std::optional<QString> refused = check(draft, lines))
        throw PostingRefused(*refused);
    const InvoiceKind &kind = invoiceKind(draft.faturaTipi); // refuses a text that is no kind
    // Read once: its date becomes the `tarih` of the header and every line.
    const QDateTime at = m_clock.now();

    db::Transaction tx(m_connection);
    // -- look-ups: nothing is written unless every one succeeds
    const accounts::CustomerName customer = findCustomer(m_connection, draft);
    // The lines are read again inside the transaction; this list, not the count check used, is
    // what gets posted.
    const QList<WorkingLine> working = lines.lines();
    if (working.isEmpty())
        throw PostingRefused(QStringLiteral("Lütfen Önce Ürün Ekleyiniz."));
    // products holds each line's product key at the same index as working, for the stock moves
    // below.
    QList<int> products;
    for (const WorkingLine &line : working) {
        bool ok = false;
        // `UrunNo` is stored as text, so text that is not a number, or a product that no longer
        // exists, refuses the save.
        const int urunNo = line.urunNo.toInt(&ok);
        if (!ok || !products::productByKey(m_connection, urunNo))
            throw PostingRefused(QStringLiteral("Ürün Stokta Mevcut Değil"));
        products << urunNo;
    }
    // a sales kind's number is the one free now, whatever the window showed
    const QString belgeNo = kind.numbered ? nextSalesInvoiceNumber(m_connection) : draft.belgeNo.trimmed();
    const InvoiceKey key{belgeNo, kind.text, customer.musteriNo};
    // The duplicate check uses the number as it will be stored, so for a numbered kind it tests
    // the newly taken number.
    if (alreadyStored(m_connection, key))
        throw PostingRefused(QStringLiteral("Bu cariye ait aynı Belge No ve Fatura Tipi ile kayıtlı bir fatura "
                                            "bulunmaktadır."));
    const InvoiceTotals totals = lines.totals();
    // The grand total depends on kdvsizFiyat; this one value goes into the header, the returned
    // PostedInvoice and the journal.
    const Money genelToplam = totals.genelToplam(draft.kdvsizFiyat);

    // -- the header and its print copy
    const StoredInvoice stored{belgeNo, kind.text, customer.musteriNo, customer.adiSoyadi, draft.belgeTarihi,
                               draft.belgeSaat, at.date()};
    QVariantMap header = headerValues(stored, totals, genelToplam);
    // The record stamp joins the header map before the insert, whose returned key becomes
    // posted.no.
    m_stamp.putOn(header);
    PostedInvoice posted{m_connection.insert(QStringLiteral("Fatura"), header), belgeNo, customer.musteriNo,
                         genelToplam};
    // The print copy is this till's single row: it is emptied, then filled from the same header
    // map with the station added, so `Istasyon` goes only into the copy.
    clearPrintCopy(m_connection);
    header.insert(QStringLiteral("Istasyon"), m_connection.station());
    m_connection.insert(QStringLiteral("GeciciFaturahizli"), header);

    // -- the lines and their products' stock
    products::Stock stock(tx);
    // working and products share indices, so products[i] is line i's key; the whole-number
    // quantity becomes a Money for Stock.
    for (qsizetype i = 0; i < working.size(); ++i) {
        const WorkingLine &line = working[i];
        m_connection.insert(QStringLiteral("FaturayaAitUrunler"), lineValues(stored, line));
        moveInvoiceStock(stock, kind, products[i], Money::fromInt(line.miktar));
    }

    // -- the journal row and the balance, the balance before read inside this transaction
    accounts::AccountJournal journal(
        m_connection, [this](core::StampWording) { return m_stamp; }, m_clock);
    // The stamp function returns m_stamp whatever wording is asked for; the side comes from the
    // kind, and commit follows only after this row.
    journal.postInvoice(key.journalRow(), kind.side, genelToplam);
    tx.commit();
    return posted;
}

void moveInvoiceStock(products::Stock &stock, const InvoiceKind &kind, int urunNo, Quantity miktar)
{
    // A negative stockSign takes stock; any other sign, zero included, adds.
    if (kind.stockSign < 0)
        stock.take(urunNo, miktar);
    else
        stock.add(urunNo, miktar);
}

QVariantMap headerValues(const StoredInvoice &invoice, const InvoiceTotals &totals, Money genelToplam)
{
    return {{QStringLiteral("belgeNo"), invoice.belgeNo},
            {QStringLiteral("CariAdi"), invoice.cariAdi},
            {QStringLiteral("CariNo"), invoice.musteriNo},
            {QStringLiteral("KDV"), money(totals.kdv)},
            {QStringLiteral("iskonto"), money(totals.iskonto)},
            {QStringLiteral("GenelToplam"), money(genelToplam)},
            {QStringLiteral("AraToplam"), money(totals.araToplam)},
            {QStringLiteral("Belgetarihi"), invoice.belgeTarihi},
            {QStringLiteral("BelgeSaat"), invoice.belgeSaat},
            {QStringLiteral("tarih"), invoice.tarih},
            {QStringLiteral("FaturaTipi"), invoice.faturaTipi}};
}

QVariantMap lineValues(const StoredInvoice &invoice, const WorkingLine &line)
{
    // `Miktar` is stored as a Money though the working line holds a whole number; `KDVtutar` takes
    // the line's kdvNet, and `iskontotutar` is recomputed from tutar and the two discount texts
    // instead of taken from the line's iskontoTutar.
    const Money tutar = line.amounts.tutar;
    return {{QStringLiteral("belgeNo"), invoice.belgeNo},
            {QStringLiteral("CariAdi"), invoice.cariAdi},
            {QStringLiteral("CariNo"), invoice.musteriNo},
            {QStringLiteral("UrunAdi"), line.urunAdi},
            {QStringLiteral("UrunNo"), line.urunNo},
            {QStringLiteral("Barkod"), line.barkod},
            {QStringLiteral("Miktar"), money(Money::fromInt(line.miktar))},
            {QStringLiteral("Birim"), line.birim},
            {QStringLiteral("KDV"), line.kdv},
            {QStringLiteral("iskonto1"), line.iskonto1},
            {QStringLiteral("iskonto2"), line.iskonto2},
            {QStringLiteral("tutar"), money(tutar)},
            {QStringLiteral("fiyat"), money(line.fiyat)},
            {QStringLiteral("Belgetarihi"), invoice.belgeTarihi},
            {QStringLiteral("BelgeSaat"), invoice.belgeSaat},
            {QStringLiteral("Tarih"), invoice.tarih},
            {QStringLiteral("FaturaTipi"), invoice.faturaTipi},
            {QStringLiteral("KDVtutar"), money(line.amounts.kdvNet)},
            {QStringLiteral("iskontotutar"),
             money(InvoicePosting::storedDiscount(tutar, discountOf(line.iskonto1), discountOf(line.iskonto2)))}};
}

PriceUpdate updatePurchasePrices(db::Connection &connection, InvoiceLines &lines)
{
    PriceUpdate update;
    db::Transaction tx(connection);
    // A line whose product is not found, or not updated, adds its barcode to skipped once, however
    // many lines carry it; the sale price is the line's price with VAT, as priceWithVat computes
    // it.
    for (const WorkingLine &line : lines.lines()) {
        const std::optional<int> product = productOfLine(connection, line);
        const Money sale = InvoicePosting::priceWithVat(line.fiyat, line.kdv);
        if (product && products::setPurchasePrice(connection, *product, line.fiyat, sale, line.kdv))
            ++update.taken;
        else if (!update.skipped.contains(line.barkod))
            update.skipped << line.barkod;
    }
    tx.commit();
    return update;
}

} // namespace invoices
