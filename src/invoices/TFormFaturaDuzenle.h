#pragma once

#include "InvoiceDraft.h"
#include "InvoiceLines.h"
#include "InvoiceWindowLayout.h"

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

// "FATURA DÜZENLE": a stored invoice's lines changed and written back. Its
// kind, customer, number and date are shown, not changed; lines are changed,
// counted up and added as in the invoice window, never removed. A maximised
// window over the invoice list, staying on top, one at a time.
class TFormFaturaDuzenle : public QWidget, public InvoiceEditControls
{
    Q_OBJECT
public:
    TFormFaturaDuzenle(frame::MainWindowServices &main, const core::Clock &clock, QWidget *owner);
    ~TFormFaturaDuzenle() override;

    // The invoice with this key loaded and shown; nullptr (after a message)
    // when it is gone.
    static TFormFaturaDuzenle *open(frame::MainWindowServices &main, const core::Clock &clock, int faturaNo);
    // the edit window that is open, if any
    static TFormFaturaDuzenle *current();

    const InvoiceDraft &draft();
    InvoiceLines &lines() { return m_lines; }

    // loads the invoice with this key (`gelengeldi`); Error when it is gone
    void gelengeldiClick(int faturaNo);

public Q_SLOTS:
    void SeriNumarasiKeyDown();
    void kdvlifiyatClick();
    void BitBtn1Click(); // "Stok Listesi"
    void BitBtn3Click(); // "RAPOR"
    void BitBtn6Click(); // "KAPAT"
    void BitBtn7Click(); // "GÜNCELLE"

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    frame::MainWindowServices &m_main;
    const core::Clock &m_clock;
    frame::WorkingWindow *m_duties = nullptr;
    InvoiceDraft m_draft;
    InvoiceLines m_lines;
    InvoiceLineEntry *m_entry = nullptr;
};

} // namespace invoices
