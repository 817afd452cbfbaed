#pragma once

#include <QString>

// The files of the SQLite databases this process has open: each database and
// its "-wal", "-shm" and "-journal" beside it. Closing any descriptor of a
// file drops every POSIX lock the process holds on it, and those locks are
// what keep a second till, a backup script or the sqlite3 shell from deleting
// the write-ahead log under the program's writes. So nothing but SQLite opens
// these files: code that reads or writes a file named from outside (a file
// dialog, a setting, a folder of pictures) asks here first. The check only
// looks at names and file identities (stat), never at content.
namespace livedb {

// kept from the opening of a connection to its closing (counted, so two
// connections to one file keep it until both are closed)
void add(const QString &databasePath);
void remove(const QString &databasePath);

// path names one of those files: by its name, or as the same file reached
// under another name (a link)
bool isLiveFile(const QString &path);

// the Turkish message refusing path (that names one of them)
QString refusal(const QString &path);

// throws Error(refusal(path)) when path names one of them
void refuse(const QString &path);

} // namespace livedb
