#pragma once

#include "db/DataSet.h"
#include "db/GridModel.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace db {
class Connection;
class DataSet;
}

namespace frame {
class MainWindowServices;
class WorkingWindow;
}

namespace products {

// What the group and unit windows have in common: a list of named rows of one
// table on a data set of its own, an add area above it, a search field that
// narrows the list by name, a grid that edits rows in place, and "Sil",
// "Yenile", "KAPAT". Each window holds the one-window claim while it is open.
class NameListWindow : public QWidget
{
    Q_OBJECT
public:
    struct Setup {
        const char *objectName;
        QString title;
        const char *headingName;
        QString heading;
        QString table;
        QString nameColumn;   // the column searched and ordered by
        const char *gridName; // the grid's objectName
        QList<db::GridModel::GridColumn> columns;
        QList<int> widths;
        QString searchLabel;
        frame::MainWindowServices *main;
        QString menuItem;     // whose check mark closing clears; empty for none
        bool unfilterSharedTables; // closing removes the filters of the shared tables
    };

    db::DataSet &list() { return *m_list; }
    db::GridModel &model() { return *m_model; }

    QLineEdit *GrupAdi;    // the search field
    QPushButton *temizle;  // "Yenile"
    QPushButton *sil;
    QPushButton *kapat;

public Q_SLOTS:
    // the search, while the search field has the focus
    void GrupAdiChange();

protected:
    NameListWindow(QWidget *owner, Setup setup);
    ~NameListWindow() override;

    QTableView *grid() const { return m_grid; }
    QBoxLayout *addArea() const { return m_addArea; }
    QBoxLayout *footer() const { return m_footer; }
    db::Connection &connection() const;
    frame::MainWindowServices &main() const { return *m_setup.main; }

    // the search of the list by name (typed text matched as it stands)
    void searchList(const QString &text);
    // "Yenile": the search field, emptied, lists every row again
    void refreshList();
    // "Sil": asks, then deletes the grid's current row. refusal is checked
    // before the question; remove deletes (and checks again) or refuses.
    void deleteCurrent(const QString &questionTitle,
                       const std::function<std::optional<QString>(db::Connection &, int)> &refusal,
                       const std::function<std::optional<QString>(db::DataSet &)> &remove);
    // the name field of the add area, empty: its message, the focus, true
    bool refuseEmpty(QLineEdit *field, const QString &message);

    // closing writes an in-grid edit still pending, then the window's own duties
    void closeEvent(QCloseEvent *event) override;
    virtual void closing() {}

private:
    Setup m_setup;
    std::unique_ptr<db::DataSet> m_list;
    db::GridModel *m_model = nullptr;
    QTableView *m_grid = nullptr;
    QBoxLayout *m_addArea = nullptr;
    QBoxLayout *m_footer = nullptr;
    frame::WorkingWindow *m_duties = nullptr;
};

} // namespace products
