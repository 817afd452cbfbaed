/*
 * Tracks each row this object inserts into the two scratch tables as a (table, key) pair. append
 * inserts a row and records its pair, and keys filters the pairs by table. The removeOwn overloads
 * delete the tracked rows, either all of them or one table's, and then drop those pairs.
 */
#include "ScratchRows.h"

#include "db/Connection.h"
#include "db/Transaction.h"

namespace shell {

namespace {
QString tableName(ScratchRows::Table table)
{
    return table == ScratchRows::Table::Staging ? QStringLiteral("Tablo3") : QStringLiteral("Tablo2");
}
} // namespace

int ScratchRows::append(Table table, const QVariantMap &values)
{
    const int key = m_connection.insert(tableName(table), values);
    m_rows.append({table, key});
    return key;
}

QList<int> ScratchRows::keys(Table table) const
{
    QList<int> found;
    for (const auto &[t, key] : m_rows) {
        if (t == table)
            found << key;
    }
    return found;
}

void ScratchRows::removeOwn()
{
    // With nothing tracked, no transaction is opened.
    if (m_rows.isEmpty())
        return;
    db::Transaction tx(m_connection);
    for (const auto &[table, key] : std::as_const(m_rows))
        m_connection.exec(QStringLiteral("DELETE FROM [%1] WHERE [Kimlik] = ?").arg(tableName(table)), {key});
    tx.commit();
    m_rows.clear();
}

void ScratchRows::removeOwn(Table table)
{
    db::Transaction tx(m_connection);
    const QString sql = QStringLiteral("DELETE FROM [%1] WHERE [Kimlik] = ?").arg(tableName(table));
    for (const auto &[t, key] : std::as_const(m_rows)) {
        if (t == table)
            m_connection.exec(sql, {key});
    }
    tx.commit();
    // Pairs are dropped only after commit returns, so an exception before that point leaves them
    // tracked.
    m_rows.removeIf([table](const QPair<Table, int> &row) { return row.first == table; });
}

} // namespace shell
