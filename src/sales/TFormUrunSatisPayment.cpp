// The sales screen's payment: the payment keys, the customer, the discount,
// the money received, the split window and the confirmation dialog.
#include "TFormUrunSatis.h"

#include "frame/ListColours.h"
#include "platform/AmountKeyFilter.h"
#include "DrawnPicture.h"
#include "SaleCompletion.h"
#include "TFormDialog.h"
#include "TFormOdemeBol.h"
#include "Tone.h"

#include "accounts/CustomerPicker.h"
#include "core/TurkishText.h"
#include "db/ShopData.h"
#include "platform/Dialogs.h"
#include "frame/InputGuard.h"
#include "frame/MainWindowServices.h"
#include "frame/Session.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace sales {

namespace {

const QString kEmptySale = QStringLiteral("Satılacak Ürünler Listesi Boş.");
const QString kNothingToPay = QStringLiteral("Satılacak Ürünler Listesi .");
const QString kChooseCustomer = QStringLiteral("Lütfen Cari Müşteriyi Seçiniz.");
const QString kBlacklisted = QStringLiteral("Cari/Müşteri Kara Listede Olduğundan Satış Yapılmasına İzin Verilemiyor.");

const QColor kHotLight(0, 102, 204);

// a style sheet set again costs a restyle of the key: only when the colour changes
void paintCaption(QPushButton *key, const QColor &colour)
{
    const QString sheet = QStringLiteral("color: %1;").arg(colour.name());
    if (key->styleSheet() != sheet)
        key->setStyleSheet(sheet);
}

} // namespace

// The checkout follows the typed amount boxes (the customer box: comboMusteriAdiChange), connected before their
// handlers so those see it current. The change box only shows: what is handed back is worked out from these.
void TFormUrunSatis::trackCheckout()
{
    const auto amount = [](const QString &text) { return text.isEmpty() ? std::nullopt : amountOf(text); };
    connect(indirim, &QLineEdit::textChanged, this, [this, amount](const QString &t) { m_checkout.discount = amount(t); });
    connect(alinanPara, &QLineEdit::textChanged, this,
            [this, amount](const QString &t) { m_checkout.moneyReceived = amount(t); });
}

void TFormUrunSatis::buildPayment()
{
    trackCheckout();
    connect(BitBtnNakit, &QPushButton::clicked, this, &TFormUrunSatis::BitBtnNakitClick);
    connect(BitBtnKart, &QPushButton::clicked, this, &TFormUrunSatis::BitBtnKartClick);
    connect(BitBtnBorc, &QPushButton::clicked, this, &TFormUrunSatis::BitBtnBorcClick);
    connect(BitBtnbol, &QPushButton::clicked, this, &TFormUrunSatis::BitBtnbolClick);
    connect(satisiGerceklestir, &QPushButton::clicked, this, &TFormUrunSatis::satisiGerceklestirClick);
    connect(BitBtn2, &QPushButton::clicked, this, &TFormUrunSatis::BitBtn2Click);
    connect(comboMusteriAdi, &QComboBox::editTextChanged, this, &TFormUrunSatis::comboMusteriAdiChange);
    connect(comboMusteriAdi->lineEdit(), &QLineEdit::returnPressed, this, &TFormUrunSatis::digerKeyDown);
    connect(indirim, &QLineEdit::textChanged, this, &TFormUrunSatis::indirimChange);
    connect(alinanPara, &QLineEdit::textChanged, this, &TFormUrunSatis::alinanParaChange);
    platform::AmountKeyFilter::install(indirim);
    platform::AmountKeyFilter::install(alinanPara);
    const struct { DrawnPicture *picture; const char *amount; } pictures[] = {
        {Image7, "200"}, {Image6, "100"}, {Image5, "50"},    {Image4, "20"},    {Image3, "10"},   {Image2, "5"},
        {Image13, "1"},  {Image14, "0,50"}, {Image15, "0,25"}, {Image16, "0,10"}, {Image17, "0,01"}};
    for (const auto &p : pictures) {
        const QString amount = QLatin1String(p.amount);
        connect(p.picture, &DrawnPicture::clicked, this, [this, amount] { moneyPictureClick(amount); });
    }
}

// a window closed is freed at the next turn of the event loop: closed is gone
TFormOdemeBol *TFormUrunSatis::splitWindow() const { return m_split && m_split->isVisible() ? m_split : nullptr; }
TFormDialog *TFormUrunSatis::confirmationDialog() const { return m_dialog && m_dialog->isVisible() ? m_dialog : nullptr; }

void TFormUrunSatis::changeEvent(QEvent *event)
{
    // Disabled under a dialog or a picker, the screen lost its focus; given
    // back, the keys go to the barcode field rather than the first box.
    if (event->type() == QEvent::EnabledChange && isEnabled() && !focusWidget())
        seriNumarasi->setFocus();
    QWidget::changeEvent(event);
}

// -- modes and keys ---------------------------------------------------------------

void TFormUrunSatis::choosePaymentKey(QPushButton *chosen)
{
    for (QPushButton *key : {BitBtnNakit, BitBtnKart, BitBtnBorc})
        paintCaption(key, key == chosen ? QColor(Qt::red) : kHotLight);
    m_checkout.kind = chosen == BitBtnKart ? PayKind::Card : chosen == BitBtnBorc ? PayKind::OnAccount : PayKind::Cash;
    for (QWidget *w : {static_cast<QWidget *>(alinanPara), static_cast<QWidget *>(BitBtn21), static_cast<QWidget *>(paraustu)})
        w->setEnabled(chosen != BitBtnKart);
}

void TFormUrunSatis::setCashMode()
{
    choosePaymentKey(BitBtnNakit);
}

void TFormUrunSatis::setOnAccountMode()
{
    choosePaymentKey(BitBtnBorc);
    const QString blue = frame::kit::kSelectionBlue.name();
    for (QLineEdit *box : {alinanPara, paraustu})
        box->setStyleSheet(QStringLiteral("QLineEdit { background: %1; }").arg(blue));
    for (QLabel *caption : {Label5, Label6})
        caption->setStyleSheet(QStringLiteral("color: %1;").arg(blue));
}

void TFormUrunSatis::BitBtnNakitClick()
{
    setCashMode();
    satisiGerceklestirClick();
}

void TFormUrunSatis::BitBtnKartClick()
{
    // nothing is handed back on a card: no money received, no change
    paraustu->clear();
    alinanPara->clear();
    choosePaymentKey(BitBtnKart);
    satisiGerceklestirClick();
}

void TFormUrunSatis::BitBtnBorcClick()
{
    choosePaymentKey(BitBtnBorc);
    satisiGerceklestirClick();
}

void TFormUrunSatis::BitBtnbolClick()
{
    if (m_runningTotal <= Money()) {
        dialogs::message(kNothingToPay, {}, this);
        seriNumarasi->setFocus();
        return;
    }
    if (splitWindow()) {
        dialogs::message(QStringLiteral("Ödeme Böl Ekranı zaten açık"), {}, this);
        return;
    }
    m_split = new TFormOdemeBol(*this);
    m_split->show();
    m_split->setTotal(labelToplamTutar->text());
    m_split->activateWindow();
    m_split->sEdit1->setFocus();
}

// -- the customer -----------------------------------------------------------------

void TFormUrunSatis::BitBtn2Click()
{
    if (accounts::refuseWithoutCustomers(m_main))
        return;
    // blocked before the picker opens, which then stands above the screen, not in it
    frame::blockInput(this, true);
    accounts::openCustomerPicker(m_main, *this, this);
}

bool TFormUrunSatis::acceptsCustomer(const accounts::PickedCustomer &customer)
{
    if (customer.karaListede)
        dialogs::information(kBlacklisted);
    return !customer.karaListede;
}

void TFormUrunSatis::customerPickerClosed()
{
    frame::blockInput(this, false);
}

void TFormUrunSatis::customerPicked(const accounts::PickedCustomer &customer)
{
    Label10 = customer.musteriNo;
    cariadi = true;
    m_pickedName = customer.adiSoyadi;
    {
        const QSignalBlocker quiet(comboMusteriAdi);
        comboMusteriAdi->setEditText(customer.adiSoyadi);
    }
    comboMusteriAdiChange(); // also when the box showed that name already
    Label7 = customer.toplamBorc;
}

void TFormUrunSatis::comboMusteriAdiChange()
{
    m_main.shop().tableMusteriler.clearFilter();
    const QString name = comboMusteriAdi->currentText();
    m_checkout.customerName = name;
    if (name.isEmpty()) {
        m_checkout.musteriNo = 0;
        return;
    }
    // the customer chosen in the list is carried by its number, as long as the box shows it
    if (cariadi && name != m_pickedName)
        cariadi = false;
    if (cariadi) {
        m_checkout.musteriNo = Label10;
    } else {
        const auto found = customerByName(m_sale->connection(), name);
        m_checkout.musteriNo = found ? found->musteriNo : 0;
        if (found)
            Label7 = found->toplamBorc;
    }
    if (!splitWindow()) // the split window reads the customer from the checkout
        setOnAccountMode();
}

void TFormUrunSatis::comboMusteriAdiExit()
{
    if (m_checkout.musteriNo == 0)
        return;
    const auto customer = customerByKey(m_sale->connection(), m_checkout.musteriNo);
    if (customer && customer->blacklisted)
        refuseBlacklistedCustomer();
}

void TFormUrunSatis::refuseBlacklistedCustomer()
{
    comboMusteriAdi->setCurrentIndex(0);
    comboMusteriAdi->setEditText(QString());
    Label10 = 0;
    Label7 = Money();
    cariadi = false;
    m_checkout.musteriNo = 0;
    if (!splitWindow())
        setCashMode();
    dialogs::information(kBlacklisted, {}, this);
}

void TFormUrunSatis::digerKeyDown()
{
    focusNextChild();
}

// -- discount and money received ----------------------------------------------------

void TFormUrunSatis::indirimChange()
{
    if (m_sale->isEmpty())
        return;
    const QString text = indirim->text();
    if (!text.isEmpty()) {
        // measured against the lines before any discount, so 95 goes on a sale of 100
        const auto discount = amountOf(text);
        if (!discount || *discount > m_sale->total()) {
            indirim->setText(text.chopped(1));
            indirim->setFocus();
            return;
        }
    }
    refreshTotals();
    if (alinanPara->text().isEmpty())
        paraustu->clear();
}

void TFormUrunSatis::indirimExit()
{
    if (m_sale->isEmpty())
        return;
    if (indirim->text().isEmpty()) {
        refreshTotals();
        return;
    }
    const SaleMargin margin = saleMargin(m_sale->connection());
    const auto discount = amountOf(indirim->text());
    if (discount && *discount > margin.largestDiscount()) {
        tone(500, 700);
        dialogs::message(lossWarning(margin), {}, this); // the discount stays as typed
    }
}

void TFormUrunSatis::dropDiscountAboveLines()
{
    const auto discount = amountOf(indirim->text());
    if (indirim->text().isEmpty() || !discount || *discount <= m_sale->total())
        return;
    // what is left of the sale cannot carry the discount: it goes, and the margin is said
    const SaleMargin margin = saleMargin(m_sale->connection());
    indirim->clear();
    refreshTotals();
    if (m_sale->isEmpty())
        return;
    tone(500, 700);
    dialogs::message(lossWarning(margin), {}, this);
}

void TFormUrunSatis::alinanParaChange()
{
    if (m_sale->isEmpty())
        return;
    if (alinanPara->text().isEmpty()) {
        paraustu->setText(shownAmount(Money()));
        return;
    }
    showChange();
}

void TFormUrunSatis::showChange()
{
    // received less the total as it stands now
    if (!alinanPara->text().isEmpty() && !m_sale->isEmpty())
        paraustu->setText(shownAmount(changeDue(m_checkout.moneyReceived.value_or(Money()), m_runningTotal)));
}

void TFormUrunSatis::moneyPictureClick(const QString &amount)
{
    if (m_runningTotal.isZero()) {
        dialogs::message(kNothingToPay, {}, this);
        return;
    }
    const QString had = alinanPara->text();
    if (had.isEmpty())
        alinanPara->setText(amount);
    else
        alinanPara->setText(trtext::formatShort(amountOf(had).value_or(Money()) + *amountOf(amount)));
}

// -- the payment step and the completion -----------------------------------------------

bool TFormUrunSatis::refusedCustomer()
{
    const QString name = comboMusteriAdi->currentText();
    if (name.isEmpty()) {
        if (m_checkout.kind != PayKind::OnAccount)
            return false;
        dialogs::message(kChooseCustomer, {}, this);
        comboMusteriAdi->setFocus();
        return true;
    }
    // one customer for the header, the balance and the journal; never one made up from the name
    const auto customer = m_checkout.musteriNo ? customerByKey(m_sale->connection(), m_checkout.musteriNo) : std::nullopt;
    if (!customer) {
        dialogs::message(kChooseCustomer, {}, this);
        comboMusteriAdi->setFocus();
        return true;
    }
    if (customer->blacklisted) {
        refuseBlacklistedCustomer();
        return true;
    }
    return false;
}

void TFormUrunSatis::satisiGerceklestirClick()
{
    if (confirmationDialog())
        return; // one confirmation at a time
    if (m_runningTotal <= Money()) {
        dialogs::message(kEmptySale, {}, this);
        seriNumarasi->setFocus();
        return;
    }
    if (refusedCustomer())
        return;
    if (m_checkout.kind == PayKind::Cash && cashShort(m_checkout.moneyReceived, m_runningTotal)) {
        tone(700, 500);
        dialogs::message(cashShortMessage(*m_checkout.moneyReceived, m_runningTotal), {}, this);
        alinanPara->setFocus();
        alinanPara->selectAll();
        return;
    }

    const PayKind kind = m_checkout.kind;
    const SplitParts &parts = m_checkout.split;
    const QString customer = comboMusteriAdi->currentText();
    m_checkout.saleNo = recordPayment(m_sale->connection(), paymentRow(m_checkout, m_runningTotal),
                                      frame::recordStamp(frame::StampWording::Kullanici));

    const QString discount = indirim->text().isEmpty() ? QStringLiteral("0 TL")
                                                       : shownAmount(m_checkout.discount.value_or(Money()));
    m_dialog = new TFormDialog(*this);
    m_dialog->show();
    m_dialog->roundCorners();
    const QString payment = dialogPaymentText(kind, parts, customer);
    if (!payment.isEmpty())
        m_dialog->Label1->setText(dialogs::displayText(payment));
    m_dialog->Label3->setText(QStringLiteral("Toplam Tutar : ") + labelToplamTutar->text());
    m_dialog->Label4->setText(QStringLiteral("İndirim : ") + discount);
    if (kind == PayKind::Cash || m_checkout.moneyReceived) {
        // an empty box is the exact amount
        const Money received = m_checkout.moneyReceived.value_or(m_runningTotal);
        m_dialog->Label6->setText(QStringLiteral("Alınan Para : ") + shownAmount(received) +
                                  QStringLiteral("    Para Üstü : ") + shownAmount(changeDue(received, m_runningTotal)));
    }
    m_dialog->activateWindow();
    m_dialog->sEdit1->setFocus();
}

void TFormUrunSatis::SatisTamamClick()
{
    Checkout sale = m_checkout;
    if (sale.customerName.isEmpty())
        sale.musteriNo = 0;
    SaleCompletion(m_sale->connection(), frame::recordStamp(frame::StampWording::Kullanici), core::systemClock())
        .complete(sale);
    m_sale->completed();
    emptyOpenSale(true);
}

} // namespace sales
