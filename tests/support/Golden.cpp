/*
 * Turns a prepared report into one line of text per placed item and compares that text with a
 * stored copy in the source tree. pageModelText walks the pages in order, writing a header for
 * each page and then its items, with rects at two decimals in millimetres. For text and barcode
 * items it adds the font, alignment and text, with dates, times and newlines masked. matches
 * either rewrites the stored file when DORNIKA_UPDATE_GOLDEN is 1, or reads it and fails the
 * running test at the first line that differs.
 */
#include "Golden.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace golden {

namespace {

const char *bandName(report::BandKind band)
{
    using report::BandKind;
    switch (band) {
    case BandKind::Page: return "page";
    case BandKind::ReportTitle: return "title";
    case BandKind::PageHeader: return "page-header";
    case BandKind::GroupHeader: return "group-header";
    case BandKind::Data: return "data";
    case BandKind::GroupFooter: return "group-footer";
    case BandKind::Summary: return "summary";
    case BandKind::PageFooter: return "page-footer";
    }
    // Reached only by a value outside the listed enumerators.
    return "?";
}

const char *kindName(report::ItemKind kind)
{
    switch (kind) {
    case report::ItemKind::Text: return "text";
    case report::ItemKind::Line: return "line";
    case report::ItemKind::Picture: return "picture";
    case report::ItemKind::Barcode: return "barcode";
    }
    return "?";
}

// QString::number ignores the locale, so 210 always prints as "210.00" with a dot.
QString mm(double v) { return QString::number(v, 'f', 2); }

QString withoutToday(QString text)
{
    // The patterns are built once. The word boundaries make "15.02.2024" become dd.MM.yyyy, while
    // a date inside a longer run of digits is left alone.
    static const QRegularExpression date(QStringLiteral("\\b\\d\\d\\.\\d\\d\\.\\d{4}\\b"));
    static const QRegularExpression time(QStringLiteral("\\b\\d\\d:\\d\\d:\\d\\d\\b"));
    text.replace(date, QStringLiteral("dd.MM.yyyy"));
    text.replace(time, QStringLiteral("HH:mm:ss"));
    // An escaped newline keeps every item on a single line, so a line-by-line compare stays
    // aligned.
    text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return text;
}

QString goldenPath(const QString &name)
{
    // The root is a path fixed at build time, so the files are read from and written to the source
    // tree, not the build folder.
    return QStringLiteral(DORNIKA_SOURCE_ROOT "/tests/golden/") + name + QStringLiteral(".txt");
}

} // namespace

QString pageModelText(const report::PreparedReport &prepared)
{
    QString out;
    for (qsizetype p = 0; p < prepared.pages.size(); ++p) {
        const report::PreparedPage &page = prepared.pages[p];
        out += QStringLiteral("page %1: %2 x %3 mm\n").arg(p + 1).arg(mm(page.size.width()), mm(page.size.height()));
        for (const report::PlacedItem &placed : page.items) {
            const report::Item &item = placed.item;
            // An empty name prints as "-", so the fields after it stay in their places.
            QString line = QStringLiteral("  %1 %2 %3 [%4 %5 %6 %7]")
                               .arg(QLatin1String(bandName(placed.band)), QLatin1String(kindName(item.kind)),
                                    item.name.isEmpty() ? QStringLiteral("-") : item.name)
                               .arg(mm(item.rect.x()), mm(item.rect.y()), mm(item.rect.width()), mm(item.rect.height()));
            if (item.kind == report::ItemKind::Text || item.kind == report::ItemKind::Barcode) {
                line += QStringLiteral(" %1 %2%3 align %4/%5")
                            .arg(item.font.family, QString::number(item.font.size),
                                 item.font.bold ? QStringLiteral(" bold") : QString())
                            .arg(int(item.align))
                            .arg(int(item.valign));
                line += QStringLiteral(" \"") + withoutToday(item.text) + QLatin1Char('"');
            }
            if (!placed.bars.isEmpty())
                line += QStringLiteral(" bars %1").arg(placed.bars.size());
            out += line + QLatin1Char('\n');
        }
    }
    return out;
}

bool matches(const QString &name, const QString &actual)
{
    const QString path = goldenPath(name);
    // In update mode the output is written without any compare, and true is returned. A file that
    // cannot be opened gives false without failing the test.
    if (qEnvironmentVariable("DORNIKA_UPDATE_GOLDEN") == QLatin1String("1")) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(actual.toUtf8());
        return true;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        QTest::qFail(qPrintable(QStringLiteral("no golden file %1; make it with DORNIKA_UPDATE_GOLDEN=1").arg(path)),
                     __FILE__, __LINE__);
        return false;
    }
    // Both sides end with '\n', so both split lists end with an empty entry and compare equal
    // there.
    const QStringList want = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    const QStringList got = actual.split(QLatin1Char('\n'));
    // value() returns an empty string past the end, so an extra line on either side is reported as
    // a difference against an empty line.
    for (qsizetype i = 0; i < qMax(want.size(), got.size()); ++i) {
        const QString w = want.value(i), g = got.value(i);
        if (w != g) {
            QTest::qFail(qPrintable(QStringLiteral("%1, line %2 differs:\n  golden: %3\n  now:    %4\n"
                                                   "(DORNIKA_UPDATE_GOLDEN=1 rewrites it)")
                                        .arg(path)
                                        .arg(i + 1)
                                        .arg(w, g)),
                         __FILE__, __LINE__);
            return false;
        }
    }
    return true;
}

} // namespace golden
