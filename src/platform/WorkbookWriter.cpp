// The spreadsheet library's side of writeWorkbook, built as a module of its
// own that the program loads at its first export: the library and the
// compression and crypto libraries it needs are then no part of the start.
#include "WorkbookCells.h"

#include <xlsxwriter.h>

using namespace platform::workbook;

extern "C" __attribute__((visibility("default"))) bool dornikaWriteWorkbook(const char *path, const Cell *cells,
                                                                             int cellCount, const Column *columns,
                                                                             int columnCount)
{
    lxw_workbook *book = workbook_new(path);
    if (!book)
        return false;
    lxw_worksheet *sheet = workbook_add_worksheet(book, "Sayfa1");
    lxw_format *dateFormat = workbook_add_format(book);
    format_set_num_format(dateFormat, "dd.mm.yyyy");
    lxw_format *dateTimeFormat = workbook_add_format(book);
    format_set_num_format(dateTimeFormat, "dd.mm.yyyy hh:mm:ss");
    lxw_format *amountFormat = workbook_add_format(book);
    format_set_num_format(amountFormat, "#,##0.00");

    bool written = sheet != nullptr;
    for (int i = 0; written && i < cellCount; ++i) {
        const Cell &c = cells[i];
        const auto row = lxw_row_t(c.row);
        const auto col = lxw_col_t(c.column);
        lxw_datetime at{c.year, c.month, c.day, c.hour, c.minute, c.second};
        lxw_error result = LXW_NO_ERROR;
        switch (c.kind) {
        case Kind::Number: result = worksheet_write_number(sheet, row, col, c.number, nullptr); break;
        case Kind::Amount: result = worksheet_write_number(sheet, row, col, c.number, amountFormat); break;
        case Kind::Date: result = worksheet_write_datetime(sheet, row, col, &at, dateFormat); break;
        case Kind::DateTime: result = worksheet_write_datetime(sheet, row, col, &at, dateTimeFormat); break;
        case Kind::Text: result = worksheet_write_string(sheet, row, col, c.text, nullptr); break;
        }
        written = result == LXW_NO_ERROR;
    }
    for (int i = 0; written && i < columnCount; ++i) {
        const auto col = lxw_col_t(columns[i].column);
        written = worksheet_set_column(sheet, col, col, columns[i].width, nullptr) == LXW_NO_ERROR;
    }
    // closing writes the file and frees the workbook, whatever went before
    return workbook_close(book) == LXW_NO_ERROR && written;
}
