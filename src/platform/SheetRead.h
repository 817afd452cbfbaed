#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Reading one sheet of a spreadsheet workbook (.xlsx or .xls), every cell as
// the text a user would see typed in:
//
//   const platform::SheetRows sheet = platform::readSheet(path, QStringLiteral("Sayfa1"));
//   if (!sheet.ok()) { dialogs::error(sheet.error); return; }
//   for (const QStringList &row : sheet.rows) ...      // rows[0] is the first row of the sheet
//
// A text stands as written; a number in its shortest decimal form with a
// decimal comma and never an exponent (8690000000017 stays 13 digits, 12.5
// reads "12,5"); a date "dd.MM.yyyy"; a missing cell is empty. Every row has
// as many cells as the widest row; empty rows at the end are dropped.
// The kind is chosen by the file's extension. A sheet beyond sheetlimits is
// refused with a message naming the file.
namespace platform {

// What one read may take: the widest sheet a spreadsheet program saves, and
// far more than any shop's product list; beyond it the read is refused.
namespace sheetlimits {
inline constexpr int kRows = 1048576;
inline constexpr int kColumns = 16384;                         // up to "XFD"
inline constexpr qint64 kCells = 8 * 1024 * 1024;              // rows × widest row
inline constexpr qint64 kInflatedBytes = 200LL * 1024 * 1024;  // an .xlsx's parts, unpacked
} // namespace sheetlimits

struct SheetRows {
    QList<QStringList> rows;
    // empty when the sheet was read; otherwise a Turkish message for the user
    QString error;

    bool ok() const { return error.isEmpty(); }
};

SheetRows readSheet(const QString &path, const QString &sheetName);

// A number as a sheet cell's text: "12,5", "8690000000017", "-0,25", "0".
QString sheetNumberText(double value);

} // namespace platform
