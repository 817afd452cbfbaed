#pragma once

#include <QDate>
#include <QPointer>
#include <optional>
#include <utility>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace db {
class Filter;
}
namespace frame {
class MainWindowServices;
}

namespace accounts {

struct AccountDetail;

// "CARİ DETAY": per customer the sales on account, collections and payments
// over a date scope. A stay-on-top tool window; while it is open its opener
// and the main window are disabled.
class TFormCARIDETAY : public QWidget
{
    Q_OBJECT
public:
    TFormCARIDETAY(frame::MainWindowServices &main, const db::Filter &dateScope, QWidget *opener);
    ~TFormCARIDETAY() override;

    // the day summary's "Veresiye Detay": the journal's rows dated today;
    // without any, its message and nullptr
    static TFormCARIDETAY *openForToday(frame::MainWindowServices &main, QWidget *opener);
    // `TFormCARIDETAY2`, for the sales statistics: from and through the given
    // days when range is set ("Zaman Aralığı"), else over all dates
    static TFormCARIDETAY *openForRange(frame::MainWindowServices &main, QWidget *opener,
                                        std::optional<std::pair<QDate, QDate>> range);

    QTableWidget *sg;   // "Borç  ile alış veriş yapan Cariler"
    QTableWidget *sg1;  // "Tahsilat yapan Borç alınan Cariler"
    QTableWidget *sg2;  // "Ödeme yapılan Borç verilen Cariler"
    QLabel *Label4;
    QLabel *Label6;
    QLabel *Label8;
    QProgressBar *pBar;
    QPushButton *KAPAT;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void show(const AccountDetail &detail);

    frame::MainWindowServices &m_main;
    QPointer<QWidget> m_opener;
};

} // namespace accounts
