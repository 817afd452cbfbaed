#pragma once

#include <QString>

// What the sales screen's wiring shares with its construction (TFormUrunSatisDesign.cpp).
namespace sales::design {

// the design is drawn at 1366 x 768 and scaled to the screen
inline constexpr int Width = 1366;
inline constexpr int Height = 768;

// a caption given with "\r\n" line breaks
QString caption(const char *text);

} // namespace sales::design
