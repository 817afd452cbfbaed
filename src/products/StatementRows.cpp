/*
 * A table model for statement rows held as string lists. setRows replaces them all at once.
 * setSource reads the first page at once and keeps the source, and fetchMore asks it for another
 * page whenever the view reaches the end. m_source being null means no page is left: it is cleared
 * by setRows and whenever a page comes back shorter than the page size.
 */
#include "StatementRows.h"

namespace products {

StatementRows::StatementRows(const QStringList &titles, QObject *parent) : QAbstractTableModel(parent), m_titles(titles) {}

void StatementRows::setRows(const QList<QStringList> &rows)
{
    beginResetModel();
    // Dropping the source means a later fetchMore cannot append pages from an earlier statement to
    // these rows.
    m_source = nullptr;
    m_rows = rows;
    endResetModel();
}

void StatementRows::setSource(Source source, int pageSize)
{
    beginResetModel();
    m_rows.clear();
    m_pageSize = pageSize;
    // The first page is read inside the reset, so the view sees it together with the cleared rows.
    m_rows = source(pageSize);
    // a short first page is the whole list
    m_source = m_rows.size() < pageSize ? nullptr : std::move(source);
    endResetModel();
}

int StatementRows::rowCount(const QModelIndex &parent) const
{
    // An empty model still reports one row. data returns nothing for it, because row 0 is not
    // below m_rows.size().
    return parent.isValid() ? 0 : qMax(1, int(m_rows.size()));
}

int StatementRows::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_titles.size()); }

QVariant StatementRows::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_rows.size())
        return {};
    return m_rows[index.row()].value(index.column());
}

QVariant StatementRows::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_titles.value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool StatementRows::canFetchMore(const QModelIndex &parent) const { return !parent.isValid() && m_source; }

void StatementRows::fetchMore(const QModelIndex &parent)
{
    if (!canFetchMore(parent))
        return;
    const QList<QStringList> page = m_source(m_pageSize);
    // A short page ends the list. An empty page clears the source and returns before
    // beginInsertRows, which would otherwise get a last row before its first.
    if (page.size() < m_pageSize)
        m_source = nullptr;
    if (page.isEmpty())
        return;
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + page.size() - 1));
    m_rows.append(page);
    endInsertRows();
}

} // namespace products
