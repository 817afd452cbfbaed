#pragma once

#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QWidget;

namespace db {
class DataSet;
class GridModel;
} // namespace db

// Pieces the group windows (customer groups, expense groups) build alike,
// beside the window kit; the controls are named as given, so tests and the
// windows find them by name.
namespace frame::kit {

// The controls of a group window (customer groups, expense groups), named
// as both windows name them: Edit1 and BitBtn1 add a group, GrupAdi and
// temizle search, sil and kapat delete and close.
struct GroupWindowControls {
    QLabel *heading;
    QGroupBox *addBox;
    QLineEdit *Edit1;
    QPushButton *BitBtn1;
    QLineEdit *GrupAdi;
    QPushButton *temizle;
    QTableView *grid;
    QPushButton *sil;
    QPushButton *kapat;
};

struct GroupWindowTexts {
    QString heading;
    QString nameLabel;   // beside Edit1
    QString add;         // BitBtn1
    QString searchLabel; // beside GrupAdi
    QString remove;      // sil
    QString close;       // kapat
};

// Creates a group window's controls in their tab order and lays them out:
// the heading, the add box, the search row, the grid and the keys.
GroupWindowControls buildGroupWindow(QWidget *window, const char *gridName, const GroupWindowTexts &texts);

// The grid of a group window (customer groups, expense groups): the group's
// number and its name, one row selected at a time. The name is renamed in
// its cell and written when the row is left; a refused rename is shown over
// the window. Returns the grid's model, owned by the window.
db::GridModel *setUpGroupGrid(QTableView *grid, db::DataSet &groups, const QString &noField,
                              const QString &nameField, const QString &nameTitle, QWidget *window);

// The group window's search: the groups whose name holds the text, all of
// them for an empty text. A rename under way is written first.
void searchGroups(db::GridModel *model, db::DataSet &groups, const QString &nameField, const QString &text);

} // namespace frame::kit
