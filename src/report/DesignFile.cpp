#include "DesignFile.h"

#include "DesignXmlReader.h"
#include "DesignXmlWriter.h"
#include "core/Error.h"
#include "core/LiveDatabaseFiles.h"
#include "core/WholeFile.h"

#include <QFileInfo>
#include <QSaveFile>

namespace report {

namespace {

// "546 MB", "8,1 MB": whole mebibytes, or tenths rounded up where it has a
// fraction, so a file just over the bound never reads as the bound
QString megabytes(qint64 bytes)
{
    constexpr qint64 MiB = 1024 * 1024;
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

} // namespace

Design DesignFile::load(const QString &path)
{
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
    if (xml.size() > MaxBytes)
        throw Error(QStringLiteral("Rapor tasarım dosyası yazılamadı: %1\n%2 Lütfen resimleri küçültüp tekrar deneyiniz.")
                        .arg(path, tooLarge(xml.size())));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(xml) != xml.size() || !file.commit())
        throw Error(QStringLiteral("Rapor tasarım dosyası yazılamadı: %1\n%2").arg(path, file.errorString()));
}

Design DesignFile::fromXml(const QByteArray &xml) { return DesignXmlReader(xml).read(); }

QByteArray DesignFile::toXml(const Design &design) { return DesignXmlWriter::write(design); }

} // namespace report
