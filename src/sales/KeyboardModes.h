#pragma once

#include "frame/OnScreenKeyboard.h"

#include <QList>

namespace sales {

using frame::KeyboardMode;

// Which keyboard a mode opens.
enum class Pad {
    Letters, // `TFormKlavye`
    Digits,  // `TFormKlavye2`
    Amount,  // `TFormKlavye2` with a "," key, for money with kuruş
};

// What each change of the typed text does to the target field.
enum class OnChange {
    Copy,            // the whole text replaces the field's (its own change handling follows)
    SearchProducts,  // the text, then the first product whose name contains it
    SearchCustomers, // the text, then the first customer whose name contains it, as a pick
    Wait,            // nothing until "KAPAT"
};

// What "KAPAT" does before the keyboard closes.
enum class OnClose {
    Nothing,
    AddByName,       // Enter on the sales screen's name box: adds the product shown
    OnAccount,       // the sales screen's on-account payment, the customer shown handed over
    Enter,           // Enter on the target (the barcode field of its window)
    WriteText,       // the typed text into the target, now
};

// Where the target's window goes while the keyboard covers the screen; on
// "KAPAT" it is centred again.
enum class Place {
    Stay,
    NearTop,  // 10 pixels from the top of the screen
    NearLeft, // 10 pixels from the left of the screen
};

struct KeyboardModeRow {
    KeyboardMode mode;
    const char *box;    // the mode's name
    Pad pad;
    const char *target; // objectName of the target field in the opening window
    OnChange change;
    OnClose close;
    bool disablesWindow; // the opening window is disabled too (the sales screen always is)
    Place place;
};

// the fifteen modes
const QList<KeyboardModeRow> &keyboardModes();
const KeyboardModeRow &keyboardMode(KeyboardMode mode);

} // namespace sales
