// The sales screen keeps the barcode field in reach: a scanner's burst reaches
// it from whatever control has the focus, and the focus comes back to it when
// a window or question over the screen closes (with or without a window manager).
#include "TFormUrunSatis.h"

#include "CartGrid.h"

#include "frame/MainWindowServices.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QWindow>

namespace sales {

namespace {

// the text a typed key would change, to put back when the key was part of a scan
QString typedText(QWidget *w)
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *c = qobject_cast<QComboBox *>(w); c && c->isEditable())
        return c->currentText();
    return {};
}

void putBack(QWidget *w, const QString &text)
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        e->setText(text);
    else if (auto *c = qobject_cast<QComboBox *>(w); c && c->isEditable())
        c->setEditText(text);
}

} // namespace

bool TFormUrunSatis::routeScan(QWidget *receiver, QKeyEvent *key)
{
    if (receiver == seriNumarasi) {
        m_burst.reset();
        return false; // typed where it belongs
    }
    const QString typed = key->text();
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        if (!m_burst.enter(key->timestamp()))
            return false;
        // the digits went into the wrong control: they leave it as it was, and make the scan
        if (m_burstTarget)
            putBack(m_burstTarget, m_burstTargetText);
        const QString code = m_burst.digits();
        m_burst.reset();
        seriNumarasi->setFocus();
        seriNumarasi->setText(code);
        seriNumarasiKeyDown();
        return true;
    }
    if (ScanBurst::isDigitKey(typed)) {
        if (m_burst.digit(typed.at(0), key->timestamp())) {
            m_burstTarget = receiver;
            m_burstTargetText = typedText(receiver);
        }
        return false;
    }
    m_burst.reset();
    return false;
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
