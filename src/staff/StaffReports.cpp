/*
 * Builds the staff list and payment list reports by pairing a design and its source name with a
 * data set the caller already filtered, then previews through the main window's report output.
 */
#include "StaffReports.h"

#include "staff/documents/StaffListDesigns.h"

#include "frame/MainWindowServices.h"
#include "report/ReportOutput.h"

namespace staff {

StaffReport StaffReport::staffList(db::DataSet &personel)
{
    return StaffReport(StaffListDesigns::staffList(), StaffListDesigns::staffSource(), personel);
}

StaffReport StaffReport::paymentList(db::DataSet &odemeler)
{
    return StaffReport(StaffListDesigns::paymentList(), StaffListDesigns::paymentSource(), odemeler);
}

// `m_source` is declared before `m_report`, so it exists when `bind` attaches it. Copying and
// moving are deleted because the binding refers to this member, so the factories depend on
// guaranteed copy elision.
StaffReport::StaffReport(report::Design design, const QString &source, db::DataSet &dataSet)
    : m_source(dataSet), m_report(std::move(design))
{
    m_report.bind(source, m_source);
}

void StaffReport::preview(QWidget *parent) const { frame::reportOutput().preview(m_report, parent); }

} // namespace staff
