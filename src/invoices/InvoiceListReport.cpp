#include "InvoiceListReport.h"

#include "invoices/documents/InvoiceListDesign.h"

#include "db/DataSet.h"
#include "frame/MainWindowServices.h"
#include "platform/Dialogs.h"
#include "report/DataSetSource.h"
#include "report/ReportOutput.h"

namespace invoices {

InvoiceListReport::InvoiceListReport() : m_report(InvoiceListDesign::builtIn()) {}

InvoiceListReport::~InvoiceListReport() = default;

const report::PreparedReport &InvoiceListReport::prepare(db::DataSet &headers, int firstPages)
{
    // The layout walks its rows a page at a time while the preview is open;
    // the shared table may move or be read again meanwhile, a view of its own
    // does neither.
    auto rows = std::make_unique<db::DataSet>(headers.connection(), headers.tableName());
    rows->setFilter(headers.filter());
    rows->setSearch(headers.search(), headers.order());
    rows->open();
    auto walk = std::make_unique<report::DataSetSource>(*rows);
    m_report.bind(InvoiceListDesign::source(), *walk);
    if (firstPages > 0)
        m_report.prepareFirst(firstPages);
    else
        m_report.prepare();
    m_report.unbind(InvoiceListDesign::source());
    m_source = std::move(walk);
    m_rows = std::move(rows);
    return m_report.prepared();
}

void InvoiceListReport::preview(QWidget *parent) const { frame::reportOutput().preview(m_report, parent); }

void previewInvoiceList(db::DataSet &headers, QWidget *parent)
{
    dialogs::guarded([&headers, parent] {
        InvoiceListReport list;
        // a year of invoices runs to a thousand pages: the preview opens on
        // the first and lays out the rest while it is open
        list.prepare(headers, 1);
        list.preview(parent);
    });
}

} // namespace invoices
