#pragma once

class QCoreApplication;

// Calendars, month and day names, Qt's own dialogs (print, file, colour) and
// the faults Qt's readers report speak Turkish whatever the machine's
// language: the default locale is Turkish, and Qt's catalogue is installed
// where it is found (without it, Qt speaks English). Amounts and dates in our
// own texts do not depend on it: their formats are fixed in core.
namespace qtturkish {

void install(QCoreApplication &app);

} // namespace qtturkish
