#include "FileDialogs.h"

#include <QFileDialog>

namespace platform {

QFileDialog *openFileDialog(QWidget *parent, const QString &title, const QStringList &nameFilters)
{
    auto *dialog = new QFileDialog(parent, title);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setNameFilters(nameFilters);
    dialog->setLabelText(QFileDialog::LookIn, QStringLiteral("Konum:"));
    dialog->setLabelText(QFileDialog::FileName, QStringLiteral("Dosya adı:"));
    dialog->setLabelText(QFileDialog::FileType, QStringLiteral("Dosya türü:"));
    dialog->setLabelText(QFileDialog::Accept, QStringLiteral("Aç"));
    dialog->setLabelText(QFileDialog::Reject, QStringLiteral("İptal"));
    return dialog;
}

} // namespace platform
