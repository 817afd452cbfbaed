#pragma once

#include <QString>

class QWidget;

namespace report {

class Report;

// Where a prepared report goes out: to its printer, to a PDF file, or into the
// preview window. This one is the engine's own (Report::print(), exportPdf(),
// showPreview()); the main window holds the program's, and a test or a tool
// puts a stand-in in its place to keep what is sent out instead.
class ReportOutput
{
public:
    virtual ~ReportOutput() = default;

    // every page, without a dialog, on the report's printer (Error when it cannot be printed)
    virtual void print(const Report &report);
    virtual void exportPdf(const Report &report, const QString &path);
    // the modal preview, from which the user prints or saves a PDF; true when
    // the pages were printed (or saved) from it
    virtual bool preview(const Report &report, QWidget *parent);
};

} // namespace report
