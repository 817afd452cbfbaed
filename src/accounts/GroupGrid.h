#pragma once

#include <QString>

class QTableView;
class QWidget;

namespace db {
class DataSet;
class GridModel;
} // namespace db

namespace accounts {

// The grid of a group window (customer groups, expense groups): the group's
// number and its name, one row selected at a time. The name is renamed in
// its cell and written when the row is left; a refused rename is shown over
// the window. Returns the grid's model, owned by the window.
db::GridModel *setUpGroupGrid(QTableView *grid, db::DataSet &groups, const QString &noField,
                              const QString &nameField, const QString &nameTitle, QWidget *window);

// The group window's search: the groups whose name holds the text, all of
// them for an empty text. A rename under way is written first.
void searchGroups(db::GridModel *model, db::DataSet &groups, const QString &nameField, const QString &text);

} // namespace accounts
