/*
 * Runs poppler-utils and zbar command-line programs as child processes and returns their standard
 * output to the report tests. The three entry points get a PDF's text laid out as on paper, one
 * page's size in millimetres, and the barcodes found in an image. All of them go through one
 * helper, which gives back an empty string when neededTool returns no path for the program.
 */
#include "ExternalTools.h"

#include "NeededTool.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace externaltools {

namespace {

// Runs a tool and returns its standard output; empty when it is missing or fails.
QString run(const QString &program, const char *package, const QStringList &arguments)
{
    if (neededTool(program, package).isEmpty())
        return {};
    QProcess process;
    process.start(program, arguments);
    // Waits at most 60 seconds; whatever the program has written by then is returned, even if it
    // has not finished.
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

QString pdfText(const QString &pdfPath)
{
    return run(QStringLiteral("pdftotext"), "poppler-utils", {QStringLiteral("-layout"), pdfPath, QStringLiteral("-")});
}

QSizeF pdfPageSizeMm(const QString &pdfPath, int page)
{
    const QString info = run(QStringLiteral("pdfinfo"), "poppler-utils", {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                                         QString::number(page), pdfPath});
    static const QRegularExpression size(QStringLiteral("Page +\\d+ size: +([\\d.]+) x ([\\d.]+) pts"));
    const auto m = size.match(info);
    if (!m.hasMatch())
        return {};
    // 72 points make 25.4 mm, so an A4 width of 595 pts becomes about 209.9 mm.
    const double mmPerPoint = 25.4 / 72;
    return {m.captured(1).toDouble() * mmPerPoint, m.captured(2).toDouble() * mmPerPoint};
}

QString barcodes(const QString &imagePath)
{
    return run(QStringLiteral("zbarimg"), "zbar-tools", {QStringLiteral("-q"), imagePath}).trimmed();
}

} // namespace externaltools
