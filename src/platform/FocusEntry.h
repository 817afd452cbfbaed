#pragma once

#include <functional>

class QWidget;

namespace focusentry {

// Runs check when the user moves the focus into field (Tab, a click, the
// window's own setFocus), after the focus event has been handled, never inside
// it, and never for the window coming back to the front or a popup closing.
// A check that shows a message box therefore cannot come back with the
// activation the box's closing causes, nor run while the window is closing.
void onEntered(QWidget *field, std::function<void()> check);

} // namespace focusentry
