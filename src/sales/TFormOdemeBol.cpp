/*
 * A split-payment window. The user types cash, card and on-account amounts, and each edit
 * recomputes the remainder against the sales screen's running total. TAMAMLA accepts only a split
 * that matches the total exactly. It then writes the three parts and PayKind::Split into the sales
 * screen's checkout, runs satisiGerceklestirClick and closes the window. The sales screen is
 * input-blocked from construction. Closing hands input back unless the sales screen reports a
 * confirmation dialog. Label2 stays empty until the opener calls setTotal.
 */
#include "TFormOdemeBol.h"

#include "platform/AmountKeyFilter.h"
#include "Payment.h"
#include "SalesPictures.h"
#include "TFormUrunSatis.h"
#include "TFormUrunSatisDesign.h"
#include "WindowLook.h"

#include "platform/Dialogs.h"
#include "platform/CloseFromInside.h"
#include "platform/ScreenScale.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace sales {

namespace {

// Creates a bold label in the design font at the given pixel size and design rectangle. The
// window's later scaling resizes it along with everything else.
QLabel *caption(QWidget *parent, const QString &text, const QRect &r, int pixels)
{
    auto *l = new QLabel(text, parent);
    l->setGeometry(r);
    l->setFont(designFont(pixels, true));
    return l;
}

} // namespace

TFormOdemeBol::TFormOdemeBol(TFormUrunSatis &salesScreen)
    // not the sales screen's child: disabling that window would disable this one too
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint), m_sales(salesScreen)
{
    setObjectName(QStringLiteral("FormOdemeBol"));
    setWindowTitle(QStringLiteral("ÖDEME BÖL"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(282, 253);
    // named controls only: a message box shown over the window keeps its own look
    setStyleSheet(QStringLiteral("QLineEdit#sEdit1, QLineEdit#sEdit2, QLineEdit#sEdit3 { border: 1px solid #7f8fa3;"
                                 " border-radius: 6px; padding: 0 6px; }"
                                 "QPushButton#sBitBtn1, QPushButton#sBitBtn2 { border: 1px solid #7f8fa3; border-radius: 8px;"
                                 " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #dbe3ec); }"
                                 // the key that completes the sale shows plainly that it can be pressed
                                 "QPushButton#sBitBtn1:enabled { color: white; border-color: #1e8449;"
                                 " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #58d68d, stop:1 #239b56); }"
                                 "QPushButton#sBitBtn1:pressed { background: #1e8449; }"
                                 "QPushButton#sBitBtn1:disabled { color: #97a3b0; }"));

    caption(this, QStringLiteral("TUTAR / KALAN :"), QRect(10, 6, 262, 22), 16);
    Label2 = caption(this, QString(), QRect(10, 28, 262, 34), 22);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setStyleSheet(QStringLiteral("color: #1a5276;"));
    // Each entry ties a member pointer to its object name, caption and row. The loop assigns each
    // new box through that pointer, so sEdit1, sEdit2 and sEdit3 are filled in cash, card and debt
    // order.
    const struct { QLineEdit **box; const char *name, *label; int top; } parts[] = {
        {&sEdit1, "sEdit1", "NAKİT :", 70}, {&sEdit2, "sEdit2", "KART :", 112}, {&sEdit3, "sEdit3", "BORÇ :", 154}};
    for (const auto &part : parts) {
        caption(this, QString::fromUtf8(part.label), QRect(10, part.top, 82, 36), 18);
        auto *box = new QLineEdit(this);
        box->setObjectName(QLatin1String(part.name));
        box->setGeometry(95, part.top, 177, 36);
        box->setFont(designFont(20, true));
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // All three boxes share sEdit1Change, so an edit in any of them refreshes the remainder.
        platform::AmountKeyFilter::install(box);
        connect(box, &QLineEdit::textChanged, this, &TFormOdemeBol::sEdit1Change);
        *part.box = box;
    }
    sBitBtn1 = new QPushButton(QStringLiteral("TAMAMLA"), this);
    sBitBtn1->setObjectName(QStringLiteral("sBitBtn1"));
    sBitBtn1->setGeometry(10, 200, 200, 46);
    sBitBtn1->setFont(designFont(20, true));
    sBitBtn2 = new QPushButton(this);
    sBitBtn2->setObjectName(QStringLiteral("sBitBtn2"));
    sBitBtn2->setGeometry(218, 200, 54, 46);
    sBitBtn2->setIcon(pictures::closeKey());
    sBitBtn2->setIconSize(QSize(36, 36));
    sBitBtn2->setAccessibleName(QStringLiteral("KAPAT"));
    sBitBtn2->setToolTip(QStringLiteral("Kapat"));
    connect(sBitBtn1, &QPushButton::clicked, this, &TFormOdemeBol::sBitBtn1Click);
    connect(sBitBtn2, &QPushButton::clicked, this, &TFormOdemeBol::sBitBtn2Click);
    // sized for a finger on a large screen as on the design's
    screenscale::scale(this, qMax(1.0, double(salesScreen.width()) / design::Width));
    // The icon gets the same factor, so a sales screen twice design::Width makes the 36 x 36 icon
    // 72 x 72.
    sBitBtn2->setIconSize(sBitBtn2->iconSize() * qMax(1.0, double(salesScreen.width()) / design::Width));
    screenscale::inFrontOf(this, &salesScreen);
    // Esc works as the window's own cancel key: the open sale is kept as it is
    closefrominside::onEscape(this, [] { return false; });
    FormCreate();
}

TFormOdemeBol::~TFormOdemeBol() = default;

void TFormOdemeBol::FormCreate()
{
    // This block is lifted in FormClose and in sBitBtn2Click.
    m_sales.setInputBlocked(true);
}

void TFormOdemeBol::setTotal(const QString &shown)
{
    // Edit1 keeps the total's text for sEdit1Change, which rewrites Label2 on every edit. Before
    // any edit the remainder shown is the total itself.
    Label1 = Edit1 = shown;
    Label2->setText(shown + QStringLiteral(" / ") + shown);
}

void TFormOdemeBol::sEdit1Change()
{
    // Works from the numeric running total, not the shown text, and counts an unparsed part as
    // zero. For example, a total of 100 with 40 cash and 35 card shows a remainder of 25.
    Money remainder = m_sales.runningTotal();
    for (const QLineEdit *part : {sEdit1, sEdit2, sEdit3})
        remainder -= amountOf(part->text()).value_or(Money());
    Label2->setText(Edit1 + QStringLiteral(" / ") + shownAmount(remainder));
}

void TFormOdemeBol::sBitBtn1Click()
{
    const Money total = m_sales.runningTotal();
    const auto cash = amountOf(sEdit1->text()), card = amountOf(sEdit2->text()), debt = amountOf(sEdit3->text());
    // The all-empty case gets its own message. The next check then needs all three amounts to
    // parse, unlike sEdit1Change, where an unparsed part counts as zero.
    if (sEdit1->text().isEmpty() && sEdit2->text().isEmpty() && sEdit3->text().isEmpty()) {
        dialogs::message(QStringLiteral("Değerleriniz boş olamaz."), {}, this);
        return;
    }
    // exact to the cent: 10,10 + 20,20 + 30,30 settles 60,60
    if (!cash || !card || !debt || *cash + *card + *debt != total) {
        dialogs::message(QStringLiteral("Kalan değeriniz \"0,00\"(sıfır) olmalıdır."), {}, this);
        return;
    }
    // The checkout is taken by reference, so the fields set below are what satisiGerceklestirClick
    // reads.
    Checkout &checkout = m_sales.checkout();
    // An on-account part needs a selected customer. Only whether the box is empty is tested, so
    // any typed debt text requires a customer.
    if (!sEdit3->text().isEmpty() && checkout.customerName.isEmpty()) {
        dialogs::message(QStringLiteral("Lütfen Cari/Müşteri Seçiniz."), {}, this);
        return;
    }
    checkout.split = {*cash, *card, *debt};
    checkout.kind = PayKind::Split;
    // The sale runs before close(), so FormClose's confirmationDialog check can see a dialog that
    // the sale opened.
    m_sales.satisiGerceklestirClick();
    close();
}

void TFormOdemeBol::sBitBtn2Click()
{
    // The close key unblocks directly, without FormClose's confirmation-dialog check.
    m_sales.setInputBlocked(false);
    close();
}

void TFormOdemeBol::closeEvent(QCloseEvent *event)
{
    FormClose();
    event->accept();
}

void TFormOdemeBol::FormClose()
{
    // a confirmation dialog the split opened keeps the sales screen until one of its keys
    if (!m_sales.confirmationDialog()) {
        m_sales.takeInputBack();
    }
}

} // namespace sales
