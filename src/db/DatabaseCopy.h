#pragma once

#include <QString>

namespace db {

class Connection;

// Writes a consistent copy of the open shop database to a file, while the
// program keeps using it: what is committed when the copy starts, whole. An
// existing file of that name is replaced only once the copy is complete.
// Throws Error when there is no file to copy (a database on a server), inside
// an open transaction, or when the copy cannot be written.
void writeDatabaseCopy(Connection &connection, const QString &target);

} // namespace db
