#pragma once

#include <QFileDialog>

// The program's own file dialog (not the desktop's), with Turkish labels, so
// that it looks the same everywhere and tests can drive it.
namespace filedialogs {

// A dialog to open an existing file ("Aç") or to name a file to save ("Kaydet").
QFileDialog *create(QWidget *parent, const QString &objectName, const QString &title, QFileDialog::AcceptMode mode);

} // namespace filedialogs
