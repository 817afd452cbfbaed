#pragma once

#include "Design.h"

#include <QFont>
#include <QRectF>

namespace report {

// Fonts and text sizes in millimetres, the same for laying out and drawing.
class TextMetrics
{
public:
    // Blank kept between a text and the sides of its box.
    static constexpr double PaddingMm = 0.5;

    // The design's font with its family mapped to an installed look-alike
    // (Arial and MS Sans Serif to Liberation Sans, ...).
    static QFont qtFont(const Font &font);
    static QString mappedFamily(const QString &family);

    static double lineHeightMm(const Font &font);
    // Height the text needs in a box widthMm wide (inside the padding).
    static double textHeightMm(const Font &font, double widthMm, const QString &text, bool wordWrap);
    // Qt alignment and wrap flags of a text item.
    static int drawFlags(const Item &item);
};

} // namespace report
