/*
 * Carries a report from its design to paper or PDF. Bound sources and the design go to
 * ReportLayout, either all at once in prepare() or a few pages at a time after prepareFirst(). The
 * pages gather in m_prepared and PageRenderer paints them onto a printer or a PDF writer. While
 * m_pending is set it holds the rest of the run; completePages() drains it, so every output path
 * and every copy first lays out all remaining pages.
 */
#include "Report.h"

#include "DesignFile.h"
#include "PageRenderer.h"
#include "PrinterChoice.h"
#include "ReportLayout.h"
#include "core/Error.h"
#include "core/LiveDatabaseFiles.h"

#include <QPdfWriter>
#include <QSaveFile>
#include <QPrinter>

#include <climits>

namespace report {

Report::Report() = default;
Report::Report(Design design) : m_design(std::move(design)) {}
Report::~Report() = default;
Report::Report(Report &&) noexcept = default;
Report &Report::operator=(Report &&) noexcept = default;

// completePages() finishes the source's pending layout, so the copy holds every page and starts
// with no pending layout of its own.
Report::Report(const Report &other)
    : m_design(other.m_design), m_sources(other.m_sources), m_printTime(other.m_printTime),
      m_prepared(other.completePages())
{
}

Report &Report::operator=(const Report &other)
{
    // Copying first and then moving in means a throw while the other report finishes its pages
    // leaves this one as it was.
    if (this != &other) {
        Report copy(other);
        *this = std::move(copy);
    }
    return *this;
}

void Report::setDesign(Design design) { m_design = std::move(design); }

void Report::loadDesign(const QString &path) { m_design = DesignFile::load(path); }

void Report::saveDesign(const QString &path) const { DesignFile::save(m_design, path); }

// Keys are lower-cased so lookups ignore case; binding the same name again replaces the earlier
// pointer.
void Report::bind(const QString &name, DataSource &source) { m_sources.insert(name.toLower(), &source); }

void Report::unbind(const QString &name) { m_sources.remove(name.toLower()); }

const PreparedReport &Report::prepare()
{
    // Clearing both first means a failing run() leaves no pages from an earlier preparation.
    m_pending.reset();
    m_prepared = {};
    // Without a set print time, each preparation reads the clock again.
    const QDateTime now = m_printTime.isValid() ? m_printTime : QDateTime::currentDateTime();
    m_prepared = ReportLayout::run(m_design, m_sources, now);
    return m_prepared;
}

const PreparedReport &Report::prepareFirst(int pages)
{
    m_pending.reset();
    m_prepared = {};
    const QDateTime now = m_printTime.isValid() ? m_printTime : QDateTime::currentDateTime();
    m_pending = std::make_unique<ReportLayout>(m_design, m_sources, now);
    // A short report may finish inside this call, so isComplete() can already be true on return.
    layOutMore(pages);
    return m_prepared;
}

bool Report::layOutMore(int pages) const
{
    if (!m_pending)
        return false;
    try {
        // Only finished pages come back; the open last page stays in the layout until the run is
        // done.
        m_prepared.pages.append(m_pending->next(pages));
    } catch (...) {
        m_pending.reset();   // a layout that failed goes no further
        throw;
    }
    // A complete layout is released, so later calls return false at once.
    if (m_pending->isComplete())
        m_pending.reset();
    return bool(m_pending);
}

const PreparedReport &Report::completePages() const
{
    // INT_MAX asks for every remaining page; Run::layOut treats it as no limit instead of adding
    // to it.
    layOutMore(INT_MAX);
    return m_prepared;
}

void Report::print() const
{
    completePages();
    // With nothing prepared, nothing is printed and no error is raised.
    if (m_prepared.isEmpty())
        return;
    // Unknown and default names fall back to the system default or the first printer; the result
    // is empty only when no printer is installed.
    const QString printerName = PrinterChoice::resolve(m_design.printer);
    if (printerName.isEmpty())
        throw Error(QStringLiteral("Yazıcı bulunamadı. Lütfen bir yazıcı kurun."));
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(printerName);
    printer.setFullPage(true);
    printer.setDocName(m_design.page.name.isEmpty() ? QStringLiteral("DORNIKA") : m_design.page.name);
    if (!PageRenderer::paintAll(printer, m_prepared))
        throw Error(QStringLiteral("Yazıcıya gönderilemedi: %1").arg(printerName));
}

void Report::exportPdf(const QString &path) const
{
    completePages();
    if (m_prepared.isEmpty())
        return;
    livedb::refuse(path);
    // QSaveFile replaces path only on commit, so a failed export leaves an existing file
    // unchanged.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw Error(QStringLiteral("PDF dosyası yazılamadı: %1\n%2").arg(path, file.errorString()));
    {
        QPdfWriter writer(&file);
        writer.setCreator(QStringLiteral("DORNIKA"));
        writer.setResolution(1200);
        PageRenderer::paintAll(writer, m_prepared);
    }
    if (!file.commit())
        throw Error(QStringLiteral("PDF dosyası yazılamadı: %1\n%2").arg(path, file.errorString()));
}

} // namespace report
