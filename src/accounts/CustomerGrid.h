#pragma once

#include "db/GridModel.h"

#include <QColor>
#include <QStyledItemDelegate>

class QTableView;

namespace accounts {

// How the customer grids draw: titles in light blue, rows striped, the
// selected row light blue, a blacklisted customer's row grey (also when selected).
namespace gridcolors {
inline const QColor LightBlue(81, 168, 255);
inline const QColor Blacklisted(158, 158, 158);
inline const QColor OddRow(185, 209, 234);  // the system's active caption gradient
inline const QColor EvenRow(215, 228, 242); // the system's inactive caption gradient
} // namespace gridcolors

// a grid column (the display override left unset)
db::GridModel::GridColumn gridColumn(const QString &field, const QString &title,
                                     db::GridModel::Format format = db::GridModel::Format::Text,
                                     Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter, bool editable = false);

class CustomerGridModel : public db::GridModel
{
    Q_OBJECT
public:
    // titledColumns: how many titles carry the light-blue background
    CustomerGridModel(db::DataSet &dataSet, int titledColumns, bool greyBlacklisted, QObject *parent = nullptr);

    // a blacklisted customer's row, when this grid greys them
    bool isGreyed(int row) const;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    int m_titledColumns;
    bool m_greyBlacklisted;
};

// keeps a blacklisted row grey when it is selected
class CustomerGridDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};

// Puts the data set on the grid's current row (its own current row when the
// grid has none); false when the list is empty.
bool followGridRow(db::DataSet &dataSet, const QTableView *grid);

// a read-only customer grid: whole-row selection, always shown, in these colours
void setUpCustomerGrid(QTableView *grid, CustomerGridModel *model);

} // namespace accounts
