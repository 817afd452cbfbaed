#include "DataSet.h"

#include "Connection.h"
#include "Query.h"

#include "core/Error.h"

#include <QSqlError>

namespace db {

namespace {
constexpr int kBlock = 256;
// A grid's first screen: the rows a search shows first are read before the
// rest, which a selective search would otherwise walk the index for.
constexpr int kFirstBlock = 40;
}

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
    other.m_dataSet = nullptr;
}

DataSet::Narrowing::~Narrowing()
{
    if (m_dataSet)
        m_dataSet->setFilter(m_previous);
}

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

bool DataSet::isEmpty()
{
    ensureQueried();
    return !ensureRow(0);
}

bool DataSet::first()
{
    ensureQueried();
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
    while (!m_allFetched)
        fetchBlock(kBlock * 16);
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
    const QVariant wanted = m_connection.fromSql(m_connection.toSql(value, m_schema.columns[c].type),
                                                 m_schema.columns[c].type);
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
    return field(m_schema.columns[m_keyIndex].name).toInt();
}

void DataSet::append()
{
    if (m_state != State::Browse)
        cancel();
    m_buffer = QVariantList(m_schema.columns.size());
    m_dirty.clear();
    m_state = State::Insert;
}

void DataSet::edit()
{
    if (m_state == State::Edit)
        return;
    if (m_state == State::Insert)
        throw Error(QStringLiteral("Yeni kayıt henüz kaydedilmedi."));
    ensureQueried();
    if (m_pos < 0 || m_pos >= m_rows.size())
        throw Error(QStringLiteral("Düzenlenecek kayıt bulunamadı."));
    m_buffer = m_rows[m_pos];
    m_dirty.clear();
    m_editKey = m_keyIndex >= 0 ? m_rows[m_pos][m_keyIndex].toInt() : 0;
    m_state = State::Edit;
}

void DataSet::requireEditing(const char *verb) const
{
    if (m_state == State::Browse)
        throw Error(QStringLiteral("%1: kayıt düzenleme durumunda değil.").arg(QLatin1String(verb)));
}

void DataSet::setValue(const QString &column, const QVariant &value)
{
    requireEditing("setValue");
    const int c = m_schema.indexOf(column);
    if (c < 0)
        throw Error(QStringLiteral("%1 tablosunda %2 alanı yok.").arg(m_schema.name, column));
    const ColumnType type = m_schema.columns[c].type;
    if (type == ColumnType::Counter)
        throw Error(QStringLiteral("%1 alanı veritabanınca verilir.").arg(m_schema.columns[c].name));
    // converting now reports a bad value at the field, before anything is written
    m_buffer[c] = m_connection.fromSql(m_connection.toSql(value, type), type);
    m_dirty.insert(c);
}

void DataSet::setText(const QString &column, const QString &text)
{
    setValue(column, text.isEmpty() ? QVariant() : QVariant(text));
}

void DataSet::post()
{
    if (m_state == State::Browse)
        return;
    if (m_state == State::Insert) {
        QVariantMap values;
        for (int c : std::as_const(m_dirty))
            values.insert(m_schema.columns[c].name, m_buffer[c]);
        const int id = m_connection.insert(m_schema.name, values);
        m_lastInsertId = id;
        m_wantedKey = id;
    } else {
        if (!m_dirty.isEmpty()) {
            QVariantMap values;
            for (int c : std::as_const(m_dirty))
                values.insert(m_schema.columns[c].name, m_buffer[c]);
            if (m_connection.updateByKey(m_schema.name, m_editKey, values) == 0)
                throw Error(QStringLiteral("Kayıt bulunamadı; başka bir işlemle silinmiş olabilir."));
        }
        m_wantedKey = m_editKey;
    }
    m_state = State::Browse;
    m_dirty.clear();
    m_buffer.clear();
    invalidate();
}

void DataSet::cancel()
{
    m_state = State::Browse;
    m_dirty.clear();
    m_buffer.clear();
}

void DataSet::remove()
{
    if (m_state != State::Browse)
        cancel();
    ensureQueried();
    if (m_pos < 0 || m_pos >= m_rows.size())
        throw Error(QStringLiteral("Silinecek kayıt bulunamadı."));
    const int key = m_rows[m_pos][m_keyIndex].toInt();
    m_connection.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                          .arg(Connection::quoteName(m_schema.name),
                               Connection::quoteName(m_schema.columns[m_keyIndex].name)),
                      {key});
    // the deleted key is not found again, so the row that takes its place
    // (same index) becomes current
    m_wantedKey.reset();
    invalidate();
}

int DataSet::appendRow(const QVariantMap &values)
{
    append();
    for (auto it = values.begin(); it != values.end(); ++it)
        setValue(it.key(), it.value());
    post();
    return m_lastInsertId;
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

int DataSet::rowKey(int row)
{
    return m_keyIndex < 0 ? 0 : rowValue(row, m_keyIndex).toInt();
}

} // namespace db
