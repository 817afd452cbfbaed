#pragma once

#include "InvoiceReportSelection.h"

#include "accounts/CustomerPick.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTimeEdit;

namespace core {
class Clock;
}

namespace frame {
class MainWindowServices;
class WorkingWindow;
}

namespace invoices {

// "Fatura Raporlama": the invoices of one kind by customer, number, record
// days and document date and time, previewed as the invoice list. An ordinary
// top-level window holding the one-window claim while open; its last report's
// selection stays on the shared header table after it closes.
class TFormFaturaRaporlari : public QWidget, public accounts::CustomerPickTarget
{
    Q_OBJECT
public:
    TFormFaturaRaporlari(frame::MainWindowServices &main, const core::Clock &clock);
    ~TFormFaturaRaporlari() override;

    // "Fatura Detay Rapor": refused while a working window is open; returns
    // the window (nullptr when refused)
    static TFormFaturaRaporlari *openFromMenu(frame::MainWindowServices &main, const core::Clock &clock);
    // the invoice window's "FATURA RAPORLARI": a shorter window, its two lower
    // keys moved up
    static TFormFaturaRaporlari *openFromInvoiceWindow(frame::MainWindowServices &main, const core::Clock &clock);

    // a customer picked in the customer picker
    void customerPicked(const accounts::PickedCustomer &customer) override;

    QComboBox *ComboBoxMusteri;
    QPushButton *BitBtn8;
    QLineEdit *BelgeNo;
    QDateEdit *Ktarih1;
    QDateEdit *Ktarih2;
    QCheckBox *kayitTarihi;
    QDateEdit *tarih1;
    QDateEdit *tarih2;
    QTimeEdit *saat1;
    QTimeEdit *saat2;
    QCheckBox *belgeTarihi;
    QPushButton *BitBtn6; // "Satış Faturası"
    QPushButton *BitBtn7; // "Satış İade Faturası"
    QPushButton *BitBtn4; // "Alış Faturası"
    QPushButton *BitBtn5; // "Alış İade Faturası"
    QPushButton *BitBtn1; // "Raporla": never shown
    QPushButton *BitBtn2; // "Temizle"
    QPushButton *BitBtn3; // "Kapat"

public Q_SLOTS:
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn8Click();
    void BitBtn6Click();
    void BitBtn7Click();
    void BitBtn4Click();
    void BitBtn5Click();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void build();
    void fillCustomers();
    void resetConditions();
    void runReport(const QString &kind);
    InvoiceReportConditions conditions(const QString &kind) const;

    frame::MainWindowServices &m_main;
    const core::Clock &m_clock;
    frame::WorkingWindow *m_duties = nullptr;
    InvoiceReportSelection m_selection;
};

} // namespace invoices
