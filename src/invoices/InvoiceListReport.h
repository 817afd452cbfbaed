#pragma once

#include "report/Report.h"

#include <memory>

class QWidget;

namespace db {
class DataSet;
}

namespace report {
class DataSetSource;
}

namespace invoices {

// The invoice list (`frxReportFaturaListesi`, "Fatura Listesi", its design in
// documents/). It always prints its built-in design on the default printer:
// no design file replaces it.
class InvoiceListReport
{
public:
    InvoiceListReport();
    ~InvoiceListReport();

    // lays out the headers as the table shows them now (its filter, search
    // and order), read through a view of its own so the table's current row
    // stays; firstPages > 0: only that many pages, reading only their rows,
    // the rest when needed (report::Report::prepareFirst())
    const report::PreparedReport &prepare(db::DataSet &headers, int firstPages = 0);
    // the modal preview, from which the user prints or saves a PDF
    void preview(QWidget *parent) const;
    const report::Report &report() const { return m_report; }

private:
    // the rows the layout still walks while pages are left: they go after it
    std::unique_ptr<db::DataSet> m_rows;
    std::unique_ptr<report::DataSetSource> m_source;
    report::Report m_report;
};

// Prepares the list over the headers and previews it; an error of the report
// engine is shown, never thrown.
void previewInvoiceList(db::DataSet &headers, QWidget *parent);

} // namespace invoices
