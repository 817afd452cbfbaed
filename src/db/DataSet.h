#pragma once

#include "Field.h"
#include "Filter.h"
#include "Schema.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QVariant>
#include <optional>

namespace db {

class Connection;

// A table object: one table of the shop database seen through an optional
// filter, search and order, with a current row and the editing verbs of the
// windows. Rows are read when first needed and fetched in blocks, so a view
// over 100,000 rows opens at once. Each block is a SELECT read whole and
// finished within the call that wants it: no statement stays open between
// two events, so another till's commit, a checkpoint or a backup is never
// held back by a list left half-read. The key ends every order; on the file
// a block starts after the last row read by its order values (an index seek,
// and no row read twice when another till adds rows meanwhile), on the
// server at an offset. Every change of filter, order or data makes the next
// read ask the database again, so reads are fresh.
//
// Editing goes by the counter key: edit() needs a current row (it never
// starts a new one), an update that finds no row is an error, and nothing is
// ever inserted but by append().
class DataSet : public QObject
{
    Q_OBJECT
public:
    enum class State { Browse, Edit, Insert };

    DataSet(Connection &connection, const QString &table, QObject *parent = nullptr);
    ~DataSet() override;

    Connection &connection() const { return m_connection; }
    const TableSchema &schema() const { return m_schema; }
    const QString &tableName() const { return m_schema.name; }

    // Opening reads nothing yet; closing forgets the rows read so far.
    void open();
    void close();
    bool isOpen() const { return m_open; }
    // Reads again, staying on the same row (by key) while it is still there.
    void refresh();

    // -- narrowing ---------------------------------------------------------
    void setFilter(const Filter &filter);
    void clearFilter() { setFilter(Filter()); }
    const Filter &filter() const { return m_filter; }

    // Narrows for one operation; the previous filter returns when it goes.
    class Narrowing
    {
    public:
        Narrowing(DataSet &dataSet, const Filter &filter);
        Narrowing(Narrowing &&other) noexcept;
        ~Narrowing();
        Narrowing(const Narrowing &) = delete;
        Narrowing &operator=(const Narrowing &) = delete;
        Narrowing &operator=(Narrowing &&) = delete;

    private:
        DataSet *m_dataSet;
        Filter m_previous;
    };
    [[nodiscard]] Narrowing narrow(const Filter &filter) { return Narrowing(*this, filter); }

    void setSearch(const Search &search);
    // a search and the order it is shown in, set together: the rows are read
    // once, not once for each
    void setSearch(const Search &search, const QList<Order> &order);
    void clearSearch() { setSearch(Search()); }
    const Search &search() const { return m_search; }
    // table order (the key) when no order is set; texts sort in Turkish order
    void setOrder(const QList<Order> &order);
    void setOrder(const QString &column, bool ascending = true) { setOrder({Order{column, ascending}}); }
    void clearOrder() { setOrder(QList<Order>()); }
    const QList<Order> &order() const { return m_order; }

    // -- cursor ------------------------------------------------------------
    int recordCount();
    bool isEmpty();
    bool first();
    bool next();   // past the last row: eof() becomes true and the last row stays current
    bool prior();
    bool last();
    bool eof();
    bool bof();
    int recNo();               // 1-based; 0 when there is no row
    bool setRecNo(int recNo);  // false (and no move) when there is no such row
    // moves to the first row of the view whose column equals value
    bool locate(const QString &column, const QVariant &value);
    // result column of the first row of the view whose key column equals
    // keyValue, without moving; an invalid QVariant when none matches
    QVariant lookup(const QString &keyColumn, const QVariant &keyValue, const QString &resultColumn);

    // -- fields of the current row (the edit buffer while editing) ---------
    Field field(const QString &column);
    QVariant value(const QString &column) { return field(column).value(); }
    QString text(const QString &column) { return field(column).toText(); }
    Money money(const QString &column) { return field(column).toMoney(); }
    int integer(const QString &column) { return field(column).toInt(); }
    QDateTime dateTime(const QString &column) { return field(column).toDateTime(); }
    bool isNull(const QString &column) { return field(column).isNull(); }
    // key of the current row; 0 when there is none
    int currentKey();

    // -- editing -----------------------------------------------------------
    State state() const { return m_state; }
    void append();
    void edit();     // Error when the view has no current row
    void setValue(const QString &column, const QVariant &value);
    // the text conversion: an empty text stores null; a number text with a
    // decimal comma into a money field keeps four decimals
    void setText(const QString &column, const QString &text);
    void post();
    void cancel();
    void remove();   // deletes the current row by its key

    // An edit or insert for one operation, cancelled when the guard goes
    // unless it was posted: no half-written row stays pending on a shared
    // table, whatever path the operation leaves by.
    class EditGuard
    {
    public:
        explicit EditGuard(DataSet &dataSet) : m_dataSet(dataSet) {}
        ~EditGuard()
        {
            if (m_dataSet.state() != State::Browse)
                m_dataSet.cancel();
        }
        EditGuard(const EditGuard &) = delete;
        EditGuard &operator=(const EditGuard &) = delete;

    private:
        DataSet &m_dataSet;
    };
    [[nodiscard]] EditGuard editing() { edit(); return EditGuard(*this); }
    [[nodiscard]] EditGuard appending() { append(); return EditGuard(*this); }

    // append + values + post in one call; returns the new key
    int appendRow(const QVariantMap &values);
    int lastInsertId() const { return m_lastInsertId; }

    // -- row access for grids -------------------------------------------------
    int fetchedCount();
    bool canFetchMore();
    void fetchMore(int rows);
    QVariant rowValue(int row, int column);   // row 0-based, column by schema index
    int rowKey(int row);
    int currentIndex();                       // 0-based; -1 without rows

    // -- a row the program has just written by other means ------------------
    // Taken into the rows read so far without reading them all again: a new
    // row goes where the order puts it (when the view is ordered by its key
    // alone and read whole), a changed row is read again in place, a deleted
    // one is dropped. Anything else reads again, as refresh() does. The
    // current row stays the same by key, as after refresh().
    void rowInserted(int key);
    void rowChanged(int key);
    void rowRemoved(int key);
    // every row of the view was deleted by other means: the rows read so far
    // go in one announcement, with nothing read again
    void allRowsRemoved();

Q_SIGNALS:
    // the rows were read again (filter, order or data changed)
    void rowsReset();
    // the current row moved
    void currentChanged();
    // one row (0-based) came, changed or went without the others being read again
    void rowAboutToBeInserted(int index);
    void rowInsertedAt(int index);
    void rowAboutToBeRemoved(int index);
    void rowRemovedAt(int index);
    void rowChangedAt(int index);
    // every row went at once (allRowsRemoved)
    void rowsAboutToBeCleared();
    void rowsCleared();

private:
    // rows read at a time; a grid's first screen: the rows a search shows
    // first are read before the rest, which a selective search would
    // otherwise walk the index for
    static constexpr int kBlock = 256;
    static constexpr int kFirstBlock = 40;

    void invalidate();
    void ensureQueried();
    bool ensureRow(int index);
    void fetchBlock(int rows);
    struct OrderTerm {
        QString expression;
        bool ascending = true;
        bool nullable = true;
    };
    // the view's order, ending with the key
    QList<OrderTerm> orderTerms() const;
    bool pagesByKey() const;
    // the count of the view's rows, or the block of `rows` rows after those
    // read so far
    enum class Select { Count, Block };
    QString selectSql(QVariantList &params, Select what, int rows = 0) const;
    QString afterLastRowSql(const QList<OrderTerm> &terms, int from, QVariantList &params) const;
    void requireEditing(const char *verb) const;
    void positionAfterQuery();
    bool rowsHeldWhole() const;
    int fetchedIndexOf(int key) const;
    std::optional<QVariantList> readRow(int key);
    void insertFetched(int index, const QVariantList &row);
    void removeFetched(int index);

    Connection &m_connection;
    TableSchema m_schema;
    int m_keyIndex;
    bool m_open = false;
    Filter m_filter;
    Search m_search;
    QList<Order> m_order;

    bool m_stale = true;
    QList<QVariantList> m_rows;
    // the order values of the last row read, where the next block starts
    QVariantList m_lastOrderValues;
    bool m_allFetched = false;
    int m_count = -1;
    int m_pos = -1;
    bool m_eof = true;
    bool m_bof = true;
    std::optional<int> m_wantedKey;
    int m_wantedIndex = 0;

    State m_state = State::Browse;
    QVariantList m_buffer;
    QSet<int> m_dirty;
    int m_editKey = 0;
    int m_lastInsertId = 0;
};

} // namespace db
