#pragma once

#include "KeyboardModes.h"

#include <QSize>

class QWidget;

namespace sales {

class KeyboardWindow;

// Opens the keyboard of the mode over owner, the window whose field it fills
// (the sales screen, the sale confirmation, a picker, the product record
// window); a keyboard already open closes first. While it is open the sales
// screen is disabled, and the owner too where the mode says so; closing it
// by any path gives both back the state they had. The window is freed when
// it closes. screen: the size to lay the letter keyboard out for.
KeyboardWindow *showKeyboard(QWidget *owner, KeyboardMode mode, QSize screen = {});
// the open keyboard, nullptr when none
KeyboardWindow *openKeyboardWindow();

// program start: lets the product and customer windows open the keyboards
void installKeyboards();

} // namespace sales
