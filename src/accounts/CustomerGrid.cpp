#include "CustomerGrid.h"

#include "Customers.h"

#include "db/DataSet.h"
#include "frame/ListColours.h"

#include <QHeaderView>
#include <QTableView>

namespace accounts {

CustomerGridModel::CustomerGridModel(db::DataSet &dataSet, int titledColumns, bool greyBlacklisted, QObject *parent)
    : db::GridModel(dataSet, parent), m_titledColumns(titledColumns), m_greyBlacklisted(greyBlacklisted)
{
}

bool CustomerGridModel::isGreyed(int row) const
{
    db::DataSet &ds = dataSet();
    const int column = ds.schema().indexOf(QStringLiteral("BabaAdi"));
    return m_greyBlacklisted && column >= 0 && Customers::isBlacklisted(ds.rowValue(row, column).toString());
}

QVariant CustomerGridModel::data(const QModelIndex &index, int role) const
{
    if (role == Qt::BackgroundRole && index.isValid()) {
        if (isGreyed(index.row()))
            return kBlacklistedGrey;
        // record numbers count from 1: the first row is odd
        return index.row() % 2 == 0 ? frame::kit::kGradientActiveCaption : frame::kit::kGradientInactiveCaption;
    }
    return db::GridModel::data(index, role);
}

QVariant CustomerGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        if (role == Qt::BackgroundRole && section < m_titledColumns)
            return frame::kit::kSelectionBlue;
        if (role == Qt::ForegroundRole)
            return frame::kit::kGradientInactiveCaption;
    }
    return db::GridModel::headerData(section, orientation, role);
}

void CustomerGridDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const auto *model = qobject_cast<const CustomerGridModel *>(index.model());
    if (model && model->isGreyed(index.row()) && (option->state & QStyle::State_Selected)) {
        option->state &= ~QStyle::State_Selected;
        option->backgroundBrush = kBlacklistedGrey;
    }
}

void setUpCustomerGrid(QTableView *grid, CustomerGridModel *model)
{
    grid->setModel(model);
    grid->setItemDelegate(new CustomerGridDelegate(grid));
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setSectionsMovable(false);
    grid->horizontalHeader()->setHighlightSections(false);
    QFont titles = grid->horizontalHeader()->font();
    titles.setBold(true); // light titles on light blue need the weight
    grid->horizontalHeader()->setFont(titles);
    QPalette palette = grid->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, frame::kit::kSelectionBlue);
        palette.setColor(group, QPalette::HighlightedText, palette.color(QPalette::WindowText));
    }
    grid->setPalette(palette);
}

} // namespace accounts
