#include "DesignFile.h"

#include "DesignXmlReader.h"
#include "DesignXmlWriter.h"
#include "core/Error.h"
#include "core/LiveDatabaseFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace report {

Design DesignFile::load(const QString &path)
{
    if (path.trimmed().isEmpty() || !QFileInfo(path).isFile())
        throw Error(QStringLiteral("Rapor tasarım dosyası bulunamadı: %1").arg(path));
    livedb::refuse(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Rapor tasarım dosyası okunamadı: %1\n%2").arg(path, file.errorString()));
    try {
        return fromXml(file.readAll());
    } catch (const Error &e) {
        throw Error(QStringLiteral("Rapor tasarım dosyası okunamadı: %1\n%2").arg(path, e.message()));
    }
}

void DesignFile::save(const Design &design, const QString &path)
{
    livedb::refuse(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(toXml(design)) < 0 || !file.commit())
        throw Error(QStringLiteral("Rapor tasarım dosyası yazılamadı: %1\n%2").arg(path, file.errorString()));
}

Design DesignFile::fromXml(const QByteArray &xml) { return DesignXmlReader(xml).read(); }

QByteArray DesignFile::toXml(const Design &design) { return DesignXmlWriter::write(design); }

} // namespace report
