#include "BesideProgram.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace platform {

QString besideProgram(const QString &fileName, const char *builtAt)
{
    const QString beside = QCoreApplication::applicationDirPath() + QLatin1Char('/') + fileName;
    if (builtAt == nullptr || QFileInfo::exists(beside))
        return beside;
    return QString::fromUtf8(builtAt);
}

} // namespace platform
