/*
 * Builds the editable two-column grid of a group window over a shared DataSet and runs its name
 * search. setUpGroupGrid returns the model that searchGroups then needs.
 */
#include "GroupGrid.h"

#include "CustomerGrid.h"

#include "db/DataSet.h"
#include "db/GridModel.h"
#include "platform/Dialogs.h"

#include <QHeaderView>
#include <QTableView>

namespace accounts {

db::GridModel *setUpGroupGrid(QTableView *grid, db::DataSet &groups, const QString &noField,
                              const QString &nameField, const QString &nameTitle, QWidget *window)
{
    // The model is parented to the window, so it lives as long as the window. Only the name column
    // passes the extra true, making it the one renamed in place.
    auto *model = new db::GridModel(groups, window);
    model->setColumns({
        gridColumn(noField, QStringLiteral("NO"), db::GridModel::Format::Text, Qt::AlignCenter),
        gridColumn(nameField, nameTitle, db::GridModel::Format::Text, Qt::AlignLeft | Qt::AlignVCenter, true),
    });
    grid->setModel(model);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->hide();
    grid->setColumnWidth(0, 70);
    grid->horizontalHeader()->setStretchLastSection(true);
    // Each change of current row goes to the model as a row number; the header says a rename is
    // written when its row is left.
    QObject::connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, window,
                     [model](const QModelIndex &current) { model->currentRowChanged(current.row()); });
    QObject::connect(model, &db::GridModel::editRejected, window,
                     [window](const QString &message) { dialogs::warning(message, QString(), window); });
    return model;
}

void searchGroups(db::GridModel *model, db::DataSet &groups, const QString &nameField, const QString &text)
{
    // The pending row is committed before the row set changes. An empty text clears the search
    // instead of applying an empty Contains match.
    model->commitPendingRow();
    if (text.isEmpty())
        groups.clearSearch();
    else
        groups.setSearch({nameField, db::Match::Contains, text});
}

} // namespace accounts
