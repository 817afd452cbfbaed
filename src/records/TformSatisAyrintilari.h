#pragma once

#include "db/DataSet.h"

#include <QWidget>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace core {
class Clock;
}
namespace frame {
class MainWindowServices;
class WorkingWindow;
namespace kit {
class StripedGridModel;
}
} // namespace frame

namespace records {


// "Cari Satış Ayrıntıları": one customer's sales with the lines of the
// selected one (the shared `SatilanUrunler`), a filter by receipt number and
// day, the customer's stored balance, the sum of the listed sales and the
// reprint. It sets the program's currency text to "TL ". A large child of
// the main window.
class TformSatisAyrintilari : public QWidget
{
    Q_OBJECT
public:
    TformSatisAyrintilari(frame::MainWindowServices &main, const core::Clock &clock, QWidget *parent = nullptr);
    ~TformSatisAyrintilari() override;

    static TformSatisAyrintilari *open(frame::MainWindowServices &main);

    db::DataSet dSetMusteriler;
    db::DataSet tableSatislar;

    QTableView *DBGrid1;    // customers
    QTableView *DBGrid2;    // "Satışlar :"
    QTableView *DBGrid3;    // "Satışa Ait Ürünler :"
    QLineEdit *musteriAdi;  // "Cari Adı :"
    QLineEdit *FisNo;       // "Fiş No"
    QDateEdit *tarih2;      // "Tarih"
    QPushButton *filtrele;  // "Filtrele"
    QPushButton *BitBtn1;   // "Seçili Fişi\r\nYazdır"
    QPushButton *BitBtn2;   // "Harcamayı\r\nHesapla"
    QPushButton *Kapat;
    QLabel *borc2;          // beside "TOPLAM \r\nBORÇ"
    QLabel *lBorc;          // beside "TOPLAM \r\nHARCAMA"

public Q_SLOTS:
    void dSetMusterilerAfterScroll();
    void DBGrid1CellClick();
    void musteriAdiChange();
    void tableSatislarAfterScroll();
    void FisNoChange();
    void filtreleClick();
    void BitBtn1Click();
    void BitBtn2Click();
    void KapatClick();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void build();
    // the chosen customer's sales; clearSpending empties `lBorc`
    void chooseCustomer(bool clearSpending);
    int customerNo();
    void filterSales(const db::Filter &filter);
    void showBalance();

    frame::MainWindowServices &m_main;
    frame::WorkingWindow *m_duties = nullptr;
    frame::kit::StripedGridModel *m_customers = nullptr;
    QWidget *m_content = nullptr;
};

} // namespace records
