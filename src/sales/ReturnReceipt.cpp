/*
 * Prints the return receipt of the open sale. The design is chosen at construction, as for the
 * sale receipt. The discount comes from the caller rather than a payment row and reaches the
 * design through a one-row in-memory source. The lines and shop sources are bound under the sale
 * receipt's names, so one set of source names serves both receipts.
 */
#include "ReturnReceipt.h"

#include "OpenSale.h"
#include "Receipt.h"

#include "sales/documents/ReceiptDesigns.h"

#include "frame/MainWindowServices.h"
#include "frame/PrintedDocuments.h"
#include "db/DataSet.h"
#include "report/DataSetSource.h"
#include "report/DesignChoice.h"
#include "report/MemoryDataSource.h"
#include "report/ReportOutput.h"

namespace sales {

report::Design ReturnReceipt::builtInDesign() { return ReceiptDesigns::returnReceipt(); }

ReturnReceipt::ReturnReceipt(const QString &designFile, const QString &printer, QWidget *messageParent)
    : m_report(report::chooseDesign(document().reportName, builtInDesign(), designFile, printer,
                                    document().unusable(messageParent)))
{
}

const frame::PrintedDocument &ReturnReceipt::document()
{
    return frame::PrintedDocument::of(frame::PrintedDocument::ReturnReceipt);
}

ReturnReceipt ReturnReceipt::fromSettings(QWidget *messageParent)
{
    return ReturnReceipt(document().storedDesign(), document().storedPrinter(), messageParent);
}

const report::PreparedReport &ReturnReceipt::prepare(db::Connection &connection, Money discount)
{
    // A zero discount, the default, picks the plain return design; a design of the shop's own is
    // left unchanged by fitBuiltInDesign.
    fitBuiltInDesign(m_report, ReceiptDesigns::returnReceipt(), ReceiptDesigns::discountedReturnReceipt(),
                     !discount.isZero());
    db::DataSet lines(connection, QStringLiteral("GeciciSatilanUrunler"));
    lines.setOrder(QStringLiteral("UrunSatisNo"));
    lines.setFilter(ownRows(connection));
    lines.open();
    db::DataSet shop(connection, QStringLiteral("ayarlar"));
    shop.open();
    report::DataSetSource linesSource(lines), shopSource(shop);
    // The source has a single column, indirim, and one row holding the discount.
    report::MemoryDataSource returned({QStringLiteral("indirim")});
    returned.addRow({QVariant::fromValue(discount)});
    m_report.bind(Receipt::linesSource(), linesSource);
    m_report.bind(Receipt::shopSource(), shopSource);
    m_report.bind(ReceiptDesigns::returnSource(), returned);
    m_report.prepare();
    // All three sources are locals ending with this call, so each is unbound after preparing.
    for (const QString *name : {&Receipt::linesSource(), &Receipt::shopSource(), &ReceiptDesigns::returnSource()})
        m_report.unbind(*name);
    return m_report.prepared();
}

void ReturnReceipt::print() const { frame::reportOutput().print(m_report); }

} // namespace sales
