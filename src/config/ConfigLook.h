#pragma once

#include <QFont>
#include <QPixmap>
#include <QSize>
#include <QString>

// DORNIKACONFIG's own look, the one it opens in before any theme is chosen,
// and the picture behind its theme tab.
namespace config::look {

// Arial, or its metric-compatible free font, at a pixel height
QFont font(int pixels);
// the built-in style sheet of the tool's window
QString builtIn();
// the theme tab's picture, drawn to fit size and centred in it
QPixmap themePicture(const QSize &size);

} // namespace config::look
