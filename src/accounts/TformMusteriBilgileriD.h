#pragma once

#include "CustomerPick.h"

#include "db/DataSet.h"

#include <QPointer>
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
// The opener creates it, shows it and then ticks one mode box, which says
// where a pick goes. A window the picker disables is never its parent (a
// disabled parent disables its child windows too); when the opener goes, the
// picker closes.
class TformMusteriBilgileriD : public QWidget
{
    Q_OBJECT
public:
    enum class Mode {
        None,
        Sales,     // `postangeldi`
        Record,    // `kayittangeldi`
        PosRecord, // `poskayittangeldi`
        Invoice,   // `faturadangeldi`
        Report,    // `rapordangeldi`
    };

    TformMusteriBilgileriD(frame::MainWindowServices &main, QWidget *owner);
    ~TformMusteriBilgileriD() override;

    // The sales screen's customer-list button: removes the shared customer
    // table's filter; with no customer shows "Lütfen Önce Müşteri Ekleyiniz."
    // and returns nullptr; otherwise opens the picker over the sales screen in
    // the mode `postangeldi`, its hint hidden. salesScreen gets the pick.
    static TformMusteriBilgileriD *openForSalesScreen(frame::MainWindowServices &main, CustomerPickTarget &salesScreen,
                                                      QWidget *salesWindow);

    // The mode boxes. Sales screen: disables salesWindow until the picker
    // closes, refuses blacklisted customers. Record window over the sales
    // screen: disables that window until the picker closes. Invoice window and
    // invoice reports: hand over blacklisted customers too. The sales screen,
    // the invoice window and the reports hide the hint `Label2`.
    void postangeldi(CustomerPickTarget &salesScreen, QWidget *salesWindow);
    void kayittangeldi(CustomerPickTarget &recordWindow);
    void poskayittangeldi(CustomerPickTarget &recordWindow, QWidget *recordWidget);
    void faturadangeldi(CustomerPickTarget &invoiceWindow);
    void rapordangeldi(CustomerPickTarget &reportsWindow);
    Mode mode() const { return m_mode; }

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
    void setMode(Mode mode, CustomerPickTarget *target, QWidget *disables);
    void showCurrentRow();
    void reload();
    void blacklist(bool on, const QString &question);
    void wheelMove(int delta);

    frame::MainWindowServices &m_main;
    frame::WorkingWindow *m_duties;
    CustomerGridModel *m_model;
    Mode m_mode = Mode::None;
    CustomerPickTarget *m_target = nullptr;
    QPointer<QWidget> m_disabled; // enabled again when the picker closes
};

} // namespace accounts
