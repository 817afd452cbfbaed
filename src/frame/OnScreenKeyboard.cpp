/*
 * Keeps a single keyboard opener in a function-local static; openKeyboard does nothing until
 * setKeyboardOpener installs one.
 */
#include "OnScreenKeyboard.h"

namespace frame {

namespace {
KeyboardOpener &opener()
{
    static KeyboardOpener o;
    return o;
}
} // namespace

void setKeyboardOpener(KeyboardOpener o) { opener() = std::move(o); }

bool keyboardsAvailable() { return bool(opener()); }

void openKeyboard(QWidget *owner, KeyboardMode mode)
{
    if (opener())
        opener()(owner, mode);
}

} // namespace frame
