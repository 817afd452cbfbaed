#include "FileDialogs.h"

namespace filedialogs {

QFileDialog *create(QWidget *parent, const QString &objectName, const QString &title, QFileDialog::AcceptMode mode)
{
    auto *dialog = new QFileDialog(parent, title);
    dialog->setObjectName(objectName);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog->setLabelText(QFileDialog::LookIn, QStringLiteral("Konum:"));
    dialog->setLabelText(QFileDialog::FileName, QStringLiteral("Dosya adı:"));
    dialog->setLabelText(QFileDialog::FileType, QStringLiteral("Dosya türü:"));
    dialog->setLabelText(QFileDialog::Accept,
                         mode == QFileDialog::AcceptOpen ? QStringLiteral("Aç") : QStringLiteral("Kaydet"));
    dialog->setLabelText(QFileDialog::Reject, QStringLiteral("İptal"));
    return dialog;
}

} // namespace filedialogs

namespace platform {

QFileDialog *openFileDialog(QWidget *parent, const QString &title, const QStringList &nameFilters)
{
    QFileDialog *dialog = filedialogs::create(parent, QString(), title, QFileDialog::AcceptOpen);
    dialog->setNameFilters(nameFilters);
    return dialog;
}

} // namespace platform
