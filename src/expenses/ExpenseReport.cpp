/*
 * Binds the built-in expense-list design to the given data set at construction, so prepare,
 * preview and PDF export all read that set.
 */
#include "ExpenseReport.h"

#include "expenses/documents/ExpenseListDesign.h"

#include "frame/MainWindowServices.h"
#include "report/ReportOutput.h"

namespace expenses {

ExpenseReport::ExpenseReport(db::DataSet &masrafGiderler) : m_source(masrafGiderler), m_report(ExpenseListDesign::builtIn())
{
    m_report.bind(ExpenseListDesign::source(), m_source);
}

void ExpenseReport::preview(QWidget *parent) const { frame::reportOutput().preview(m_report, parent); }

} // namespace expenses
