#pragma once

#include "DataSet.h"

#include <QAbstractTableModel>
#include <QList>
#include <QPointer>
#include <functional>

namespace db {

// A grid's model over a data set: rows are fetched as the grid scrolls, an
// edited row is written when the grid leaves it (or on commitPendingRow()),
// and a text that does not fit the field is refused.
class GridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum class Format { Text, Currency, N2 };

    struct GridColumn {
        QString field;
        QString title;
        Format format = Format::Text;
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
        bool editable = false;
        std::function<QString(const QVariant &)> display; // overrides format when set
        // the shown text worked out from the whole row (0-based in the data set); overrides both.
        // The "{}" lets a column list leave it out without a warning.
        std::function<QString(DataSet &, int row)> rowDisplay{};
    };

    explicit GridModel(DataSet &dataSet, QObject *parent = nullptr);

    void setColumns(const QList<GridColumn> &columns);
    const QList<GridColumn> &columns() const { return m_columns; }
    // before the Currency columns' amounts ("TL "); none unless the window sets its own
    void setCurrencySymbol(const QString &symbol) { m_currencySymbol = symbol; }
    DataSet &dataSet() const { return *m_dataSet; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

    // writes the row being edited; false (and the error signalled) on failure
    bool commitPendingRow();
    bool submit() override { return commitPendingRow(); }
    void revert() override;
    // call when the grid's current row changes: leaving an edited row writes it
    void currentRowChanged(int row);

Q_SIGNALS:
    void editRejected(const QString &message);

private:
    void reset();
    void rowAboutToBeInserted(int row);
    void rowInserted(int row);
    void rowAboutToBeRemoved(int row);
    void rowRemoved(int row);
    void rowsAboutToBeCleared();
    void rowsCleared();
    void rowChanged(int row);
    int columnIndex(int section) const;

    QPointer<DataSet> m_dataSet;
    QList<GridColumn> m_columns;
    QString m_currencySymbol;
    QList<int> m_schemaIndex;
    int m_pendingRow = -1;
    int m_rows = 0;
    bool m_announcing = false; // a begin...Rows() awaits its end
};

} // namespace db
