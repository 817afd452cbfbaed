/*
 * Writes spreadsheet files for tests in three ways. .xlsx files go through libxlsxwriter, where
 * each QVariant cell type picks a string, date, rich-string or number write. .xls files are
 * described as JSON and piped to a python3 script that uses xlwt. Hand-built .xlsx packages go
 * through minizip, where the sheet's XML can be followed by space padding so that it inflates far
 * beyond the file's size. Each function returns false when its library, process or file step
 * fails.
 */
#include "TestWorkbooks.h"

#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtDebug>

#include <xlsxwriter.h>
#include <minizip/zip.h>

namespace testbook {

bool writeXlsx(const QString &path, const QList<QVariantList> &rows, const Options &options)
{
    lxw_workbook_options opts{};
    // In libxlsxwriter's constant_memory mode, strings are written inline in the cells rather than
    // into the shared string table.
    opts.constant_memory = options.inlineStrings ? LXW_TRUE : LXW_FALSE;
    const QByteArray file = QFile::encodeName(path);
    lxw_workbook *book = workbook_new_opt(file.constData(), &opts);
    if (!book)
        return false;
    for (const QString &name : options.sheetsBefore)
        workbook_add_worksheet(book, name.toUtf8().constData());
    lxw_worksheet *sheet = workbook_add_worksheet(book, options.sheetName.toUtf8().constData());
    lxw_format *dateFormat = workbook_add_format(book);
    format_set_num_format(dateFormat, "dd.mm.yyyy");
    lxw_format *bold = workbook_add_format(book);
    format_set_bold(bold);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r].size(); ++c) {
            const QVariant &v = rows[r][c];
            const auto row = lxw_row_t(r);
            const auto col = lxw_col_t(c);
            switch (v.metaType().id()) {
            case QMetaType::QString:
                worksheet_write_string(sheet, row, col, v.toString().toUtf8().constData(), nullptr);
                break;
            case QMetaType::QDate: {
                const QDate d = v.toDate();
                lxw_datetime when{d.year(), d.month(), d.day(), 0, 0, 0};
                worksheet_write_datetime(sheet, row, col, &when, dateFormat);
                break;
            }
            case QMetaType::QStringList: {
                const QStringList runs = v.toStringList();
                QList<QByteArray> texts;
                for (const QString &run : runs)
                    texts << run.toUtf8();
                QList<lxw_rich_string_tuple> parts(texts.size());
                QList<lxw_rich_string_tuple *> pointers;
                for (int i = 0; i < texts.size(); ++i) {
                    // Runs alternate between plain (null format) at even indexes and bold at odd
                    // ones, so {"a","b","c"} writes "a" plain, "b" bold and "c" plain. texts keeps
                    // the UTF-8 bytes alive until the write call.
                    parts[i] = {i % 2 ? bold : nullptr, texts[i].data()};
                    pointers << &parts[i];
                }
                // libxlsxwriter reads the array of run pointers up to this null terminator.
                pointers << nullptr;
                worksheet_write_rich_string(sheet, row, col, pointers.data(), nullptr);
                break;
            }
            default:
                if (v.isValid())
                    worksheet_write_number(sheet, row, col, v.toDouble(), nullptr);
            }
        }
    }
    // Closing writes the file out and frees the book, so its status becomes the result.
    return workbook_close(book) == LXW_NO_ERROR;
}

namespace {

// Reads the spec from stdin. Dates arrive as ISO text and are parsed back. Cells of kind '-' match
// no branch and stay empty.
const char *const xlsScript = R"PY(
import json, sys, datetime, xlwt
spec = json.load(sys.stdin)
book = xlwt.Workbook(encoding='utf-8')
for name in spec['before']:
    book.add_sheet(name)
sheet = book.add_sheet(spec['name'])
dates = xlwt.easyxf(num_format_str='dd.mm.yyyy')
for r, row in enumerate(spec['rows']):
    for c, cell in enumerate(row):
        kind = cell['t']
        if kind == 's':
            sheet.write(r, c, cell['v'])
        elif kind == 'n':
            sheet.write(r, c, cell['v'])
        elif kind == 'd':
            sheet.write(r, c, datetime.datetime.strptime(cell['v'], '%Y-%m-%d'), dates)
book.save(spec['path'])
)PY";

} // namespace

bool writeXls(const QString &path, const QList<QVariantList> &rows, const Options &options)
{
    QJsonArray jsonRows;
    for (const QVariantList &row : rows) {
        QJsonArray cells;
        for (const QVariant &v : row) {
            QJsonObject cell;
            switch (v.metaType().id()) {
            case QMetaType::QString:
                cell = {{QStringLiteral("t"), QStringLiteral("s")}, {QStringLiteral("v"), v.toString()}};
                break;
            case QMetaType::QStringList:
                // An .xls cell here has no formatted runs, so the runs are joined into plain text.
                cell = {{QStringLiteral("t"), QStringLiteral("s")}, {QStringLiteral("v"), v.toStringList().join(QString())}};
                break;
            case QMetaType::QDate:
                cell = {{QStringLiteral("t"), QStringLiteral("d")},
                        {QStringLiteral("v"), v.toDate().toString(Qt::ISODate)}};
                break;
            default:
                cell = v.isValid() ? QJsonObject{{QStringLiteral("t"), QStringLiteral("n")}, {QStringLiteral("v"), v.toDouble()}}
                                   : QJsonObject{{QStringLiteral("t"), QStringLiteral("-")}};
            }
            cells.append(cell);
        }
        jsonRows.append(cells);
    }
    const QJsonObject spec{{QStringLiteral("path"), path},
                           {QStringLiteral("name"), options.sheetName},
                           {QStringLiteral("before"), QJsonArray::fromStringList(options.sheetsBefore)},
                           {QStringLiteral("rows"), jsonRows}};
    // Debian's interpreter: the one with python3-xlwt, whatever else is first on PATH
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(xlsScript)});
    if (!python.waitForStarted())
        return false;
    python.write(QJsonDocument(spec).toJson(QJsonDocument::Compact));
    python.closeWriteChannel();
    // Waits up to 120000 ms for the script to finish writing.
    python.waitForFinished(120000);
    if (python.exitCode() != 0) {
        qWarning() << "writing the .xls failed (is python3-xlwt installed?)" << python.readAllStandardError();
        return false;
    }
    // A zero exit code is not enough on its own: the file must also exist.
    return QFile::exists(path);
}

namespace {

// the data, then padding spaces, then the tail
bool addPart(zipFile zip, const char *name, const QByteArray &data, qint64 padding = 0, const QByteArray &tail = {})
{
    zip_fileinfo info{};
    // The entry is deflated at level 9 with zip64 on, so padding that inflates past 4 GiB still
    // fits.
    if (zipOpenNewFileInZip64(zip, name, &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 9, 1) != ZIP_OK)
        return false;
    bool ok = zipWriteInFileInZip(zip, data.constData(), unsigned(data.size())) == ZIP_OK;
    // Padding is written in chunks of a 1 MiB block of spaces; 2.5 MiB of padding is written as 1
    // MiB, 1 MiB, then 0.5 MiB. Spaces compress to almost nothing.
    const QByteArray spaces(1 << 20, ' ');
    for (qint64 left = padding; ok && left > 0; left -= spaces.size())
        ok = zipWriteInFileInZip(zip, spaces.constData(), unsigned(std::min<qint64>(left, spaces.size()))) == ZIP_OK;
    ok = ok && zipWriteInFileInZip(zip, tail.constData(), unsigned(tail.size())) == ZIP_OK;
    // The entry is closed even after a failed write, and both the writes and the close must
    // succeed.
    return zipCloseFileInZip(zip) == ZIP_OK && ok;
}

} // namespace

bool writeRawXlsx(const QString &path, const QByteArray &sheetData, qint64 padding)
{
    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    const QByteArray ns = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                          "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
    // The && chain stops at the first part that fails. sheetData follows the sheet's opening tag
    // unchanged, and "</worksheet>" comes after the padding.
    const bool ok =
        addPart(zip, "xl/workbook.xml",
                "<?xml version=\"1.0\"?><workbook " + ns
                    + "><sheets><sheet name=\"Sayfa1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>")
        && addPart(zip, "xl/_rels/workbook.xml.rels",
                   "<?xml version=\"1.0\"?><Relationships "
                   "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" "
                   "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
                   "Target=\"worksheets/sheet1.xml\"/></Relationships>")
        && addPart(zip, "xl/worksheets/sheet1.xml", "<?xml version=\"1.0\"?><worksheet " + ns + ">" + sheetData,
                   padding, "</worksheet>");
    // The archive is closed even when one of its parts failed.
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

} // namespace testbook
