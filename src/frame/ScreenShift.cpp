/*
 * Turns a ControlShift's per-thousand fractions into pixel offsets for one screen size, then into
 * margins clamped so a window keeps room for its content, and enlarges fonts whether they are
 * sized in points or pixels.
 */
#include "WindowKit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGlobal>
#include <cmath>

namespace frame::kit {

QPoint controlShift(const ControlShift &shift, const QSize &screen)
{
    const auto part = [](int length, int perMille) { return int(std::lround(length * perMille / 1000.0)); };
    const int w = screen.width();
    int x = 0;
    // Only these widths shift sideways: 1920 with wide 50 gives lround(1920 * 50 / 1000) = 96,
    // while 1281 or 1100 get 0.
    if (w > 1281)
        x = part(w, shift.wide);
    else if (w == 1280)
        x = part(w, shift.at1280);
    else if (w == 1024)
        x = part(w, shift.at1024);
    const int h = screen.height();
    const int by = shift.downByWidth ? w : h;
    const int y = h >= shift.tallFrom ? part(by, shift.tall) : h <= shift.lowUpTo ? part(by, shift.low) : 0;
    return QPoint(x, y);
}

QMargins shiftedMargins(const ControlShift &shift, const QSize &screen, const QSize &window, const QSize &minContent)
{
    const QPoint at = controlShift(shift, screen);
    // the controls keep their room in a window smaller than the screen
    const int x = qBound(0, at.x(), qMax(0, (window.width() - minContent.width()) / 2));
    const int y = qBound(0, at.y(), qMax(0, window.height() - minContent.height()));
    return QMargins(x, y, x, 0);
}

QMargins shiftedMargins(const ControlShift &shift, const QSize &window, const QSize &minContent)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // With no primary screen the window's own size stands in as the screen.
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

} // namespace frame::kit
