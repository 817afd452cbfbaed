/*
 * Keeps staff documents as file copies under BELGE/PERSONEL in the shop folder, with records in
 * PersonelDosyalari. nameRefusal() vets a name, and copyPath() turns it into a path with the
 * chosen file's extension. isStoredCopy() tells whether a record already points there, copy()
 * writes the file, and save() inserts the record. place() sorts stored paths into inside, missing
 * or outside the folder; open() and removeFile() touch only files it finds inside.
 */
#include "StaffDocuments.h"

#include "StaffRegister.h"

#include "core/LiveDatabaseFiles.h"
#include "core/TurkishText.h"
#include "db/Connection.h"
#include "platform/DesktopOpen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace staff {

namespace {

const QString kFolder = QStringLiteral("BELGE/PERSONEL");

bool isControl(QChar c)
{
    // Catches bytes below 0x20, DEL, and any other Unicode control character.
    return c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Control;
}

} // namespace

// Cleaned and absolute, so folder() compares as a string against cleaned paths in place().
StaffDocuments::StaffDocuments(db::Connection &connection, const QString &shopFolder)
    : m_connection(connection), m_shopFolder(QDir::cleanPath(QDir(shopFolder).absolutePath()))
{
}

QString StaffDocuments::folder() const { return m_shopFolder + QLatin1Char('/') + kFolder; }

std::optional<QString> StaffDocuments::nameRefusal(const QString &name, const QString &chosenFile)
{
    if (name.trimmed().isEmpty())
        return QStringLiteral("Lütfen Belge Adı Giriniz.");
    // For example, "Kimlik" passes, while ".gizli", "a..b", "a/b" and "C:x" are refused.
    const bool refused = name.startsWith(QLatin1Char('.')) || name.contains(QLatin1String(".."))
                         || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
                         || name.contains(QLatin1Char(':')) || std::any_of(name.begin(), name.end(), isControl);
    if (refused)
        return QStringLiteral("Belge Adı Geçersiz. Belge adında / \\ : işaretleri, \"..\" ve denetim karakterleri "
                              "bulunamaz, ad nokta ile başlayamaz.");
    // a file name takes 255 bytes, a Turkish letter two of them
    if (copyFileName(name, chosenFile).toUtf8().size() > 255)
        return QStringLiteral("Belge Adı Çok Uzun. Lütfen daha kısa bir ad giriniz.");
    return std::nullopt;
}

QString StaffDocuments::copyFileName(const QString &name, const QString &chosenFile)
{
    // the chosen file's own name: a "." in a folder of its path is no extension
    const QString fileName = QFileInfo(chosenFile).fileName();
    // For example, "/ev/belge.v2/tarama.tar.gz" gives the file name "tarama.tar.gz" and the
    // extension "gz", so "Kimlik" becomes "Kimlik.gz". A trailing dot, as in "tarama.", leaves the
    // name alone.
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot < 0 ? QString() : fileName.mid(dot + 1);
    return extension.isEmpty() ? name : name + QLatin1Char('.') + extension;
}

QString StaffDocuments::copyPath(const QString &name, const QString &chosenFile) const
{
    return folder() + QLatin1Char('/') + copyFileName(name, chosenFile);
}

bool StaffDocuments::isStoredCopy(const QString &copyPath)
{
    // An exact string match on the stored path.
    return m_connection
               .scalar(QStringLiteral("SELECT COUNT(*) FROM [PersonelDosyalari] WHERE [DosyaKonumu] = ?"), {copyPath})
               .toInt()
           > 0;
}

bool StaffDocuments::copy(const QString &chosenFile, const QString &copyPath) const
{
    // Creates any missing parent folders as well.
    if (!QDir().mkpath(folder()))
        return false;
    const QFileInfo target(copyPath);
    // Never writes through a link or onto a folder that has the copy's name.
    if (target.isSymLink() || (target.exists() && !target.isFile()))
        return false;
    // the copy itself chosen again: it stays as it is
    if (target.exists() && QFileInfo(chosenFile).canonicalFilePath() == target.canonicalFilePath())
        return true;
    // Files that livedb::isLiveFile reports on are neither read nor overwritten.
    if (livedb::isLiveFile(chosenFile) || livedb::isLiveFile(copyPath))
        return false;
    QFile source(chosenFile);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(copyPath); // the old copy is replaced only by a whole new one
    if (!out.open(QIODevice::WriteOnly))
        return false;
    QByteArray block;
    // Reads 64 KiB (1 << 16) blocks; an empty read ends the loop both at the end of the file and
    // on an error.
    while (!(block = source.read(1 << 16)).isEmpty()) {
        if (out.write(block) != block.size()) {
            out.cancelWriting();
            return false;
        }
    }
    // A read error looks like the end of the file to the loop, so it is checked here before
    // anything is committed.
    if (source.error() != QFileDevice::NoError) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

const QString &StaffDocuments::copyFailedMessage()
{
    static const QString text =
        QStringLiteral("Belge Kopyalanamadı. Lütfen seçilen dosyayı ve BELGE/PERSONEL klasörünü kontrol ediniz.");
    return text;
}

const QString &StaffDocuments::replaceQuestion()
{
    static const QString text = QStringLiteral(
        "Bu adla kaydedilmiş başka bir personel belgesi var. Seçilen dosya onun yerine kaydedilsin mi?");
    return text;
}

const QString &StaffDocuments::savedMessage()
{
    static const QString text = QStringLiteral("Veritabanına başarıyla kaydedildi. ");
    return text;
}

void StaffDocuments::save(const StaffDocument &d)
{
    // DosyaTarihi is stored as the text trtext::formatDate makes of it.
    m_connection.insert(QStringLiteral("PersonelDosyalari"),
                        {
                            {QStringLiteral("CalisanAdi"), d.calisanAdi},
                            {QStringLiteral("CalisanNo"), d.calisanNo},
                            {QStringLiteral("DosyaAdi"), d.dosyaAdi},
                            {QStringLiteral("DosyaAciklamasi"), d.dosyaAciklamasi},
                            {QStringLiteral("DosyaTarihi"), trtext::formatDate(d.dosyaTarihi)},
                            {QStringLiteral("DosyaKonumu"), d.dosyaKonumu},
                            {QStringLiteral("DosyaKonumu2"), d.dosyaKonumu2},
                        });
}

// Missing is a path that could lie in the folder but has no file there. Inside is a regular file
// whose real path sits directly in the real folder. Anything else, a subfolder included, is
// Outside.
StaffDocuments::Place StaffDocuments::place(const QString &storedPath) const
{
    if (storedPath.isEmpty())
        return Place::Missing;
    const QFileInfo stored(storedPath);
    if (!stored.isAbsolute() || stored.isSymLink())
        return Place::Outside;
    const QString realFolder = QFileInfo(folder()).canonicalFilePath();
    if (!stored.exists()) {
        const QString parent = QFileInfo(QDir::cleanPath(storedPath)).path();
        // Compared both as written and by real path, since an absent file has no real path of its
        // own; the real folder is empty while the folder does not exist.
        const bool inFolder = parent == folder() || (!realFolder.isEmpty() && QFileInfo(parent).canonicalFilePath() == realFolder);
        return inFolder ? Place::Missing : Place::Outside;
    }
    const QFileInfo real(stored.canonicalFilePath());
    if (!realFolder.isEmpty() && real.isFile() && real.path() == realFolder)
        return Place::Inside;
    return Place::Outside;
}

bool StaffDocuments::open(const QString &storedPath) const
{
    if (place(storedPath) != Place::Inside)
        return false;
    // Opens the real path that was checked, not the stored spelling.
    return platform::openWithDesktop(QFileInfo(storedPath).canonicalFilePath());
}

QString StaffDocuments::removeFile(const QString &storedPath) const
{
    switch (place(storedPath)) {
    case Place::Inside:
        // A failed removal falls through to the "not deleted" text.
        if (QFile::remove(QFileInfo(storedPath).canonicalFilePath()))
            return storedPath + QStringLiteral(" başarıyla silindi.");
        break;
    case Place::Missing:
        break;
    case Place::Outside:
        // The file is left in place; the text says only the record was deleted, and this method
        // deletes no record itself.
        return storedPath + QStringLiteral(" BELGE/PERSONEL klasöründe olmadığından silinmedi; yalnızca kaydı silindi.");
    }
    return storedPath + QStringLiteral(" silinemedi.");
}

} // namespace staff
