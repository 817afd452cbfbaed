/*
 * Finds a shipped file in the program's folder, or at builtAt when one is given and the file is
 * absent there. moduleEntry resolves an entry in the library found that way.
 */
#include "BesideProgram.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

namespace core {

QString besideProgram(const QString &fileName, const char *builtAt)
{
    const QString beside = QCoreApplication::applicationDirPath() + QLatin1Char('/') + fileName;
    if (builtAt == nullptr || QFileInfo::exists(beside))
        return beside;
    return QString::fromUtf8(builtAt);
}

QFunctionPointer moduleEntry(const QString &fileName, const char *builtAt, const char *entry)
{
    return QLibrary(besideProgram(fileName, builtAt)).resolve(entry);
}

} // namespace core
