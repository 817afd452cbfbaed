#include "StaffReports.h"

#include "staff/documents/StaffListDesigns.h"

namespace staff {

StaffReport StaffReport::staffList(db::DataSet &personel)
{
    return StaffReport(StaffListDesigns::staffList(), StaffListDesigns::staffSource(), personel);
}

StaffReport StaffReport::paymentList(db::DataSet &odemeler)
{
    return StaffReport(StaffListDesigns::paymentList(), StaffListDesigns::paymentSource(), odemeler);
}

StaffReport::StaffReport(report::Design design, const QString &source, db::DataSet &dataSet)
    : m_source(dataSet), m_report(std::move(design))
{
    m_report.bind(source, m_source);
}

} // namespace staff
