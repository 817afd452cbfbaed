/*
 * Turns a list price and discounts into a purchase price, then turns the purchase price, the VAT
 * rate and a margin into a sale price, or turns a typed sale price back into a margin. Each
 * `textEdited` handler recomputes the boxes that follow it. `setText` does not emit `textEdited`,
 * so the window's own writes start no further recomputing. `open` hands over the two target boxes
 * and the VAT text. `fiyatiUygulaClick` writes into those boxes through guarded pointers, at the
 * point the `Target` chooses.
 */
#include "TFormSatisFiyatiHesabi.h"

#include "SalePriceFormulas.h"
#include "frame/WindowKit.h"

#include "core/TurkishText.h"
#include "platform/AmountKeyFilter.h"
#include "platform/Dialogs.h"
#include "platform/ScreenScale.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>

namespace products {

using namespace frame::kit;

namespace {

// The key limit `eventFilter` applies to the list price, purchase price, margin and sale price
// boxes.
constexpr int kMaxLength = 10;

// nullopt for an empty box, or one holding no amount
std::optional<Money> amountIn(const QLineEdit *box)
{
    // Surrounding spaces are ignored. A box holding only spaces counts as empty.
    const QString text = box->text().trimmed();
    if (text.isEmpty())
        return std::nullopt;
    return trtext::parseAmount(text);
}

// Every price and margin the window writes goes through this, with two decimals.
QString twoDecimals(Money value) { return trtext::formatFixed(value, 2); }

// later, so that a focus change under way ends first
void focusLater(QLineEdit *box)
{
    // Queued, so the focus moves only after the focus event now being handled has finished.
    QMetaObject::invokeMethod(box, [box] { box->setFocus(); }, Qt::QueuedConnection);
}

} // namespace

// Builds the window, stores the targets and VAT text, and reads the rate from the VAT text. Then
// it shows the window in front with the focus on the list price.
TFormSatisFiyatiHesabi *TFormSatisFiyatiHesabi::open(QWidget *owner, Target target, QLineEdit *purchaseBox,
                                                     QLineEdit *saleBox, const QString &vatText)
{
    auto *w = new TFormSatisFiyatiHesabi(owner);
    w->m_purchaseTarget = purchaseBox;
    w->m_saleTarget = saleBox;
    w->CheckBox1 = target == Target::ProductRecord;
    w->CheckBox2 = target == Target::AddTab;
    // `Label10` must be set before `readRate`, which takes the rate from it.
    w->Label10 = vatText;
    w->readRate();
    showInFront(w);
    w->indirimsizAF->setFocus();
    return w;
}

// Parented to its opener, so it is freed with it. WA_DeleteOnClose also frees it on every close.
TFormSatisFiyatiHesabi::TFormSatisFiyatiHesabi(QWidget *owner)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormSatisFiyatiHesabi"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("SATIŞ HESAPLAMA"));
    buildControls();
    adjustSize();
    screenscale::centreOnScreen(this);
}

TFormSatisFiyatiHesabi::~TFormSatisFiyatiHesabi() = default;

void TFormSatisFiyatiHesabi::buildControls()
{
    QFont base = font();
    base.setPointSize(12);
    setFont(base);
    setStyleSheet(QStringLiteral("QLineEdit { min-height: 30px; } QPushButton { min-height: 40px; padding: 4px 12px; }"));

    indirimsizAF = named<QLineEdit>(this, "indirimsizAF");
    i1 = named<QLineEdit>(this, "i1");
    i2 = named<QLineEdit>(this, "i2");
    i3 = named<QLineEdit>(this, "i3");
    i4 = named<QLineEdit>(this, "i4");
    i5 = named<QLineEdit>(this, "i5");
    alisFiyati = named<QLineEdit>(this, "alisFiyati");
    kdvDahil = named<QCheckBox>(this, "kdvDahil");
    kdvDahil->setText(QStringLiteral("Kdv Dahil "));
    KarOrani = named<QLineEdit>(this, "KarOrani");
    // The margin starts at 15 percent.
    KarOrani->setText(QStringLiteral("15"));
    satisFiyati = named<QLineEdit>(this, "satisFiyati");
    fiyatiUygula = namedButton(this, "fiyatiUygula", QStringLiteral("Fiyatı Uygula"));
    iptal = namedButton(this, "iptal", QStringLiteral("Kapat"));
    Label3 = namedLabel(this, "Label3", QStringLiteral("KDV siz Alış Fiyatı :"));
    Label4 = namedLabel(this, "Label4", QStringLiteral("0,00"));
    // Shown only while "Kdv Dahil" is ticked; `kdvDahilClick` toggles them.
    Label3->hide();
    Label4->hide();

    // Each amount box gets the shared amount key filter and this window's own `eventFilter`.
    for (QLineEdit *box : {indirimsizAF, i1, i2, i3, i4, i5, alisFiyati, KarOrani, satisFiyati}) {
        platform::AmountKeyFilter::install(box);
        box->installEventFilter(this);
    }
    // The hidden discount boxes are never laid out, but `indirimsizAFChange` still reads them and
    // their edits still reach `i1Change`.
    for (QLineEdit *hidden : {i2, i3, i4, i5})
        hidden->hide();

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(16, 14, 16, 14);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    // One labelled row: the label right-aligned in column 0 and the box in column 1.
    auto row = [this, grid](int at, const char *labelName, const QString &text, QWidget *box) {
        QLabel *l = namedLabel(this, labelName, text);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(l, at, 0);
        grid->addWidget(box, at, 1);
    };
    row(0, "Label1", QStringLiteral("İndirimsiz\nAlış Fiyatı :"), indirimsizAF);
    row(1, "Label2", QStringLiteral("İndirim(%)"), i1);
    row(2, "Label5", QStringLiteral("Alış Fiyatı : "), alisFiyati);
    grid->addWidget(kdvDahil, 2, 2);
    grid->addWidget(Label3, 3, 0);
    grid->addWidget(Label4, 3, 1);
    Label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row(4, "Label6", QStringLiteral("Kar Oranı (%) :"), KarOrani);
    row(5, "Label7", QStringLiteral("Satış Fiyatı :"), satisFiyati);
    grid->addWidget(namedLabel(this, "Label8", QStringLiteral("(KDV Dahil)")), 5, 2);
    auto *keys = new QHBoxLayout;
    keys->addStretch(1);
    keys->addWidget(fiyatiUygula);
    keys->addWidget(iptal);
    grid->addLayout(keys, 6, 0, 1, 3);
    grid->setColumnMinimumWidth(1, 170);

    // The tab order leaves out the hidden discount boxes and the VAT labels.
    setTabChain({indirimsizAF, i1, alisFiyati, kdvDahil, KarOrani, satisFiyati, fiyatiUygula, iptal});

    // textEdited: the user's own typing; what the window writes itself recomputes nothing
    connect(indirimsizAF, &QLineEdit::textEdited, this, [this] {
        // `indirimsizAFChange` writes the purchase price with `setText`, which starts nothing. The
        // sale price is therefore recomputed here by hand, and only when the purchase text
        // actually changed.
        const QString before = alisFiyati->text();
        indirimsizAFChange();
        if (alisFiyati->text() != before)
            alisFiyatiChange();
    });
    for (QLineEdit *discount : {i1, i2, i3, i4, i5})
        connect(discount, &QLineEdit::textEdited, this, &TFormSatisFiyatiHesabi::i1Change);
    connect(alisFiyati, &QLineEdit::textEdited, this, &TFormSatisFiyatiHesabi::alisFiyatiChange);
    connect(KarOrani, &QLineEdit::textEdited, this, &TFormSatisFiyatiHesabi::alisFiyatiChange);
    connect(satisFiyati, &QLineEdit::textEdited, this, &TFormSatisFiyatiHesabi::satisFiyatiChange);
    connect(kdvDahil, &QCheckBox::clicked, this, &TFormSatisFiyatiHesabi::kdvDahilClick);
    connect(fiyatiUygula, &QPushButton::clicked, this, &TFormSatisFiyatiHesabi::fiyatiUygulaClick);
    connect(iptal, &QPushButton::clicked, this, &TFormSatisFiyatiHesabi::iptalClick);
    // Esc closes the window wherever the focus is inside it.
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
    esc->setContext(Qt::WindowShortcut);
}

void TFormSatisFiyatiHesabi::readRate() { m_rateText = Label10.trimmed(); }

SalePriceFormulas TFormSatisFiyatiHesabi::formulas() const
{
    // A rate that does not parse becomes a default `Money()`. The tick decides whether the
    // purchase price is taken as VAT-inclusive.
    return SalePriceFormulas(trtext::parseAmount(m_rateText).value_or(Money()), kdvDahil->isChecked());
}

bool TFormSatisFiyatiHesabi::eventFilter(QObject *watched, QEvent *event)
{
    // Only line edits are filtered; any other watched object goes to the base class untouched.
    auto *box = qobject_cast<QLineEdit *>(watched);
    if (!box)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        // the price and margin boxes take at most ten characters from the keyboard
        const auto *key = static_cast<QKeyEvent *>(event);
        // Example: a box holding 10 characters with none selected swallows a printable key. With 3
        // selected, 10 − 3 = 7, so the key replaces the selection. Backspace, arrows and other
        // keys with no printable text always pass.
        const bool limited = box == indirimsizAF || box == alisFiyati || box == KarOrani || box == satisFiyati;
        const bool types = !key->text().isEmpty() && key->text().at(0).isPrint();
        if (limited && types && box->text().size() - box->selectedText().size() >= kMaxLength)
            return true;
        break;
    }
    case QEvent::FocusIn:
        // nothing to take a discount from: on to the purchase price
        if (box == i1 && indirimsizAF->text().isEmpty())
            focusLater(alisFiyati);
        break;
    case QEvent::FocusOut: {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // Losing focus to another window or a popup is not moving on, so it leaves the focus where
        // it was.
        const bool movedOn = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
        if (movedOn && (box == i1 || box == i2 || box == i3 || box == i4) && box->text().isEmpty())
            focusLater(alisFiyati);
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void TFormSatisFiyatiHesabi::indirimsizAFChange()
{
    // An empty or unparseable list price leaves the purchase price as it is.
    const std::optional<Money> list = amountIn(indirimsizAF);
    if (!list)
        return;
    // Discount boxes that are empty or hold no amount are skipped, not counted as 0.
    QList<Money> discounts;
    for (const QLineEdit *box : {i1, i2, i3, i4, i5})
        if (const std::optional<Money> d = amountIn(box))
            discounts << *d;
    // no discount: the list price as typed; a full discount gives 0,00
    alisFiyati->setText(discounts.isEmpty() ? indirimsizAF->text()
                                            : twoDecimals(SalePriceFormulas::purchaseAfterDiscounts(*list, discounts)));
}

void TFormSatisFiyatiHesabi::alisFiyatiChange()
{
    // An emptied purchase price empties the sale price. A purchase price that does not parse
    // leaves the sale price as it is.
    if (alisFiyati->text().trimmed().isEmpty()) {
        satisFiyati->clear();
        return;
    }
    const std::optional<Money> purchase = amountIn(alisFiyati);
    if (!purchase)
        return;
    const QString marginText = KarOrani->text().trimmed();
    // A lone "-" or an unparseable margin counts as a default `Money()`, so a sale price is still
    // written.
    const Money margin = marginText == QLatin1String("-") ? Money() : amountIn(KarOrani).value_or(Money());
    const SalePriceFormulas f = formulas();
    satisFiyati->setText(twoDecimals(f.salePrice(*purchase, margin)));
    // With VAT included, the VAT-free purchase price under it is refreshed as well.
    if (kdvDahil->isChecked())
        showWithoutVat();
}

void TFormSatisFiyatiHesabi::satisFiyatiChange()
{
    const std::optional<Money> sale = amountIn(satisFiyati);
    const std::optional<Money> purchase = amountIn(alisFiyati);
    // no purchase price, or one of 0: no margin to work out, the box keeps its text
    if (!sale || !purchase)
        return;
    // When the formulas give no margin, the margin box keeps its text.
    if (const std::optional<Money> margin = formulas().margin(*purchase, *sale))
        KarOrani->setText(twoDecimals(*margin));
}

void TFormSatisFiyatiHesabi::i1Change()
{
    // A discount edit recomputes the purchase price, then the sale price. Without a list price
    // only the second step changes anything.
    indirimsizAFChange();
    alisFiyatiChange();
}

void TFormSatisFiyatiHesabi::showWithoutVat()
{
    const Money purchase = amountIn(alisFiyati).value_or(Money());
    // When neither a purchase price nor a VAT-free figure can be worked out, the label shows the
    // default amount.
    Label4->setText(twoDecimals(formulas().withoutVat(purchase).value_or(Money())));
}

void TFormSatisFiyatiHesabi::kdvDahilClick()
{
    const bool ticked = kdvDahil->isChecked();
    if (ticked) {
        // The rate is read again from `Label10` on ticking, so any text placed there after `open`
        // is used.
        readRate();
        showWithoutVat();
    }
    Label3->setVisible(ticked);
    Label4->setVisible(ticked);
    // The tick changes the formulas. The purchase price is redone when there is a list price, and
    // the sale price is redone either way.
    if (!indirimsizAF->text().isEmpty())
        indirimsizAFChange();
    alisFiyatiChange();
}

// The purchase price as the target takes it: with its VAT added unless it
// already includes it (a price of 0 or none goes as typed).
QString TFormSatisFiyatiHesabi::purchaseForTarget() const
{
    // A VAT-inclusive purchase price goes exactly as typed, without reformatting.
    if (kdvDahil->isChecked())
        return alisFiyati->text();
    const Money withVat = formulas().withVat(amountIn(alisFiyati).value_or(Money()));
    return withVat > Money() ? twoDecimals(withVat) : alisFiyati->text();
}

void TFormSatisFiyatiHesabi::fiyatiUygulaClick()
{
    // The targets are `QPointer`s. A target box destroyed meanwhile is skipped, not written.
    const auto writeTargets = [this] {
        if (m_purchaseTarget)
            m_purchaseTarget->setText(purchaseForTarget());
        if (m_saleTarget)
            m_saleTarget->setText(satisFiyati->text());
    };
    // the product record window takes the prices before the checks
    if (CheckBox1)
        writeTargets();
    // Only empty text is refused. A price that does not parse passes these checks.
    if (alisFiyati->text().isEmpty()) {
        dialogs::information(QStringLiteral("Lütfen Alış Fiyatını Girin."), {}, this);
        alisFiyati->setFocus();
        return;
    }
    if (satisFiyati->text().isEmpty()) {
        dialogs::information(QStringLiteral("Lütfen Satış Fiyatını Girin."), {}, this);
        satisFiyati->setFocus();
        return;
    }
    // The add tab gets the prices only once both checks have passed.
    if (CheckBox2)
        writeTargets();
    // Closing runs `closeEvent`, which emits `closed`. WA_DeleteOnClose then frees the window.
    close();
}

void TFormSatisFiyatiHesabi::iptalClick() { close(); }

void TFormSatisFiyatiHesabi::closeEvent(QCloseEvent *event)
{
    // The base handling runs first, then listeners learn of the close.
    QWidget::closeEvent(event);
    Q_EMIT closed();
}

} // namespace products
