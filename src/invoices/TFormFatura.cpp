/*
 * Runs the hand-typed invoice window. The constructor builds the controls, connects them to the
 * slots below and passes line entry to an InvoiceLineEntry that shares the window's InvoiceLines.
 * A kind must be chosen first: choosing it sets the document time and, for the sales kinds, fills
 * in the number and locks it. "KAYDET" collects the controls into the InvoiceDraft through
 * draft(), checks it, posts it with InvoicePosting and then stays off until "Temizle" resets every
 * control and the draft. On close, the window asks before dropping unsaved lines, empties the
 * working tables and gives back the one-window claim held by its WorkingWindow.
 */
#include "TFormFatura.h"

#include "InvoiceKind.h"
#include "InvoiceLineEntry.h"
#include "InvoicePosting.h"
#include "InvoiceQuestions.h"
#include "TformFaturaListRapor.h"
#include "TFormFaturaRaporlari.h"

#include "accounts/CustomerNameBox.h"
#include "accounts/Customers.h"
#include "accounts/CustomerPicker.h"
#include "core/Clock.h"
#include "db/DataSet.h"
#include "db/ShopData.h"
#include "frame/MainWindowServices.h"
#include "frame/Session.h"
#include "frame/WorkingWindow.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTimeEdit>

namespace invoices {

namespace {

// The refusal that both the serial-number box and "Stok Listesi" show while m_draft has no kind.
const QString kNoKind = QStringLiteral("Lütfen Önce Fatura Tipini Seçiniz.");

} // namespace

TFormFatura::TFormFatura(frame::MainWindowServices &main, const core::Clock &clock, QWidget *parent)
    : QWidget(parent), m_main(main), m_clock(clock), m_lines(main.shop().connection())
{
    setObjectName(QStringLiteral("FormFatura"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("FATURA"));

    frame::WorkingWindow::Options duties;
    duties.large = true;
    duties.unfilterOnClose = frame::WorkingWindow::standardTables(main);
    // The WorkingWindow holds the one-window claim until closeEvent calls release().
    m_duties = new frame::WorkingWindow(this, main, duties);

    // lines left by a crash of this till never join a new invoice
    emptyWorkingTables(main.shop().connection());
    // Refreshed after the emptying so the grid starts with no rows left over.
    m_lines.rows().refresh();

    // Copies the built control pointers into the InvoiceWindowControls base. Every use of
    // ComboFaturaTipi, saat1 and the other controls below depends on this, and so does
    // InvoiceLineEntry, which takes the window as its controls.
    static_cast<InvoiceWindowControls &>(*this) = buildInvoiceWindow(this);
    m_entry = new InvoiceLineEntry(main, m_lines, *this, this);
    DBGrid1->setEnabled(false);

    tarih1->setDate(clock.now().date());
    showTimeNow();
    fillCustomers();
    ComboFaturaTipi->addItems(invoiceKinds());
    // No kind is chosen, so m_draft.faturaTipi stays empty and the kind guards refuse input until
    // the user picks one.
    ComboFaturaTipi->setCurrentIndex(-1);

    connect(ComboFaturaTipi, &QComboBox::currentIndexChanged, this, &TFormFatura::ComboFaturaTipiChange);
    connect(ComboMusteriler, &QComboBox::currentIndexChanged, this, [this](int index) {
        // An index of -1 comes from clearing the box and carries no customer.
        if (index >= 0)
            chooseCustomer(ComboMusteriler->itemData(index).toInt(), ComboMusteriler->itemText(index));
    });
    // Fires both on typing and on setEditText, so any path that must keep the chosen number blocks
    // this box's signals.
    connect(ComboMusteriler, &QComboBox::editTextChanged, this, &TFormFatura::customerTextChanged);
    connect(SeriNumarasi, &QLineEdit::textChanged, this, &TFormFatura::SeriNumarasiChange);
    connect(m_entry, &InvoiceLineEntry::barcodeEntered, this, &TFormFatura::SeriNumarasiKeyDown);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormFatura::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFormFatura::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TFormFatura::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TFormFatura::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TFormFatura::BitBtn5Click);
    connect(BitBtn6, &QPushButton::clicked, this, &TFormFatura::BitBtn6Click);
    connect(BitBtn7, &QPushButton::clicked, this, &TFormFatura::BitBtn7Click);
    connect(BitBtn8, &QPushButton::clicked, this, &TFormFatura::BitBtn8Click);
    connect(kdvlifiyat, &QCheckBox::toggled, this, &TFormFatura::kdvlifiyatClick);
    // Shows the zero totals of the empty line list.
    m_entry->showTotals();
}

TFormFatura::~TFormFatura() = default;

TFormFatura *TFormFatura::open(frame::MainWindowServices &main, const core::Clock &clock)
{
    // Returns nullptr while another working window holds the claim.
    if (frame::refuseWhileWorkingWindowOpen(main))
        return nullptr;
    auto *window = new TFormFatura(main, clock, main.mainWidget());
    main.addLargeChild(window);
    window->ComboFaturaTipi->setFocus();
    return window;
}

// Refreshes only the fields these controls own. The kind and the customer are written into m_draft
// by their handlers as they change, so the reference returned carries all of them.
const InvoiceDraft &TFormFatura::draft()
{
    m_draft.belgeNo = EdtbelgeNo->text();
    m_draft.belgeTarihi = tarih1->date();
    m_draft.belgeSaat = saat1->time();
    m_draft.kdvsizFiyat = kdvlifiyat->isChecked();
    return m_draft;
}

void TFormFatura::fillCustomers()
{
    // Blocked so that filling and clearing the box reach neither chooseCustomer nor
    // customerTextChanged.
    const QSignalBlocker quiet(ComboMusteriler);
    accounts::fillCustomerBox(ComboMusteriler, accounts::Customers(m_main.shop().connection(), {}).names());
    ComboMusteriler->setCurrentIndex(-1);
    ComboMusteriler->setEditText(QString());
}

void TFormFatura::chooseCustomer(int musteriNo, const QString &name)
{
    m_draft.musteriNo = musteriNo;
    m_draft.customerName = name;
}

void TFormFatura::showTimeNow()
{
    const QTime now = m_clock.now().time();
    // Milliseconds are dropped so the comparison in ComboFaturaTipiChange can match. For example,
    // 10:15:30.482 is stored as 10:15:30, which equals what saat1 returns if nobody edited it.
    m_timeShown = QTime(now.hour(), now.minute(), now.second()); // as the box shows it
    saat1->setTime(m_timeShown);
}

void TFormFatura::customerTextChanged(const QString &text)
{
    // a typed name carries no customer until the save finds it by name
    if (text != m_draft.customerName) {
        // For example, after choosing "Ali", typing "Ali B" sets the number to 0. When setEditText
        // writes the chosen name back, the text matches and the number is kept.
        m_draft.musteriNo = 0;
        m_draft.customerName = text;
    }
}

void TFormFatura::customerPicked(const accounts::PickedCustomer &customer)
{
    {
        // Blocked so the index change does not call chooseCustomer and the text change does not
        // clear the number; chooseCustomer below sets both once. If the customer is not in the
        // box, findData gives -1 and only the typed name shows.
        const QSignalBlocker quiet(ComboMusteriler);
        const int index = ComboMusteriler->findData(customer.musteriNo);
        ComboMusteriler->setCurrentIndex(index);
        ComboMusteriler->setEditText(customer.adiSoyadi);
    }
    chooseCustomer(customer.musteriNo, customer.adiSoyadi);
}

void TFormFatura::ComboFaturaTipiChange()
{
    const QString kind = ComboFaturaTipi->currentText();
    // An empty text means no item is chosen, so the draft is left unchanged.
    if (kind.isEmpty())
        return;
    m_draft.faturaTipi = kind;
    // the invoice starts with its kind: its time is this moment, not the window's opening
    if (saat1->time() == m_timeShown)
        showTimeNow();
    if (isSalesKind(kind)) {
        // The number shown here is a preview; the save takes the sales number again and puts the
        // stored one back in this box.
        EdtbelgeNo->setText(nextSalesInvoiceNumber(m_main.shop().connection()));
        EdtbelgeNo->setEnabled(false);
    }
    // only "Temizle" lets the kind change again
    ComboFaturaTipi->setEnabled(false);
}

void TFormFatura::SeriNumarasiChange()
{
    // Clearing the box fires textChanged again with empty text, and this condition lets that
    // second call pass.
    if (m_draft.faturaTipi.isEmpty() && !SeriNumarasi->text().isEmpty()) {
        dialogs::information(kNoKind, QString(), this);
        SeriNumarasi->clear();
    }
}

void TFormFatura::SeriNumarasiKeyDown()
{
    // An entered line or an unknown barcode puts the focus back in the serial box; Nothing leaves
    // the focus where it is.
    if (m_entry->enterBarcode(m_draft.faturaTipi) != InvoiceLineEntry::Entered::Nothing)
        SeriNumarasi->setFocus();
}

void TFormFatura::BitBtn2Click()
{
    const QModelIndex current = DBGrid1->currentIndex();
    if (current.isValid() && !m_lines.isEmpty()) {
        // The grid row is mapped to its line key through the rows model. linesChanged then redraws
        // the totals over the remaining lines.
        m_lines.remove(m_lines.rows().rowKey(current.row()));
        m_entry->linesChanged();
    }
    SeriNumarasi->setFocus();
}

void TFormFatura::kdvlifiyatClick()
{
    m_entry->showTotals();
}

void TFormFatura::BitBtn8Click()
{
    // The reset blocks signals while it clears the controls, so no handler writes into m_draft.
    // m_draft is then replaced whole, and the number box, the kind box and "KAYDET" are enabled
    // again.
    m_lines.clear();
    clearPrintCopy(m_main.shop().connection());
    {
        const QSignalBlocker quiet(kdvlifiyat);
        kdvlifiyat->setChecked(false);
    }
    EdtbelgeNo->clear();
    SeriNumarasi->clear();
    {
        const QSignalBlocker quietKind(ComboFaturaTipi);
        const QSignalBlocker quietCustomer(ComboMusteriler);
        ComboFaturaTipi->setCurrentIndex(-1);
        ComboMusteriler->setCurrentIndex(-1);
        ComboMusteriler->setEditText(QString());
    }
    m_draft = InvoiceDraft();
    tarih1->setDate(m_clock.now().date());
    showTimeNow();
    EdtbelgeNo->setEnabled(true);
    ComboFaturaTipi->setEnabled(true);
    BitBtn7->setEnabled(true);
    m_entry->linesChanged();
}

void TFormFatura::BitBtn1Click()
{
    if (m_draft.faturaTipi.isEmpty()) {
        dialogs::information(kNoKind, QString(), this);
        ComboFaturaTipi->setFocus();
        return;
    }
    m_entry->openPicker(m_draft.faturaTipi);
}

void TFormFatura::BitBtn3Click()
{
    // the list takes the one-window claim this window gives back
    frame::MainWindowServices &main = m_main;
    const core::Clock &clock = m_clock;
    // close() returns false when the user keeps the unsaved lines, and then the list does not
    // open. The services are copied into locals first so the list is not opened through members of
    // a window that is closing.
    if (close())
        TformFaturaListRapor::open(main, clock);
}

void TFormFatura::BitBtn4Click()
{
    // the reports open beside this window, which stays open
    TFormFaturaRaporlari::openFromInvoiceWindow(m_main, m_clock);
}

void TFormFatura::BitBtn5Click()
{
    accounts::openCustomerPicker(m_main, *this, this);
}

void TFormFatura::BitBtn6Click()
{
    close();
}

void TFormFatura::BitBtn7Click()
{
    const InvoiceDraft &invoice = draft();
    // The check runs before any database work. A refusal only shows its message.
    if (const std::optional<QString> refused = InvoicePosting::check(invoice, m_lines)) {
        dialogs::information(*refused, QString(), this);
        return;
    }
    PostedInvoice posted;
    try {
        // A posting object is built for each save, with the cashier record stamp and the clock.
        // PostingRefused shows its message and leaves "KAYDET" enabled so the user can try again.
        InvoicePosting posting(m_main.shop().connection(), frame::recordStamp(frame::StampWording::Kasiyer), m_clock);
        posted = posting.post(invoice, m_lines);
    } catch (const PostingRefused &refused) {
        dialogs::information(refused.message(), QString(), this);
        return;
    }
    // stored: "KAYDET" waits for "Temizle", so the invoice on the screen is never stored twice
    BitBtn7->setEnabled(false);
    // the number stored, taken anew at the save for the sales kinds
    EdtbelgeNo->setText(posted.belgeNo);
    // Only a purchase invoice offers to update product prices from its lines.
    if (invoice.faturaTipi == InvoiceKind::AlisFaturasi)
        offerPriceUpdate(m_main.shop().connection(), m_lines, this);
    // Accepting the print clears the window for the next invoice.
    if (offerPrint(m_main.shop().connection(), posted.musteriNo, this))
        BitBtn8Click();
    // on Cancel the saved invoice stays on the screen
}

bool TFormFatura::unsavedLines()
{
    // "KAYDET" is off from a save until "Temizle": the lines shown are stored
    return BitBtn7->isEnabled() && !m_lines.isEmpty();
}

void TFormFatura::closeEvent(QCloseEvent *event)
{
    // KAPAT, Esc and the list key all close here
    if (unsavedLines()
        && !dialogs::askYesNo(QStringLiteral("Faturadaki ürünler kaydedilmedi.\rÜrünler bırakılıp fatura "
                                             "kapatılsın mı?"),
                              QStringLiteral("FATURA"), this)) {
        // Ignoring the event keeps the window, its lines and the claim.
        event->ignore();
        return;
    }
    // The teardown runs only once the close goes ahead.
    m_entry->stopWatching();
    // nothing of an unsaved invoice stays behind
    emptyWorkingTables(m_main.shop().connection());
    m_duties->release();
    event->accept();
}

void TFormFatura::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QScreen *screen = this->screen();
    // The group box is placed from the window size and the screen size; with no screen, the window
    // size stands in for both.
    placeGroupBox(GroupBox1, size(), screen ? screen->geometry().size() : size());
}

} // namespace invoices
