#pragma once

#include <QString>

namespace db {

class Connection;

// A group table and the table whose rows carry a group's number (customer
// groups and customers, expense groups and expenses): a group in use is
// never deleted.
struct GroupUse {
    QString groups;    // the group table
    QString key;       // its number
    QString members;   // the table that carries the number
    QString memberKey; // the column that carries it
};

// the rows filed under the group
int membersOf(Connection &connection, const GroupUse &use, int no);
// deletes the group unless a row is filed under it, tested in the same
// statement; false when it is in use (nothing deleted)
bool removeUnusedGroup(Connection &connection, const GroupUse &use, int no);

} // namespace db
