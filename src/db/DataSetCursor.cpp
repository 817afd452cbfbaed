/*
 * Moves the current row over the rows read so far and reads its fields. Each move first lets
 * ensureQueried read the view again when it is stale, then asks ensureRow for an index, which
 * fetches blocks only as far as needed. m_pos, m_eof and m_bof change together, and currentChanged
 * is emitted on every successful move. While an edit or insert is pending, fields come from the
 * edit buffer instead of the rows.
 */
#include "DataSet.h"

#include "Connection.h"
#include "Query.h"

#include "core/Error.h"

// Moving a data set's current row and reading its fields.

namespace db {

bool DataSet::isEmpty()
{
    ensureQueried();
    return !ensureRow(0);
}

bool DataSet::first()
{
    ensureQueried();
    // bof stays true even when a first row exists.
    m_bof = true;
    if (!ensureRow(0)) {
        m_pos = -1;
        m_eof = true;
        return false;
    }
    m_pos = 0;
    m_eof = false;
    Q_EMIT currentChanged();
    return true;
}

bool DataSet::next()
{
    ensureQueried();
    // With no current row, next does not start at the first row; call first() for that.
    if (m_pos < 0) {
        m_eof = true;
        return false;
    }
    if (!ensureRow(m_pos + 1)) {
        m_eof = true;
        return false;
    }
    ++m_pos;
    m_bof = false;
    Q_EMIT currentChanged();
    return true;
}

bool DataSet::prior()
{
    ensureQueried();
    // At the first row nothing moves and bof becomes true.
    if (m_pos <= 0) {
        m_bof = true;
        return false;
    }
    --m_pos;
    m_eof = false;
    Q_EMIT currentChanged();
    return true;
}

bool DataSet::last()
{
    ensureQueried();
    // Reads blocks of 4096 rows (kBlock 256 × 16) until the whole view is held. A large view is
    // therefore read entirely.
    while (!m_allFetched)
        fetchBlock(kBlock * 16);
    // eof is set even when a last row exists.
    m_eof = true;
    if (m_rows.isEmpty()) {
        m_pos = -1;
        m_bof = true;
        return false;
    }
    m_pos = int(m_rows.size()) - 1;
    m_bof = false;
    Q_EMIT currentChanged();
    return true;
}

bool DataSet::eof()
{
    ensureQueried();
    return m_eof;
}

bool DataSet::bof()
{
    ensureQueried();
    return m_bof;
}

int DataSet::recNo()
{
    ensureQueried();
    return m_pos + 1;
}

bool DataSet::setRecNo(int recNo)
{
    ensureQueried();
    // recNo 1 asks for index 0. A number past the end returns false and leaves the position as it
    // was.
    if (!ensureRow(recNo - 1))
        return false;
    m_pos = recNo - 1;
    m_eof = m_bof = false;
    Q_EMIT currentChanged();
    return true;
}

int DataSet::currentIndex()
{
    ensureQueried();
    return m_pos;
}

bool DataSet::locate(const QString &column, const QVariant &value)
{
    ensureQueried();
    const int c = m_schema.indexOf(column);
    if (c < 0)
        throw Error(QStringLiteral("%1 tablosunda %2 alanı yok.").arg(m_schema.name, column));
    // The value goes through the column's stored form first, so it compares equal to the read
    // values. For example, a text "5" sought in a number column matches the number 5.
    const QVariant wanted = m_connection.fromSql(m_connection.toSql(value, m_schema.columns[c].type),
                                                 m_schema.columns[c].type);
    // Walks the rows, fetching blocks as it goes. A value that is not present reads the whole
    // view.
    for (int i = 0; ensureRow(i); ++i) {
        if (m_rows[i][c] == wanted) {
            m_pos = i;
            m_eof = m_bof = false;
            Q_EMIT currentChanged();
            return true;
        }
    }
    return false;
}

QVariant DataSet::lookup(const QString &keyColumn, const QVariant &keyValue, const QString &resultColumn)
{
    // Asks the database directly with the view's filter and search plus the key equality. It does
    // not use the rows read so far and moves nothing.
    QVariantList params;
    QStringList where;
    Filter f = m_filter && eq(keyColumn, keyValue);
    where << f.toSql(m_connection, m_schema, params);
    if (m_search.isSet())
        where << m_search.toSql(m_connection, m_schema, params);
    const Column &result = m_schema.column(resultColumn);
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                      .arg(Connection::quoteName(result.name), Connection::quoteName(m_schema.name),
                           where.join(QStringLiteral(" AND ")));
    Query q = m_connection.query(sql, params);
    // Only the first result row is read; no match gives an invalid QVariant.
    if (!q.next())
        return QVariant();
    return m_connection.fromSql(q.raw(0), result.type);
}

Field DataSet::field(const QString &column)
{
    const int c = m_schema.indexOf(column);
    if (c < 0)
        throw Error(QStringLiteral("%1 tablosunda %2 alanı yok.").arg(m_schema.name, column));
    const Column &col = m_schema.columns[c];
    // While editing, the buffer is returned before ensureQueried, so reading a field never reads
    // the view again in the middle of an edit.
    if (m_state != State::Browse)
        return Field(col.name, col.type, m_buffer[c]);
    ensureQueried();
    if (m_pos < 0 || m_pos >= m_rows.size())
        return Field(col.name, col.type, QVariant());
    return Field(col.name, col.type, m_rows[m_pos][c]);
}

int DataSet::currentKey()
{
    if (m_keyIndex < 0)
        return 0;
    // Goes through field, so during an edit or insert this reads the buffer. In an insert the
    // buffer holds no key, because setValue refuses counter columns.
    return field(m_schema.columns[m_keyIndex].name).toInt();
}

} // namespace db
