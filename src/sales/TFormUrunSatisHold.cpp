// The sales screen's hold key and return key: the hold window over the three
// hold slots, and the return with its receipt.
#include "TFormUrunSatis.h"

#include "HoldSlots.h"
#include "ReturnReceipt.h"
#include "SaleReturn.h"
#include "TFormBeklemeyeAlma.h"

#include "core/Error.h"
#include "core/TurkishText.h"
#include "frame/Session.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <optional>

namespace sales {

namespace {

const QString kNothingToHold = QStringLiteral("Beklemeye Alınacak Ürünler Listesi Boş.");
const QString kNothingToReturn = QStringLiteral("İade Alınacak Ürünler Listesi .");
const QString kChooseCustomer = QStringLiteral("Lütfen Cari Müşteriyi Seçiniz.");

// the question after a return; the currency symbol is this question's alone
QString printQuestion(Money amount, const QString &customer)
{
    QString text = QStringLiteral("Toplam Tutar : TL ") + trtext::formatN2(amount) + QLatin1Char('\r');
    if (!customer.isEmpty())
        text += QStringLiteral("Müşteri Adı :") + customer + QLatin1Char('\r');
    return text + QLatin1Char('\r') + QString(30, QLatin1Char(' ')) + QStringLiteral("Yazdırmak İster misiniz?") +
           QString(6, QLatin1Char(' '));
}

QString failureText(const std::exception &e)
{
    const auto *error = dynamic_cast<const Error *>(&e);
    return error ? error->message() : QString::fromLocal8Bit(e.what());
}

} // namespace

void TFormUrunSatis::buildHoldAndReturn()
{
    connect(beklemeBtn, &QPushButton::clicked, this, &TFormUrunSatis::beklemeBtnClick);
    connect(iadeBtn, &QPushButton::clicked, this, &TFormUrunSatis::iadeBtnClick);
}

// a window closed is freed at the next turn of the event loop: closed is gone
TFormBeklemeyeAlma *TFormUrunSatis::holdWindow() const { return m_hold && m_hold->isVisible() ? m_hold : nullptr; }

void TFormUrunSatis::emptyHoldSlots() { HoldSlots(m_sale->connection()).emptyAll(); }

void TFormUrunSatis::beklemeBtnClick()
{
    if (holdWindow())
        return;
    if (m_runningTotal.isZero() && HoldSlots(m_sale->connection()).allFree()) {
        dialogs::message(kNothingToHold, {}, this);
        seriNumarasi->setFocus();
        return;
    }
    m_hold = new TFormBeklemeyeAlma(*this);
    m_hold->show();
    m_hold->roundCorners();
    m_hold->activateWindow();
}

void TFormUrunSatis::beklemeyeAlClick()
{
    m_sale->lines().refresh();
    showTotal(m_sale->total()); // the plain sum, whatever the discount box holds
    seriNumarasi->setFocus();
}

void TFormUrunSatis::iadeBtnClick()
{
    if (m_runningTotal.isZero()) {
        dialogs::message(kNothingToReturn, {}, this);
        seriNumarasi->setFocus();
        return;
    }
    const Money amount = m_runningTotal;
    const QString customer = comboMusteriAdi->currentText();
    // the customer chosen or named, by number; a name that names nobody credits nobody by mistake
    if (!customer.isEmpty() && saleCustomer() == 0) {
        dialogs::message(kChooseCustomer, {}, this);
        comboMusteriAdi->setFocus();
        return;
    }
    const int musteriNo = customer.isEmpty() ? 0 : saleCustomer();
    db::Connection &c = m_sale->connection();

    // Asked before anything is written, so that Cancel leaves the return
    // unmade and the lines on the screen, and no press records it twice.
    const dialogs::Answer answer =
        dialogs::yesNoCancel(printQuestion(amount, customer), QStringLiteral(" POS Iade Fişi"), this);
    if (answer == dialogs::Answer::Cancel)
        return;
    // laid out over the lines before the return takes them off the open sale
    std::optional<ReturnReceipt> receipt;
    QString printFailure;
    if (answer == dialogs::Answer::Yes) {
        try {
            receipt.emplace(ReturnReceipt::fromSettings(this));
            receipt->prepare(c, m_sale->total() - amount); // the discount, as credited
        } catch (const std::exception &e) {
            receipt.reset();
            printFailure = failureText(e);
        }
    }
    // the goods, the returns table, the account and the emptied open sale in one step
    if (!SaleReturn(c, frame::recordStamp(frame::StampWording::Kasiyer), core::systemClock()).record(amount, musteriNo))
        return;
    m_sale->completed();
    // the goods are back in stock whatever the printer does: the sale is emptied all the same
    if (receipt) {
        try {
            receipt->print();
        } catch (const std::exception &e) {
            printFailure = failureText(e);
        }
    }
    if (!printFailure.isEmpty())
        dialogs::error(QStringLiteral("İade fişi yazdırılamadı.\r") + printFailure, {}, this);
    emptyOpenSale(true);
}

} // namespace sales
