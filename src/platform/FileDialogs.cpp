#include "FileDialogs.h"

#include "Dialogs.h"

#include "core/LiveDatabaseFiles.h"

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QFileInfo>
#include <QStyle>

namespace filedialogs {

namespace {

// Icons and types by name only. Qt's own provider reads the first bytes of
// every file it lists to tell its type, and reading the shop database's files
// that way (opening and closing them) would drop the locks SQLite holds on
// them for the whole program.
class NameOnlyIcons : public QAbstractFileIconProvider
{
public:
    NameOnlyIcons()
    {
        const QStyle *style = QApplication::style();
        m_icons[Computer] = style->standardIcon(QStyle::SP_ComputerIcon);
        m_icons[Desktop] = style->standardIcon(QStyle::SP_DesktopIcon);
        m_icons[Trashcan] = style->standardIcon(QStyle::SP_TrashIcon);
        m_icons[Network] = style->standardIcon(QStyle::SP_DriveNetIcon);
        m_icons[Drive] = style->standardIcon(QStyle::SP_DriveHDIcon);
        m_icons[Folder] = style->standardIcon(QStyle::SP_DirIcon);
        m_icons[File] = style->standardIcon(QStyle::SP_FileIcon);
    }
    QIcon icon(IconType type) const override { return m_icons[type]; }
    QIcon icon(const QFileInfo &info) const override { return m_icons[info.isDir() ? Folder : File]; }
    QString type(const QFileInfo &info) const override
    {
        if (info.isDir())
            return QStringLiteral("Klasör");
        const QString suffix = info.suffix();
        return suffix.isEmpty() ? QStringLiteral("Dosya") : suffix.toUpper() + QStringLiteral(" dosyası");
    }

private:
    QIcon m_icons[File + 1];
};

// The program's dialog: a file of the open shop database is never taken,
// whether to read it or to write over it.
class ProgramFileDialog : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        for (const QString &file : selectedFiles()) {
            if (livedb::isLiveFile(file)) {
                dialogs::warning(livedb::refusal(file), {}, this);
                return;
            }
        }
        QFileDialog::accept();
    }
};

} // namespace

QFileDialog *create(QWidget *parent, const QString &objectName, const QString &title, QFileDialog::AcceptMode mode)
{
    // made once, in the window thread, and kept: the dialogs' folder models use it until they go
    static NameOnlyIcons *const icons = new NameOnlyIcons;
    auto *dialog = new ProgramFileDialog(parent, title);
    dialog->setObjectName(objectName);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setIconProvider(icons);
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
