#include "DataSet.h"

#include "Connection.h"
#include "Dialect.h"
#include "Query.h"

// Reading a data set's rows: the statements, and the blocks fetched when a
// row is first needed.

namespace db {

QList<DataSet::OrderTerm> DataSet::orderTerms() const
{
    QList<OrderTerm> terms;
    for (const Order &o : m_order) {
        const Column &col = m_schema.column(o.column);
        if (col.type == ColumnType::Counter) {
            // the key orders every row by itself: nothing after it matters
            terms << OrderTerm{Connection::quoteName(col.name), o.ascending, false};
            return terms;
        }
        const QString expression = isTextual(col.type) ? m_connection.turkishOrder(m_schema.name, col.name)
                                                       : Connection::quoteName(col.name);
        terms << OrderTerm{expression, o.ascending, true};
    }
    if (m_keyIndex >= 0)
        terms << OrderTerm{Connection::quoteName(m_schema.columns[m_keyIndex].name), true, false};
    return terms;
}

bool DataSet::pagesByKey() const { return m_keyIndex >= 0 && m_connection.dialect().pagesByKey(); }

QString DataSet::selectSql(QVariantList &params, Select what, int rows) const
{
    const QList<OrderTerm> terms = orderTerms();
    const bool byKey = what == Select::Block && pagesByKey();
    QStringList columns;
    for (const Column &c : m_schema.columns)
        columns << Connection::quoteName(c.name);
    if (byKey)
        for (const OrderTerm &t : terms)
            columns << t.expression; // read back for the next block's start
    QString sql = what == Select::Count
                      ? QStringLiteral("SELECT COUNT(*) FROM ") + Connection::quoteName(m_schema.name)
                      : QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
                            + Connection::quoteName(m_schema.name);
    QStringList where;
    if (!m_filter.isEmpty())
        where << m_filter.toSql(m_connection, m_schema, params);
    if (m_search.isSet())
        where << m_search.toSql(m_connection, m_schema, params);
    if (byKey && !m_rows.isEmpty())
        where << afterLastRowSql(terms, 0, params);
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    if (what == Select::Count)
        return sql;
    QStringList order;
    for (const OrderTerm &t : terms)
        order << t.expression + (t.ascending ? QString() : QStringLiteral(" DESC"));
    if (!order.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "));
    // by key a block starts after the last row read, so at no offset
    params << (byKey ? 0 : int(m_rows.size())) << rows;
    return m_connection.dialect().pageSql(sql);
}

// The rows after the last one read, in the view's order from term `from` on:
// later in this term, or level with it and later in the next ones. NULL comes
// first in an ascending order and last in a descending one, as the engine
// sorts it. Each term also bounds the range where it may, so that an index
// over it is read from that row on.
QString DataSet::afterLastRowSql(const QList<OrderTerm> &terms, int from, QVariantList &params) const
{
    const OrderTerm &t = terms[from];
    const QVariant &value = m_lastOrderValues[from];
    const QString &e = t.expression;
    const bool lastTerm = from + 1 == terms.size();
    if (value.isNull()) {
        if (lastTerm) // a null key: nothing is known to come after it
            return t.ascending ? QStringLiteral("%1 IS NOT NULL").arg(e) : QStringLiteral("0 = 1");
        const QString rest = afterLastRowSql(terms, from + 1, params);
        return t.ascending ? QStringLiteral("(%1 IS NOT NULL OR %2)").arg(e, rest)
                           : QStringLiteral("(%1 IS NULL AND %2)").arg(e, rest);
    }
    const QString beyond = t.ascending ? QStringLiteral(">") : QStringLiteral("<");
    if (lastTerm) {
        params << value;
        return QStringLiteral("%1 %2 ?").arg(e, beyond);
    }
    const QString within = t.ascending ? QStringLiteral(">=") : QStringLiteral("<=");
    params << value << value;
    const QString rest = afterLastRowSql(terms, from + 1, params);
    QString sql = QStringLiteral("(%1 %2 ? AND (%1 %3 ? OR %4))").arg(e, within, beyond, rest);
    if (!t.ascending && t.nullable)
        sql = QStringLiteral("(%1 IS NULL OR %2)").arg(e, sql);
    return sql;
}

void DataSet::ensureQueried()
{
    if (!m_open)
        open();
    if (!m_stale)
        return;
    m_rows.clear();
    m_lastOrderValues.clear();
    m_allFetched = false;
    m_count = -1;
    m_stale = false;
    positionAfterQuery();
}

void DataSet::positionAfterQuery()
{
    m_pos = -1;
    if (m_wantedKey) {
        const int key = *m_wantedKey;
        for (int i = 0; ensureRow(i); ++i) {
            if (m_rows[i][m_keyIndex].toInt() == key) {
                m_pos = i;
                break;
            }
        }
    }
    if (m_pos < 0) {
        const int index = m_wantedKey ? m_wantedIndex : 0;
        if (ensureRow(index))
            m_pos = index;
        else if (!m_rows.isEmpty())
            m_pos = int(m_rows.size()) - 1;
    }
    m_wantedKey.reset();
    m_wantedIndex = 0;
    m_eof = m_bof = m_pos < 0;
}

void DataSet::fetchBlock(int rows)
{
    QVariantList params;
    const QString sql = selectSql(params, Select::Block, rows);
    const int columns = int(m_schema.columns.size());
    const int orderColumns = pagesByKey() ? int(orderTerms().size()) : 0;
    int n = 0;
    {
        Query q = m_connection.query(sql, params);
        try {
            for (; n < rows && q.next(); ++n) {
                QVariantList row;
                row.reserve(columns);
                for (int c = 0; c < columns; ++c)
                    row << m_connection.fromSql(q.raw(c), m_schema.columns[c].type);
                m_rows << row;
                if (orderColumns > 0) {
                    m_lastOrderValues.clear();
                    for (int c = columns; c < columns + orderColumns; ++c)
                        m_lastOrderValues << q.raw(c);
                }
            }
        } catch (...) {
            // A failed read is the user's to see, not an early end of the
            // rows: the rows read so far stay (a grid showing them stays
            // whole) and this read ends; the next refresh asks again.
            m_allFetched = true;
            m_count = int(m_rows.size());
            throw;
        }
    } // the statement is finished here, whatever comes next
    if (n < rows) {
        m_allFetched = true;
        m_count = int(m_rows.size());
    }
}

bool DataSet::ensureRow(int index)
{
    if (index < 0)
        return false;
    while (index >= m_rows.size() && !m_allFetched)
        fetchBlock(qMax(m_rows.isEmpty() ? kFirstBlock : kBlock, index - int(m_rows.size()) + 1));
    return index < m_rows.size();
}

int DataSet::recordCount()
{
    ensureQueried();
    if (m_count < 0) {
        ensureRow(kBlock - 1);
        if (!m_allFetched) {
            QVariantList params;
            const QString sql = selectSql(params, Select::Count);
            m_count = m_connection.scalar(sql, params).toInt();
        }
    }
    return m_count;
}

int DataSet::fetchedCount()
{
    ensureQueried();
    return int(m_rows.size());
}

bool DataSet::canFetchMore()
{
    ensureQueried();
    return !m_allFetched;
}

void DataSet::fetchMore(int rows)
{
    ensureQueried();
    if (!m_allFetched)
        fetchBlock(rows);
}

QVariant DataSet::rowValue(int row, int column)
{
    ensureQueried();
    if (!ensureRow(row) || column < 0 || column >= m_schema.columns.size())
        return QVariant();
    return m_rows[row][column];
}

int DataSet::rowKey(int row)
{
    return m_keyIndex < 0 ? 0 : rowValue(row, m_keyIndex).toInt();
}

} // namespace db
