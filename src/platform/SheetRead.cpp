/*
 * Reads one named sheet of a .xlsx or .xls workbook into rows of display texts, or returns a
 * Turkish message saying why it could not. readSheet refuses live database files and anything that
 * is not a file, then picks the reader by extension: .xls goes to a child process whose output is
 * decoded by xlstransfer, while anything else is opened with the workbook module's zip reader and
 * its workbook, relationship, shared string, style and sheet XML parts are parsed here. Both paths
 * put cells into a Grid, which rejects positions beyond the sheet limits and refuses to build rows
 * whose rectangle would hold too many cells. Numbers become text with a decimal comma and dates
 * become dd.MM.yyyy.
 */
#include "SheetRead.h"

#include "XlsTransfer.h"
#include "core/LiveDatabaseFiles.h"

#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <cmath>
#include <map>
#include <optional>

#include "WorkbookZip.h"

#include "core/BesideProgram.h"

namespace platform {

namespace {

// Message for a file that cannot be opened, a missing part, broken XML or a bad shared string
// index.
QString unreadable(const QString &path)
{
    return QStringLiteral("\"%1\" dosyası okunamadı. Dosyanın bozuk olmadığından ve Excel dosyası olduğundan emin "
                          "olup tekrar deneyiniz.")
        .arg(QFileInfo(path).fileName());
}

QString tooLarge(const QString &path)
{
    return QStringLiteral("\"%1\" dosyası okunamayacak kadar büyük: bir sayfada en çok 1.048.576 satır ve 16.384 "
                          "sütun, açıldığında en çok 200 MB okunur. Lütfen listenizi bölüp tekrar deneyiniz.")
        .arg(QFileInfo(path).fileName());
}

QString noSheet(const QString &sheetName)
{
    return QStringLiteral("Excel dosyanızda \"%1\" adlı sayfa bulunamadı. Lütfen sayfanızın adını \"%1\" olarak "
                          "belirleyip tekrar deneyiniz.")
        .arg(sheetName);
}

// Cells by (row, column) from 0, gathered in any order. Only cells with a text
// take room until the end, and the sheet as handed out is bounded, so a
// reference far down or to the right cannot make the read claim the memory
// of a whole sheet.
class Grid
{
public:
    // false when the cell lies beyond what a sheet may hold
    bool put(int row, int column, const QString &text)
    {
        // Positions outside the limits fail, and the readers report that as too large or
        // unreadable.
        if (row < 0 || column < 0 || row >= sheetlimits::kRows || column >= sheetlimits::kColumns)
            return false;
        // An empty text is accepted but stores nothing, so it neither takes memory nor widens the
        // grid.
        if (text.isEmpty())
            return true;
        m_cells[row][column] = text;
        m_width = std::max(m_width, column + 1);
        return true;
    }

    // nullopt when the rows, as wide as the widest, would hold too many cells
    std::optional<QList<QStringList>> take()
    {
        // Height comes from the highest row holding text: cells only at row 9, column 2 give
        // height 10 and width 3, so 30 cells, with rows 0 to 8 left as three empty texts each.
        const qint64 height = m_cells.empty() ? 0 : qint64(m_cells.rbegin()->first) + 1;
        // Computed in qint64 so a tall, wide grid cannot overflow int before the comparison.
        if (height * m_width > sheetlimits::kCells)
            return std::nullopt;
        QList<QStringList> rows(height);
        for (QStringList &cells : rows)
            cells.resize(m_width);
        for (auto &[row, cells] : m_cells)
            for (auto &[column, text] : cells)
                rows[row][column] = std::move(text);
        // The texts were moved out above, so take leaves the grid empty.
        m_cells.clear();
        return rows;
    }

private:
    std::map<int, std::map<int, QString>> m_cells;
    int m_width = 0;
};

QString dateText(const QDate &date)
{
    // An invalid date gives empty text, which numberCell takes as a sign to show the plain number
    // instead.
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

// -- .xlsx ---------------------------------------------------------------------

enum class Fault { None, Unreadable, TooLarge };

// the workbook module's zip reader; null when the module cannot be loaded
workbook::OpenZip zipReader()
{
    // Resolved once, on the first call, and kept in a function-local static.
    static const auto open = reinterpret_cast<workbook::OpenZip>(
        core::moduleEntry(QStringLiteral("dornika-xlsx.so"), DORNIKA_XLSX_MODULE_BUILT, "dornikaOpenZip"));
    return open;
}

QString attribute(const QXmlStreamReader &xml, QStringView localName)
{
    // Matches the local name only, ignoring any namespace prefix; the first match wins and a
    // missing attribute gives empty text.
    for (const QXmlStreamAttribute &a : xml.attributes()) {
        if (a.name() == localName)
            return a.value().toString();
    }
    return {};
}

// "BC12" → column 54 (from 0); -1 when there is no column part. More letters
// than the widest sheet needs give sheetlimits::kColumns, which no sheet holds.
int columnOf(QStringView ref)
{
    // Traced for "BC12": B gives 2, C gives 2 * 26 + 3 = 55, and 55 - 1 = 54. Letters are
    // uppercased first and reading stops at the first non-letter.
    int column = 0;
    int letters = 0;
    for (QChar c : ref) {
        const char16_t u = c.toUpper().unicode();
        if (u < u'A' || u > u'Z')
            break;
        if (++letters > 3)
            return sheetlimits::kColumns;
        column = column * 26 + (u - u'A' + 1);
    }
    return letters == 0 ? -1 : std::min(column - 1, sheetlimits::kColumns);
}

// the texts of <t> elements inside the current element, without phonetic runs
QString textRuns(QXmlStreamReader &xml)
{
    QString text;
    // Reading stops at the end tag that has the name of the element it started in; the rPh count
    // keeps text inside phonetic runs out.
    const QString end = xml.name().toString();
    int phonetic = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("rPh"))
                ++phonetic;
            else if (xml.name() == QLatin1String("t") && phonetic == 0)
                text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.isEndElement()) {
            if (xml.name() == QLatin1String("rPh"))
                --phonetic;
            else if (xml.name() == end)
                break;
        }
    }
    return text;
}

QStringList sharedStrings(const QByteArray &data)
{
    QStringList strings;
    QXmlStreamReader xml(data);
    while (!xml.atEnd()) {
        xml.readNext();
        // Each <si> becomes one string in order, so a cell with t="s" and value i picks the i-th;
        // runs of rich text are joined.
        if (xml.isStartElement() && xml.name() == QLatin1String("si"))
            strings << textRuns(xml);
    }
    return strings;
}

bool isDateFormatCode(QString code)
{
    // Removes quoted literals, bracketed parts, backslash escapes and the _x and *x padding, so
    // only format letters are left: "[Red]0.00" is then not a date although its bracket holds a d,
    // while "dd/mm/yyyy" is.
    static const QRegularExpression literal(QStringLiteral("\"[^\"]*\"|\\[[^\\]]*\\]|\\\\.|_.|\\*."));
    code.remove(literal);
    code = code.toLower();
    return code.contains(u'd') || code.contains(u'y');
}

bool isBuiltInDateFormat(int id)
{
    // The built-in format ids that are taken as dates; ids defined in numFmt are judged by their
    // code instead.
    return (id >= 14 && id <= 17) || id == 22 || (id >= 27 && id <= 36) || (id >= 50 && id <= 58);
}

// for each cell style (the s attribute), whether it shows a date
QList<bool> dateStyles(const QByteArray &data)
{
    // Custom date ids are collected as numFmt elements come by, so this relies on them appearing
    // before cellXfs.
    QSet<int> customDates;
    QList<bool> styles;
    QXmlStreamReader xml(data);
    bool inCellXfs = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("numFmt")) {
                if (isDateFormatCode(attribute(xml, u"formatCode")))
                    customDates.insert(attribute(xml, u"numFmtId").toInt());
            } else if (xml.name() == QLatin1String("cellXfs")) {
                // xf elements also appear outside cellXfs; only those inside count, so the list
                // index equals a cell's s attribute.
                inCellXfs = true;
            } else if (inCellXfs && xml.name() == QLatin1String("xf")) {
                const int id = attribute(xml, u"numFmtId").toInt();
                styles << (isBuiltInDateFormat(id) || customDates.contains(id));
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("cellXfs")) {
            inCellXfs = false;
        }
    }
    return styles;
}

QDate serialDate(double serial, bool from1904)
{
    // Non-finite, negative or too large serials give an invalid date, and the cell then shows as a
    // number.
    if (!std::isfinite(serial) || serial < 0 || serial > 2958465)
        return {};
    // The fraction is the time of day and is dropped: 45000.75 counts as day 45000.
    const qint64 days = qint64(std::floor(serial));
    if (from1904)
        return QDate(1904, 1, 1).addDays(days);
    // the 1900 system counts a 29 February 1900 that never was
    if (days < 60)
        return QDate(1899, 12, 31).addDays(days);
    return QDate(1899, 12, 30).addDays(days);
}

QString numberCell(const QString &stored, bool isDate, bool from1904)
{
    bool ok = false;
    const double value = stored.toDouble(&ok);
    if (!ok)
        return stored;
    if (isDate) {
        const QString date = dateText(serialDate(value, from1904));
        if (!date.isEmpty())
            return date;
    }
    return sheetNumberText(value);
}

struct WorkbookIndex {
    QString sheetPart; // empty when the sheet is not there
    bool from1904 = false;
};

// The first sheet whose name matches without regard to case is taken. Its relationship target is
// resolved from the workbook folder: "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml",
// and "/xl/x.xml" loses its leading slash.
WorkbookIndex findSheet(const QByteArray &workbook, const QByteArray &rels, const QString &sheetName)
{
    WorkbookIndex index;
    QString relation;
    QXmlStreamReader xml(workbook);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("workbookPr")) {
            const QString v = attribute(xml, u"date1904");
            // The 1904 date system is recognised from "1" or "true".
            index.from1904 = v == QLatin1String("1") || v == QLatin1String("true");
        } else if (xml.name() == QLatin1String("sheet") && relation.isEmpty()
                   && attribute(xml, u"name").compare(sheetName, Qt::CaseInsensitive) == 0) {
            relation = attribute(xml, u"id");
        }
    }
    if (relation.isEmpty())
        return index;
    QXmlStreamReader links(rels);
    while (!links.atEnd()) {
        links.readNext();
        if (links.isStartElement() && links.name() == QLatin1String("Relationship")
            && attribute(links, u"Id") == relation) {
            const QString target = attribute(links, u"Target");
            index.sheetPart = target.startsWith(u'/') ? target.mid(1) : QStringLiteral("xl/") + target;
        }
    }
    return index;
}

Fault readSheetXml(const QByteArray &data, const QStringList &strings, const QList<bool> &dates, bool from1904,
                   Grid &grid)
{
    QXmlStreamReader xml(data);
    // Stays -1 until the first row element, so a cell before any row fails in Grid::put and makes
    // the read unreadable.
    int row = -1;
    int lastColumn = -1;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("row")) {
            bool ok = false;
            const int r = attribute(xml, u"r").toInt(&ok);
            // A row without r follows the one before; r="5" gives row 4. An r of zero or below is
            // unreadable, while a valid r beyond the limit is reported as too large.
            row = ok ? r - 1 : row + 1;
            if (row < 0 || row >= sheetlimits::kRows)
                return ok && r > 0 ? Fault::TooLarge : Fault::Unreadable;
            // Reset so cells without a reference in a new row start at column 0.
            lastColumn = -1;
            continue;
        }
        if (xml.name() != QLatin1String("c"))
            continue;
        const QString ref = attribute(xml, u"r");
        const QString type = attribute(xml, u"t");
        // A missing s gives style 0.
        const int style = attribute(xml, u"s").toInt();
        int column = columnOf(ref);
        QString value;
        QString inlineText;
        bool hasInline = false;
        // Reads the cell's children up to its end tag: <v> gives the stored value, <is> the inline
        // text, and anything else (a formula, for example) is skipped, so a formula cell shows its
        // stored result.
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                if (xml.name() == QLatin1String("v")) {
                    value = xml.readElementText();
                } else if (xml.name() == QLatin1String("is")) {
                    inlineText = textRuns(xml);
                    hasInline = true;
                } else {
                    xml.skipCurrentElement();
                }
            } else if (xml.isEndElement() && xml.name() == QLatin1String("c")) {
                break;
            }
        }
        if (column < 0)
            column = lastColumn + 1; // a cell without a reference follows the one before
        lastColumn = column;
        QString text;
        if (type == QLatin1String("s")) {
            bool ok = false;
            const int i = value.toInt(&ok);
            // An index outside the shared strings fails the whole read, which is also what happens
            // when sharedStrings.xml is absent.
            if (!ok || i < 0 || i >= strings.size())
                return Fault::Unreadable;
            text = strings.at(i);
        } else if (type == QLatin1String("inlineStr")) {
            text = hasInline ? inlineText : value;
        } else if (type == QLatin1String("str") || type == QLatin1String("e")) {
            text = value;
        } else if (type == QLatin1String("b")) {
            // Booleans become the Turkish words for true and false, and any value other than "1"
            // reads as false.
            text = value == QLatin1String("1") ? QStringLiteral("DOĞRU") : QStringLiteral("YANLIŞ");
        } else if (type == QLatin1String("d")) {
            // Only the first 10 characters are read, so an ISO date with a time keeps its date
            // alone.
            text = dateText(QDate::fromString(value.left(10), Qt::ISODate));
        } else if (!value.isEmpty()) {
            // dates.value falls back to false, so a style index beyond the list counts as not a
            // date.
            text = numberCell(value, dates.value(style, false), from1904);
        }
        if (!grid.put(row, column, text))
            return row < 0 ? Fault::Unreadable : Fault::TooLarge;
    }
    // An XML error anywhere, even after cells were placed, makes the whole read unreadable.
    return xml.hasError() ? Fault::Unreadable : Fault::None;
}

SheetRows taken(Grid &grid, const QString &path)
{
    // Turns the grid's cell-count refusal into the too-large message.
    std::optional<QList<QStringList>> rows = grid.take();
    if (!rows)
        return {{}, tooLarge(path)};
    return {std::move(*rows), {}};
}

SheetRows readXlsx(const QString &path, const QString &sheetName)
{
    if (!zipReader())
        return {{}, unreadable(path)};
    // The reader is handed sheetlimits::kInflatedBytes as its budget; overBudget then tells a
    // too-large workbook apart from a broken one in failed.
    const std::unique_ptr<workbook::ZipParts> parts(zipReader()(path, sheetlimits::kInflatedBytes));
    workbook::ZipParts &zip = *parts;
    if (!zip.isOpen())
        return {{}, unreadable(path)};
    const auto failed = [&zip, &path] { return SheetRows{{}, zip.overBudget() ? tooLarge(path) : unreadable(path)}; };
    const auto workbook = zip.part(QStringLiteral("xl/workbook.xml"));
    const auto rels = zip.part(QStringLiteral("xl/_rels/workbook.xml.rels"));
    if (!workbook || !rels)
        return failed();
    const WorkbookIndex index = findSheet(*workbook, *rels, sheetName);
    if (index.sheetPart.isEmpty())
        return {{}, noSheet(sheetName)};
    const auto sheet = zip.part(index.sheetPart);
    if (!sheet)
        return failed();
    // A missing shared strings or styles part reads as empty: no shared strings and no date
    // styles.
    const QStringList strings = sharedStrings(zip.part(QStringLiteral("xl/sharedStrings.xml")).value_or(QByteArray()));
    const QList<bool> dates = dateStyles(zip.part(QStringLiteral("xl/styles.xml")).value_or(QByteArray()));
    // Checked again after the two optional parts, whose absence is otherwise no error, so an
    // exceeded budget there is reported as too large.
    if (zip.overBudget())
        return {{}, tooLarge(path)};
    Grid grid;
    switch (readSheetXml(*sheet, strings, dates, index.from1904, grid)) {
    case Fault::None: return taken(grid, path);
    case Fault::TooLarge: return {{}, tooLarge(path)};
    case Fault::Unreadable: break;
    }
    return {{}, unreadable(path)};
}

// -- .xls ----------------------------------------------------------------------

// .xls files are read by a short-lived child process (dornika-xls, beside the
// program): the .xls library has read past its buffers on damaged files, and
// in a child such a fault ends only the child. Its cells come back over a
// pipe, checked and bounded like the .xlsx ones.
QString xlsReaderPath()
{
#ifdef DORNIKA_XLS_READER_BUILT
    return core::besideProgram(QStringLiteral("dornika-xls"), DORNIKA_XLS_READER_BUILT);
#else
    return core::besideProgram(QStringLiteral("dornika-xls"));
#endif
}

SheetRows readXls(const QString &path, const QString &sheetName)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    // Only standard output carries the transfer data; the child's error output is thrown away.
    child.setStandardErrorFile(QProcess::nullDevice());
    child.start(xlsReaderPath(), {path, sheetName});
    if (!child.waitForStarted())
        return {{}, unreadable(path)};
    QByteArray out;
    QElapsedTimer clock;
    clock.start();
    // bounded in size and time: a child stuck in a damaged file is ended
    while (child.state() != QProcess::NotRunning) {
        // Polls every 200 ms, so the size limit of xlstransfer::kMaxBytes and the 60 second limit
        // are checked at least that often.
        child.waitForReadyRead(200);
        out += child.readAllStandardOutput();
        if (out.size() > xlstransfer::kMaxBytes || clock.elapsed() > 60000) {
            child.kill();
            // Waiting after kill reaps the child before returning.
            child.waitForFinished();
            // Too much output is reported as too large, running out of time as unreadable.
            return {{}, out.size() > xlstransfer::kMaxBytes ? tooLarge(path) : unreadable(path)};
        }
    }
    // Collects whatever the child wrote between the last poll and its exit.
    out += child.readAllStandardOutput();
    // A crash or a nonzero exit code is unreadable, whatever output came back.
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return {{}, unreadable(path)};
    Grid grid;
    // Each decoded cell goes through Grid::put, and the callback passes on put's answer, so cells
    // from the child meet the same limits as .xlsx cells.
    const xlstransfer::Status status = xlstransfer::decode(out, [&grid](int row, int column, const QString &text) {
        return grid.put(row, column, text);
    });
    switch (status) {
    case xlstransfer::Status::Read: return taken(grid, path);
    case xlstransfer::Status::NoSheet: return {{}, noSheet(sheetName)};
    case xlstransfer::Status::TooLarge: return {{}, tooLarge(path)};
    case xlstransfer::Status::Unreadable: break;
    }
    return {{}, unreadable(path)};
}

} // namespace

QString sheetNumberText(double value)
{
    if (!std::isfinite(value))
        return {};
    if (value == 0)
        return QStringLiteral("0");
    // Traced: 1234.5 gives "1234.5", then "1234,5"; 3.0 gives "3". No thousands separator is
    // added, and -0 gives "0" through the test above.
    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    text.replace(u'.', u',');
    return text;
}

SheetRows readSheet(const QString &path, const QString &sheetName)
{
    // Live database files are refused first, with livedb's own message.
    if (livedb::isLiveFile(path))
        return {{}, livedb::refusal(path)};
    if (!QFileInfo(path).isFile())
        return {{}, unreadable(path)};
    // The extension test ignores case, so ".XLS" goes to the child; every other name, including
    // .xlsx or none, is read as a zip workbook.
    if (path.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive))
        return readXls(path, sheetName);
    return readXlsx(path, sheetName);
}

} // namespace platform
