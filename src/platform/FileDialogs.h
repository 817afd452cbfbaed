#pragma once

#include <QString>
#include <QStringList>

class QFileDialog;
class QWidget;

namespace platform {

// The program's own dialog for choosing one existing file, with Turkish
// texts (not the desktop's, which would speak the desktop's language).
QFileDialog *openFileDialog(QWidget *parent, const QString &title, const QStringList &nameFilters);

} // namespace platform
