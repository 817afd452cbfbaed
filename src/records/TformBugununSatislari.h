#pragma once

#include "DayReport.h"
#include "OpenDay.h"

#include "db/DataSet.h"

#include <QWidget>

class QLabel;
class QPushButton;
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

struct DayFigures;

// "Bugünün Satışları": the open day's receipts with the lines of the
// selected one, its expenses, returns and collections and payments, the
// fifteen day figures, and the day close. A large child of the main window.
class TformBugununSatislari : public QWidget
{
    Q_OBJECT
public:
    TformBugununSatislari(frame::MainWindowServices &main, const core::Clock &clock, QWidget *parent = nullptr);
    ~TformBugununSatislari() override;

    // creates it as the main window's large child
    static TformBugununSatislari *open(frame::MainWindowServices &main);

    db::DataSet tableSatislar;
    db::DataSet tableSatilanUrunler;
    db::DataSet tableMasraflarGiderler;
    db::DataSet tableFinans;
    db::DataSet TableIade;

    QTableView *DBGrid1;   // "Fişler"
    QTableView *DBGrid2;   // "Fiş Detay"
    QTableView *DBGrid3;   // "Masraf ve Giderler"
    QTableView *DBGrid4;   // "Cari/Müşteri Finans"
    QTableView *DBGrid5;   // "İade Fişler"
    QLabel *Label38;       // how long the day has been open
    QPushButton *BitBtn2;  // "Gün Raporu"
    QPushButton *BitBtn3;  // "Gün Hesabı Kapat"
    QPushButton *BitBtn4;  // "Veresiye Detay"
    QPushButton *Kapat;

    // a figure label by its objectName ("toplam", "Label7", ...)
    QLabel *figure(const QString &name) const;

public Q_SLOTS:
    void tableSatislarAfterScroll();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void KapatClick();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void build();
    QWidget *buildFigures();
    void showFigures(const DayFigures &figures);

    frame::MainWindowServices &m_main;
    const core::Clock &m_clock;
    OpenDay m_day;
    frame::WorkingWindow *m_duties = nullptr;
    DayReport m_report;
    QList<DayReport::Rows> m_reportRows; // removed again when the window closes
    db::GridModel *m_sales = nullptr;
    db::GridModel *m_lines = nullptr;
};

} // namespace records
