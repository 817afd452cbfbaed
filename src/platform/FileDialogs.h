#pragma once

#include <QFileDialog>
#include <QString>
#include <QStringList>

// The program's own file dialog (not the desktop's, which would speak the
// desktop's language), with Turkish labels, so that it looks the same
// everywhere and tests can drive it. It lists files by name only, never
// reading what it lists, and refuses a file of the open shop database
// (core/LiveDatabaseFiles.h) with a message.
namespace filedialogs {

// A dialog to open an existing file ("Aç") or to name a file to save ("Kaydet").
QFileDialog *create(QWidget *parent, const QString &objectName, const QString &title, QFileDialog::AcceptMode mode);

} // namespace filedialogs

namespace platform {

// the dialog for choosing one existing file, offering the given name filters
QFileDialog *openFileDialog(QWidget *parent, const QString &title, const QStringList &nameFilters);

} // namespace platform
