#pragma once

#include "SalesStatistics.h"

#include "db/DataSet.h"

#include <QWidget>

class QDateEdit;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableView;

namespace core {
class Clock;
}
namespace db {
class GridModel;
}
namespace frame {
class MainWindowServices;
class WorkingWindow;
} // namespace frame

namespace records {

// "Satış Detay": every sale or those of a range of days with the lines of the
// selected one, the sales statistics over the same scope, the reprint of a
// past receipt and "Veresiye Detay" over the same scope. Read only. A large
// child of the main window.
class TformTumSatislar : public QWidget
{
    Q_OBJECT
public:
    TformTumSatislar(frame::MainWindowServices &main, const core::Clock &clock, QWidget *parent = nullptr);
    ~TformTumSatislar() override;

    static TformTumSatislar *open(frame::MainWindowServices &main);

    // the scope chosen: none with "Tüm Kayıtlar"
    SalesStatistics::Range range() const;

    db::DataSet tableSatislar;
    db::DataSet tableSatilanUrunler;

    QTableView *DBGrid1;   // "Satışlar :"
    QTableView *DBGrid2;   // "Satışa Ait Stoklar :"
    QRadioButton *tumKayitlar;
    QRadioButton *zamanAraligi;
    QDateEdit *tarih1;
    QDateEdit *tarih2;
    QLabel *lSatisSayisi;
    QLabel *lToplamSatisTutari;
    QLabel *lToplamSatisKari;
    QLabel *indirim;
    QLabel *gider;
    QLabel *Label5;        // "Nakit Satış :"
    QLabel *Label6;        // "Kartlı Satış :"
    QLabel *Label7;        // "Borçlu Satış :"
    QPushButton *hesapla;  // "İstatistiği Hesapla"
    QPushButton *BitBtn1;  // "Geriye Dönük \r\nFiş Yazdır"
    QPushButton *BitBtn4;  // "Veresiye Detay"
    QPushButton *Kapat;

public Q_SLOTS:
    void tableSatislarAfterScroll();
    void tumKayitlarClick();
    void zamanAraligiClick();
    void tarih1Change();
    void hesaplaClick();
    void BitBtn1Click();
    void BitBtn4Click();
    void KapatClick();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void build();
    QWidget *buildFigures();
    void clearFigures();
    // the sale list over the scope, the first sale selected
    void applyScope();

    frame::MainWindowServices &m_main;
    const core::Clock &m_clock;
    frame::WorkingWindow *m_duties = nullptr;
    db::GridModel *m_sales = nullptr;
    db::GridModel *m_lines = nullptr;
    QWidget *m_content = nullptr;
};

} // namespace records
