/*
 * Reads one named sheet of an .xls file with the freexl library and returns its cells as an
 * xlstransfer. A failed open or read, a missing sheet or a sheet over sheetlimits each becomes a
 * transfer with only its status. A read sheet carries every cell whose text, as cellText formats
 * it, is not empty.
 */
#include "XlsCells.h"

#include "SheetRead.h"
#include "XlsTransfer.h"

#include <QDate>
#include <QFile>

#include <freexl.h>

namespace platform {

namespace {

// Keeps the first ten characters, the ISO date part of a date or date-time stamp, and writes them
// as day.month.year; an unparsable stamp gives an empty text.
QString dateText(const QString &iso)
{
    const QDate date = QDate::fromString(iso.left(10), Qt::ISODate);
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

QString cellText(const FreeXL_CellValue &cell)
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
        return dateText(QString::fromLatin1(cell.value.text_value));
    // The time is whatever follows the date and its separating character, and it is shown only
    // when it is not midnight.
    case FREEXL_CELL_DATETIME: {
        const QString stamp = QString::fromLatin1(cell.value.text_value);
        const QString date = dateText(stamp);
        const QString time = stamp.mid(11);
        return time.isEmpty() || time == QLatin1String("00:00:00") ? date : date + u' ' + time;
    }
    case FREEXL_CELL_TIME:
        return QString::fromLatin1(cell.value.text_value);
    // Empty and other cell types give no text, so readXlsCells writes no cell for them.
    default:
        return {};
    }
}

QByteArray only(xlstransfer::Status status) { return xlstransfer::Writer(status).finish(); }

} // namespace

QByteArray readXlsCells(const QString &path, const QString &sheetName)
{
    using xlstransfer::Status;
    const void *handle = nullptr;
    if (freexl_open(QFile::encodeName(path).constData(), &handle) != FREEXL_OK) {
        if (handle)
            freexl_close(handle);
        return only(Status::Unreadable);
    }
    // From here on, the handle is closed on every return, the early failures included.
    struct Closer {
        const void *h;
        ~Closer() { freexl_close(h); }
    } closer{handle};

    unsigned int count = 0;
    if (freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK)
        return only(Status::Unreadable);
    int found = -1;
    // The search stops at the first case-insensitive match, or at 0xFFFF, the largest index the
    // unsigned short worksheet argument can carry.
    for (unsigned int i = 0; i < count && i <= 0xFFFF && found < 0; ++i) {
        const char *name = nullptr;
        if (freexl_get_worksheet_name(handle, static_cast<unsigned short>(i), &name) == FREEXL_OK && name
            && QString::fromUtf8(name).compare(sheetName, Qt::CaseInsensitive) == 0)
            found = int(i);
    }
    if (found < 0)
        return only(Status::NoSheet);
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_select_active_worksheet(handle, static_cast<unsigned short>(found)) != FREEXL_OK
        || freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK)
        return only(Status::Unreadable);
    // The size is checked before any cell is read, so an oversized sheet costs no cell reads.
    if (rows > unsigned(sheetlimits::kRows) || columns > sheetlimits::kColumns)
        return only(Status::TooLarge);
    xlstransfer::Writer out(Status::Read);
    for (unsigned int r = 0; r < rows; ++r) {
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue cell;
            // A failed cell drops every cell written so far, and the result is an Unreadable
            // transfer without cells.
            if (freexl_get_cell_value(handle, r, c, &cell) != FREEXL_OK)
                return only(Status::Unreadable);
            const QString text = cellText(cell);
            if (!text.isEmpty())
                out.cell(int(r), int(c), text);
        }
    }
    return out.finish();
}

} // namespace platform
