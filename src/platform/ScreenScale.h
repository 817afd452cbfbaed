#pragma once

class QWidget;
class QScreen;

// Windows are laid out for a design width and grown or shrunk to the screen
// by the ratio of the screen's width to that width, positions, sizes and fonts
// alike (children included).
namespace screenscale {

// screen width / design width for the screen the window is on (or the primary)
double factor(int designWidth, const QScreen *screen = nullptr);
// scales the widget's geometry, minimum/maximum sizes and font, and every
// child widget's, by factor; does nothing for a factor of 1
void scale(QWidget *widget, double factor);
// the two together
void scaleToScreen(QWidget *widget, int designWidth);
// a design-size length at the current factor, rounded
int scaled(int length, double factor);
// moves a window to the centre of its screen (or the primary screen), cut to
// the screen's size first when it is larger
void centreOnScreen(QWidget *window);
// A window with no parent widget (so that disabling its opener does not
// disable it) is still kept in front of the window that opened it by the
// window manager, and centred on that window's screen. Called before show().
void inFrontOf(QWidget *window, QWidget *opener);
// Keeps a window above the window holding over (its window manager's
// transient), without making it over's child. Called before show(). Its
// siblings stay as they are: no widget of over's window turns native.
void keepAbove(QWidget *window, QWidget *over);

} // namespace screenscale
