// The sales screen keeps the barcode field in reach: a scanner's burst reaches
// it from whatever control has the focus, also in a window over the screen
// that has no barcode field of its own, and the focus comes back to it when
// a window or question over the screen closes (with or without a window manager).
#include "TFormUrunSatis.h"

#include "CartGrid.h"
#include "Tone.h"

#include "frame/MainWindowServices.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QStyleHints>
#include <QTimer>
#include <QWindow>

namespace sales {

std::optional<QString> TFormUrunSatis::scanEndedBy(QWidget *receiver, QKeyEvent *key, const QLineEdit *barcodeField)
{
    if (receiver == barcodeField) {
        m_scan.reset();
        return std::nullopt; // typed where it belongs
    }
    return m_scan.keyPressed(receiver, *key);
}

bool TFormUrunSatis::routeScan(QWidget *receiver, QKeyEvent *key)
{
    const std::optional<QString> code = scanEndedBy(receiver, key, seriNumarasi);
    if (!code)
        return false;
    seriNumarasi->setFocus();
    takeScan(*code);
    return true;
}

bool TFormUrunSatis::routeScanOver(QWidget *receiver, QKeyEvent *key)
{
    if (!isVisible() || !receiver)
        return false;
    QWidget *window = receiver->window();
    const Qt::WindowType type = window->windowType();
    // a list dropping down belongs to a control, which gets the keys again from it
    if (window == this || window == m_main.mainWidget() || type == Qt::Popup || type == Qt::ToolTip)
        return false;
    // a key climbs from the focused control to its window: look at it once
    const QWidget *focused = QApplication::focusWidget();
    if (focused && focused->window() == window ? receiver != focused : receiver != window)
        return false;
    QLineEdit *own = frame::barcodeFieldOf(window);
    const std::optional<QString> code = scanEndedBy(receiver, key, own);
    if (!code)
        return false;
    if (own) {
        // as if scanned into that window's barcode field
        own->setFocus();
        own->setText(*code);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(own, &enter);
    } else if (const QString refusal = scanRefusalOver(window); !refusal.isEmpty()) {
        refuseScan(window, refusal, *code);
    } else if (qobject_cast<QDialog *>(window) && window->isModal()) {
        // a scan never answers a question: it waits for the answer, then is rung up
        m_heldScans << *code;
    } else {
        m_scanFrom = window;
        takeScan(*code);
        m_scanFrom = nullptr;
    }
    return true;
}

// nothing may be rung up behind a window so marked, or any window it owns
// (a box over the login's recovery window, the refusal over a question)
QString TFormUrunSatis::scanRefusalOver(const QWidget *window)
{
    for (const QWidget *w = window; w; w = w->parentWidget() ? w->parentWidget()->window() : nullptr) {
        if (const QString reason = frame::scanRefusal(w); !reason.isEmpty())
            return reason;
    }
    return {};
}

// the tone, and the box in front naming the code that was not rung up
void TFormUrunSatis::refuseScan(QWidget *over, const QString &reason, const QString &code)
{
    tone(700, 500);
    QTimer::singleShot(0, this, [over = QPointer<QWidget>(over), text = reason + QStringLiteral("\rOkutulan barkod: ") + code] {
        if (over && over->isVisible())
            dialogs::message(text, {}, over);
    });
}

void TFormUrunSatis::takeScan(const QString &code)
{
    if (confirmationDialog() || splitWindow()) {
        // the total shown for payment would no longer be the sale's
        refuseScan(this, QStringLiteral("Ödeme ekranı açıkken ürün eklenemez."), code);
        return;
    }
    seriNumarasi->setText(code);
    seriNumarasiKeyDown();
}

void TFormUrunSatis::landHeldScans()
{
    if (m_landingHeld)
        return; // a box shown by one of them has closed: the loop below goes on
    const QScopedValueRollback landing(m_landingHeld, true);
    const auto boxUp = [] { return qobject_cast<QDialog *>(QApplication::activeModalWidget()) != nullptr; };
    // a scan landing may itself bring up a box; those typed meanwhile join the end
    while (!m_heldScans.isEmpty() && isVisible() && !boxUp())
        takeScan(m_heldScans.takeFirst());
}

void TFormUrunSatis::watchWindowsOver(QObject *watched, QEvent *event)
{
    if ((event->type() == QEvent::Show || event->type() == QEvent::Hide)
        && (watched == this || watched == m_main.mainWidget()))
        keepMainWindowBehind(isVisible());
    if (event->type() == QEvent::Hide) {
        auto *w = qobject_cast<QWidget *>(watched);
        // a list or menu dropping down belongs to the control that opened it
        if (w && w != this && w->isWindow() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip && isVisible()) {
            QTimer::singleShot(0, this, &TFormUrunSatis::takeBackFocus);
            if (!m_heldScans.isEmpty())
                QTimer::singleShot(0, this, &TFormUrunSatis::landHeldScans);
        }
    } else if (event->type() == QEvent::MouseButtonPress) {
        // with no window manager a click does not activate the window; the keys would go nowhere
        auto *w = qobject_cast<QWidget *>(watched);
        if (w && w->window() == this && !isActiveWindow())
            activateWindow();
    }
}

// A double tap on a key that closes a window over the screen (HAYIR of the
// payment confirmation): its second tap comes after the window has gone, onto
// the key that lay under it. A tap on the screen where that window stood,
// within a double tap's time of the release that closed it, is the rest of
// that double tap and presses nothing.
bool TFormUrunSatis::swallowTapUnderClosedWindow(QObject *watched, QEvent *event)
{
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        if (w->window() != this && w->window() != m_main.mainWidget() && isVisible()) {
            const auto *mouse = static_cast<const QMouseEvent *>(event);
            // where its client area stood: a window manager may not have told the frame yet
            m_tapOver = {w->window(), w->window()->geometry(), mouse->timestamp()};
            return false;
        }
        break;
    case QEvent::Hide:
        if (w == m_tapOver.window && m_tapOver.released != 0)
            m_tapThatClosed = std::exchange(m_tapOver, {});
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        break;
    default:
        return false;
    }
    if (w->window() != this || m_tapThatClosed.released == 0)
        return false;
    const auto *mouse = static_cast<const QMouseEvent *>(event);
    const quint64 at = mouse->timestamp();
    const quint64 closed = m_tapThatClosed.released;
    return at > closed && at - closed <= quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval())
        && m_tapThatClosed.area.contains(mouse->globalPosition().toPoint());
}

// While the screen is up, the main window behind it takes no focus: a window
// manager giving the focus back to it when a window over the screen closes
// would also raise it over the screen, which then looks gone.
void TFormUrunSatis::keepMainWindowBehind(bool behind)
{
    const QWidget *main = m_main.mainWidget();
    if (QWindow *window = main ? main->windowHandle() : nullptr)
        window->setFlag(Qt::WindowDoesNotAcceptFocus, behind);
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
