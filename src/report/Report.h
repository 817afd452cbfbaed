#pragma once

#include "Design.h"
#include "PreparedReport.h"

#include <QDateTime>
#include <QHash>

class QWidget;

namespace report {

class DataSource;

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
    Report() = default;
    explicit Report(Design design) : m_design(std::move(design)) {}

    const Design &design() const { return m_design; }
    void setDesign(Design design) { m_design = std::move(design); }

    // Replaces the design with the one in the file. A missing or unreadable
    // file throws Error and leaves the current design as it was, so the
    // caller can show the message and go on with the built-in design.
    void loadDesign(const QString &path);
    void saveDesign(const QString &path) const;

    // The design refers to the source by name, in any case. The source is
    // not owned and must live until prepare() returns.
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
    const PreparedReport &prepared() const { return m_prepared; }

    // The prepared pages (none before the first prepare()), without a
    // dialog, on printerName()'s printer.
    void print() const;
    void exportPdf(const QString &path) const;
    // A modal preview of the prepared pages, from which the user prints or
    // saves a PDF. True when the pages were printed (or saved) from it.
    bool showPreview(QWidget *parent = nullptr) const;

private:
    Design m_design;
    QHash<QString, DataSource *> m_sources;   // by lower-case name
    QDateTime m_printTime;
    PreparedReport m_prepared;
};

} // namespace report
