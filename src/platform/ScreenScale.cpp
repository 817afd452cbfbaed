#include "ScreenScale.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cmath>

namespace screenscale {

double factor(int designWidth, const QScreen *screen)
{
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen || designWidth <= 0)
        return 1.0;
    return double(screen->geometry().width()) / double(designWidth);
}

int scaled(int length, double f)
{
    return int(std::lround(length * f));
}

namespace {

void scaleOne(QWidget *w, double f)
{
    QFont font = w->font();
    if (w->testAttribute(Qt::WA_SetFont)) {
        if (font.pixelSize() > 0)
            font.setPixelSize(qMax(1, scaled(font.pixelSize(), f)));
        else if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() * f);
        w->setFont(font);
    }
    const QSize minSize = w->minimumSize();
    const QSize maxSize = w->maximumSize();
    if (minSize.width() > 0 || minSize.height() > 0)
        w->setMinimumSize(scaled(minSize.width(), f), scaled(minSize.height(), f));
    if (maxSize.width() < QWIDGETSIZE_MAX || maxSize.height() < QWIDGETSIZE_MAX)
        w->setMaximumSize(maxSize.width() < QWIDGETSIZE_MAX ? scaled(maxSize.width(), f) : QWIDGETSIZE_MAX,
                          maxSize.height() < QWIDGETSIZE_MAX ? scaled(maxSize.height(), f) : QWIDGETSIZE_MAX);
    const QRect g = w->geometry();
    w->setGeometry(scaled(g.x(), f), scaled(g.y(), f), scaled(g.width(), f), scaled(g.height(), f));
    if (QLayout *layout = w->layout()) {
        const QMargins m = layout->contentsMargins();
        layout->setContentsMargins(scaled(m.left(), f), scaled(m.top(), f), scaled(m.right(), f), scaled(m.bottom(), f));
        if (layout->spacing() > 0)
            layout->setSpacing(scaled(layout->spacing(), f));
    }
}

} // namespace

void scale(QWidget *widget, double f)
{
    if (!widget || std::abs(f - 1.0) < 1e-9)
        return;
    scaleOne(widget, f);
    const auto children = widget->findChildren<QWidget *>();
    for (QWidget *child : children)
        scaleOne(child, f);
}

void scaleToScreen(QWidget *widget, int designWidth)
{
    scale(widget, factor(designWidth, widget ? widget->screen() : nullptr));
}

void centreOnScreen(QWidget *window)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // a window larger than the screen is cut to it first, as far as its contents allow
    const QSize decoration = window->frameGeometry().size() - window->size();
    window->resize(window->size().boundedTo(area.size() - decoration));
    QRect frame = window->frameGeometry();
    frame.moveCenter(area.center());
    // a window still larger keeps its top left corner on the screen
    frame.moveTopLeft(QPoint(qMax(area.left(), frame.left()), qMax(area.top(), frame.top())));
    window->move(frame.topLeft());
}

void inFrontOf(QWidget *window, QWidget *opener)
{
    QWidget *top = opener ? opener->window() : nullptr;
    if (top && top != window) {
        window->setScreen(top->screen());
        keepAbove(window, top);
    }
    // centred at the size it will show with, not at the size before its layout ran
    if (!window->testAttribute(Qt::WA_Resized))
        window->adjustSize();
    centreOnScreen(window);
}

void keepAbove(QWidget *window, QWidget *over)
{
    QWidget *top = over ? over->window() : nullptr;
    if (!top || top == window || !window->isWindow())
        return;
    // createWinId(), not winId(): winId() marks the window native, and Qt then
    // turns every child of its parent widget into a native window of its own;
    // over the main window's working area those catch the clicks meant for
    // the windows under them
    window->createWinId();
    if (window->windowHandle() && top->windowHandle())
        window->windowHandle()->setTransientParent(top->windowHandle());
}

} // namespace screenscale
