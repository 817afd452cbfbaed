#pragma once

#include "db/GridModel.h"

#include <QColor>
#include <QStyledItemDelegate>

class QTableView;

namespace accounts {

// How the customer grids draw: in the lists' colours (titles and the
// selected row in their blue, rows striped), a blacklisted customer's row
// grey (also when selected).
inline const QColor kBlacklistedGrey(158, 158, 158);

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

// a read-only customer grid: whole-row selection, always shown, in these colours
void setUpCustomerGrid(QTableView *grid, CustomerGridModel *model);

} // namespace accounts
