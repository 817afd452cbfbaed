#include "WindowFocus.h"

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

// the window the keys go back to: the opener, else the one that held them
// last (a window still over another is not passed over for the one under it)
QWidget *WindowFocus::nextHolder(const QWidget *leaving) const
{
    if (QWidget *parent = leaving->parentWidget(); parent && parent->window()->isVisible())
        return parent->window();
    if (const QWindow *own = leaving->windowHandle())
        if (QWindow *opener = own->transientParent(); opener && opener->isVisible())
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->windowHandle() == opener)
                    return w;
    for (const QPointer<QWidget> &w : m_recent)
        if (w && w != leaving && w->isVisible() && takesKeys(w))
            return w;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != leaving && w->isVisible() && takesKeys(w))
            return w;
    return nullptr;
}

bool WindowFocus::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::WindowActivate) {
        if (auto *window = qobject_cast<QWidget *>(watched); window && window->isWindow()) {
            m_recent.removeAll(nullptr);
            m_recent.removeAll(window);
            m_recent.prepend(window);
        }
        return false;
    }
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
