#pragma once

#include <QFont>
#include <QMargins>
#include <QSize>

namespace accounts {

// How far a large window's controls move right and down on a screen, as
// fractions (per thousand) of the screen's width and height: right on screens
// wider than 1281 pixels, at 1280 and at 1024; down on screens 770 pixels
// high or more and on 768 or less.
struct ControlShift {
    int wide = 0, at1280 = 0, at1024 = 0;
    int tall = 0, low = 0;
    // down by fractions of the width instead (a screen 769 high: not at all)
    bool downByWidth = false;
};

// The margins that centre the controls by that shift inside a window of the
// given size, never squeezing them below minContent.
QMargins shiftedMargins(const ControlShift &shift, const QSize &screen, const QSize &window, const QSize &minContent);

// the same for the primary screen
QMargins shiftedMargins(const ControlShift &shift, const QSize &window, const QSize &minContent);

// the font made larger by points, whether it is sized in points or in pixels
// (the main window's frame may give its children pixel-sized fonts)
QFont largerFont(QFont font, int points);

} // namespace accounts
