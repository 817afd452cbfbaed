/*
 * Tracks a data set's view settings and marks its rows stale when they change; the rows themselves
 * are read later, on first use. Each change goes through invalidate, which remembers which row to
 * return to in m_wantedKey and m_wantedIndex and emits rowsReset. A new filter or search forgets
 * the current row; a new order keeps it.
 */
#include "DataSet.h"

#include "Connection.h"

// A data set's life: opening, closing and what it shows (filter, search,
// order); the other verbs live beside it in DataSetFetch, DataSetCursor,
// DataSetEdit and DataSetFollow.

namespace db {

DataSet::DataSet(Connection &connection, const QString &table, QObject *parent)
    : QObject(parent), m_connection(connection), m_schema(connection.table(table)),
      m_keyIndex(m_schema.keyIndex())
{
}

DataSet::~DataSet() = default;

void DataSet::open()
{
    if (m_open)
        return;
    m_open = true;
    // Only flags the rows stale and announces the reset: opening reads nothing.
    invalidate();
}

void DataSet::close()
{
    m_open = false;
    m_state = State::Browse;
    m_rows.clear();
    m_lastOrderValues.clear();
    m_stale = true;
}

void DataSet::invalidate()
{
    // A key already wanted, such as the one post or remove leaves, is kept rather than replaced by
    // the current row's. With m_pos at -1 the wanted index becomes 0.
    if (m_pos >= 0 && m_pos < m_rows.size() && m_keyIndex >= 0 && !m_wantedKey)
        m_wantedKey = m_rows[m_pos][m_keyIndex].toInt();
    m_wantedIndex = qMax(0, m_pos);
    m_stale = true;
    Q_EMIT rowsReset();
}

void DataSet::refresh()
{
    invalidate();
    ensureQueried();
}

void DataSet::setFilter(const Filter &filter)
{
    m_filter = filter;
    // With no wanted key and m_pos at -1, invalidate records nothing to return to and index 0.
    m_wantedKey.reset();
    m_pos = -1;
    invalidate();
}

void DataSet::setSearch(const Search &search)
{
    m_search = search;
    m_wantedKey.reset();
    m_pos = -1;
    invalidate();
}

void DataSet::setSearch(const Search &search, const QList<Order> &order)
{
    m_search = search;
    m_order = order;
    m_wantedKey.reset();
    m_pos = -1;
    invalidate();
}

void DataSet::setOrder(const QList<Order> &order)
{
    // The position is not reset here, so invalidate keeps the current row's key and the same row
    // is sought in the new order.
    m_order = order;
    invalidate();
}

DataSet::Narrowing::Narrowing(DataSet &dataSet, const Filter &filter)
    : m_dataSet(&dataSet), m_previous(dataSet.filter())
{
    dataSet.setFilter(filter);
}

DataSet::Narrowing::Narrowing(Narrowing &&other) noexcept
    : m_dataSet(other.m_dataSet), m_previous(std::move(other.m_previous))
{
    // The moved-from guard no longer restores, so the previous filter comes back once.
    other.m_dataSet = nullptr;
}

DataSet::Narrowing::~Narrowing()
{
    // Restoring goes through setFilter, which also forgets the current row.
    if (m_dataSet)
        m_dataSet->setFilter(m_previous);
}

} // namespace db
