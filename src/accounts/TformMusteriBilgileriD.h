#pragma once

#include "CustomerPicker.h"

#include "db/DataSet.h"

#include <QWidget>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;

namespace frame {
class MainWindowServices;
class WorkingWindow;
} // namespace shell

namespace accounts {

class CustomerGridModel;

// The customer picker "Cari Listesi": every customer in a grid, narrowed by a
// name search, the double-clicked one handed to the window that opened it.
// Its right-click menu deletes a customer without balance, puts one on the
// blacklist or takes one off it, and opens one for editing over the sales
// screen. It takes part in the one-window rule while open.
//
// Other folders' windows open it through openCustomerPicker() (CustomerPicker.h),
// which hides the hint `Label2`: they only choose. A pick is offered to the
// target, which decides what it means (see CustomerPick.h).
class TformMusteriBilgileriD : public QWidget
{
    Q_OBJECT
public:
    // Shows a picker for target over the window over, as openCustomerPicker()
    // says, its hint shown: the customer record windows manage customers here.
    static TformMusteriBilgileriD *open(frame::MainWindowServices &main, CustomerPickTarget &target, QWidget *over);
    ~TformMusteriBilgileriD() override;

    // the record window opened by "Cari Düzenle" has closed
    void editDone();

    db::DataSet dSetMusteriler;

    QLineEdit *musteriAdi;
    QPushButton *BitBtn18; // on-screen keyboard
    QTableView *DBGrid1;
    QPushButton *kapat;
    QLabel *Label2;
    QMenu *PopupMenu1;
    QAction *carisil;
    QAction *K1;
    QAction *K2;
    QAction *C1;

public Q_SLOTS:
    // search; also run by the on-screen keyboard after it writes musteriAdi
    void musteriAdiChange();
    void DBGrid1DblClick();
    void carisilClick();
    void K1Click();
    void K2Click();
    void C1Click();
    void kapatClick();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TformMusteriBilgileriD(frame::MainWindowServices &main, QWidget *owner, CustomerPickTarget &target);
    void showCurrentRow();
    void reload();
    void blacklist(bool on, const QString &question);

    frame::MainWindowServices &m_main;
    frame::WorkingWindow *m_duties;
    CustomerGridModel *m_model;
    CustomerPickTarget *m_target; // nullptr once closed, or once a target that is a QObject has gone
    bool m_boxEmpty = true;
    db::Search m_searchWhileEmpty; // what the list showed while the box was last empty
};

} // namespace accounts
