/*
 * Shows one product's name and price in a frameless window over the sales screen, blocking the
 * screen's input while open. The constructor builds the labels and the KAPAT key, then starts a
 * 5000 ms timer whose first timeout closes the window. showProduct reuses an open window for the
 * next product and restarts that timer. Every close goes through FormClose, which stops the timer,
 * empties the sales screen's barcode field, and gives the keys either to the window the scan came
 * from or back to the sales screen.
 */
#include "TFormFiyatGor.h"

#include "TFormUrunSatis.h"
#include "WindowLook.h"

#include "platform/CloseFromInside.h"
#include "platform/ScreenScale.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace sales {

TFormFiyatGor::TFormFiyatGor(TFormUrunSatis &salesScreen, const QString &name, const QString &price, QWidget *returnTo)
    // not the sales screen's child: disabling that window would disable this one too
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_sales(salesScreen),
      m_returnTo(returnTo)
{
    setObjectName(QStringLiteral("FormFiyatGor"));
    setWindowTitle(QStringLiteral("FİYAT GÖR"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(600, 300);
    setStyleSheet(QStringLiteral("QWidget#FormFiyatGor { background: #fdfefe; border: 2px solid #1a5276; }"
                                 "QPushButton#sBitBtn1 { color: white; border: 1px solid #922b21; border-radius: 8px;"
                                 " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f1948a, stop:1 #c0392b); }"));
    // Without this attribute a plain QWidget does not paint the style sheet's background and
    // border.
    setAttribute(Qt::WA_StyledBackground);

    UrunAdi = new QLabel(name, this);
    UrunAdi->setObjectName(QStringLiteral("UrunAdi"));
    UrunAdi->setGeometry(20, 15, 560, 95);
    UrunAdi->setFont(designFont(30, true));
    UrunAdi->setWordWrap(true);
    UrunAdi->setAlignment(Qt::AlignCenter);
    UrunFiyati = new QLabel(price, this);
    UrunFiyati->setObjectName(QStringLiteral("UrunFiyati"));
    UrunFiyati->setGeometry(20, 110, 560, 90);
    UrunFiyati->setFont(designFont(56, true));
    UrunFiyati->setAlignment(Qt::AlignCenter);
    UrunFiyati->setStyleSheet(QStringLiteral("color: #c0392b;"));
    Label1 = new QLabel(QStringLiteral("5 sn sonra otomatik kapanacaktır."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(20, 225, 390, 50);
    Label1->setFont(designFont(16, false));
    sBitBtn1 = new QPushButton(QStringLiteral("KAPAT"), this);
    sBitBtn1->setObjectName(QStringLiteral("sBitBtn1"));
    sBitBtn1->setGeometry(420, 215, 160, 70);
    sBitBtn1->setFont(designFont(22, true));
    connect(sBitBtn1, &QPushButton::clicked, this, &TFormFiyatGor::sBitBtn1Click);

    // FormCreate
    m_sales.setInputBlocked(true);
    // A repeating timer, but its first timeout closes and frees the window.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(5000);
    connect(Timer1, &QTimer::timeout, this, &TFormFiyatGor::Timer1Timer);
    Timer1->start();
    screenscale::inFrontOf(this, &m_sales);
    closefrominside::onEscape(this, [] { return false; });
}

TFormFiyatGor::~TFormFiyatGor() = default;

void TFormFiyatGor::showProduct(const QString &name, const QString &price)
{
    UrunAdi->setText(name);
    UrunFiyati->setText(price);
    // start restarts a running timer from the full 5000 ms, so each new product gets five seconds.
    Timer1->start();
    raise();
    activateWindow();
}

void TFormFiyatGor::sBitBtn1Click() { close(); }

void TFormFiyatGor::Timer1Timer() { close(); }

void TFormFiyatGor::closeEvent(QCloseEvent *event)
{
    FormClose();
    event->accept();
}

void TFormFiyatGor::FormClose()
{
    // The timer is stopped first, so no timeout arrives while closing.
    Timer1->stop();
    m_sales.seriNumarasi->clear();
    // m_returnTo is a QPointer, so a window destroyed meanwhile reads as null. The screen then
    // gets its input back here.
    if (m_returnTo && m_returnTo->isVisible()) {
        m_returnTo->activateWindow(); // it keeps the screen disabled
        return;
    }
    m_sales.takeInputBack();
    // Focus goes back to the emptied barcode field, ready for the next scan.
    m_sales.seriNumarasi->setFocus();
}

} // namespace sales
