/*
 * Lays out one customer's account statement. prepare reads the customer's journal rows, ordered by
 * no, and the shop settings into local data sets. It binds them to the report only while the
 * report is prepared and returns the laid-out result, which preview then shows.
 */
#include "StatementDocument.h"

#include "accounts/documents/StatementDesign.h"

#include "db/DataSet.h"
#include "frame/MainWindowServices.h"
#include "report/DataSetSource.h"
#include "report/ReportOutput.h"

namespace accounts {

StatementDocument::StatementDocument(db::Connection &connection) : m_connection(connection), m_report(StatementDesign::builtIn())
{
}

const report::PreparedReport &StatementDocument::prepare(int musteriNo, std::optional<Range> range)
{
    db::DataSet rows(m_connection, QStringLiteral("cariHareketleri"));
    // MusteriNo is passed as text. A range adds a day filter on Tarih from from to to.
    db::Filter filter = db::eq(QStringLiteral("MusteriNo"), QString::number(musteriNo));
    if (range)
        filter &= db::daysBetween(QStringLiteral("Tarih"), range->from, range->to);
    rows.setFilter(filter);
    rows.setOrder(QStringLiteral("no"));
    rows.open();
    db::DataSet shop(m_connection, QStringLiteral("ayarlar"));
    shop.open();
    report::DataSetSource rowSource(rows), shopSource(shop);
    m_report.bind(StatementDesign::rowsSource(), rowSource);
    m_report.bind(StatementDesign::shopSource(), shopSource);
    m_report.prepare();
    // Both sources are unbound before the local data sets are destroyed when the function returns.
    m_report.unbind(StatementDesign::rowsSource());
    m_report.unbind(StatementDesign::shopSource());
    return m_report.prepared();
}

void StatementDocument::preview(QWidget *parent) const { frame::reportOutput().preview(m_report, parent); }

} // namespace accounts
