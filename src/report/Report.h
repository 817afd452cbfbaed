#pragma once

#include "Design.h"
#include "PreparedReport.h"

#include <QDateTime>
#include <QHash>

#include <memory>

class QWidget;

namespace report {

class DataSource;
class ReportLayout;

// A design, the sources it reads and its prepared pages: what a window holds
// to print a document.
//
//   report::Report receipt(receiptDesign());             // or loadDesign(file)
//   receipt.bind("frxDBDatasetGeciciSatilanUrunler", lines);
//   receipt.bind("frxDBDatasetAyarlar", shop);
//   receipt.setPrinterName(settings.value("FisYazicisi"));
//   receipt.prepare();                                    // clears earlier pages
//   receipt.print();                                      // or exportPdf(path), showPreview(window)
//
// Errors (a design file that is missing or unreadable, a field the design
// names that the source lacks, no printer, a PDF that cannot be written) are
// thrown as Error with a Turkish message the caller can show.
class Report
{
public:
    Report();
    explicit Report(Design design);
    ~Report();
    // A copy holds every page: the original lays out its rest first.
    Report(const Report &other);
    Report &operator=(const Report &other);
    Report(Report &&) noexcept;
    Report &operator=(Report &&) noexcept;

    const Design &design() const { return m_design; }
    void setDesign(Design design);

    // Replaces the design with the one in the file. A missing or unreadable
    // file throws Error and leaves the current design as it was, so the
    // caller can show the message and go on with the built-in design.
    void loadDesign(const QString &path);
    void saveDesign(const QString &path) const;

    // The design refers to the source by name, in any case. The source is
    // not owned and must live until prepare() returns; after prepareFirst(),
    // the data band's source must live and stay as it is until isComplete()
    // (binding another in its place changes nothing then).
    void bind(const QString &name, DataSource &source);
    void unbind(const QString &name);

    // The printer is part of the design ("Default" in built-in designs).
    QString printerName() const { return m_design.printer; }
    void setPrinterName(const QString &name) { m_design.printer = name; }

    // [Date] and [Time] show this moment; invalid (the default): the moment
    // of each prepare().
    void setPrintTime(const QDateTime &moment) { m_printTime = moment; }

    // Lays the design out over the bound sources' current rows, replacing
    // earlier pages.
    const PreparedReport &prepare();
    // As prepare(), but lays out only the first `pages` pages, reading only
    // the data rows they need (every row when the title sums them); the rest
    // follow in completePages(), which print(), exportPdf() and a copy call,
    // or while showPreview()'s window is open.
    const PreparedReport &prepareFirst(int pages = 1);
    // The pages laid out so far.
    const PreparedReport &prepared() const { return m_prepared; }
    bool isComplete() const { return !m_pending; }
    const PreparedReport &completePages() const;
    // Lays out at least `pages` more; false once every page is laid out.
    bool layOutMore(int pages) const;

    // The prepared pages, all of them (none before the first prepare()),
    // without a dialog, on printerName()'s printer.
    void print() const;
    void exportPdf(const QString &path) const;
    // A modal preview of the prepared pages, from which the user prints or
    // saves a PDF. True when the pages were printed (or saved) from it. Pages
    // not yet laid out are laid out a few at a time while it is open, and all
    // before it prints.
    bool showPreview(QWidget *parent = nullptr) const;

private:
    Design m_design;
    QHash<QString, DataSource *> m_sources;   // by lower-case name
    QDateTime m_printTime;
    // Laying out the rest is no change to the report, so a const one does it.
    mutable PreparedReport m_prepared;
    mutable std::unique_ptr<ReportLayout> m_pending;   // set while pages are left
};

} // namespace report
