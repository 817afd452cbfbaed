#pragma once

// The cells of a workbook to write, in plain values: the program fills them
// and the workbook writer, a module of its own (WorkbookWriter.cpp), writes
// them, so the spreadsheet library and what it needs load only at an export.
namespace platform::workbook {

enum class Kind { Text, Number, Amount, Date, DateTime };

struct Cell {
    int row = 0;    // from 0
    int column = 0; // from 0
    Kind kind = Kind::Text;
    double number = 0;               // Number, Amount
    int year = 0, month = 0, day = 0; // Date, DateTime
    int hour = 0, minute = 0;
    double second = 0;
    const char *text = nullptr;      // Text: UTF-8
};

struct Column {
    int column = 0; // from 0
    double width = 0;
};

// the module's entry: false when the file could not be written
using Write = bool (*)(const char *path, const Cell *cells, int cellCount, const Column *columns, int columnCount);

} // namespace platform::workbook
