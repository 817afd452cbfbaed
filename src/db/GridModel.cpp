/*
 * Presents a DataSet's fetched rows as a Qt table model for grids, mapping each GridColumn to a
 * schema index and sending cell edits to the data set. The model keeps its own row count m_rows,
 * where -1 means not counted yet. It turns the data set's paired before/after signals into
 * begin/end insert, remove and reset calls; m_announcing records that a begin call was made, so
 * the matching end follows only then. A cell edit puts the data set into Edit on one row,
 * m_pendingRow. That row shows the data set's current fields until it is posted, which happens
 * when another row is edited or the current row moves, or until revert cancels it. More rows are
 * read 256 at a time through fetchMore.
 */
#include "GridModel.h"

#include "DataSet.h"

#include "core/Error.h"
#include "core/TurkishText.h"

namespace db {

// By default every schema column is shown under its own name: money as currency, the rest as text,
// none editable. Callers replace this list with setColumns.
GridModel::GridModel(DataSet &dataSet, QObject *parent)
    : QAbstractTableModel(parent), m_dataSet(&dataSet)
{
    connect(&dataSet, &DataSet::rowsReset, this, &GridModel::reset);
    connect(&dataSet, &DataSet::rowAboutToBeInserted, this, &GridModel::rowAboutToBeInserted);
    connect(&dataSet, &DataSet::rowInsertedAt, this, &GridModel::rowInserted);
    connect(&dataSet, &DataSet::rowAboutToBeRemoved, this, &GridModel::rowAboutToBeRemoved);
    connect(&dataSet, &DataSet::rowRemovedAt, this, &GridModel::rowRemoved);
    connect(&dataSet, &DataSet::rowChangedAt, this, &GridModel::rowChanged);
    connect(&dataSet, &DataSet::rowsAboutToBeCleared, this, &GridModel::rowsAboutToBeCleared);
    connect(&dataSet, &DataSet::rowsCleared, this, &GridModel::rowsCleared);
    QList<GridColumn> all;
    for (const Column &c : dataSet.schema().columns)
        all << GridColumn{c.name, c.name, c.type == ColumnType::Money ? Format::Currency : Format::Text,
                          Qt::AlignLeft | Qt::AlignVCenter, false, {}};
    setColumns(all);
}

// Each field is looked up in the schema once here, so data() reads by index. A field missing from
// the schema throws Error naming the table and the field.
void GridModel::setColumns(const QList<GridColumn> &columns)
{
    beginResetModel();
    m_columns = columns;
    m_schemaIndex.clear();
    for (const GridColumn &c : columns) {
        const int i = m_dataSet->schema().indexOf(c.field);
        if (i < 0)
            throw Error(QStringLiteral("%1 tablosunda %2 alanı yok.").arg(m_dataSet->tableName(), c.field));
        m_schemaIndex << i;
    }
    // The count is dropped, so rowCount asks the data set again.
    m_rows = -1;
    endResetModel();
}

void GridModel::reset()
{
    beginResetModel();
    // The pending row is dropped, since the rows it pointed into are read again.
    m_pendingRow = -1;
    m_rows = -1; // counted again when the grid asks
    endResetModel();
}

// Rows not counted yet (m_rows < 0) are counted when the grid asks: there is
// nothing to announce to a grid that has not seen them.
void GridModel::rowAboutToBeInserted(int row)
{
    // If the grid knows 10 rows, an insert at 10 (an append) is announced; one at 11 is not.
    if (m_rows < 0 || row > m_rows) // beyond the rows the grid knows: counted again below
        return;
    m_announcing = true;
    beginInsertRows(QModelIndex(), row, row);
}

void GridModel::rowInserted(int row)
{
    // An insert at or before the pending row shifts it down, so it keeps pointing at the edited
    // row.
    if (m_pendingRow >= row)
        ++m_pendingRow;
    // Without an announcement the grid's count no longer fits: a counted model resets, while an
    // uncounted one counts later.
    if (!m_announcing)
        return m_rows < 0 ? void() : reset();
    m_announcing = false;
    ++m_rows;
    endInsertRows();
}

void GridModel::rowAboutToBeRemoved(int row)
{
    // Only rows the grid has seen are announced.
    if (m_rows < 0 || row >= m_rows)
        return;
    m_announcing = true;
    beginRemoveRows(QModelIndex(), row, row);
}

void GridModel::rowRemoved(int row)
{
    // Removing the pending row itself drops it; removing a row before it shifts it up by one.
    if (m_pendingRow == row)
        m_pendingRow = -1;
    else if (m_pendingRow > row)
        --m_pendingRow;
    if (!m_announcing)
        return m_rows < 0 ? void() : reset();
    m_announcing = false;
    --m_rows;
    endRemoveRows();
}

void GridModel::rowsAboutToBeCleared()
{
    // With nothing counted or no rows there is nothing to announce, but rowsCleared still drops
    // the pending row.
    if (m_rows <= 0)
        return;
    m_announcing = true;
    beginRemoveRows(QModelIndex(), 0, m_rows - 1);
}

void GridModel::rowsCleared()
{
    m_pendingRow = -1;
    if (!m_announcing)
        return;
    m_announcing = false;
    m_rows = 0;
    endRemoveRows();
}

void GridModel::rowChanged(int row)
{
    // Only rows the grid knows are refreshed, across all their columns.
    if (m_rows >= 0 && row < m_rows)
        Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
}

int GridModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !m_dataSet)
        return 0;
    // rowCount is const but caches the count on the first ask; the count covers the fetched rows,
    // not every row of the table.
    auto *self = const_cast<GridModel *>(this);
    if (m_rows < 0)
        self->m_rows = m_dataSet->fetchedCount();
    return m_rows;
}

int GridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

int GridModel::columnIndex(int section) const
{
    return section >= 0 && section < m_schemaIndex.size() ? m_schemaIndex[section] : -1;
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !m_dataSet)
        return QVariant();
    const GridColumn &col = m_columns[index.column()];
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(col.alignment);
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    DataSet &ds = *m_dataSet;
    // rowDisplay reads the stored row, so it is skipped for the pending row, whose edits live only
    // in the data set's fields.
    if (role == Qt::DisplayRole && col.rowDisplay && index.row() != m_pendingRow)
        return col.rowDisplay(ds, index.row());
    const int c = columnIndex(index.column());
    QVariant value;
    const ColumnType type = ds.schema().columns[c].type;
    // While in Edit, the pending row shows the data set's current field values, which hold the
    // uncommitted edits; all other rows read their stored values.
    if (index.row() == m_pendingRow && ds.state() == DataSet::State::Edit)
        value = ds.field(col.field).value();
    else
        value = ds.rowValue(index.row(), c);
    // The edit role gets plain text without currency formatting ("12,5"), and setData parses it
    // back through setText.
    if (role == Qt::EditRole)
        return valueToText(value, type);
    // A column's own display callback wins over its format; null shows as empty text.
    if (col.display)
        return col.display(value);
    if (value.isNull())
        return QString();
    switch (col.format) {
    case Format::Currency:
        // Field also turns Integer and text values into Money, so a currency column need not be of
        // Money type.
        return trtext::formatCurrency(Field(col.field, type, value).toMoney(), m_currencySymbol);
    case Format::N2:
        return trtext::formatN2(Field(col.field, type, value).toMoney());
    case Format::Text:
        break;
    }
    return valueToText(value, type);
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_columns.size())
        return m_columns[section].title;
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags GridModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && m_columns[index.column()].editable)
        f |= Qt::ItemIsEditable;
    return f;
}

bool GridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !m_dataSet)
        return false;
    DataSet &ds = *m_dataSet;
    try {
        // Editing a different row first posts the pending one; if that fails, this edit is
        // refused.
        if (m_pendingRow >= 0 && m_pendingRow != index.row() && !commitPendingRow())
            return false;
        if (ds.state() != DataSet::State::Edit) {
            // The record number is one-based, so grid row 0 is record 1.
            ds.setRecNo(index.row() + 1);
            ds.edit();
        }
        // m_pendingRow is set before setText, so a rejected text still leaves the row pending in
        // Edit.
        m_pendingRow = index.row();
        ds.setText(m_columns[index.column()].field, value.toString());
    } catch (const Error &e) {
        // An Error from edit, setText or commit is reported through editRejected, and returning
        // false keeps the cell's old value.
        Q_EMIT editRejected(e.message());
        return false;
    }
    Q_EMIT dataChanged(index, index);
    return true;
}

bool GridModel::commitPendingRow()
{
    if (m_pendingRow < 0 || !m_dataSet)
        return true;
    DataSet &ds = *m_dataSet;
    try {
        // The pending row is cleared first, so the signals post sends, and the reset it causes,
        // find no pending row whether post succeeds or throws.
        m_pendingRow = -1;
        if (ds.state() == DataSet::State::Edit)
            ds.post(); // the data set reads again, which resets this model
    } catch (const Error &e) {
        // On failure the edit is cancelled and the model is reset to show the stored values again.
        ds.cancel();
        reset();
        Q_EMIT editRejected(e.message());
        return false;
    }
    return true;
}

void GridModel::revert()
{
    // Any state other than Browse is cancelled, and the pending row is dropped.
    if (m_dataSet && m_dataSet->state() != DataSet::State::Browse)
        m_dataSet->cancel();
    m_pendingRow = -1;
}

void GridModel::currentRowChanged(int row)
{
    // Leaving the pending row posts it; a failure is already reported through editRejected, so the
    // result is not needed here.
    if (m_pendingRow >= 0 && row != m_pendingRow)
        commitPendingRow();
}

bool GridModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && m_dataSet && m_dataSet->canFetchMore();
}

void GridModel::fetchMore(const QModelIndex &parent)
{
    if (parent.isValid() || !m_dataSet)
        return;
    // `before` is the grid's count, counted now if needed. Only the rows the data set added are
    // announced: with 256 known and 200 more fetched, rows 256 to 455 are inserted and m_rows
    // becomes 456.
    const int before = rowCount();
    m_dataSet->fetchMore(256);
    const int after = m_dataSet->fetchedCount();
    if (after > before) {
        beginInsertRows(QModelIndex(), before, after - 1);
        m_rows = after;
        endInsertRows();
    }
}

} // namespace db
