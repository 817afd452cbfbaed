/*
 * Edits a stored invoice. open() builds the window, loads the invoice through gelengeldiClick and
 * shows it maximised. A static QPointer records the one open editor, and closeEvent clears it.
 * Loading fills m_draft and m_lines through InvoiceUpdate::load and shows the header in labels;
 * after that only the VAT-free flag and the lines change. "GÜNCELLE" writes them back with
 * InvoiceUpdate. On close, the window empties the working tables and releases the WorkingWindow
 * claim.
 */
#include "TFormFaturaDuzenle.h"

#include "InvoiceKind.h"
#include "InvoiceLineEntry.h"
#include "InvoiceQuestions.h"
#include "InvoiceUpdate.h"

#include "core/Clock.h"
#include "core/Error.h"
#include "core/TurkishText.h"
#include "db/ShopData.h"
#include "frame/MainWindowServices.h"
#include "frame/Session.h"
#include "frame/WorkingWindow.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTableView>

namespace invoices {

namespace {

const QString kTitle = QStringLiteral("FATURA");

// the one edit window there may be
QPointer<TFormFaturaDuzenle> &openEditor()
{
    // A QPointer becomes null when its window is destroyed, so current() returns either a live
    // editor or nullptr.
    static QPointer<TFormFaturaDuzenle> editor;
    return editor;
}

} // namespace

TFormFaturaDuzenle::TFormFaturaDuzenle(frame::MainWindowServices &main, const core::Clock &clock, QWidget *owner)
    : QWidget(owner, Qt::Dialog | Qt::WindowStaysOnTopHint), m_main(main), m_clock(clock),
      m_lines(main.shop().connection())
{
    setObjectName(QStringLiteral("FormFaturaDuzenle"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("FATURA DÜZENLE"));
    // A later editor replaces this entry; closeEvent clears it only while it still points at this
    // window.
    openEditor() = this;

    frame::WorkingWindow::Options duties;
    // Default options, unlike the invoice window, which asks for a large window and tables to
    // unfilter.
    m_duties = new frame::WorkingWindow(this, main, duties);

    static_cast<InvoiceEditControls &>(*this) = buildInvoiceEditWindow(this);
    m_entry = new InvoiceLineEntry(main, m_lines, *this, this);
    DBGrid1->setEnabled(false);

    connect(m_entry, &InvoiceLineEntry::barcodeEntered, this, &TFormFaturaDuzenle::SeriNumarasiKeyDown);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormFaturaDuzenle::BitBtn1Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TFormFaturaDuzenle::BitBtn3Click);
    connect(BitBtn6, &QPushButton::clicked, this, &TFormFaturaDuzenle::BitBtn6Click);
    connect(BitBtn7, &QPushButton::clicked, this, &TFormFaturaDuzenle::BitBtn7Click);
    connect(kdvlifiyat, &QCheckBox::toggled, this, &TFormFaturaDuzenle::kdvlifiyatClick);
    // Escape goes through BitBtn6Click to close(), so closeEvent does the teardown.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &TFormFaturaDuzenle::BitBtn6Click);
}

TFormFaturaDuzenle::~TFormFaturaDuzenle() = default;

TFormFaturaDuzenle *TFormFaturaDuzenle::current()
{
    return openEditor();
}

TFormFaturaDuzenle *TFormFaturaDuzenle::open(frame::MainWindowServices &main, const core::Clock &clock, int faturaNo)
{
    auto *window = new TFormFaturaDuzenle(main, clock, main.mainWidget());
    try {
        // Any Error while loading deletes the window before it is shown, and the message is
        // parented to the main widget instead.
        window->gelengeldiClick(faturaNo);
    } catch (const Error &e) {
        delete window; // never shown: it gives its claim back as it goes
        dialogs::error(e.message(), kTitle, main.mainWidget());
        return nullptr;
    }
    // a window manager maximises it; without one the request goes unheard, so
    // the window takes the screen's free area itself first
    if (const QScreen *screen = window->screen())
        window->setGeometry(screen->availableGeometry());
    window->showMaximized();
    window->SeriNumarasi->setFocus();
    return window;
}

void TFormFaturaDuzenle::gelengeldiClick(int faturaNo)
{
    // The load returns the draft and also fills m_lines.
    m_draft = InvoiceUpdate::load(m_main.shop().connection(), faturaNo, m_lines);
    Label20->setText(m_draft.faturaTipi);
    Label21->setText(m_draft.customerName);
    Label22->setText(m_draft.belgeNo);
    Label23->setText(trtext::formatDate(m_draft.belgeTarihi));
    Label24->setText(trtext::formatTime(m_draft.belgeSaat));
    {
        const QSignalBlocker quiet(kdvlifiyat);
        // Blocked so loading the flag does not call showTotals; linesChanged below shows the
        // totals once.
        kdvlifiyat->setChecked(m_draft.kdvsizFiyat);
    }
    // the totals are those of the lines as loaded
    m_entry->linesChanged();
    // The grand total under the loaded flag. A successful "GÜNCELLE" replaces it with the posted
    // total.
    Label25->setText(trtext::formatShort(m_lines.totals().genelToplam(m_draft.kdvsizFiyat)));
}

const InvoiceDraft &TFormFaturaDuzenle::draft()
{
    // Only the flag is taken from the controls; the kind, customer, number and date stay as
    // loaded.
    m_draft.kdvsizFiyat = kdvlifiyat->isChecked();
    return m_draft;
}

void TFormFaturaDuzenle::SeriNumarasiKeyDown()
{
    // An entered line moves the focus to the grid, an unknown barcode to the serial box, and
    // Nothing leaves it where it is.
    switch (m_entry->enterBarcode(m_draft.faturaTipi)) {
    case InvoiceLineEntry::Entered::Line: DBGrid1->setFocus(); break;
    case InvoiceLineEntry::Entered::Unknown: SeriNumarasi->setFocus(); break;
    case InvoiceLineEntry::Entered::Nothing: break;
    }
}

void TFormFaturaDuzenle::kdvlifiyatClick()
{
    m_entry->showTotals();
}

void TFormFaturaDuzenle::BitBtn1Click()
{
    m_entry->openPicker(m_draft.faturaTipi);
}

void TFormFaturaDuzenle::BitBtn3Click()
{
    // "RAPOR" offers nothing yet
}

void TFormFaturaDuzenle::BitBtn6Click()
{
    close();
}

void TFormFaturaDuzenle::BitBtn7Click()
{
    // There is no check step before the update. PostingRefused shows an information message and
    // any other Error shows an error message; both leave the window open with its lines.
    const InvoiceDraft &invoice = draft();
    PostedInvoice posted;
    try {
        InvoiceUpdate update(m_main.shop().connection(), frame::recordStamp(frame::StampWording::Kasiyer), m_clock);
        posted = update.update(invoice, m_lines);
    } catch (const PostingRefused &refused) {
        dialogs::information(refused.message(), QString(), this);
        return;
    } catch (const Error &e) {
        dialogs::error(e.message(), kTitle, this);
        return;
    }
    // what a later "GÜNCELLE" starts from
    Label25->setText(trtext::formatShort(posted.genelToplam));
    if (invoice.faturaTipi == InvoiceKind::AlisFaturasi)
        offerPriceUpdate(m_main.shop().connection(), m_lines, this);
    // Accepting the print closes the editor.
    if (offerPrint(m_main.shop().connection(), posted.musteriNo, this))
        close();
    // on Cancel the updated invoice stays on the screen
}

void TFormFaturaDuzenle::closeEvent(QCloseEvent *event)
{
    // No question is asked about unchanged lines: closing always goes ahead.
    m_entry->stopWatching();
    // nothing of the edited invoice stays in this till's working tables
    emptyWorkingTables(m_main.shop().connection());
    m_duties->release();
    if (openEditor() == this)
        openEditor() = nullptr;
    event->accept();
}

void TFormFaturaDuzenle::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Fills the window less an 8-pixel margin; for example, 1024×768 places the box at (8,8),
    // 1008×752.
    GroupBox1->setGeometry(rect().marginsRemoved(QMargins(8, 8, 8, 8)));
}

} // namespace invoices
