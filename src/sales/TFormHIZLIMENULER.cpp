/*
 * A frameless, always-on-top menu of four large buttons shown over the sales screen. It blocks the
 * sales screen's input when it is created. Three buttons each set m_openedOver, ask the sales
 * screen or the accounts code to open a window over the sales screen, and then close the menu. The
 * fourth button only closes it. Every close runs FormClose through closeEvent, which gives input
 * back only if no window was opened and the sales screen still exists.
 */
#include "TFormHIZLIMENULER.h"

#include "frame/MainWindowServices.h"
#include "frame/WindowKit.h"
#include "frame/WorkingWindow.h"
#include "SalesScreen.h"
#include "TFormUrunSatis.h"
#include "WindowLook.h"

#include "accounts/CustomerWindows.h"
#include "platform/ScreenScale.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>

namespace sales {

namespace {
// The width the layout was designed for. The menu is scaled by the sales screen's width divided by
// this value, so a 2048-pixel sales screen doubles every geometry.
constexpr int kDesignWidth = 1024;
}

TFormHIZLIMENULER::TFormHIZLIMENULER(frame::MainWindowServices &main, TFormUrunSatis &salesScreen)
    // not the sales screen's child: disabling that window would disable this one too
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_main(main),
      m_sales(&salesScreen)
{
    setObjectName(QStringLiteral("FormHIZLIMENULER"));
    setWindowTitle(QStringLiteral("HIZLI MENÜLER"));
    setAttribute(Qt::WA_DeleteOnClose);
    frame::kit::setListWindowBackground(this);
    resize(424, 273);

    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(19);
    arial.setBold(true);
    const QString highlight = QApplication::palette().color(QPalette::Highlight).name();
    // Builds one 161 x 89 button at its design place with the shared bold 19-pixel font and
    // connects its click to the given member slot. The caption's \r\n pairs become \n so that
    // QPushButton shows them as line breaks.
    const auto button = [&](const char *name, const QString &caption, int left, int top, void (TFormHIZLIMENULER::*slot)()) {
        const QString text = QString(caption).replace(QLatin1String("\r\n"), QLatin1String("\n"));
        auto *b = frame::kit::placed(new QPushButton(text, this), name, QRect(left, top, 161, 89), arial);
        // a light face of their own: a theme's dark buttons would swallow the highlight-coloured text
        b->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: 1px solid #7f8fa3; border-radius: 8px;"
                                        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #dbe3ec); }"
                                        "QPushButton:pressed { background: #c5d3e2; }"
                                        "QPushButton:disabled { color: #9aa5b1; }")
                             .arg(highlight));
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    sBitBtn2 = button("sBitBtn2", QStringLiteral("    TERAZİ    \r\n    AYARI    "), 48, 40, &TFormHIZLIMENULER::sBitBtn2Click);
    sBitBtn3 = button("sBitBtn3", QStringLiteral("    CARİ    \r\n    FİNANS    \r\n    (Defter)    "), 224, 40,
                      &TFormHIZLIMENULER::sBitBtn3Click);
    sBitBtn4 = button("sBitBtn4", QStringLiteral("Cari/Müşteri\r\nEKLE"), 48, 144, &TFormHIZLIMENULER::sBitBtn4Click);
    sBitBtn1 = button("sBitBtn1", QStringLiteral("KAPAT"), 224, 144, &TFormHIZLIMENULER::sBitBtn1Click);
    // FormCreate needs the buttons to exist already, because it enables them by rights and scales
    // them together with the window.
    FormCreate();
}

TFormHIZLIMENULER::~TFormHIZLIMENULER() = default;

void TFormHIZLIMENULER::FormCreate()
{
    screenscale::scale(this, double(m_sales->width()) / kDesignWidth);
    screenscale::centreOnScreen(this);
    // The block stays in place after the menu closes whenever a button opened a window over the
    // sales screen, because FormClose then skips takeInputBack.
    m_sales->setInputBlocked(true);
    sBitBtn2->setEnabled(m_main.isCommandAllowed(frame::kScaleSettingsRight));
    sBitBtn3->setEnabled(m_main.isCommandAllowed(frame::kCustomerFinanceRight));
    // The shape is set after scaling so that it follows the scaled size. The rectangle starts 7
    // pixels in from the top and left and runs to the window's right and bottom edges.
    setRoundedRegion(this, QRect(7, 7, width() - 7, height() - 7), 27, 27);
}

void TFormHIZLIMENULER::sBitBtn2Click()
{
    // This flag must be set before close(), because closeEvent reads it to decide whether the
    // sales screen gets its input back.
    m_openedOver = true;
    m_sales->openScaleSettings();
    close();
}

void TFormHIZLIMENULER::sBitBtn3Click()
{
    m_openedOver = true;
    accounts::openCustomerFinanceOverSalesScreen(m_main, m_sales);
    close();
}

void TFormHIZLIMENULER::sBitBtn4Click()
{
    m_openedOver = true;
    accounts::openCustomerRecordOverSalesScreen(m_main, m_sales);
    close();
}

// KAPAT leaves m_openedOver false, so closing the menu hands input back to the sales screen.
void TFormHIZLIMENULER::sBitBtn1Click() { close(); }

void TFormHIZLIMENULER::closeEvent(QCloseEvent *event)
{
    FormClose();
    event->accept();
}

void TFormHIZLIMENULER::FormClose()
{
    // m_sales is a QPointer, so it is null if the sales screen was destroyed first, and then
    // nothing is called on it.
    if (m_sales && !m_openedOver) {
        m_sales->takeInputBack();
    }
}

} // namespace sales
