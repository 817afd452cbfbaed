/*
 * Turns a ControlShift into margins for a window's content. The screen's width picks the rightward
 * shift and its height picks the downward one, each a per-mille part of the screen rounded to
 * whole pixels. Both are then capped by the room the window leaves over minContent.
 */
#include "WindowShift.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGlobal>
#include <cmath>

namespace accounts {

QMargins shiftedMargins(const ControlShift &shift, const QSize &screen, const QSize &window, const QSize &minContent)
{
    const int w = screen.width();
    const auto part = [](int length, int perMille) { return int(std::lround(length * perMille / 1000.0)); };
    int x = 0;
    // Only widths above 1281, exactly 1280 or exactly 1024 move right; a width of 1281 or 1100
    // leaves x at 0.
    if (w > 1281)
        x = part(w, shift.wide);
    else if (w == 1280)
        x = part(w, shift.at1280);
    else if (w == 1024)
        x = part(w, shift.at1024);
    const int h = screen.height();
    int y = part(h, h >= 770 ? shift.tall : shift.low);
    if (shift.downByWidth)
        y = h >= 770 ? part(w, shift.tall) : h <= 768 ? part(w, shift.low) : 0;
    // the controls keep their room in a window smaller than the screen
    x = qBound(0, x, qMax(0, (window.width() - minContent.width()) / 2));
    y = qBound(0, y, qMax(0, window.height() - minContent.height()));
    return QMargins(x, y, x, 0);
}

QMargins shiftedMargins(const ControlShift &shift, const QSize &window, const QSize &minContent)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return shiftedMargins(shift, screen ? screen->geometry().size() : window, window, minContent);
}

QFont largerFont(QFont font, int points)
{
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() + points);
    else if (font.pixelSize() > 0)
        font.setPixelSize(font.pixelSize() + points * 4 / 3);
    return font;
}

} // namespace accounts
