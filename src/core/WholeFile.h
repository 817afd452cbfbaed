#pragma once

#include <QByteArray>
#include <QString>

// A file read whole into memory, within a bound: the size is asked of the
// opened file before a byte is read, and the reading counts as it goes, so a
// file that grows meanwhile (or a special file that tells no size) stops one
// byte past the bound as well. A file over the bound costs one stat, never
// its reading.
//
//   const wholefile::Contents read = wholefile::read(path, MaxBytes);
//   if (read.status == wholefile::Status::TooLarge) ...   // read.size: what it holds, as far as known
namespace wholefile {

enum class Status { Read, TooLarge, Unreadable };

struct Contents {
    Status status = Status::Unreadable;
    QByteArray bytes;   // all of them, when Read
    qint64 size = 0;    // the bytes the file holds, as far as known
    QString reason;     // the system's reason, when Unreadable
};

Contents read(const QString &path, qint64 maxBytes);

} // namespace wholefile
