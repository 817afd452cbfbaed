#include "DataSet.h"

#include "Connection.h"
#include "Query.h"

// Taking a row the program has just written by other means into the rows
// read so far, without reading them all again.

namespace db {

bool DataSet::rowsHeldWhole() const
{
    return m_open && !m_stale && m_allFetched && m_state == State::Browse && m_keyIndex >= 0;
}

int DataSet::fetchedIndexOf(int key) const
{
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_rows[i][m_keyIndex].toInt() == key)
            return i;
    return -1;
}

// the row with this key as the view reads it; none when the view does not hold it
std::optional<QVariantList> DataSet::readRow(int key)
{
    QVariantList params;
    QStringList where{(m_filter && eq(m_schema.columns[m_keyIndex].name, key)).toSql(m_connection, m_schema, params)};
    if (m_search.isSet())
        where << m_search.toSql(m_connection, m_schema, params);
    QStringList columns;
    for (const Column &c : m_schema.columns)
        columns << Connection::quoteName(c.name);
    Query q = m_connection.query(QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                                     .arg(columns.join(QStringLiteral(", ")), Connection::quoteName(m_schema.name),
                                          where.join(QStringLiteral(" AND "))),
                                 params);
    if (!q.next())
        return std::nullopt;
    QVariantList row;
    row.reserve(m_schema.columns.size());
    for (int c = 0; c < m_schema.columns.size(); ++c)
        row << m_connection.fromSql(q.raw(c), m_schema.columns[c].type);
    return row;
}

void DataSet::insertFetched(int index, const QVariantList &row)
{
    Q_EMIT rowAboutToBeInserted(index);
    m_rows.insert(index, row);
    m_count = int(m_rows.size());
    if (m_pos < 0)
        m_pos = index;
    else if (m_pos >= index)
        ++m_pos;
    m_eof = m_bof = false;
    Q_EMIT rowInsertedAt(index);
}

void DataSet::removeFetched(int index)
{
    Q_EMIT rowAboutToBeRemoved(index);
    m_rows.removeAt(index);
    m_count = int(m_rows.size());
    // the row after the current one takes its place, as after a refresh
    if (m_pos > index || m_pos >= m_rows.size())
        --m_pos;
    m_eof = m_bof = m_pos < 0;
    Q_EMIT rowRemovedAt(index);
}

void DataSet::rowInserted(int key)
{
    const QString keyName = m_schema.columns.value(m_keyIndex).name;
    const bool byKey = m_order.isEmpty()
                       || (m_order.size() == 1 && m_order[0].column.compare(keyName, Qt::CaseInsensitive) == 0);
    if (!rowsHeldWhole() || !byKey || fetchedIndexOf(key) >= 0)
        return refresh();
    // a counter only grows: the new row is the last by key
    const auto row = readRow(key);
    if (!row)
        return;
    insertFetched(m_order.isEmpty() || m_order[0].ascending ? int(m_rows.size()) : 0, *row);
}

void DataSet::rowChanged(int key)
{
    const int index = rowsHeldWhole() ? fetchedIndexOf(key) : -1;
    if (index < 0)
        return refresh();
    const auto row = readRow(key);
    if (!row)
        return removeFetched(index);
    // a change in an ordered column may move the row: read again
    for (const Order &o : std::as_const(m_order))
        if (m_rows[index][m_schema.indexOf(o.column)] != (*row)[m_schema.indexOf(o.column)])
            return refresh();
    m_rows[index] = *row;
    Q_EMIT rowChangedAt(index);
}

void DataSet::rowRemoved(int key)
{
    const int index = rowsHeldWhole() ? fetchedIndexOf(key) : -1;
    if (index < 0)
        return refresh();
    removeFetched(index);
}

void DataSet::allRowsRemoved()
{
    if (!rowsHeldWhole())
        return refresh();
    if (m_rows.isEmpty())
        return;
    Q_EMIT rowsAboutToBeCleared();
    m_rows.clear();
    m_count = 0;
    m_pos = -1;
    m_eof = m_bof = true;
    Q_EMIT rowsCleared();
}

} // namespace db
