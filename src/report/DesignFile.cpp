/*
 * Reads and writes design files through the XML reader and writer. Size is bounded at MaxBytes in
 * both directions, and every failure is wrapped in an Error that names the path. Saving goes
 * through QSaveFile. Afterwards the folder is swept for temporaries left by earlier killed saves,
 * deleting only files whose names and first bytes show they are such leftovers.
 */
#include "DesignFile.h"

#include "DesignXmlNames.h"
#include "DesignXmlReader.h"
#include "DesignXmlWriter.h"
#include "core/Error.h"
#include "core/LiveDatabaseFiles.h"
#include "core/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace report {

namespace {

// "546 MB", "8,1 MB": whole mebibytes, or tenths rounded up where it has a
// fraction, so a file just over the bound never reads as the bound
QString megabytes(qint64 bytes)
{
    constexpr qint64 MiB = 1024 * 1024;
    // Rounds up to tenths of a MiB: exactly 8 MiB gives 80 tenths and "8 MB", while one byte more
    // gives 81 and "8,1 MB".
    const qint64 tenths = (bytes * 10 + MiB - 1) / MiB;
    QString text = QString::number(tenths / 10);
    if (tenths % 10)
        text += QLatin1Char(',') + QString::number(tenths % 10);
    return text + QStringLiteral(" MB");
}

QString tooLarge(qint64 bytes)
{
    return QStringLiteral("Dosya çok büyük: %1 (bir tasarım en çok %2 olabilir).")
        .arg(megabytes(bytes), megabytes(DesignFile::MaxBytes));
}

QString unreadable(const QString &path, const QString &reason)
{
    return QStringLiteral("Rapor tasarım dosyası okunamadı: %1\n%2").arg(path, reason);
}

// the name QSaveFile gives its temporary file: the final name, a dot and six
// random letters
bool isSaveLeftoverName(const QString &fileName)
{
    // Compiled once and case-insensitive, so "Tasarim.FR3.abcdef" matches, while five or seven
    // letters after the last dot do not.
    static const QRegularExpression pattern(QStringLiteral("^.+\\.fr3\\.[A-Za-z]{6}$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(fileName).hasMatch();
}

// what a killed save leaves holds nothing yet or the start of a design file
bool beginsAsDesign(const QString &path)
{
    // Computed once: the bytes an empty design's XML holds up to and including "<" and the root
    // element's name.
    static const QByteArray start = [] {
        const QByteArray xml = DesignFile::toXml(Design());
        const QByteArray root = "<" + QByteArray(xmlnames::Root.data(), xmlnames::Root.size());
        return xml.left(xml.indexOf(root) + root.size());
    }();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(start.size());
    // head is a prefix of start when the file is empty or cut short inside that opening, so both
    // count as leftovers; a file that cannot be opened is kept.
    return start.startsWith(head);
}

} // namespace

Design DesignFile::load(const QString &path)
{
    // A blank path, or one naming a folder or nothing, is reported as not found before any read.
    if (path.trimmed().isEmpty() || !QFileInfo(path).isFile())
        throw Error(QStringLiteral("Rapor tasarım dosyası bulunamadı: %1").arg(path));
    livedb::refuse(path);
    const wholefile::Contents file = wholefile::read(path, MaxBytes);
    if (file.status == wholefile::Status::TooLarge)
        throw Error(unreadable(path, tooLarge(file.size)));
    if (file.status != wholefile::Status::Read)
        throw Error(unreadable(path, file.reason));
    try {
        return fromXml(file.bytes);
    } catch (const Error &e) {
        throw Error(unreadable(path, e.message()));
    }
}

void DesignFile::save(const Design &design, const QString &path)
{
    livedb::refuse(path);
    const QByteArray xml = toXml(design);
    // Checked before the disk is touched, so an oversized design leaves any existing file as it
    // was.
    if (xml.size() > MaxBytes)
        throw Error(QStringLiteral("Rapor tasarım dosyası yazılamadı: %1\n%2 Lütfen resimleri küçültüp tekrar deneyiniz.")
                        .arg(path, tooLarge(xml.size())));
    bool saved = false;
    QString failure;
    {
        QSaveFile file(path);
        saved = file.open(QIODevice::WriteOnly) && file.write(xml) == xml.size() && file.commit();
        // Read inside the scope, while the QSaveFile still exists.
        failure = file.errorString();
    } // a failed save's temporary file is gone here
    // Runs whether or not this save succeeded, and before any throw.
    removeSaveLeftovers(QFileInfo(path).absolutePath());
    if (!saved)
        throw Error(QStringLiteral("Rapor tasarım dosyası yazılamadı: %1\n%2").arg(path, failure));
}

void DesignFile::removeSaveLeftovers(const QString &folder)
{
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo &file : files) {
        const QString path = file.absoluteFilePath();
        if (isSaveLeftoverName(file.fileName()) && !livedb::isLiveFile(path) && beginsAsDesign(path))
            QFile::remove(path);
    }
}

Design DesignFile::fromXml(const QByteArray &xml) { return DesignXmlReader(xml).read(); }

QByteArray DesignFile::toXml(const Design &design) { return DesignXmlWriter::write(design); }

} // namespace report
