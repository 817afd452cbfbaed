#pragma once

#include "report/DataSetSource.h"
#include "report/Report.h"

namespace db {
class DataSet;
}

namespace expenses {

// The expense list `frxReportMASRAFGIDERLER` ("GİDERLER LİSTESİ", its design
// in documents/), printed over the expense window's list as it stands (filter
// and order), with the total of the rows.
class ExpenseReport
{
public:
    explicit ExpenseReport(db::DataSet &masrafGiderler);
    ExpenseReport(const ExpenseReport &) = delete;
    ExpenseReport &operator=(const ExpenseReport &) = delete;

    const report::PreparedReport &prepare() { return m_report.prepare(); }
    void preview(QWidget *parent) const;
    void exportPdf(const QString &path) const { m_report.exportPdf(path); }

private:
    report::DataSetSource m_source;
    report::Report m_report;
};

} // namespace expenses
