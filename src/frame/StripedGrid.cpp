/*
 * Paints grids in the lists' colours: the model colours striped rows and the first titled headers,
 * and setUpStripedGrid fixes the grid to whole-row, single, read-only selection with bold titles
 * and a blue highlight.
 */
#include "StripedGrid.h"

#include "ListColours.h"

#include <QHeaderView>
#include <QTableView>

namespace frame::kit {

StripedGridModel::StripedGridModel(db::DataSet &dataSet, int titledColumns, QObject *parent)
    : db::GridModel(dataSet, parent), m_titledColumns(titledColumns)
{
}

QVariant StripedGridModel::data(const QModelIndex &index, int role) const
{
    // record numbers count from 1: the first row is odd
    if (role == Qt::BackgroundRole && index.isValid())
        return index.row() % 2 == 0 ? kGradientActiveCaption : kGradientInactiveCaption;
    return db::GridModel::data(index, role);
}

QVariant StripedGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        // Only the first m_titledColumns titles get the blue; every horizontal title gets the
        // light text, and vertical headers keep the base model's look.
        if (role == Qt::BackgroundRole && section < m_titledColumns)
            return kSelectionBlue;
        if (role == Qt::ForegroundRole)
            return kGradientInactiveCaption;
    }
    return db::GridModel::headerData(section, orientation, role);
}

void setUpStripedGrid(QTableView *grid, db::GridModel *model)
{
    grid->setModel(model);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // No edit trigger opens an editor, which makes the grid read-only whatever the model allows.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setSectionsMovable(false);
    grid->horizontalHeader()->setHighlightSections(false);
    QFont titles = grid->horizontalHeader()->font();
    titles.setBold(true); // light titles on light blue need the weight
    grid->horizontalHeader()->setFont(titles);
    QPalette palette = grid->palette();
    // Both groups are set so the selection looks the same when the grid loses focus.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, kSelectionBlue);
        // The selected row's text keeps the window text colour instead of the style's highlighted
        // text.
        palette.setColor(group, QPalette::HighlightedText, palette.color(QPalette::WindowText));
    }
    grid->setPalette(palette);
}

} // namespace frame::kit
