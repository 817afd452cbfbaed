#include "WindowParts.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace products {

void keepAbove(QWidget *window, QWidget *over)
{
    if (!over)
        return;
    window->winId(); // creates the native window, so it can be told whom it stays above
    if (QWindow *own = window->windowHandle())
        own->setTransientParent(over->window()->windowHandle());
}

void centreOnScreen(QWidget *window)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

} // namespace products
