#pragma once

#include <QColor>
#include <QFont>
#include <QRect>

class QWidget;

// What the sales screen and its dialogs share of their look.
namespace sales {

// The windows' font ("Microsoft Sans Serif" or its look-alike) at a size in
// pixels of the design.
QFont designFont(int pixels, bool bold);

// Gives a widget the shape of a rounded rectangle (in its own coordinates)
// with a corner ellipse of ellipseWidth × ellipseHeight; outside it the
// widget is neither drawn nor clicked.
void setRoundedRegion(QWidget *widget, const QRect &area, int ellipseWidth, int ellipseHeight);

// For fields with rounded corners over their parent's plain background: the
// corners are painted in the parent's background before the field paints,
// so the field is opaque and a key typed into it repaints the field alone,
// not the window under it.
void paintCornersOpaque(QWidget *field);

// Paints the window's background in the colour.
void setWindowColour(QWidget *window, const QColor &colour);

} // namespace sales
