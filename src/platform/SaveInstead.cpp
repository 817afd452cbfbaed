/*
 * Asks whether to keep a copy of a file just written, lets the user pick a place through the
 * program's save dialog, and copies the file there. chooseTarget loops, reopening the dialog after
 * each declined overwrite, and returns empty on a cancel; offerToSaveInstead then checks the name
 * against the open database's files again, removes an existing target and copies.
 */
#include "SaveInstead.h"

#include "Dialogs.h"
#include "FileDialogs.h"

#include "core/LiveDatabaseFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <memory>

namespace platform {

namespace {

QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents folder when the platform names one that exists, else the home folder.
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

// the name chosen, or empty when the user gave up
QString chooseTarget(const QString &written, const QString &suggestedName, const QString &nameFilter, QWidget *parent)
{
    std::unique_ptr<QFileDialog> dialog(filedialogs::create(parent, QStringLiteral("SaveDialogInstead"),
                                                            QStringLiteral("Farklı Kaydet"), QFileDialog::AcceptSave));
    dialog->setNameFilter(nameFilter);
    dialog->setDefaultSuffix(QFileInfo(written).suffix());
    // asked below through the program's own message box
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    dialog->setDirectory(documentsFolder());
    dialog->selectFile(suggestedName);
    // Loops until a new name or a confirmed overwrite is chosen; declining the overwrite shows the
    // same dialog again.
    for (;;) {
        if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
            return QString();
        const QString target = dialog->selectedFiles().constFirst();
        if (!QFileInfo::exists(target))
            return target;
        if (dialogs::askYesNo(QStringLiteral("\"%1\" dosyası zaten var. Üzerine yazılsın mı?").arg(QFileInfo(target).fileName()),
                              {}, parent))
            return target;
    }
}

} // namespace

bool offerToSaveInstead(const QString &written, const QString &suggestedName, const QString &notOpened,
                        const QString &nameFilter, QWidget *parent)
{
    if (!dialogs::askYesNo(notOpened + QStringLiteral("\rDosyayı bilgisayarınıza kaydetmek ister misiniz?"), {}, parent))
        return false;
    const QString target = chooseTarget(written, suggestedName, nameFilter, parent);
    if (target.isEmpty())
        return false;
    if (livedb::isLiveFile(target)) { // the dialog refuses them too; a name typed past it is not trusted
        dialogs::warning(livedb::refusal(target), {}, parent);
        return false;
    }
    // Copying a file onto itself would remove it first, so saving under its own path skips the
    // copy and still reports it saved.
    if (QFileInfo(target).absoluteFilePath() != QFileInfo(written).absoluteFilePath()) {
        // QFile::copy does not write over an existing file, hence the removal once the user has
        // agreed.
        QFile::remove(target);
        if (!QFile::copy(written, target)) {
            dialogs::error(QStringLiteral("Dosya kaydedilemedi:\r%1").arg(target), {}, parent);
            return false;
        }
    }
    dialogs::information(QStringLiteral("Dosya kaydedildi:\r%1").arg(target), {}, parent);
    return true;
}

} // namespace platform
