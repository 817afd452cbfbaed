/*
 * Reads a picture file into an image in ARGB32, throwing Error with a readable message when the
 * file is missing, larger than MaxBytes, refused by the design's picture check, or cannot be
 * decoded.
 */
#include "PictureFile.h"

#include "core/Error.h"
#include "report/DesignCheck.h"

#include <QFileInfo>
#include <QImageReader>

namespace designer {

QImage PictureFile::load(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        throw Error(QStringLiteral("Resim dosyası bulunamadı: %1").arg(path));
    if (info.size() > MaxBytes)
        throw Error(QStringLiteral("Resim dosyası çok büyük: %1 (en çok %2 MB).").arg(path).arg(MaxBytes / (1024 * 1024)));
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    // the header's size, before a byte of the picture is decoded
    if (const QString problem = report::DesignCheck::pictureProblem(reader.size()); !problem.isEmpty())
        throw Error(problem);
    QImage image;
    if (!reader.read(&image) || image.isNull())
        throw Error(QStringLiteral("Resim okunamadı: %1\n%2").arg(path, reader.errorString()));
    // The check runs again on the decoded image, since the header check sees only the size the
    // header states.
    if (const QString problem = report::DesignCheck::pictureProblem(image.size()); !problem.isEmpty())
        throw Error(problem);
    // Every picture taken into a design leaves here in this one pixel format.
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace designer
