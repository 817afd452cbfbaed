#pragma once

#include "core/Error.h"
#include "report/Report.h"
#include "report/ReportOutput.h"

#include <QList>
#include <QString>

// A stand-in for the printer, the PDF file and the preview window: keeps a
// copy (every page laid out) of each report sent out, in order.
class RecordingOutput : public report::ReportOutput
{
public:
    enum class Way { Print, Pdf, Preview };
    struct Sent {
        Way way;
        report::Report report;
        QString path;   // the PDF's
    };

    void print(const report::Report &report) override { keep(Way::Print, report); }
    void exportPdf(const report::Report &report, const QString &path) override { keep(Way::Pdf, report, path); }
    bool preview(const report::Report &report, QWidget *) override
    {
        keep(Way::Preview, report);
        return printsFromPreview;
    }

    QList<report::Report> printed() const { return sentBy(Way::Print); }
    QList<report::Report> previewed() const { return sentBy(Way::Preview); }
    void clear() { sent.clear(); }

    QList<Sent> sent;
    // what the preview answers: the user printed (or saved) from it
    bool printsFromPreview = false;
    // while set, each report is kept and then an Error with this text is
    // thrown, as from a printer that does not answer
    QString failure;

private:
    void keep(Way way, const report::Report &report, const QString &path = {})
    {
        sent.append({way, report, path});
        if (!failure.isEmpty())
            throw Error(failure);
    }
    QList<report::Report> sentBy(Way way) const
    {
        QList<report::Report> reports;
        for (const Sent &s : sent)
            if (s.way == way)
                reports << s.report;
        return reports;
    }
};
