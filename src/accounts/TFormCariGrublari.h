#pragma once

#include "db/DataSet.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace db {
class GridModel;
}

namespace frame {
class MainWindowServices;
class WorkingWindow;
} // namespace shell

namespace accounts {

// The customer-groups window "Cari Grup": adds a group, searches the groups
// by name, renames one in the grid and deletes one that no customer uses.
// It takes part in the one-window rule while open.
class TFormCariGrublari : public QWidget
{
    Q_OBJECT
public:
    explicit TFormCariGrublari(frame::MainWindowServices &main, QWidget *parent = nullptr);
    ~TFormCariGrublari() override;

    db::DataSet dSetgruplar;

    QLabel *heading;
    QGroupBox *frame;
    QLineEdit *Edit1;
    QPushButton *BitBtn1;
    QLineEdit *GrupAdi;
    QPushButton *temizle;
    QTableView *DBGrid2;
    QPushButton *sil;
    QPushButton *kapat;

public Q_SLOTS:
    void BitBtn1Click();
    void Edit1Enter();
    // runs on the user's typing in the search box
    void GrupAdiChange();
    void temizleClick();
    void silClick();
    void kapatClick();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    frame::WorkingWindow *m_duties;
    db::GridModel *m_model;
};

} // namespace accounts
