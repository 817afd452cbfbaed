/*
 * Copies an open SQLite database into a file with VACUUM INTO, after rejecting a server
 * connection, an open transaction, a folder as target, and whatever livedb::refuse turns down. A
 * temporary file reserves a unique name beside the target and is deleted so the statement can
 * create it. The copy is then renamed onto the target path, and the scratch file is removed if the
 * copy or the rename fails.
 */
#include "DatabaseCopy.h"

#include "Connection.h"

#include "core/Error.h"
#include "core/LiveDatabaseFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>

namespace db {

void writeDatabaseCopy(Connection &connection, const QString &target)
{
    if (connection.engine() != Connection::Engine::SQLite)
        throw Error(QStringLiteral("Sunucudaki veritabanının kopyalanacak bir dosyası yok."));
    if (connection.transactionDepth() > 0)
        throw Error(QStringLiteral("Açık bir işlem sürerken veritabanı kopyalanamaz."));

    livedb::refuse(target);
    const QFileInfo info(target);
    if (info.isDir())
        throw Error(QStringLiteral("Yedek dosyası bir klasörün yerine yazılamaz: %1").arg(target));
    // VACUUM INTO wants a file that does not exist yet: it writes beside the
    // target and the finished copy takes the target's place in one rename
    QString scratch;
    {
        // The scratch file sits in the target's own folder, so the final rename moves the copy
        // within one directory.
        QTemporaryFile reserve(info.absolutePath() + QStringLiteral("/.yedek-XXXXXX"));
        if (!reserve.open())
            throw Error(QStringLiteral("Yedek klasörüne yazılamıyor: %1").arg(info.absolutePath()));
        scratch = reserve.fileName();
    }
    QFile::remove(scratch);
    try {
        connection.exec(QStringLiteral("VACUUM INTO ?"), {scratch});
    } catch (...) {
        QFile::remove(scratch);
        throw;
    }
    if (std::rename(QFile::encodeName(scratch).constData(), QFile::encodeName(info.absoluteFilePath()).constData())
        != 0) {
        QFile::remove(scratch);
        throw Error(QStringLiteral("Yedek dosyası yazılamadı: %1").arg(target));
    }
}

} // namespace db
