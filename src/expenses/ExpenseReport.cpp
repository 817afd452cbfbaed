#include "ExpenseReport.h"

#include "expenses/documents/ExpenseListDesign.h"

namespace expenses {

ExpenseReport::ExpenseReport(db::DataSet &masrafGiderler) : m_source(masrafGiderler), m_report(ExpenseListDesign::builtIn())
{
    m_report.bind(ExpenseListDesign::source(), m_source);
}

} // namespace expenses
