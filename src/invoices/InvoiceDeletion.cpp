/*
 * Undoes a stored invoice, or one line of it, inside one database transaction. Each method reads
 * what it undoes by key after the transaction opens. It then gives the stock back line by line,
 * records any missing product or customer in SkippedSteps, and deletes the line rows. Last it
 * deletes or reduces the journal row and deletes or rewrites the header. A missing header, line or
 * journal row throws through gone() before tx.commit(), so the transaction is never committed.
 */
#include "InvoiceDeletion.h"

#include "InvoicePosting.h"
#include "StoredInvoices.h"

#include "accounts/AccountJournal.h"
#include "accounts/Customers.h"
#include "core/Error.h"
#include "db/Connection.h"
#include "db/Transaction.h"
#include "products/Stock.h"

namespace invoices {

namespace {

// Throws Error with the missing thing's name in front. Every caller reaches this before
// tx.commit(), so changes made so far in the transaction are left uncommitted.
[[noreturn]] void gone(const QString &what)
{
    throw Error(what + QStringLiteral(" bulunamadı; başka bir işlemle silinmiş olabilir."));
}

} // namespace

// The quantity is passed negated, so moveInvoiceStock, given the same kind the save used, moves
// stock the opposite way to the save.
void InvoiceDeletion::giveStockBack(products::Stock &stock, const InvoiceKind &kind, const StoredLine &line,
                                    SkippedSteps &skipped)
{
    // a product deleted since has no stock to take it back
    if (const std::optional<int> product = productOfLine(m_connection, line.line))
        moveInvoiceStock(stock, kind, *product, -line.miktar);
    else
        skipped.skipProduct(line.line.barkod);
}

// This only checks that the customer still exists, through an empty-argument Customers lookup. A
// missing customer's name is recorded so the caller can report it.
void InvoiceDeletion::noteCustomer(int musteriNo, const QString &cariAdi, SkippedSteps &skipped)
{
    if (!accounts::Customers(m_connection, {}).name(musteriNo))
        skipped.customer = cariAdi;
}

InvoiceDeletion::InvoiceDeletion(db::Connection &connection, core::RecordStamp stamp, const core::Clock &clock)
    : m_connection(connection), m_stamp(std::move(stamp)), m_clock(clock)
{
}

// The order matters: the kind is resolved before anything is written, so an unknown FaturaTipi
// throws with nothing changed. The lines are read before their rows are deleted, because their
// stock is given back from them.
SkippedSteps InvoiceDeletion::deleteInvoice(int faturaNo)
{
    SkippedSteps skipped;
    db::Transaction tx(m_connection);
    const std::optional<InvoiceHeader> header = invoiceHeader(m_connection, faturaNo);
    if (!header)
        gone(QStringLiteral("Fatura"));
    const InvoiceKind &kind = invoiceKind(header->faturaTipi); // refuses a text that is no kind
    const InvoiceKey key = header->key();
    products::Stock stock(tx);
    for (const StoredLine &s : storedLines(m_connection, *header))
        giveStockBack(stock, kind, s, skipped);
    noteCustomer(header->cariNo, header->cariAdi, skipped);
    QVariantList params;
    // The key's filter becomes SQL for this table, and its values are appended to params in
    // placeholder order.
    const QString where = key.where(m_connection, QStringLiteral("FaturayaAitUrunler"), params);
    m_connection.exec(QStringLiteral("DELETE FROM [FaturayaAitUrunler] WHERE ") + where, params);
    // The journal's stamp callback ignores the wording it is asked for and always returns this
    // deletion's stamp.
    accounts::AccountJournal journal(
        m_connection, [this](core::StampWording) { return m_stamp; }, m_clock);
    // Zero rows deleted means the journal row is already gone, for example after a repeated
    // deletion. The throw leaves the header delete unreached and the transaction uncommitted.
    if (journal.deleteInvoice(key.journalRow()) == 0)
        gone(QStringLiteral("Faturaya ait cari hareket"));
    m_connection.exec(QStringLiteral("DELETE FROM [Fatura] WHERE [no] = ?"), {faturaNo});
    tx.commit();
    return skipped;
}

SkippedSteps InvoiceDeletion::deleteLine(int lineNo)
{
    SkippedSteps skipped;
    db::Transaction tx(m_connection);
    // The line is read inside the transaction, so a line deleted since throws instead of giving
    // stock back twice.
    const std::optional<StoredLine> line = storedLine(m_connection, lineNo);
    if (!line)
        gone(QStringLiteral("Faturaya ait ürün"));
    const std::optional<InvoiceHeader> header = invoiceHeader(m_connection, line->invoice());
    if (!header)
        gone(QStringLiteral("Fatura"));
    const InvoiceKind &kind = invoiceKind(header->faturaTipi); // refuses a text that is no kind
    const InvoiceKey key = header->key();
    products::Stock stock(tx);
    giveStockBack(stock, kind, *line, skipped);
    noteCustomer(header->cariNo, header->cariAdi, skipped);
    // The line row is deleted before the remaining lines are read, so storedLines below no longer
    // includes it.
    m_connection.exec(QStringLiteral("DELETE FROM [FaturayaAitUrunler] WHERE [no] = ?"), {lineNo});

    accounts::AccountJournal journal(
        m_connection, [this](core::StampWording) { return m_stamp; }, m_clock);
    const QList<StoredLine> left = storedLines(m_connection, *header);
    if (left.isEmpty()) {
        // nothing of the invoice is left: its row goes, taking all it added off the balance
        if (journal.deleteInvoice(key.journalRow()) == 0)
            gone(QStringLiteral("Faturaya ait cari hareket"));
        m_connection.exec(QStringLiteral("DELETE FROM [Fatura] WHERE [no] = ?"), {header->no});
    } else {
        // The totals come from the remaining lines only, in the VAT mode the header's stored
        // totals show.
        const InvoiceTotals totals = totalsOf(left);
        const Money genelToplam = totals.genelToplam(header->withoutVat());
        m_connection.updateByKey(QStringLiteral("Fatura"), header->no,
                                 {{QStringLiteral("AraToplam"), QVariant::fromValue(totals.araToplam)},
                                  {QStringLiteral("KDV"), QVariant::fromValue(totals.kdv)},
                                  {QStringLiteral("iskonto"), QVariant::fromValue(totals.iskonto)},
                                  {QStringLiteral("GenelToplam"), QVariant::fromValue(genelToplam)}});
        // The journal moves by the old grand total less the new one. For example, a header at 118
        // whose remaining lines total 100 reduces the journal row by 18.
        journal.reduceInvoice(key.journalRow(), kind.side, header->genelToplam - genelToplam);
    }
    tx.commit();
    return skipped;
}

} // namespace invoices
