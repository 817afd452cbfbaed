/*
 * Reads and removes customer groups in MusteriGruplari. all() and find() query the table directly,
 * ordered by group number. Counting members and deleting an unused group go through the
 * db::GroupUse helpers with kUse, which ties the group key to the customers' MusteriGrupNo column.
 */
#include "CustomerGroups.h"

#include "db/Connection.h"
#include "db/GroupUse.h"
#include "db/Filter.h"

namespace accounts {

CustomerGroups::CustomerGroups(db::Connection &connection) : m_connection(connection) {}

QList<CustomerGroup> CustomerGroups::all()
{
    db::Query q = m_connection.query(
        QStringLiteral("SELECT [MusteriGrupNo], [MusteriGrupAdi] FROM [MusteriGruplari] ORDER BY [MusteriGrupNo]"));
    QList<CustomerGroup> groups;
    while (q.next())
        groups << CustomerGroup{q.integer(0), q.text(1)};
    return groups;
}

CustomerGroup CustomerGroups::find(const QString &name)
{
    // An empty name returns the {0, ""} group without querying.
    if (name.isEmpty())
        return {};
    QVariantList params;
    const db::Search byName{QStringLiteral("MusteriGrupAdi"), db::Match::Whole, name};
    // The Search builds the WHERE text for a whole-name match and appends its parameters to
    // params, which are then passed with the query.
    const QString where = byName.toSql(m_connection, m_connection.table(QStringLiteral("MusteriGruplari")), params);
    db::Query q = m_connection.query(QStringLiteral("SELECT [MusteriGrupNo], [MusteriGrupAdi] FROM [MusteriGruplari] "
                                                    "WHERE %1 ORDER BY [MusteriGrupNo]")
                                         .arg(where),
                                     params);
    // When several groups share the name, the ORDER BY makes the lowest group number come first.
    if (!q.next())
        return {};
    return {q.integer(0), q.text(1)};
}

namespace {
// The group table and its key, then the customer table and the column that holds a customer's
// group number.
const db::GroupUse kUse{QStringLiteral("MusteriGruplari"), QStringLiteral("MusteriGrupNo"), QStringLiteral("Musteriler"),
                    QStringLiteral("MusteriGrupNo")};
} // namespace

int CustomerGroups::customersIn(int groupNo) { return db::membersOf(m_connection, kUse, groupNo); }

bool CustomerGroups::remove(int groupNo) { return db::removeUnusedGroup(m_connection, kUse, groupNo); }

} // namespace accounts
