/*
 * Prints and previews the invoice with a design chosen once, at construction. prepare opens four
 * data sets from the current database: the shop settings, this station's print copy rows, the
 * customer, and this station's working lines. It binds them under the design's source names, lays
 * the report out, then unbinds them. The DataSetSource objects are locals of prepare, so they are
 * unbound before they go out of scope. print and preview then work on the report that was last
 * prepared.
 */
#include "InvoiceDocument.h"

#include "invoices/documents/InvoiceDesign.h"

#include "db/Connection.h"
#include "db/DataSet.h"
#include "frame/MainWindowServices.h"
#include "frame/PrintedDocuments.h"
#include "report/DataSetSource.h"
#include "report/DesignChoice.h"
#include "report/ReportOutput.h"

namespace invoices {

// The source names come from InvoiceDesign, so a bound name always matches the one the built-in
// design reads.
const QString &InvoiceDocument::shopSource() { return InvoiceDesign::shopSource(); }
const QString &InvoiceDocument::printCopySource() { return InvoiceDesign::printCopySource(); }
const QString &InvoiceDocument::customerSource() { return InvoiceDesign::customerSource(); }
const QString &InvoiceDocument::linesSource() { return InvoiceDesign::linesSource(); }

namespace {

// The invoice entry of the printed documents, giving the report name, the stored design and
// printer, and the handling of an unusable design.
const frame::PrintedDocument &document()
{
    return frame::PrintedDocument::of(frame::PrintedDocument::Invoice);
}

} // namespace

// chooseDesign takes the built-in design, the design file and the printer. It is also handed the
// document's unusable handler, built with messageParent.
InvoiceDocument::InvoiceDocument(const QString &designFile, const QString &printer, QWidget *messageParent)
    : m_report(report::chooseDesign(document().reportName, InvoiceDesign::builtIn(), designFile, printer,
                                    document().unusable(messageParent)))
{
}

void InvoiceDocument::print() const { frame::reportOutput().print(m_report); }

void InvoiceDocument::preview(QWidget *parent) const { frame::reportOutput().preview(m_report, parent); }

InvoiceDocument InvoiceDocument::fromSettings(QWidget *messageParent)
{
    return InvoiceDocument(document().storedDesign(), document().storedPrinter(), messageParent);
}

const report::PreparedReport &InvoiceDocument::prepare(db::Connection &connection, int musteriNo)
{
    db::DataSet shop(connection, QStringLiteral("ayarlar"));
    shop.open();
    db::DataSet copy(connection, QStringLiteral("GeciciFaturahizli"));
    copy.setFilter(db::eq(QStringLiteral("Istasyon"), connection.station()));
    // The print copy is ordered on no the other way from the lines below.
    copy.setOrder(QStringLiteral("no"), false);
    copy.open();
    db::DataSet customer(connection, QStringLiteral("Musteriler"));
    customer.setFilter(db::eq(QStringLiteral("MusteriNo"), musteriNo));
    customer.open();
    db::DataSet lines(connection, QStringLiteral("GeciciFatura"));
    lines.setFilter(db::eq(QStringLiteral("Istasyon"), connection.station()));
    lines.setOrder(QStringLiteral("no"));
    lines.open();
    report::DataSetSource shopRows(shop), copyRows(copy), customerRows(customer), lineRows(lines);
    m_report.bind(shopSource(), shopRows);
    m_report.bind(printCopySource(), copyRows);
    m_report.bind(customerSource(), customerRows);
    m_report.bind(linesSource(), lineRows);
    m_report.prepare();
    // Unbinding here leaves m_report with no reference to the local data sets once prepare
    // returns.
    for (const QString *name : {&shopSource(), &printCopySource(), &customerSource(), &linesSource()})
        m_report.unbind(*name);
    // The returned reference is to a result held by m_report.
    return m_report.prepared();
}

} // namespace invoices
