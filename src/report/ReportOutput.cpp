/*
 * Forwards each output call unchanged to the matching Report method, so this default sends to the
 * engine itself.
 */
#include "ReportOutput.h"

#include "Report.h"

namespace report {

void ReportOutput::print(const Report &report) { report.print(); }

void ReportOutput::exportPdf(const Report &report, const QString &path) { report.exportPdf(path); }

bool ReportOutput::preview(const Report &report, QWidget *parent) { return report.showPreview(parent); }

} // namespace report
