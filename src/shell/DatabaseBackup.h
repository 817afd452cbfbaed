#pragma once

#include <QDate>
#include <QString>

class QFileDialog;
class QWidget;

namespace db {
class Connection;
}

namespace shell {

// The dated copy of the shop database, made on demand (`VeritabannYedekle1`)
// and offered by the exit. The user names the copy in the save dialog
// `SaveDialog1`; the copy goes to that name with the day before its extension.
class DatabaseBackup
{
public:
    // the failure text of each caller
    static const QString &exitFailure();   // "HATA! Veritabanı yedeklenemedi."
    static const QString &menuFailure();   // "HATA! Şuanda işleminizi gerçekleştiremiyoruz."

    // the chosen name with the day as "dd.MM.yyyy" before its extension, or
    // before ".db" when it has none: on 05.01.2026 ".../yedek.db" gives
    // ".../yedek05.01.2026.db", ".../veritabani" ".../veritabani05.01.2026.db"
    static QString targetPath(const QString &chosen, const QDate &today);

    // The save dialog: name "veritabani", filter "VeriTabanı Yedekleme" over
    // "*.db", folder "TESVANO/Yedek" in the home folder when it exists, no
    // default extension.
    static QFileDialog *makeDialog(QWidget *parent);
    // Runs the dialog; the chosen file, or an empty text when it was cancelled.
    static QString choose(QFileDialog &dialog);

    explicit DatabaseBackup(db::Connection &connection) : m_connection(connection) {}

    // Copies to the target of the chosen name and tells the user how it went
    // (failureText on failure). An empty name (a cancelled dialog) does
    // nothing and shows nothing. Returns whether a copy was written.
    bool run(const QString &chosen, const QDate &today, const QString &failureText, QWidget *parent = nullptr);

    // The same, but a failure is left to the caller: Failed with its reason.
    enum class Outcome { Written, NotChosen, Failed };
    Outcome copy(const QString &chosen, const QDate &today, QString *reason, QWidget *parent = nullptr);

private:
    db::Connection &m_connection;
};

} // namespace shell
