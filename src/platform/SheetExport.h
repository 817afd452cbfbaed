#pragma once

#include "core/Money.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QVariant>
#include <utility>

class QWidget;

// A list handed to the user as a new spreadsheet workbook, in one sequence:
//
//   platform::SheetExport sheet(QStringLiteral("Cari Listesi"));  // a new workbook, its first sheet
//   sheet.text(1, 1, QStringLiteral("DORNIKA"));                 // rows and columns count from 1
//   sheet.number(3, 1, musteriNo);                                // integers and Money: numbers
//   sheet.date(3, 2, tarih);                                      // dates and date-times: date format
//   sheet.amount(9, 7, toplam);                                   // a total: a number with two decimals
//   if (!sheet.finish(this))                                      // writes the .xlsx and opens it
//       return;                                                   // (the message was shown)
//
// finish() writes the workbook, its one sheet named "Sayfa1" (the name the
// product import reads), under a unique name in a private temporary folder and
// hands it to the desktop's spreadsheet program (platform/DesktopOpen). Texts
// go in as strings, numbers as numbers in the sheet's default format, amounts
// with two decimals, dates with a date format; each column is as wide as its
// longest written value. A file that cannot be written gets a Turkish message.
// When no program can open it, the user is offered to save a copy where they
// choose; the program never removes a workbook it wrote.
//
// Tests: while a SheetRecorder exists, finish() records the cells instead of
// writing; writeWorkbook() writes the real file for a test that reads it back.
namespace platform {

// The cells of one export: QString, qint64, Money, QDate or QDateTime values by
// (row, column), both from 1.
struct SheetCells {
    QString name;
    QMap<std::pair<int, int>, QVariant> cells;
    // the cells written by amount()
    QSet<std::pair<int, int>> amounts;

    // invalid when nothing was written there
    QVariant at(int row, int column) const { return cells.value({row, column}); }
    // the last row written to; 0 when none
    int lastRow() const { return cells.isEmpty() ? 0 : cells.lastKey().first; }
};

class SheetExport
{
public:
    // name: the start of the file's name ("Cari Listesi" → "Cari Listesi-a1B2c3.xlsx")
    explicit SheetExport(const QString &name);

    // An empty text leaves the cell empty.
    void text(int row, int column, const QString &value);
    void number(int row, int column, qint64 value);
    void number(int row, int column, Money value);
    // shown with two decimals and thousands separators
    void amount(int row, int column, Money value);
    void date(int row, int column, const QDate &value);
    // a time of midnight is written as a date alone
    void date(int row, int column, const QDateTime &value);

    // true when the workbook is open in front of the user
    bool finish(QWidget *messageParent = nullptr);

    const SheetCells &cells() const { return m_cells; }

private:
    void put(int row, int column, QVariant value);
    SheetCells m_cells;
};

// Writes the cells as a new .xlsx file at path. false when it could not be
// written (the file is removed then).
bool writeWorkbook(const SheetCells &cells, const QString &path);

// Test hook: while one exists, SheetExport::finish() writes and opens nothing
// and keeps each export's cells here.
class SheetRecorder
{
public:
    SheetRecorder();
    ~SheetRecorder();
    SheetRecorder(const SheetRecorder &) = delete;
    SheetRecorder &operator=(const SheetRecorder &) = delete;

    const QList<SheetCells> &sheets() const { return m_sheets; }

private:
    friend class SheetExport;
    QList<SheetCells> m_sheets;
};

} // namespace platform
