#pragma once

#include <QString>

// What the touch keypads of the sales screen's windows write into their entry
// field, kept to what a typed amount may be (as platform::AmountKeyFilter).
namespace sales::keypad {

// A digit key, "00" or "," pressed: digits append; the comma appends only to
// a field that holds digits and no comma yet.
QString press(const QString &field, const QString &key);

} // namespace sales::keypad
