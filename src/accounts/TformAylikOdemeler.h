#pragma once

#include "AccountWindows.h"

#include "db/DataSet.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace frame {
class MainWindowServices;
class WorkingWindow;
namespace kit {
class StripedGridModel;
}
} // namespace frame

namespace accounts {

class CustomerDocuments;

// The customer list "FİNANS": every customer with the balance, narrowed by a
// name search or by type; deletes a customer whose balance is zero, opens the
// collection, payment and statement windows for the selected customer,
// previews the four customer documents and exports the list to a spreadsheet.
//
// Two variants share everything else: `formAylikOdemeler`, a maximised child
// of the main window opened by "Cari Finans" (it hides the alert panels; its
// balances show no currency symbol), and its twin `formAylikOdemeler2`, a
// stay-on-top window over the sales screen, which it disables while open
// (its balances show "TL "). Both take part in the one-window rule.
class TformAylikOdemeler : public QWidget
{
    Q_OBJECT
public:
    enum class Variant { MainWindowChild, OverSalesScreen };

    TformAylikOdemeler(frame::MainWindowServices &main, Variant variant, QWidget *salesWindow = nullptr);
    ~TformAylikOdemeler() override;

    // `formAylikOdemeler2`, shown over the sales screen, which it disables
    static TformAylikOdemeler *openOverSalesScreen(frame::MainWindowServices &main, QWidget *salesWindow);

    Variant variant() const { return m_variant; }
    frame::MainWindowServices &mainWindow() const { return m_main; }
    // the selected customer's MusteriNo; 0 when the list is empty
    int currentCustomer();
    // A balance was posted elsewhere: the list is read again (keeping its
    // row) and `lBorc` shows the selected customer's new balance.
    void customerChanged(int musteriNo);

    db::DataSet dSetMusteriler;

    QGroupBox *GroupBox1;
    QLineEdit *musteriAdi;
    QComboBox *ComboBox1;
    QPushButton *BitBtn10; // "Temizle"
    QLabel *lBorc;
    QTableView *DBGrid1;
    QPushButton *BitBtn1; // "Müşteriyi Sil"
    QPushButton *BitBtn2; // "TAHSİLAT (AL)"
    QPushButton *BitBtn3; // "ÖDEME (VER)"
    QPushButton *BitBtn6; // "Cari Hesap Ekstresi"
    QPushButton *kapat;
    QPushButton *BitBtn5; // "Cari Listesi Excel"
    QPushButton *BitBtn4; // "Cari Listesi Raporu"
    QPushButton *BitBtn8; // "Cari İade Raporu"
    QPushButton *BitBtn9; // "Cari Satış Raporu"
    QPushButton *BitBtn7; // "Cari Tahsilat/Ödeme Raporu"

public Q_SLOTS:
    void musteriAdiChange();
    void ComboBox1Change();
    void BitBtn10Click();
    void dSetMusterilerAfterScroll();
    void DBGrid1DblClick();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn7Click();
    void BitBtn8Click();
    void BitBtn9Click();
    void kapatClick();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void placeGroupBox();
    void sizeColumns();
    void showCurrentRow();
    void narrowList(const db::Filter &filter, const db::Search &search);
    // the selected customer, or the message "Lütfen Önce Müşteri Ekleyiniz." and 0
    int selectedOrRefuse();
    void openForCustomer(AccountWindow kind, bool refuseEmpty);
    void showDocument(const std::function<QString(CustomerDocuments &, int musteriNo)> &prepare);
    // "TL " over the sales screen, none in the main window
    QString currencySymbol() const;

    frame::MainWindowServices &m_main;
    Variant m_variant;
    frame::WorkingWindow *m_duties = nullptr;
    frame::kit::StripedGridModel *m_model = nullptr;
    QPointer<QWidget> m_salesWindow;
    double m_scale = 1;
    bool m_narrowing = false;
};

} // namespace accounts
