#include "WindowFocus.h"

#include <algorithm>

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

void WindowFocus::install(QObject *application)
{
    application->installEventFilter(new WindowFocus(application));
}

bool WindowFocus::takesKeys(const QWidget *window)
{
    if (!window->isWindow() || window->testAttribute(Qt::WA_ShowWithoutActivating)
        || window->testAttribute(Qt::WA_DontShowOnScreen) || window->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus))
        return false;
    switch (window->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Tool:
        return true;
    default: // menus, tooltips, splash screens take care of themselves
        return false;
    }
}

namespace {

// the window that opened this one: its parent's window, else the window it is kept in front of
QWidget *openerOf(const QWidget *window)
{
    if (QWidget *parent = window->parentWidget())
        return parent->window();
    if (const QWindow *own = window->windowHandle())
        if (const QWindow *opener = own->transientParent())
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->windowHandle() == opener)
                    return w;
    return nullptr;
}

// the window the keys go back to: the opener, else a shown window that no
// other shown window stands in front of
QWidget *nextHolder(const QWidget *leaving)
{
    if (QWidget *opener = openerOf(leaving); opener && opener->isVisible())
        return opener;
    QList<QWidget *> shown;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != leaving && w->isVisible() && WindowFocus::takesKeys(w))
            shown << w;
    for (QWidget *candidate : shown) {
        const bool covered = std::any_of(shown.begin(), shown.end(),
                                         [candidate](QWidget *w) { return w != candidate && openerOf(w) == candidate; });
        if (!covered)
            return candidate;
    }
    return nullptr;
}

} // namespace

bool WindowFocus::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Show && event->type() != QEvent::Hide)
        return false;
    auto *window = qobject_cast<QWidget *>(watched);
    if (!window || !takesKeys(window))
        return false;
    if (event->type() == QEvent::Show) {
        if (!window->isActiveWindow())
            window->activateWindow();
    } else if (!QApplication::activeWindow() || QApplication::activeWindow() == window) {
        // by now Qt counts no window as active; the opener takes the keys
        // unless another window (a window manager's choice) took them meanwhile
        if (QWidget *next = nextHolder(window)) {
            QTimer::singleShot(0, next, [next = QPointer<QWidget>(next)] {
                if (next && next->isVisible() && !QApplication::activeWindow() && !QApplication::activeModalWidget())
                    next->activateWindow();
            });
        }
    }
    return false;
}

GiveKeysBack::GiveKeysBack() : m_window(QApplication::activeWindow()), m_focus(QApplication::focusWidget()) {}

void GiveKeysBack::restore(bool shown)
{
    // Without a window manager nobody else hands the keys back: they would go
    // nowhere until a click. Another modal window up now keeps them (the
    // window may be a modal one itself: the designer, a dialog).
    const QWidget *modal = QApplication::activeModalWidget();
    if (!m_window || !m_window->isVisible() || (modal && modal != m_window))
        return;
    if (shown || QApplication::activeWindow() != m_window)
        m_window->activateWindow();
    if (m_focus && m_focus->window() == m_window && m_focus->isVisible() && m_focus->isEnabled()
        && QApplication::focusWidget() != m_focus)
        m_focus->setFocus(Qt::OtherFocusReason);
}
