#pragma once

#include "SaleReversal.h"

#include "db/DataSet.h"

#include <QWidget>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTableView;

namespace db {
class GridModel;
}

namespace frame {
class MainWindowServices;
class WorkingWindow;
} // namespace frame

namespace records {

// "Stok Satış İptali": today's receipts ("KAYITLI FİŞLER") with the lines of
// the selected one ("FİŞ DETAY"); cancels a receipt whole ("Fişi İade Al") or
// takes back one line ("Stok İade Al") through SaleReversal. A large child of
// the main window.
class TformUrunSatisIptali : public QWidget
{
    Q_OBJECT
public:
    explicit TformUrunSatisIptali(frame::MainWindowServices &main, QWidget *parent = nullptr);
    ~TformUrunSatisIptali() override;

    // how far the controls move on a screen of this size
    static QPoint controlShift(const QSize &screen);

    // the question before a reversal: what the program will book and how
    // it goes back (cash to hand over, to the card, off the account)
    static QString cancelQuestion(const SaleReversal::Refund &refund);
    static QString returnQuestion(const SaleReversal::Refund &refund);

    db::DataSet tableSatislar;

    QTableView *DBGrid1;   // "KAYITLI FİŞLER"
    QTableView *DBGrid2;   // "FİŞ DETAY"
    QComboBox *comboMusteriAdi;
    QDateEdit *tarih1;
    QLineEdit *FisNo;
    QPushButton *BitBtn1;  // "Temizle"
    QPushButton *Button2;  // "Fişi İade Al"
    QPushButton *Button1;  // "Stok İade Al"
    QPushButton *Kapat;

public Q_SLOTS:
    void tableSatislarAfterScroll();
    void comboMusteriAdiChange();
    void tarih1Change();
    void FisNoChange();
    void BitBtn1Click();
    void Button2Click();
    void Button1Click();
    void KapatClick();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    static QString refundText(const SaleReversal::Refund &refund);
    void build();
    void fillCustomers();
    // a new filter of the sale list, then the first (or last) sale selected
    void filterSales(const db::Filter &filter, bool toLast = false);
    // the grid's row on the data set's current row, the lines following it
    void showCurrentSale();
    void reloadAfterChange();

    frame::MainWindowServices &m_main;
    frame::WorkingWindow *m_duties = nullptr;
    QWidget *m_content = nullptr;
    db::GridModel *m_sales = nullptr;
    db::GridModel *m_lines = nullptr;
};

} // namespace records
