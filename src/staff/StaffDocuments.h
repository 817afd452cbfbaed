#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace db {
class Connection;
}

namespace staff {

// What the document page gathers.
struct StaffDocument {
    QString calisanAdi;
    QString calisanNo;
    QString dosyaAdi;
    QString dosyaAciklamasi;
    QDate dosyaTarihi;
    QString dosyaKonumu;    // the copy in the documents folder; empty when no file was chosen
    QString dosyaKonumu2;   // the file that was chosen
};

// Staff documents (`PersonelDosyalari`) and their copies in "BELGE/PERSONEL"
// below the shop folder. A copy only ever lands in that folder under the
// document's name, and only a regular file really in that folder is opened or
// deleted, whatever path a row holds.
class StaffDocuments
{
public:
    StaffDocuments(db::Connection &connection, const QString &shopFolder);

    QString folder() const;

    // why a document name cannot be the copy's file name (empty or blank,
    // "/", "\", ":", control characters, "..", a leading dot, longer than a
    // file name may be with the chosen file's extension); nullopt when it can
    static std::optional<QString> nameRefusal(const QString &name, const QString &chosenFile = {});
    // the copy of a chosen file: the document name and the chosen file's own
    // extension (none when its name has no ".")
    QString copyPath(const QString &name, const QString &chosenFile) const;
    static QString copyFileName(const QString &name, const QString &chosenFile);
    // a saved document's copy is at that path
    bool isStoredCopy(const QString &copyPath);
    // copies the chosen file over copyPath, making the folder when missing;
    // false when that fails (the old copy, if any, is left as it was)
    bool copy(const QString &chosenFile, const QString &copyPath) const;

    static const QString &copyFailedMessage();
    static const QString &replaceQuestion();
    static const QString &savedMessage();

    void save(const StaffDocument &document);

    // Hands the document's copy to the desktop's program; false (and nothing
    // done) unless it is a regular file in the folder.
    bool open(const QString &storedPath) const;
    // Deletes the document's copy; the message to show: the path and
    // " başarıyla silindi." or " silinemedi.", or for a path outside the
    // folder that it was left alone.
    QString removeFile(const QString &storedPath) const;

private:
    enum class Place { Inside, Missing, Outside };
    Place place(const QString &storedPath) const;

    db::Connection &m_connection;
    QString m_shopFolder;
};

} // namespace staff
