#pragma once

#include <QImage>
#include <QString>

namespace designer {

// A picture file read for a design: its size on disk and in pixels are
// asked before it is decoded, so a huge or broken file is told in Turkish
// (as Error) and never taken.
class PictureFile
{
public:
    static constexpr qint64 MaxBytes = 10 * 1024 * 1024;

    static QImage load(const QString &path);
};

} // namespace designer
