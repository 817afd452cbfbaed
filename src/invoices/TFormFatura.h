#pragma once

#include "InvoiceDraft.h"
#include "InvoiceLines.h"
#include "InvoiceWindowLayout.h"

#include "accounts/CustomerPick.h"

#include <QTime>
#include <QWidget>

namespace core {
class Clock;
}

namespace frame {
class MainWindowServices;
class WorkingWindow;
}

namespace invoices {

class InvoiceLineEntry;

// "FATURA": a purchase or sales invoice, or a return of either, typed in by
// hand. The window gathers the kind, the customer, the number, the date and
// the lines into its InvoiceDraft and its InvoiceLines and shows the totals
// over the lines. A maximised child of the main window, opened by its tool
// button `BtnFatura` only, holding the one-window claim while open.
class TFormFatura : public QWidget,
                    public InvoiceWindowControls,
                    public accounts::CustomerPickTarget
{
    Q_OBJECT
public:
    TFormFatura(frame::MainWindowServices &main, const core::Clock &clock, QWidget *parent);
    ~TFormFatura() override;

    // `BtnFatura`: refused while a working window is open, else the window
    // opens; returns it (nullptr when refused)
    static TFormFatura *open(frame::MainWindowServices &main, const core::Clock &clock);

    // the invoice as the controls hold it now
    const InvoiceDraft &draft();
    InvoiceLines &lines() { return m_lines; }

    InvoiceLineEntry &lineEntry() { return *m_entry; }
    // a customer picked in the customer picker
    void customerPicked(const accounts::PickedCustomer &customer) override;

public Q_SLOTS:
    void ComboFaturaTipiChange();
    void SeriNumarasiChange();
    void SeriNumarasiKeyDown();
    void BitBtn2Click(); // "Seçili Sil"
    void kdvlifiyatClick();
    void BitBtn8Click(); // "Temizle"
    void BitBtn1Click(); // "Stok Listesi"
    void BitBtn3Click(); // "FATURA LİSTELEME" / "DÜZENLEME"
    void BitBtn4Click(); // "FATURA RAPORLARI"
    void BitBtn5Click(); // the customer picker
    void BitBtn6Click(); // "KAPAT"
    void BitBtn7Click(); // "KAYDET"

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // lines on the screen that no "KAYDET" stored
    bool unsavedLines();
    void fillCustomers();
    void chooseCustomer(int musteriNo, const QString &name);
    void customerTextChanged(const QString &text);
    // the document's time: now, unless the user typed one for this invoice
    void showTimeNow();

    frame::MainWindowServices &m_main;
    const core::Clock &m_clock;
    frame::WorkingWindow *m_duties = nullptr;
    InvoiceDraft m_draft;
    InvoiceLines m_lines;
    InvoiceLineEntry *m_entry = nullptr;
    QTime m_timeShown; // the time the window put in `saat1`
};

} // namespace invoices
