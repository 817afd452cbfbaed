#include "DatabaseBackup.h"

#include "core/Error.h"
#include "core/LiveDatabaseFiles.h"
#include "db/DatabaseCopy.h"
#include "platform/Dialogs.h"
#include "platform/FileDialogs.h"

#include <QDir>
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
    return chosen + today.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(".db");
}

QFileDialog *DatabaseBackup::makeDialog(QWidget *parent)
{
    QFileDialog *dialog = filedialogs::create(parent, QStringLiteral("SaveDialog1"),
                                              QStringLiteral("Veritabanını Yedekle"), QFileDialog::AcceptSave);
    dialog->setNameFilter(QStringLiteral("VeriTabanı Yedekleme (*.db)"));
    dialog->setDefaultSuffix(QString());
    const QString folder = QDir::home().filePath(QStringLiteral("TESVANO/Yedek"));
    if (QDir(folder).exists())
        dialog->setDirectory(folder);
    dialog->selectFile(QStringLiteral("veritabani"));
    return dialog;
}

QString DatabaseBackup::choose(QFileDialog &dialog)
{
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

bool DatabaseBackup::run(const QString &chosen, const QDate &today, const QString &failureText, QWidget *parent)
{
    if (chosen.isEmpty())
        return false;
    const QString target = targetPath(chosen, today);
    if (livedb::isLiveFile(target)) {
        dialogs::warning(livedb::refusal(target), {}, parent);
        return false;
    }
    try {
        db::writeDatabaseCopy(m_connection, target);
    } catch (const Error &) {
        dialogs::message(failureText, {}, parent);
        return false;
    }
    dialogs::message(QStringLiteral(" Veritabanınız başarılı bir şekilde yedeklendi."), {}, parent);
    return true;
}

} // namespace shell
