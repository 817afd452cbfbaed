/*
 * Counts and deletes groups through the connection, with a GroupUse's names set into bracketed SQL
 * and the group number bound as a parameter.
 */
#include "GroupUse.h"

#include "Connection.h"

namespace db {

int membersOf(Connection &connection, const GroupUse &use, int no)
{
    return connection.scalar(QStringLiteral("SELECT COUNT(*) FROM [%1] WHERE [%2] = ?").arg(use.members, use.memberKey), {no})
        .toInt();
}

bool removeUnusedGroup(Connection &connection, const GroupUse &use, int no)
{
    if (connection.exec(QStringLiteral("DELETE FROM [%1] WHERE [%2] = ? AND NOT EXISTS (SELECT 1 FROM [%3] WHERE [%4] = ?)")
                            .arg(use.groups, use.key, use.members, use.memberKey),
                        {no, no})
        > 0)
        return true;
    // No row deleted means the group is in use or absent: members left give false, none give true.
    return membersOf(connection, use, no) == 0; // already gone: nothing left to delete
}

} // namespace db
