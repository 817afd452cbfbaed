/*
 * One window class serves both collections (money taken in) and payments (money paid out), chosen
 * by Kind: text() picks each caption from a pair, build() adds the collection-only group and
 * discount fields, and the save and delete buttons write through AccountJournal. A new window
 * posts a fresh entry, while edit() turns it onto an existing journal row, whose number arrives in
 * satisNo, and shows the delete button. After a successful write posted() tells the list that the
 * customer changed, a message is shown and the window closes; on an Error it stays open. The
 * window registers itself as the open account window of its kind and clears that slot in
 * closeEvent; installFinansWindows registers the openers.
 */
#include "TFormTahsilat.h"

#include "AccountJournal.h"
#include "AccountWindows.h"
#include "Customers.h"
#include "TformAylikOdemeler.h"

#include "core/Clock.h"
#include "core/Error.h"
#include "core/Kurus.h"
#include "core/TurkishText.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "frame/Session.h"
#include "platform/AmountKeyFilter.h"
#include "platform/Dialogs.h"
#include "platform/ScreenScale.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QShortcut>

namespace accounts {

namespace {

// Compared with the group combo's text both for the discount row and for the collection's POS
// flag, so the item text and these checks must stay identical.
const QString kPosSatis = QStringLiteral("POS SATIŞ");

// Maps each kind onto its slot in the account-window registry.
AccountWindow windowKind(FinansWindow::Kind kind)
{
    return kind == FinansWindow::Kind::Collection ? AccountWindow::Collection : AccountWindow::Payment;
}

} // namespace

// A Tool window owned by the list; m_twin marks the variant over the sales screen, which also gets
// window modality and the focus hand-back on close.
FinansWindow::FinansWindow(Kind kind, TformAylikOdemeler &list, int musteriNo, const core::Clock &clock)
    : QWidget(&list, Qt::Tool | Qt::WindowStaysOnTopHint), m_kind(kind), m_list(&list), m_musteriNo(musteriNo),
      m_clock(clock), m_twin(list.variant() == TformAylikOdemeler::Variant::OverSalesScreen)
{
    setAttribute(Qt::WA_DeleteOnClose);
    const bool collection = kind == Kind::Collection;
    // TFormTahsilat or TFormOdeme, with "2" appended for the sales-screen variant, e.g.
    // TFormOdeme2.
    setObjectName(QStringLiteral("%1%2").arg(collection ? QStringLiteral("TFormTahsilat") : QStringLiteral("TFormOdeme"),
                                             m_twin ? QStringLiteral("2") : QString()));
    setWindowTitle(text("PARA ALIYORUM", "PARA VERİYORUM"));
    build();
    // Registered here, so a window counts as open from its creation; closeEvent clears the slot
    // only if it still holds this window.
    setOpenAccountWindow(windowKind(kind), this);
    // The list is kept from input, not disabled: disabling it would
    // disable this window too, its child.
    if (m_twin)
        setWindowModality(Qt::WindowModal);

    // When the balance lookup finds no customer, the name and the hidden debt labels stay empty.
    if (const auto customer = Customers(list.dSetMusteriler.connection(), {}).balance(musteriNo)) {
        Label5->setText(customer->adiSoyadi);
        Label6->setText(trtext::formatShort(customer->toplamBorc));
    }
    adjustSize();
    screenscale::centreOnScreen(this);
}

FinansWindow::~FinansWindow() = default;

// The literals contain Turkish letters, hence fromUtf8; the kind decides which of the pair is
// used.
QString FinansWindow::text(const char *collection, const char *payment) const
{
    return QString::fromUtf8(m_kind == Kind::Collection ? collection : payment);
}

void FinansWindow::build()
{
    const bool collection = m_kind == Kind::Collection;
    auto *grid = new QGridLayout(this);
    auto *header = new QLabel(text("ALINAN / TAHSİLAT", "VERİLEN / ÖDEME"), this);
    QFont big = header->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 4);
    header->setFont(big);
    header->setAlignment(Qt::AlignCenter);
    grid->addWidget(header, 0, 0, 1, 2);

    int row = 1;
    // Places the caption and its field on the next grid row and returns the caption, so a caller
    // can hide it later, as the discount row does.
    auto addRow = [&](const QString &caption, QWidget *field) {
        auto *label = new QLabel(caption, this);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
        ++row;
        return label;
    };
    Label5 = new QLabel(this);
    Label5->setObjectName(QStringLiteral("Label5"));
    addRow(text("PARA ALDIĞINIZ KİŞİ :", "PARA VERDİĞİNİZ KİŞİ :"), Label5);
    Label6 = new QLabel(this);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->hide();
    sourceLabel = new QLabel(this);
    sourceLabel->setObjectName(collection ? QStringLiteral("Label11") : QStringLiteral("Label9"));
    sourceLabel->hide();

    // Starts at "0" and takes only amount keys; the event filter installed next makes Enter move
    // on to the next field.
    amount = new QLineEdit(QStringLiteral("0"), this);
    amount->setObjectName(collection ? QStringLiteral("tahsilatMiktari") : QStringLiteral("odemeMiktari"));
    platform::AmountKeyFilter::install(amount);
    amount->installEventFilter(this);
    addRow(text("ALDIĞINIZ PARA MİKTARI :", "VERDİĞİNİZ PARA MİKTARI :"), amount);

    if (collection) {
        ComboBox1 = new QComboBox(this);
        ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
        ComboBox1->setEditable(true);
        ComboBox1->addItems({QStringLiteral("TAHSİLAT"), kPosSatis});
        // Index -1 leaves the editable combo empty; checkEntry does not require a group, and no
        // group means no POS flag.
        ComboBox1->setCurrentIndex(-1);
        connect(ComboBox1, &QComboBox::currentTextChanged, this, &FinansWindow::ComboBox1Change);
        addRow(QStringLiteral("TAHSİLAT GRUBU :"), ComboBox1);
        Edit1 = new QLineEdit(this);
        Edit1->setObjectName(QStringLiteral("Edit1"));
        platform::AmountKeyFilter::install(Edit1);
        discountLabel = addRow(QStringLiteral("İNDİRİM :"), Edit1);
        // Hidden until ComboBox1Change sees "POS SATIŞ"; the save reads the discount only when the
        // field has text.
        discountLabel->hide();
        Edit1->hide();
    }
    TahsilatTipi = new QComboBox(this);
    TahsilatTipi->setObjectName(QStringLiteral("TahsilatTipi"));
    TahsilatTipi->setEditable(true);
    TahsilatTipi->addItems({QStringLiteral("Nakit"), QStringLiteral("Kredi Kartı"), QStringLiteral("Çek")});
    TahsilatTipi->setCurrentIndex(-1);
    addRow(text("TAHSİLAT TİPİ :", "ÖDEME TİPİ :"), TahsilatTipi);
    aciklama = new QPlainTextEdit(this);
    aciklama->setObjectName(collection ? QStringLiteral("Aciklama") : QStringLiteral("aciklama"));
    aciklama->setMaximumHeight(80);
    addRow(QStringLiteral("AÇIKLAMA :"), aciklama);

    // A hidden checkbox that mirrors edit mode; the code itself decides by m_editing.
    editMode = new QCheckBox(this);
    editMode->setObjectName(collection ? QStringLiteral("duzenletahsilat") : QStringLiteral("duzenleodeme"));
    editMode->hide();

    auto *buttons = new QHBoxLayout;
    yenile = new QPushButton(QStringLiteral("Yenile"), this);
    yenile->setObjectName(QStringLiteral("yenile"));
    kaydet = new QPushButton(QStringLiteral("Kaydet"), this);
    kaydet->setObjectName(collection ? QStringLiteral("kaydet") : QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("Sil"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    // Shown only by edit(), since a delete needs an existing row.
    BitBtn2->hide();
    BitBtn3 = new QPushButton(QStringLiteral("KAPAT"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    for (QPushButton *b : {yenile, kaydet, BitBtn2, BitBtn3}) {
        // No button turns into the default button when it takes the focus.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    grid->addLayout(buttons, row, 0, 1, 2);
    connect(yenile, &QPushButton::clicked, this, &FinansWindow::yenileClick);
    connect(kaydet, &QPushButton::clicked, this, &FinansWindow::kaydetClick);
    connect(BitBtn2, &QPushButton::clicked, this, &FinansWindow::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &QWidget::close);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    setMinimumWidth(460);
}

bool FinansWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Enter or Return in the amount field moves the focus on and is not passed to the field.
    if (watched == amount && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FinansWindow::ComboBox1Change()
{
    // once shown the discount stays, whatever group is chosen afterwards
    if (ComboBox1->currentText() == kPosSatis) {
        discountLabel->show();
        Edit1->show();
    }
}

// Clears only the entry fields; the group, discount and edit state stay. The amount is left empty
// rather than "0", so checkEntry asks for it before a save.
void FinansWindow::yenileClick()
{
    amount->clear();
    TahsilatTipi->setCurrentIndex(-1);
    TahsilatTipi->setEditText(QString());
    aciklama->clear();
}

// Call after construction and before present(): it switches to edit mode, moves the window onto
// the row's customer and fills the amount, type and description. The row's satisNo, the journal
// number that edits and deletes target, is kept in m_row and also shown in the hidden source
// label. The group and discount fields are not filled, and saving an edit uses neither.
void FinansWindow::edit(const FinansRow &row)
{
    m_row = row;
    m_editing = true;
    m_musteriNo = row.musteriNo;
    editMode->setChecked(true);
    BitBtn2->show();
    amount->setText(trtext::formatShort(row.amount));
    TahsilatTipi->setEditText(row.islemTipi);
    aciklama->setPlainText(row.aciklama);
    sourceLabel->setText(row.satisNo);
}

void FinansWindow::present()
{
    const auto takeKeyboard = [this] {
        raise();
        activateWindow();
        amount->setFocus();
        amount->selectAll();
    };
    // takeKeyboard runs now and again after the timer; the timer's context is this window, so a
    // window already destroyed is not touched.
    show();
    takeKeyboard();
    // Opened by a double click or from a menu, the window it came from takes
    // the activation back when the mouse is released: ask once more after it.
    QTimer::singleShot(150, this, takeKeyboard);
}

// Checks in order and stops at the first failure, putting the focus on the field at fault: empty
// amount, empty type, amount that does not parse or is not above zero, then, when editing, a row
// number that is not positive. An amount that parses to zero, for example, passes the first two
// checks and fails the third.
bool FinansWindow::checkEntry()
{
    if (amount->text().trimmed().isEmpty()) {
        dialogs::information(text("Tahsilat Miktarınız boş olamaz.", "Ödeme Miktarınız boş olamaz."), {}, this);
        amount->setFocus();
        return false;
    }
    if (TahsilatTipi->currentText().trimmed().isEmpty()) {
        dialogs::information(text("Lütfen Tahsilat Tipini Seçiniz.", "Lütfen Ödeme Tipini Seçiniz."), {}, this);
        TahsilatTipi->setFocus();
        return false;
    }
    const std::optional<Money> value = trtext::parseAmount(amount->text());
    if (!value || *value <= Money()) {
        dialogs::information(text("Tahsilat Miktarınız \"0\" dan büyük olmalıdır.",
                                  "Ödeme Miktarınız \"0\" dan büyük olmalıdır."),
                             {}, this);
        amount->setFocus();
        return false;
    }
    // satisNo.toInt() yields 0 for empty or non-numeric text, so such rows are refused as well.
    if (m_editing && m_row.satisNo.toInt() <= 0) {
        // old rows without a number cannot be told apart from their twins
        dialogs::information(QStringLiteral("Bu Kaydın Kaynak Numarası Olmadığından İşlem Yapılamaz."), {}, this);
        return false;
    }
    return true;
}

// The list is held in a QPointer; when it is gone the notice is skipped.
void FinansWindow::posted()
{
    if (m_list)
        m_list->customerChanged(m_musteriNo);
}

void FinansWindow::kaydetClick()
{
    if (!checkEntry())
        return;
    const bool collection = m_kind == Kind::Collection;
    // money that changes hands: a whole kuruş on the journal row and the balance
    const Money value = kurus::of(*trtext::parseAmount(amount->text()));
    const QString type = TahsilatTipi->currentText();
    const QString description = aciklama->toPlainText();
    // Built per save from the list's connection, with the record stamp and the window's clock.
    AccountJournal journal(m_list->dSetMusteriler.connection(), &frame::recordStamp, m_clock);
    try {
        if (m_editing) {
            // The number the edit targets, already checked positive by checkEntry.
            const int finansNo = m_row.satisNo.toInt();
            if (collection)
                journal.editCollection(m_musteriNo, finansNo, value, type, description);
            else
                journal.editPayment(m_musteriNo, finansNo, value, type, description);
        } else if (collection) {
            // The POS flag is true only when the group combo reads "POS SATIŞ"; the third member
            // starts empty.
            AccountJournal::Collection c{m_musteriNo, value, std::nullopt,
                                         ComboBox1->currentText() == kPosSatis, type, description};
            // A discount is read only when Edit1 has text and applied only when parseAmountOrZero
            // yields a value, converted to whole kuruş like the amount.
            if (!Edit1->text().isEmpty())
                if (const auto discount = trtext::parseAmountOrZero(Edit1->text()))
                    c.discount = kurus::of(*discount);
            journal.postCollection(c);
        } else {
            journal.postPayment(m_musteriNo, value, type, description);
        }
    } catch (const Error &e) {
        dialogs::error(e.message(), {}, this);
        return;
    }
    // The list is told before the message box, so its figures are already current while the
    // message is shown.
    posted();
    if (m_editing)
        dialogs::information(text("Tahsilatınız başarılı bir Şekilde Güncellenmiştir.",
                                  "Ödemeniz başarılı bir Şekilde Güncellenmiştir."),
                             {}, this);
    else
        dialogs::information(text("Tahsilatınız başarılı bir şekilde kaydedildi.",
                                  "Ödemeniz başarılı bir şekilde kaydedildi."),
                             {}, this);
    close();
}

// Does nothing outside edit mode. After the same row-number check as checkEntry and a confirmation
// the row is deleted; on success the list is notified, the window is closed and only then
// recordDeleted is emitted. An Error is shown and the window stays open.
void FinansWindow::BitBtn2Click()
{
    if (!m_editing)
        return;
    if (m_row.satisNo.toInt() <= 0) {
        dialogs::information(QStringLiteral("Bu Kaydın Kaynak Numarası Olmadığından İşlem Yapılamaz."), {}, this);
        return;
    }
    if (!dialogs::askYesNo(QStringLiteral("Seçili Kaydı Silmek İstediğinizden Emin misiniz ?"),
                           QStringLiteral("Cari Hesap Ekstresi"), this))
        return;
    AccountJournal journal(m_list->dSetMusteriler.connection(), &frame::recordStamp, m_clock);
    try {
        if (m_kind == Kind::Collection)
            journal.deleteCollection(m_musteriNo, m_row.satisNo.toInt());
        else
            journal.deletePayment(m_musteriNo, m_row.satisNo.toInt());
    } catch (const Error &e) {
        dialogs::error(e.message(), {}, this);
        return;
    }
    posted();
    dialogs::information(QStringLiteral("Silme İşleminiz Başarılı Bir Şekilde Gerçekleştirilmiştir"), {}, this);
    close();
    Q_EMIT recordDeleted();
}

void FinansWindow::closeEvent(QCloseEvent *event)
{
    // The slot is cleared only when it still holds this window, so another window of this kind
    // registered meanwhile keeps its entry.
    if (openAccountWindow(windowKind(m_kind)) == this)
        setOpenAccountWindow(windowKind(m_kind), nullptr);
    // the list it blocked takes the keyboard again, over the sales screen too
    // (once this window is gone: the window manager hands the focus on first)
    if (m_twin && m_list) {
        // The list is the timer's context, so the reactivation is dropped if the list is destroyed
        // first.
        QTimer::singleShot(100, m_list.data(), [list = m_list] {
            list->raise();
            list->activateWindow();
        });
    }
    event->accept();
}

void installFinansWindows()
{
    // Registers an opener for each kind that builds a window with the system clock and presents
    // it; no switching callback is given, unlike the statement window's, so an open window is not
    // pointed at another customer.
    for (const FinansWindow::Kind kind : {FinansWindow::Kind::Collection, FinansWindow::Kind::Payment}) {
        setAccountWindowOpener(windowKind(kind), {[kind](TformAylikOdemeler &list, int musteriNo) -> QWidget * {
                                                      auto *w = new FinansWindow(kind, list, musteriNo,
                                                                                 core::systemClock());
                                                      w->present();
                                                      return w;
                                                  },
                                                  {}});
    }
}

} // namespace accounts
