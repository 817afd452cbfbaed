#pragma once

#include <QByteArray>
#include <QString>

// The .xls library's side of reading a sheet, run only in the reading child
// process (dornika-xls): the sheet's cells as an xlstransfer.
namespace platform {

QByteArray readXlsCells(const QString &path, const QString &sheetName);

} // namespace platform
