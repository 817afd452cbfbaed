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

namespace report {

void Report::loadDesign(const QString &path) { m_design = DesignFile::load(path); }

void Report::saveDesign(const QString &path) const { DesignFile::save(m_design, path); }

void Report::bind(const QString &name, DataSource &source) { m_sources.insert(name.toLower(), &source); }

void Report::unbind(const QString &name) { m_sources.remove(name.toLower()); }

const PreparedReport &Report::prepare()
{
    m_prepared = {};
    const QDateTime now = m_printTime.isValid() ? m_printTime : QDateTime::currentDateTime();
    m_prepared = ReportLayout::run(m_design, m_sources, now);
    return m_prepared;
}

void Report::print() const
{
    if (m_prepared.isEmpty())
        return;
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
    if (m_prepared.isEmpty())
        return;
    livedb::refuse(path);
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
