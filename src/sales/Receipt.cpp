/*
 * Prints the open sale's receipt. The constructor picks the design: a design file, or the built-in
 * design. prepare reads the station's open lines, its payment rows and the settings table into
 * three bound sources. It turns the built-in design to its discounted form when needed, lays the
 * report out and unbinds the sources. print and preview send the report as prepare last left it to
 * the main window's report output.
 */
#include "Receipt.h"

#include "OpenSale.h"

#include "sales/documents/ReceiptDesigns.h"

#include "frame/MainWindowServices.h"
#include "frame/PrintedDocuments.h"
#include "db/DataSet.h"
#include "report/DataSetSource.h"
#include "report/DesignChoice.h"
#include "report/ReportOutput.h"

namespace sales {

void fitBuiltInDesign(report::Report &report, const report::Design &plain, const report::Design &discounted,
                      bool discount)
{
    // The printer is copied across before comparing, so a report that differs from a built-in
    // design only in its printer still counts as built-in; any other design is left as it is.
    report::Design held = report.design();
    held.printer = plain.printer;
    if (held != plain && held != discounted)
        return;
    report::Design wanted = discount ? discounted : plain;
    // The swapped-in design keeps the printer already chosen for the report.
    wanted.printer = report.printerName();
    report.setDesign(std::move(wanted));
}

const QString &Receipt::linesSource() { return ReceiptDesigns::linesSource(); }
const QString &Receipt::paymentSource() { return ReceiptDesigns::paymentSource(); }
const QString &Receipt::shopSource() { return ReceiptDesigns::shopSource(); }
report::Design Receipt::builtInDesign() { return ReceiptDesigns::receipt(); }

Receipt::Receipt(const QString &designFile, const QString &printer, QWidget *messageParent)
    : m_report(report::chooseDesign(document().reportName, builtInDesign(), designFile, printer,
                                    document().unusable(messageParent)))
{
}

const frame::PrintedDocument &Receipt::document()
{
    return frame::PrintedDocument::of(frame::PrintedDocument::Receipt);
}

Receipt Receipt::fromSettings(QWidget *messageParent)
{
    return Receipt(document().storedDesign(), document().storedPrinter(), messageParent);
}

const report::PreparedReport &Receipt::prepare(db::Connection &connection)
{
    db::DataSet lines(connection, QStringLiteral("GeciciSatilanUrunler"));
    lines.setOrder(QStringLiteral("UrunSatisNo"));
    lines.setFilter(ownRows(connection));
    lines.open();
    db::DataSet payment(connection, QStringLiteral("gecicisatisHareketleri"));
    payment.setOrder(QStringLiteral("no"), false); // the newest row is the one printed
    payment.setFilter(ownRows(connection));
    payment.open();
    // With no payment row there is no discount, so the plain design is used.
    const bool discount = !payment.isEmpty() && !payment.money(QStringLiteral("indirim")).isZero();
    fitBuiltInDesign(m_report, ReceiptDesigns::receipt(), ReceiptDesigns::discountedReceipt(), discount);
    db::DataSet shop(connection, QStringLiteral("ayarlar"));
    shop.open();
    report::DataSetSource linesSource(lines), paymentSource(payment), shopSource(shop);
    m_report.bind(Receipt::linesSource(), linesSource);
    m_report.bind(Receipt::paymentSource(), paymentSource);
    m_report.bind(Receipt::shopSource(), shopSource);
    m_report.prepare();
    // The sources are locals that end with this call, so they are unbound once the report is
    // prepared; the laid-out result stays in m_report.
    for (const QString *name : {&Receipt::linesSource(), &Receipt::paymentSource(), &Receipt::shopSource()})
        m_report.unbind(*name);
    return m_report.prepared();
}

void Receipt::print() const { frame::reportOutput().print(m_report); }

void Receipt::preview(QWidget *parent) const { frame::reportOutput().preview(m_report, parent); }

} // namespace sales
