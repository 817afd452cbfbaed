#pragma once

// A window as far as a benchmark can see it on the screen: painted, and the
// event loop turning meanwhile.

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace onscreen {

// Runs the event loop until the widget is painted (again).
inline void painted(QWidget *widget)
{
    struct Paints : QObject {
        bool seen = false;
        bool eventFilter(QObject *, QEvent *event) override
        {
            seen = seen || event->type() == QEvent::Paint;
            return false;
        }
    } paints;
    widget->installEventFilter(&paints);
    widget->update();
    while (!paints.seen)
        QCoreApplication::processEvents();
    widget->removeEventFilter(&paints);
}

// Runs the event loop for about ms.
inline void spin(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace onscreen
