/*
 * Counts the open connections per database path under one mutex, and answers whether a path is one
 * of those databases or their -wal, -shm or -journal files. Paths are compared by realName, with
 * the folder's links resolved, and also by device and inode, so a link under another name still
 * matches.
 */
#include "LiveDatabaseFiles.h"

#include "Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <sys/stat.h>

namespace livedb {

namespace {

QMutex g_mutex;
// An entry exists only while its count is above zero; remove erases it at zero.
QHash<QString, int> g_open;   // absolute database path, connections open on it

const char *const kSuffixes[] = {"", "-wal", "-shm", "-journal"};

// the path with its folder's links resolved: the name a file has wherever it is reached from
QString realName(const QString &path)
{
    // Relative paths are taken from the current folder. When the folder cannot be resolved,
    // canonicalFilePath is empty and the plain absolute folder is used.
    const QFileInfo info(QDir::cleanPath(QDir::current().absoluteFilePath(path)));
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return (folder.isEmpty() ? info.absolutePath() : folder) + QLatin1Char('/') + info.fileName();
}

bool sameFile(const struct stat &a, const QString &other)
{
    struct stat b;
    return ::stat(QFile::encodeName(other).constData(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

void add(const QString &databasePath)
{
    const QMutexLocker lock(&g_mutex);
    ++g_open[realName(databasePath)];
}

void remove(const QString &databasePath)
{
    const QMutexLocker lock(&g_mutex);
    const auto it = g_open.find(realName(databasePath));
    if (it != g_open.end() && --it.value() <= 0)
        g_open.erase(it);
}

bool isLiveFile(const QString &path)
{
    if (path.trimmed().isEmpty())
        return false;
    const QString name = realName(path);
    struct stat target;
    // The stat is taken before locking, so the mutex is held only for the loop; a path that does
    // not exist can still match by name.
    const bool exists = ::stat(QFile::encodeName(path).constData(), &target) == 0;
    const QMutexLocker lock(&g_mutex);
    for (auto it = g_open.cbegin(); it != g_open.cend(); ++it) {
        for (const char *suffix : kSuffixes) {
            const QString file = it.key() + QLatin1String(suffix);
            // With /db/shop.db open, /db/shop.db-wal matches here by name.
            if (name == file || (exists && sameFile(target, file)))
                return true;
        }
    }
    return false;
}

QString refusal(const QString &path)
{
    return QStringLiteral("Bu dosya dükkânın kullanımdaki veritabanına ait; program çalışırken ne okunur ne de "
                          "üzerine yazılır:\r%1\rYedek için Ayarlar › Veritabanını Yedekle'yi kullanın.")
        .arg(QDir::toNativeSeparators(path));
}

void refuse(const QString &path)
{
    if (isLiveFile(path))
        throw Error(refusal(path));
}

} // namespace livedb
