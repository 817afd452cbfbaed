#pragma once

#include "report/DataSetSource.h"
#include "report/Report.h"

class QWidget;

namespace db {
class DataSet;
}

namespace staff {

// The two printed lists of the staff window (designs in documents/), printed
// over the list as it stands (its search and date filter): the staff list
// (`frxPersoneller`) and the wage payments (`frxPersonelOdemeleri`).
class StaffReport
{
public:
    // personel: a view of `Personel`; odemeler: a view of `PersonelOdemeler`
    static StaffReport staffList(db::DataSet &personel);
    static StaffReport paymentList(db::DataSet &odemeler);

    StaffReport(const StaffReport &) = delete;
    StaffReport &operator=(const StaffReport &) = delete;
    StaffReport(StaffReport &&) = delete;

    const report::PreparedReport &prepare() { return m_report.prepare(); }
    void preview(QWidget *parent) const;
    void exportPdf(const QString &path) const { m_report.exportPdf(path); }
    report::Report &report() { return m_report; }

private:
    StaffReport(report::Design design, const QString &source, db::DataSet &dataSet);
    report::DataSetSource m_source;
    report::Report m_report;
};

} // namespace staff
