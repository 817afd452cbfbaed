#include "WindowKit.h"

#include "db/DataSet.h"
#include "db/GridModel.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>

namespace frame::kit {

void setListWindowBackground(QWidget *window)
{
    QPalette p = window->palette();
    p.setColor(QPalette::Window, kGradientInactiveCaption);
    window->setPalette(p);
    window->setAutoFillBackground(true);
}

QTableView *makeListGrid(const char *name, db::GridModel *model, QWidget *parent)
{
    auto *grid = named<QTableView>(parent, name);
    grid->setModel(model);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // the columns share the width, but none below its title: a narrow grid scrolls instead
    QFont bold = grid->horizontalHeader()->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    int widest = grid->horizontalHeader()->minimumSectionSize();
    for (int i = 0; i < model->columnCount(); ++i)
        widest = qMax(widest, metrics.horizontalAdvance(model->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString())
                                  + 2 * 4 + 2 + metrics.averageCharWidth());
    grid->horizontalHeader()->setMinimumSectionSize(widest);
    return grid;
}

void setUpListGrid(QTableView *grid, db::GridModel *model, const QList<int> &widths)
{
    grid->setModel(model);
    for (int i = 0; i < widths.size(); ++i)
        grid->setColumnWidth(i, widths[i]);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setAlternatingRowColors(true);
    grid->verticalHeader()->setDefaultSectionSize(26);
    grid->verticalHeader()->setVisible(false);
    QHeaderView *titles = grid->horizontalHeader();
    titles->setDefaultAlignment(Qt::AlignCenter);
    QFont bold = titles->font();
    bold.setBold(true);
    titles->setFont(bold);
    titles->setStretchLastSection(true);
    // odd rows in the active caption colour, even rows in the inactive one
    grid->setStyleSheet(QStringLiteral("QTableView { background: white; gridline-color: %2; }"
                                       "QTableView::item { background: %1; color: black; }"
                                       "QTableView::item:alternate { background: %2; }"
                                       "QTableView::item:selected { background: %3; color: black; }"
                                       "QHeaderView::section { background: %3; color: %2; font-weight: bold; "
                                       "border: 1px solid %2; padding: 4px; }")
                            .arg(kGradientActiveCaption.name(), kGradientInactiveCaption.name(),
                                 kSelectionBlue.name()));
    // no title is cut: a column is at least as wide as its bold title, its padding and frame
    const QFontMetrics metrics(bold);
    for (int i = 0; i < widths.size() && i < model->columnCount(); ++i) {
        const QString title = model->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
        const int needed = metrics.horizontalAdvance(title) + 2 * 4 + 2 + metrics.averageCharWidth();
        if (grid->columnWidth(i) < needed)
            grid->setColumnWidth(i, needed);
    }
    // like the lists' data-aware grids, a grid has a current row whenever it
    // has rows; reading the rows again (a search, a written edit) keeps its place
    static const char *const kKeptRow = "keptRow";
    QObject::connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, model,
                     [grid, model](const QModelIndex &current) {
                         if (current.isValid())
                             grid->setProperty(kKeptRow, current.row());
                         model->currentRowChanged(current.row());
                     });
    QObject::connect(model, &QAbstractItemModel::modelReset, grid, [grid, model] {
        const int rows = model->rowCount();
        if (rows > 0)
            grid->setCurrentIndex(model->index(qMin(grid->property(kKeptRow).toInt(), rows - 1), 0));
    });
}

void moveToFirstRow(QTableView *grid)
{
    if (grid->model()->rowCount() > 0)
        grid->setCurrentIndex(grid->model()->index(0, 0));
}

void selectDataSetRow(QTableView *grid, db::DataSet &dataSet)
{
    const int row = dataSet.currentIndex();
    if (row >= 0)
        grid->setCurrentIndex(grid->model()->index(row, 0));
}

void followGridSelection(QTableView *grid, db::DataSet &dataSet, QObject *context, std::function<void()> afterScroll)
{
    QObject::connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, context,
                     [&dataSet, afterScroll = std::move(afterScroll)](const QModelIndex &current) {
                         if (current.isValid() && current.row() != dataSet.currentIndex()) {
                             dataSet.setRecNo(current.row() + 1);
                             afterScroll();
                         }
                     });
}

} // namespace frame::kit
