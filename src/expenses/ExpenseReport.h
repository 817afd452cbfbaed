#pragma once

#include "report/DataSetSource.h"
#include "report/Report.h"

namespace db {
class DataSet;
}

namespace expenses {

// The expense list `frxReportMASRAFGIDERLER` ("GİDERLER LİSTESİ"), built into
// the expense window and printed over its list as it stands (filter and order),
// with the total of the rows.
class ExpenseReport
{
public:
    static report::Design design();
    static const QString &source(); // "frxDBMASRAFGIDERLERI"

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
