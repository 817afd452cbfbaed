#pragma once

#include <QSizeF>
#include <QString>

// The command-line tools the report tests read their output with
// (poppler-utils, zbar-tools). Each fails the test when the tool is missing.
namespace externaltools {

QString pdfText(const QString &pdfPath);               // pdftotext -layout
QSizeF pdfPageSizeMm(const QString &pdfPath, int page); // pdfinfo
QString barcodes(const QString &imagePath);            // zbarimg: "CODE-128:..." lines

} // namespace externaltools
