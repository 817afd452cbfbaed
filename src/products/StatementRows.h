#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <functional>

namespace products {

// The two-column rows of a statement's grid. Rows given whole are shown at
// once; a source that gives them a page at a time is asked for the next page
// only as the grid scrolls to the end of those read. With no row the grid
// shows one empty row, as the statement's grid always has.
class StatementRows : public QAbstractTableModel
{
    Q_OBJECT
public:
    // the next rows after those given, at most `count`; fewer once they end
    using Source = std::function<QList<QStringList>(int count)>;

    StatementRows(const QStringList &titles, QObject *parent = nullptr);

    // the rows, all of them
    void setRows(const QList<QStringList> &rows);
    // the first page of the source's rows; the rest as the grid asks
    void setSource(Source source, int pageSize);
    void clear() { setRows({}); }
    // the rows read so far
    int rowsRead() const { return int(m_rows.size()); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

private:
    QStringList m_titles;
    QList<QStringList> m_rows;
    Source m_source;
    int m_pageSize = 0;
};

} // namespace products
