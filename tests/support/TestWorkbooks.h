#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

// Workbooks written by the tests, as a desktop spreadsheet program would save
// them. A cell is a QVariant: a QString is a text, an int, qint64 or double a
// number, a QDate a date shown "dd.mm.yyyy", a QStringList a text in several
// formatted runs (.xlsx; plain in .xls); an invalid QVariant leaves the cell
// empty. Rows and columns from the sheet's top left.
namespace testbook {

struct Options {
    QString sheetName = QStringLiteral("Sayfa1");
    // empty sheets put before it
    QStringList sheetsBefore;
    // .xlsx: texts written in the cells themselves instead of the shared table
    bool inlineStrings = false;
};

bool writeXlsx(const QString &path, const QList<QVariantList> &rows, const Options &options = {});
// through Debian's python3-xlwt
bool writeXls(const QString &path, const QList<QVariantList> &rows, const Options &options = {});

// An .xlsx whose sheet "Sayfa1" is the given XML (inside <worksheet>), as a
// hostile or damaged file would carry it, followed by padding bytes of
// spaces: a small file whose sheet inflates to that size.
bool writeRawXlsx(const QString &path, const QByteArray &sheetData, qint64 padding = 0);

} // namespace testbook
