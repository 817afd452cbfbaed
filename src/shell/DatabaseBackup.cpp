/*
 * Makes a dated copy of the open database under a name the user picks in a save dialog. makeDialog
 * and choose produce the name, and targetPath puts the day before its extension. copy refuses a
 * target that is a live database file, then writes through db::writeDatabaseCopy. run wraps copy
 * for callers that want a failure told to the user in their own text.
 */
#include "DatabaseBackup.h"

#include "core/Error.h"
#include "core/LiveDatabaseFiles.h"
#include "db/DatabaseCopy.h"
#include "platform/Dialogs.h"
#include "platform/FileDialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QFileDialog>

namespace shell {

const QString &DatabaseBackup::exitFailure()
{
    static const QString text = QStringLiteral("HATA! Veritabanı yedeklenemedi.");
    return text;
}

const QString &DatabaseBackup::menuFailure()
{
    static const QString text = QStringLiteral("HATA! Şuanda işleminizi gerçekleştiremiyoruz.");
    return text;
}

QString DatabaseBackup::targetPath(const QString &chosen, const QDate &today)
{
    // the file's own name only: a dot in a folder's name is no extension
    const QString name = QFileInfo(chosen).fileName();
    // The folder is everything before the file name, so separators stay as the user typed them.
    const QString folder = chosen.left(chosen.size() - name.size());
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // A trailing dot counts as no extension. On 05.01.2026, "yedek." gives dot 5 of size 6, stem
    // "yedek" and "yedek05.01.2026.db", dropping the dot.
    const bool extension = dot >= 0 && dot < name.size() - 1;
    // The last dot splits the name, so "a.b.db" keeps "a.b" as its stem.
    const QString stem = dot >= 0 ? name.left(dot) : name;
    return folder + stem + today.toString(QStringLiteral("dd.MM.yyyy"))
           + (extension ? name.mid(dot) : QStringLiteral(".db"));
}

QFileDialog *DatabaseBackup::makeDialog(QWidget *parent)
{
    QFileDialog *dialog = filedialogs::create(parent, QStringLiteral("SaveDialog1"),
                                              QStringLiteral("Veritabanını Yedekle"), QFileDialog::AcceptSave);
    dialog->setNameFilter(QStringLiteral("VeriTabanı Yedekleme (*.db)"));
    // With no default suffix, the preset name "veritabani" reaches targetPath bare, and targetPath
    // adds ".db".
    dialog->setDefaultSuffix(QString());
    const QString folder = QDir::home().filePath(QStringLiteral("TESVANO/Yedek"));
    if (QDir(folder).exists())
        dialog->setDirectory(folder);
    dialog->selectFile(QStringLiteral("veritabani"));
    return dialog;
}

QString DatabaseBackup::choose(QFileDialog &dialog)
{
    // A cancel, or no selected file, gives an empty name, which copy treats as NotChosen.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

DatabaseBackup::Outcome DatabaseBackup::copy(const QString &chosen, const QDate &today, QString *reason,
                                             QWidget *parent)
{
    if (chosen.isEmpty())
        return Outcome::NotChosen;
    const QString target = targetPath(chosen, today);
    // The refusal is shown to the user here and its text is also handed back as the reason.
    if (livedb::isLiveFile(target)) {
        dialogs::warning(livedb::refusal(target), {}, parent);
        if (reason)
            *reason = livedb::refusal(target);
        return Outcome::Failed;
    }
    // Only Error is caught; any other exception leaves copy to the caller.
    try {
        db::writeDatabaseCopy(m_connection, target);
    } catch (const Error &e) {
        if (reason)
            *reason = e.message();
        return Outcome::Failed;
    }
    dialogs::message(QStringLiteral(" Veritabanınız başarılı bir şekilde yedeklendi."), {}, parent);
    return Outcome::Written;
}

bool DatabaseBackup::run(const QString &chosen, const QDate &today, const QString &failureText, QWidget *parent)
{
    // The target is computed again only to tell a live-file refusal apart from other failures. An
    // empty name gives NotChosen, not Failed, so it shows no message.
    const QString target = targetPath(chosen, today);
    const Outcome outcome = copy(chosen, today, nullptr, parent);
    // the live file's refusal has said why already
    if (outcome == Outcome::Failed && !livedb::isLiveFile(target))
        dialogs::message(failureText, {}, parent);
    return outcome == Outcome::Written;
}

} // namespace shell
