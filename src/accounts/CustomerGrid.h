#pragma once

#include "frame/StripedGrid.h"

#include <QColor>
#include <QStyledItemDelegate>

class QTableView;

namespace accounts {

// The customer picker's grid: striped in the lists' colours, a blacklisted
// customer's row grey (also when selected).
inline const QColor kBlacklistedGrey(158, 158, 158);

class CustomerGridModel : public frame::kit::StripedGridModel
{
    Q_OBJECT
public:
    using StripedGridModel::StripedGridModel;

    // a blacklisted customer's row
    bool isGreyed(int row) const;
    QVariant data(const QModelIndex &index, int role) const override;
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

// a read-only customer grid in these colours
void setUpCustomerGrid(QTableView *grid, CustomerGridModel *model);

} // namespace accounts
