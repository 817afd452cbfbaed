// The sales screen keeps the barcode field in reach: a scanner's burst reaches
// it from whatever control has the focus, and the focus comes back to it when
// a window or question over the screen closes (with or without a window manager).
#include "TFormUrunSatis.h"

#include "CartGrid.h"

#include "frame/MainWindowServices.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QWindow>

namespace sales {

bool TFormUrunSatis::routeScan(QWidget *receiver, QKeyEvent *key)
{
    if (receiver == seriNumarasi) {
        m_scan.reset();
        return false; // typed where it belongs
    }
    const std::optional<QString> code = m_scan.keyPressed(receiver, *key);
    if (!code)
        return false;
    seriNumarasi->setFocus();
    seriNumarasi->setText(*code);
    seriNumarasiKeyDown();
    return true;
}

void TFormUrunSatis::watchWindowsOver(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Hide) {
        auto *w = qobject_cast<QWidget *>(watched);
        // a list or menu dropping down belongs to the control that opened it
        if (w && w != this && w->isWindow() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip && isVisible())
            QTimer::singleShot(0, this, &TFormUrunSatis::takeBackFocus);
    } else if (event->type() == QEvent::MouseButtonPress) {
        // with no window manager a click does not activate the window; the keys would go nowhere
        auto *w = qobject_cast<QWidget *>(watched);
        if (w && w->window() == this && !isActiveWindow())
            activateWindow();
    }
}

void TFormUrunSatis::takeBackFocus()
{
    if (!isVisible() || !isEnabled() || m_inputBlocked || isMinimized() || QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return;
    const QWidget *main = m_main.mainWidget();
    const QWindow *own = windowHandle();
    const QWindow *mainWindow = main ? main->windowHandle() : nullptr;
    // the shown windows, not every widget of the program as topLevelWidgets() walks
    for (const QWindow *w : QGuiApplication::topLevelWindows()) {
        const Qt::WindowType type = w->type();
        if (w != own && w != mainWindow && w->isVisible() && type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop)
            return; // another window is still over the screen: it keeps the keys
    }
    activateWindow();
    seriNumarasi->setFocus(Qt::ActiveWindowFocusReason);
}

} // namespace sales
