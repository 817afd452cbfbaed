/*
 * Reads a stored invoice into the edit window and writes the edited invoice back. load fills this
 * till's working lines from the stored lines and returns a draft of the header. update later takes
 * those working lines and the draft's invoice number. Inside one transaction, update reads the
 * header, kind, customer and products before it writes the header, the print copy, the lines, the
 * stock and the journal row. Both methods turn a missing header into Error with the shared "gone"
 * wording.
 */
#include "InvoiceUpdate.h"

#include "InvoiceLines.h"
#include "StoredInvoices.h"

#include "accounts/AccountJournal.h"
#include "accounts/Customers.h"
#include "core/Error.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "db/Transaction.h"
#include "products/Stock.h"

namespace invoices {

namespace {

// Appended to a record's name to build the message for a record that is missing.
const QString kGone = QStringLiteral(" bulunamadı; başka bir işlemle silinmiş olabilir.");

InvoiceHeader headerOrThrow(db::Connection &connection, int faturaNo)
{
    const std::optional<InvoiceHeader> header = invoiceHeader(connection, faturaNo);
    if (!header)
        throw Error(QStringLiteral("Fatura") + kGone);
    return *header;
}

// the stored line of the invoice carrying this barcode: its key and quantity
std::optional<std::pair<int, Quantity>> storedByBarcode(db::Connection &connection, const InvoiceKey &key,
                                                        const QString &barcode)
{
    // Matched by the invoice's key and the barcode. When several stored lines carry one barcode,
    // ORDER BY [no] makes the lowest key the one that is taken.
    const db::Filter line = key.filter() && db::eq(QStringLiteral("Barkod"), barcode);
    QVariantList params;
    const QString where = line.toSql(connection, connection.table(QStringLiteral("FaturayaAitUrunler")), params);
    db::Query q = connection.query(
        QStringLiteral("SELECT [no], [Miktar] FROM [FaturayaAitUrunler] WHERE %1 ORDER BY [no]").arg(where), params);
    if (!q.next())
        return std::nullopt;
    // The quantity comes back as money so the new whole quantity can be subtracted from it with
    // Money arithmetic.
    return std::make_pair(q.integer(0), q.money(1));
}

} // namespace

InvoiceUpdate::InvoiceUpdate(db::Connection &connection, core::RecordStamp stamp, const core::Clock &clock)
    : m_connection(connection), m_stamp(std::move(stamp)), m_clock(clock)
{
}

InvoiceDraft InvoiceUpdate::load(db::Connection &connection, int faturaNo, InvoiceLines &lines)
{
    // The header and its lines are read in one transaction, which is committed before the draft is
    // filled from the header.
    db::Transaction tx(connection);
    const InvoiceHeader header = headerOrThrow(connection, faturaNo);
    QList<WorkingLine> working;
    for (const StoredLine &s : storedLines(connection, header))
        working << s.line;
    lines.load(working);
    tx.commit();

    InvoiceDraft draft;
    draft.faturaTipi = header.faturaTipi;
    draft.musteriNo = header.cariNo;
    draft.customerName = header.cariAdi;
    draft.belgeNo = header.belgeNo;
    draft.belgeTarihi = header.belgeTarihi;
    draft.belgeSaat = header.belgeSaat;
    draft.kdvsizFiyat = header.withoutVat();
    draft.storedInvoice = true;
    draft.faturaNo = header.no;
    return draft;
}

PostedInvoice InvoiceUpdate::update(const InvoiceDraft &draft, InvoiceLines &lines)
{
    const QList<WorkingLine> working = lines.lines();
    // Checked before any transaction opens, so an invoice with no lines is refused without reading
    // or writing anything.
    if (working.isEmpty())
        throw PostingRefused(QStringLiteral("Lütfen Önce Ürün Ekleyiniz."));
    // One clock reading gives the date written on the header and on every line.
    const QDateTime at = m_clock.now();

    db::Transaction tx(m_connection);
    // -- look-ups: nothing is written unless every one succeeds
    const InvoiceHeader header = headerOrThrow(m_connection, draft.faturaNo);
    const InvoiceKind &kind = invoiceKind(header.faturaTipi); // refuses a text that is no kind
    const InvoiceKey key = header.key();
    // a customer deleted since keeps the name the invoice has
    const std::optional<accounts::CustomerDetails> customer =
        accounts::Customers(m_connection, {}).load(header.cariNo);
    // Every line's product is looked up before the first write. An empty slot means the product is
    // gone and skips only that line's stock move below.
    QList<std::optional<int>> products;
    for (const WorkingLine &line : working)
        products << productOfLine(m_connection, line);
    const InvoiceTotals totals = lines.totals();
    // G comes from the edited lines and the draft's "KDV'siz Fiyat". For example, araToplam
    // 100,00, iskonto 10,00 and kdv 16,20 give 106,20, or 90,00 when the box is ticked.
    const Money genelToplam = totals.genelToplam(draft.kdvsizFiyat);
    const StoredInvoice stored{header.belgeNo,      header.faturaTipi, header.cariNo,
                               customer ? customer->adiSoyadi : header.cariAdi,
                               header.belgeTarihi, header.belgeSaat,  at.date()};

    // -- the header and its print copy
    QVariantMap values = headerValues(stored, totals, genelToplam);
    m_stamp.putOn(values);
    // A count other than one means the header vanished between the read and this write, so Error
    // is thrown before anything commits.
    if (m_connection.updateByKey(QStringLiteral("Fatura"), header.no, values) != 1)
        throw Error(QStringLiteral("Fatura") + kGone);
    // Once clearPrintCopy has run, the print copy takes the header's values plus this till's
    // station.
    clearPrintCopy(m_connection);
    values.insert(QStringLiteral("Istasyon"), m_connection.station());
    m_connection.insert(QStringLiteral("GeciciFaturahizli"), values);

    // -- the lines, and the stock by what each changed
    products::Stock stock(tx);
    for (qsizetype i = 0; i < working.size(); ++i) {
        const WorkingLine &line = working[i];
        // A line already stored is rewritten in place and its stored quantity is subtracted; a new
        // line is inserted and moves by its full quantity. For example, stored 5 and now 3 moves
        // the stock by −2 in the kind's direction.
        const auto before = storedByBarcode(m_connection, key, line.barkod);
        const QVariantMap lineRow = lineValues(stored, line);
        if (before)
            m_connection.updateByKey(QStringLiteral("FaturayaAitUrunler"), before->first, lineRow);
        else
            m_connection.insert(QStringLiteral("FaturayaAitUrunler"), lineRow);
        // a product deleted since has no stock to move; its line is written all the same
        if (products[i])
            moveInvoiceStock(stock, kind, *products[i],
                             Money::fromInt(line.miktar) - (before ? before->second : Quantity()));
    }

    // -- the journal row and the balance: G in place of what the row held (G0)
    accounts::AccountJournal journal(
        m_connection, [this](core::StampWording) { return m_stamp; }, m_clock);
    // The journal row is the last write, after every line and stock move; then the whole update
    // commits together.
    journal.editInvoice(key.journalRow(), kind.side, genelToplam);
    tx.commit();
    // The number, document number and customer come from the stored header, not from the draft.
    return {header.no, header.belgeNo, header.cariNo, genelToplam};
}

} // namespace invoices
