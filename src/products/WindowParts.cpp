#include "WindowParts.h"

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

} // namespace products
