#include "CustomerGroups.h"

#include "db/Connection.h"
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
    if (name.isEmpty())
        return {};
    QVariantList params;
    const db::Search byName{QStringLiteral("MusteriGrupAdi"), db::Match::Whole, name};
    const QString where = byName.toSql(m_connection, m_connection.table(QStringLiteral("MusteriGruplari")), params);
    db::Query q = m_connection.query(QStringLiteral("SELECT [MusteriGrupNo], [MusteriGrupAdi] FROM [MusteriGruplari] "
                                                    "WHERE %1 ORDER BY [MusteriGrupNo]")
                                         .arg(where),
                                     params);
    if (!q.next())
        return {};
    return {q.integer(0), q.text(1)};
}

int CustomerGroups::customersIn(int groupNo)
{
    return m_connection
        .scalar(QStringLiteral("SELECT COUNT(*) FROM [Musteriler] WHERE [MusteriGrupNo] = ?"), {groupNo})
        .toInt();
}

bool CustomerGroups::remove(int groupNo)
{
    if (m_connection.exec(QStringLiteral("DELETE FROM [MusteriGruplari] WHERE [MusteriGrupNo] = ? AND NOT EXISTS "
                                         "(SELECT 1 FROM [Musteriler] WHERE [MusteriGrupNo] = ?)"),
                          {groupNo, groupNo})
        > 0)
        return true;
    return customersIn(groupNo) == 0; // already gone: nothing left to delete
}

} // namespace accounts
