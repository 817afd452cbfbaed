#include "FileDialogs.h"

#include "Dialogs.h"

#include "core/LiveDatabaseFiles.h"

#include <QAbstractFileIconProvider>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QListView>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTreeView>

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

// Sizes and dates in the program's language: Qt's folder model writes them
// in the machine's ("13 Dec", "5.45 KiB" on a machine set to English).
class TurkishColumns : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (role != Qt::DisplayRole || !files || (index.column() != SizeColumn && index.column() != DateColumn))
            return QIdentityProxyModel::data(index, role);
        const QModelIndex file = mapToSource(index);
        if (index.column() == DateColumn)
            return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
        return files->isDir(file) ? QVariant(QString()) : QVariant(QLocale().formattedDataSize(files->size(file)));
    }

private:
    enum { SizeColumn = 1, DateColumn = 3 };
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

    void done(int result) override
    {
        // the name box's completion list would stay over the window below
        for (QCompleter *completion : findChildren<QCompleter *>())
            if (completion->popup())
                completion->popup()->hide();
        QFileDialog::done(result);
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
    dialog->setProxyModel(new TurkishColumns(dialog));
    // large enough to show names, sizes and dates whole
    const QRect screen = (parent ? parent->screen() : QGuiApplication::primaryScreen())->availableGeometry();
    dialog->resize(qMin(900, screen.width() * 9 / 10), qMin(560, screen.height() * 85 / 100));
    // the places at the side ("Bilgisayar", the home folder) are shown whole
    auto *side = dialog->findChild<QListView *>(QStringLiteral("sidebar"));
    auto *split = dialog->findChild<QSplitter *>(QStringLiteral("splitter"));
    if (side && split) {
        const int needed = side->sizeHintForColumn(0) + 2 * side->frameWidth()
                           + side->verticalScrollBar()->sizeHint().width() + 8;
        const int width = qMin(needed, dialog->width() / 3);
        side->setMinimumWidth(width);
        split->setSizes({width, dialog->width() - width});
    }
    if (auto *list = dialog->findChild<QTreeView *>(QStringLiteral("treeView"))) {
        list->header()->setStretchLastSection(false);
        list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    }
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
