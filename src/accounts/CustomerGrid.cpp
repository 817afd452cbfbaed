/*
 * Greys a blacklisted customer's row in the striped grid. The model answers the background role
 * with grey for such rows. The delegate clears the selected state on them, so the selection
 * highlight does not paint over the grey.
 */
#include "CustomerGrid.h"

#include "Customers.h"

#include "db/DataSet.h"

#include <QTableView>

namespace accounts {

bool CustomerGridModel::isGreyed(int row) const
{
    db::DataSet &ds = dataSet();
    // When the data set has no BabaAdi column, no row is greyed.
    const int column = ds.schema().indexOf(QStringLiteral("BabaAdi"));
    return column >= 0 && Customers::isBlacklisted(ds.rowValue(row, column).toString());
}

QVariant CustomerGridModel::data(const QModelIndex &index, int role) const
{
    if (role == Qt::BackgroundRole && index.isValid() && isGreyed(index.row()))
        return kBlacklistedGrey;
    return StripedGridModel::data(index, role);
}

void CustomerGridDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const auto *model = qobject_cast<const CustomerGridModel *>(index.model());
    // qobject_cast gives null for any other model, which leaves the normal selection painting in
    // place.
    if (model && model->isGreyed(index.row()) && (option->state & QStyle::State_Selected)) {
        option->state &= ~QStyle::State_Selected;
        option->backgroundBrush = kBlacklistedGrey;
    }
}

void setUpCustomerGrid(QTableView *grid, CustomerGridModel *model)
{
    frame::kit::setUpStripedGrid(grid, model);
    // The delegate is parented to the grid, so the grid deletes it.
    grid->setItemDelegate(new CustomerGridDelegate(grid));
}

} // namespace accounts
