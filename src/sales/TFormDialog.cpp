/*
 * Builds the sale completion window over the sales screen: info labels, a sale note field with an
 * on-screen keyboard key, the print question and three answer keys. EVET prints a receipt and then
 * completes the sale, HAYIR only completes it, and KAPAT just closes. complete copies the note
 * into the sales screen's checkout and runs its completion, turning any std::exception into a
 * message and reporting failure so the window stays open. Every close hands input back to the
 * sales screen, and WA_DeleteOnClose frees the window.
 */
#include "TFormDialog.h"

#include "Keyboards.h"
#include "Receipt.h"
#include "SalesPictures.h"
#include "TFormUrunSatis.h"
#include "WindowLook.h"

#include "platform/Dialogs.h"
#include "platform/CloseFromInside.h"
#include "platform/ScreenScale.h"
#include "frame/WindowKit.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace sales {

namespace {

using frame::kit::placed;

// The design width passed to screenscale::factor together with the window's screen. Here scaling
// follows the screen, not the sales window's width.
constexpr int DesignWidth = 1024;

} // namespace

TFormDialog::TFormDialog(TFormUrunSatis &salesScreen)
    // not the sales screen's child: disabling that window would disable this one too
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_sales(salesScreen)
{
    setObjectName(QStringLiteral("FormDialog"));
    setWindowTitle(QStringLiteral("DORNIKA"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Only resized, not fixed, so the scaling below can change the size.
    resize(409, 275);
    // named controls only: a message box shown over the dialog keeps its own look
    setStyleSheet(QStringLiteral(
        "QLabel#Label1, QLabel#Label2, QLabel#Label3, QLabel#Label4, QLabel#Label5, QLabel#Label6 { color: white; background: transparent; }"
        "QLineEdit#sEdit1 { border: 1px solid #7f8fa3; border-radius: 6px; padding: 0 6px; background: white; }"
        "QPushButton#BitBtn3, QPushButton#BitBtn1, QPushButton#BitBtn2, QPushButton#BitBtn18 { border: 1px solid #1b4f72;"
        " border-radius: 20px; color: #1b2a3a;"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #cfdceb); }"
        "QPushButton#BitBtn3 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e9f7ef, stop:1 #82e0aa); }"
        "QPushButton#BitBtn2 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fdedec, stop:1 #f1948a); }"));

    Label1 = placed(new QLabel(QStringLiteral("Müşteri Adı :"), this),
                    "Label1", QRect(20, 12, 369, 46), designFont(16, true));
    // Label1 is about two lines tall (46 pixels), so a long text wraps instead of being cut.
    Label1->setWordWrap(true);
    Label3 = placed(new QLabel(QStringLiteral("Toplam Tutar :"), this),
                    "Label3", QRect(20, 60, 369, 24), designFont(18, true));
    Label4 = placed(new QLabel(QStringLiteral("İndirim :"), this),
                    "Label4", QRect(20, 86, 369, 22), designFont(16, true));
    Label6 = placed(new QLabel(this), "Label6", QRect(20, 110, 369, 22), designFont(16, true));
    placed(new QLabel(QStringLiteral("Satış Notu"), this), "Label5", QRect(20, 134, 120, 20), designFont(14, true));
    sEdit1 = placed(new QLineEdit(this), "sEdit1", QRect(20, 154, 315, 34), designFont(16, true));
    // the note goes with the journal's own wording into a text of 255 characters
    sEdit1->setMaxLength(100);
    // A square icon key beside the note field that opens the on-screen keyboard for it. It takes
    // no focus, so the note field keeps the typed keys.
    BitBtn18 = placed(new QPushButton(this), "BitBtn18", QRect(339, 154, 50, 34), designFont(12, true));
    BitBtn18->setIcon(pictures::keyboard());
    BitBtn18->setIconSize(QSize(30, 30));
    BitBtn18->setFocusPolicy(Qt::NoFocus);
    auto *question = placed(new QLabel(QStringLiteral("Yazdırmak ister misiniz?"), this),
                            "Label2", QRect(20, 192, 369, 24), designFont(18, true));
    question->setAlignment(Qt::AlignCenter);
    BitBtn3 = placed(new QPushButton(QStringLiteral("EVET"), this),
                     "BitBtn3", QRect(20, 220, 117, 44), designFont(20, true));
    BitBtn1 = placed(new QPushButton(QStringLiteral("HAYIR"), this),
                     "BitBtn1", QRect(146, 220, 117, 44), designFont(20, true));
    BitBtn2 = placed(new QPushButton(QStringLiteral("KAPAT"), this),
                     "BitBtn2", QRect(272, 220, 117, 44), designFont(20, true));
    connect(BitBtn3, &QPushButton::clicked, this, &TFormDialog::BitBtn3Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormDialog::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFormDialog::BitBtn2Click);
    // The keyboard opens in the DiyalogNot mode, with this dialog as its owner.
    connect(BitBtn18, &QPushButton::clicked, this, [this] { showKeyboard(this, KeyboardMode::DiyalogNot); });
    FormCreate();
}

TFormDialog::~TFormDialog() = default;

void TFormDialog::FormCreate()
{
    screenscale::scale(this, screenscale::factor(DesignWidth, screen()));
    screenscale::inFrontOf(this, &m_sales);
    // Stays blocked until closeEvent hands input back.
    m_sales.setInputBlocked(true);
    // Esc works as the window's own cancel key: the open sale is kept as it is
    closefrominside::onEscape(this, [] { return false; });
    // Regions are taken from the scaled sizes, so they must come after screenscale::scale.
    for (QPushButton *key : {BitBtn3, BitBtn2, BitBtn1})
        setRoundedRegion(key, QRect(2, 2, key->width() - 4, key->height() - 4), 50, 50);
    for (QWidget *w : {static_cast<QWidget *>(sEdit1), static_cast<QWidget *>(BitBtn18)})
        setRoundedRegion(w, QRect(2, 2, w->width() - 2, w->height() - 2), 12, 12);
}

void TFormDialog::roundCorners()
{
    // Uses the current size, so it belongs after the dialog is shown and scaled.
    setRoundedRegion(this, QRect(7, 7, width() - 9, height() - 9), 27, 27);
}

void TFormDialog::paintEvent(QPaintEvent *)
{
    // The background gradient is painted here, because the style sheet styles only the named child
    // controls.
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0x21, 0x4f, 0x7a));
    g.setColorAt(1, QColor(0x0e, 0x2a, 0x45));
    p.fillRect(rect(), g);
}

bool TFormDialog::complete()
{
    // The note is set before the completion so the completion sees it. A failed try leaves it in
    // the checkout, and the next try overwrites it.
    m_sales.checkout().note = sEdit1->text();
    try {
        // Any std::exception is shown and reported as false, so callers keep the window open.
        m_sales.SatisTamamClick();
    } catch (const std::exception &e) {
        dialogs::showException(e);
        return false;
    }
    return true;
}

void TFormDialog::BitBtn3Click()
{
    // printed before the sale is written: a receipt that fails leaves the sale open and unrecorded
    try {
        // Each step can throw. A failure shows the message and returns before complete, so nothing
        // is recorded and the window stays open.
        Receipt receipt = Receipt::fromSettings(this);
        receipt.prepare(m_sales.openSale().connection());
        receipt.print();
    } catch (const std::exception &e) {
        dialogs::showException(e);
        return;
    }
    // Reached only after a successful print.
    if (complete())
        close();
}

void TFormDialog::BitBtn1Click()
{
    // Same completion as EVET, without the receipt.
    if (complete())
        close();
}

void TFormDialog::BitBtn2Click()
{
    close();
}

void TFormDialog::closeEvent(QCloseEvent *event)
{
    m_sales.takeInputBack(); // the cashier's keys go to the sales screen again
    event->accept();
}

} // namespace sales
