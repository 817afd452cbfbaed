#pragma once

#include "Expenses.h"

#include "db/DataSet.h"

#include <QWidget>

class ClickLabel;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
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

namespace expenses {


// "Masraflar & Giderler": adds and deletes expenses, shows today's and the
// last thirty days' totals, filters the list by dates and group with its
// total, and previews the list. A large child of the main window that holds
// the one-window claim (no menu check mark).
class TFormMasraflarGiderler : public QWidget
{
    Q_OBJECT
public:
    TFormMasraflarGiderler(frame::MainWindowServices &main, const core::Clock &clock, QWidget *parent = nullptr);
    ~TFormMasraflarGiderler() override;

    static TFormMasraflarGiderler *open(frame::MainWindowServices &main);

    db::DataSet tableMasraflarGiderler;

    QLineEdit *EdtGiderAdi;
    QPlainTextEdit *EdtGiderAciklamasi;
    QLineEdit *EdtGiderMiktari;
    QComboBox *masrafGrup;
    QPushButton *BitBtn1;     // "Masraf && Gideri Kaydet"
    QPushButton *Button1;     // clears the add box (hidden)
    ClickLabel *LabelGunluk;  // "Günlük Gider"
    ClickLabel *LabelAylik;   // "Aylık Gider"
    QDateEdit *tarih1;
    QDateEdit *tarih2;
    QComboBox *masrafGrupFilter;
    QPushButton *BtnZamanagore; // "Filtrele"
    QPushButton *BitBtn3;       // "Yenile"
    QPushButton *BitBtn2;       // "RAPORLA"
    QPushButton *Button2;       // "KAPAT"
    QLabel *Label5;             // "Toplam Gideriniz"
    ClickLabel *Label6;
    QTableView *DBGrid1;
    QMenu *PopupMenu1;

public Q_SLOTS:
    void BitBtn1Click();
    void Button1Click();
    void LabelGunlukClick();
    void LabelAylikClick();
    void BtnZamanagoreClick();
    void masrafGrupFilterChange();
    void BitBtn3Click();
    void BitBtn2Click();
    void S1Click();
    void Button2Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void showTotals();
    void showFilterTotal();
    void listAll();

    frame::MainWindowServices &m_main;
    const core::Clock &m_clock;
    Expenses m_expenses;
    frame::WorkingWindow *m_duties = nullptr;
    frame::kit::StripedGridModel *m_model = nullptr;
    QWidget *m_content = nullptr;
};

} // namespace expenses
