#include "SheetRead.h"

#include "core/LiveDatabaseFiles.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <cmath>
#include <optional>

#include <freexl.h>
#include <minizip/unzip.h>

namespace platform {

namespace {

QString unreadable(const QString &path)
{
    return QStringLiteral("\"%1\" dosyası okunamadı. Dosyanın bozuk olmadığından ve Excel dosyası olduğundan emin "
                          "olup tekrar deneyiniz.")
        .arg(QFileInfo(path).fileName());
}

QString noSheet(const QString &sheetName)
{
    return QStringLiteral("Excel dosyanızda \"%1\" adlı sayfa bulunamadı. Lütfen sayfanızın adını \"%1\" olarak "
                          "belirleyip tekrar deneyiniz.")
        .arg(sheetName);
}

// Cells by (row, column) from 0, gathered in any order.
class Grid
{
public:
    void put(int row, int column, const QString &text)
    {
        if (text.isEmpty() || row < 0 || column < 0)
            return;
        while (m_rows.size() <= row)
            m_rows.append(QStringList());
        QStringList &cells = m_rows[row];
        while (cells.size() <= column)
            cells.append(QString());
        cells[column] = text;
        m_width = std::max(m_width, column + 1);
    }

    QList<QStringList> take()
    {
        // every row as wide as the widest; empty rows at the end were never added
        for (QStringList &cells : m_rows) {
            while (cells.size() < m_width)
                cells.append(QString());
        }
        return std::move(m_rows);
    }

private:
    QList<QStringList> m_rows;
    int m_width = 0;
};

QString dateText(const QDate &date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

// -- .xlsx ---------------------------------------------------------------------

class Zip
{
public:
    explicit Zip(const QString &path) : m_file(unzOpen64(QFile::encodeName(path).constData())) {}
    ~Zip()
    {
        if (m_file)
            unzClose(m_file);
    }
    Zip(const Zip &) = delete;
    Zip &operator=(const Zip &) = delete;

    bool isOpen() const { return m_file != nullptr; }

    // nullopt when the part is missing or damaged
    std::optional<QByteArray> part(const QString &name)
    {
        if (unzLocateFile(m_file, name.toUtf8().constData(), 2) != UNZ_OK)
            return std::nullopt;
        if (unzOpenCurrentFile(m_file) != UNZ_OK)
            return std::nullopt;
        QByteArray data;
        char buffer[65536];
        int read = 0;
        while ((read = unzReadCurrentFile(m_file, buffer, sizeof buffer)) > 0)
            data.append(buffer, read);
        // the CRC is checked when the part is closed after a full read
        const bool whole = read == 0 && unzCloseCurrentFile(m_file) == UNZ_OK;
        if (!whole)
            return std::nullopt;
        return data;
    }

private:
    unzFile m_file;
};

QString attribute(const QXmlStreamReader &xml, QStringView localName)
{
    for (const QXmlStreamAttribute &a : xml.attributes()) {
        if (a.name() == localName)
            return a.value().toString();
    }
    return {};
}

// "BC12" → column 54 (from 0) ; -1 when there is no column part
int columnOf(QStringView ref)
{
    int column = 0;
    int letters = 0;
    for (QChar c : ref) {
        const char16_t u = c.toUpper().unicode();
        if (u < u'A' || u > u'Z')
            break;
        column = column * 26 + (u - u'A' + 1);
        ++letters;
    }
    return letters == 0 ? -1 : column - 1;
}

// the texts of <t> elements inside the current element, without phonetic runs
QString textRuns(QXmlStreamReader &xml)
{
    QString text;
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
        if (xml.isStartElement() && xml.name() == QLatin1String("si"))
            strings << textRuns(xml);
    }
    return strings;
}

bool isDateFormatCode(QString code)
{
    static const QRegularExpression literal(QStringLiteral("\"[^\"]*\"|\\[[^\\]]*\\]|\\\\.|_.|\\*."));
    code.remove(literal);
    code = code.toLower();
    return code.contains(u'd') || code.contains(u'y');
}

bool isBuiltInDateFormat(int id)
{
    return (id >= 14 && id <= 17) || id == 22 || (id >= 27 && id <= 36) || (id >= 50 && id <= 58);
}

// for each cell style (the s attribute), whether it shows a date
QList<bool> dateStyles(const QByteArray &data)
{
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
    if (!std::isfinite(serial) || serial < 0 || serial > 2958465)
        return {};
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

bool readSheetXml(const QByteArray &data, const QStringList &strings, const QList<bool> &dates, bool from1904,
                  Grid &grid)
{
    QXmlStreamReader xml(data);
    int row = -1;
    int lastColumn = -1;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("row")) {
            bool ok = false;
            const int r = attribute(xml, u"r").toInt(&ok);
            row = ok ? r - 1 : row + 1;
            lastColumn = -1;
            continue;
        }
        if (xml.name() != QLatin1String("c"))
            continue;
        const QString ref = attribute(xml, u"r");
        const QString type = attribute(xml, u"t");
        const int style = attribute(xml, u"s").toInt();
        int column = columnOf(ref);
        QString value;
        QString inlineText;
        bool hasInline = false;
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
            if (!ok || i < 0 || i >= strings.size())
                return false;
            text = strings.at(i);
        } else if (type == QLatin1String("inlineStr")) {
            text = hasInline ? inlineText : value;
        } else if (type == QLatin1String("str") || type == QLatin1String("e")) {
            text = value;
        } else if (type == QLatin1String("b")) {
            text = value == QLatin1String("1") ? QStringLiteral("DOĞRU") : QStringLiteral("YANLIŞ");
        } else if (type == QLatin1String("d")) {
            text = dateText(QDate::fromString(value.left(10), Qt::ISODate));
        } else if (!value.isEmpty()) {
            text = numberCell(value, dates.value(style, false), from1904);
        }
        grid.put(row, column, text);
    }
    return !xml.hasError();
}

SheetRows readXlsx(const QString &path, const QString &sheetName)
{
    Zip zip(path);
    if (!zip.isOpen())
        return {{}, unreadable(path)};
    const auto workbook = zip.part(QStringLiteral("xl/workbook.xml"));
    const auto rels = zip.part(QStringLiteral("xl/_rels/workbook.xml.rels"));
    if (!workbook || !rels)
        return {{}, unreadable(path)};
    const WorkbookIndex index = findSheet(*workbook, *rels, sheetName);
    if (index.sheetPart.isEmpty())
        return {{}, noSheet(sheetName)};
    const auto sheet = zip.part(index.sheetPart);
    if (!sheet)
        return {{}, unreadable(path)};
    const QStringList strings = sharedStrings(zip.part(QStringLiteral("xl/sharedStrings.xml")).value_or(QByteArray()));
    const QList<bool> dates = dateStyles(zip.part(QStringLiteral("xl/styles.xml")).value_or(QByteArray()));
    Grid grid;
    if (!readSheetXml(*sheet, strings, dates, index.from1904, grid))
        return {{}, unreadable(path)};
    return {grid.take(), {}};
}

// -- .xls ----------------------------------------------------------------------

QString xlsCell(const FreeXL_CellValue &cell)
{
    switch (cell.type) {
    case FREEXL_CELL_INT:
        return QString::number(cell.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return sheetNumberText(cell.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
        return QString::fromUtf8(cell.value.text_value);
    case FREEXL_CELL_DATE:
        return dateText(QDate::fromString(QString::fromLatin1(cell.value.text_value), Qt::ISODate));
    case FREEXL_CELL_DATETIME: {
        const QString stamp = QString::fromLatin1(cell.value.text_value);
        const QString date = dateText(QDate::fromString(stamp.left(10), Qt::ISODate));
        const QString time = stamp.mid(11);
        return time.isEmpty() || time == QLatin1String("00:00:00") ? date : date + u' ' + time;
    }
    case FREEXL_CELL_TIME:
        return QString::fromLatin1(cell.value.text_value);
    default:
        return {};
    }
}

SheetRows readXls(const QString &path, const QString &sheetName)
{
    const void *handle = nullptr;
    if (freexl_open(QFile::encodeName(path).constData(), &handle) != FREEXL_OK) {
        if (handle)
            freexl_close(handle);
        return {{}, unreadable(path)};
    }
    struct Closer {
        const void *h;
        ~Closer() { freexl_close(h); }
    } closer{handle};

    unsigned int count = 0;
    if (freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK)
        return {{}, unreadable(path)};
    int found = -1;
    for (unsigned int i = 0; i < count && found < 0; ++i) {
        const char *name = nullptr;
        if (freexl_get_worksheet_name(handle, static_cast<unsigned short>(i), &name) == FREEXL_OK && name
            && QString::fromUtf8(name).compare(sheetName, Qt::CaseInsensitive) == 0)
            found = int(i);
    }
    if (found < 0)
        return {{}, noSheet(sheetName)};
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_select_active_worksheet(handle, static_cast<unsigned short>(found)) != FREEXL_OK
        || freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK)
        return {{}, unreadable(path)};
    Grid grid;
    for (unsigned int r = 0; r < rows; ++r) {
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue cell;
            if (freexl_get_cell_value(handle, r, c, &cell) != FREEXL_OK)
                return {{}, unreadable(path)};
            grid.put(int(r), int(c), xlsCell(cell));
        }
    }
    return {grid.take(), {}};
}

} // namespace

QString sheetNumberText(double value)
{
    if (!std::isfinite(value))
        return {};
    if (value == 0)
        return QStringLiteral("0");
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
    if (livedb::isLiveFile(path))
        return {{}, livedb::refusal(path)};
    if (!QFileInfo(path).isFile())
        return {{}, unreadable(path)};
    if (path.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive))
        return readXls(path, sheetName);
    return readXlsx(path, sheetName);
}

} // namespace platform
