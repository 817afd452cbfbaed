#pragma once

#include "frame/Session.h"

namespace sales {

// A cashier is logged in for this run, not the manager: the scale settings
// and the customer finance are not theirs (the pop-up items, the quick menu).
// Asks who logged in here, not the logged-in flags in the settings, which
// another computer or a crashed run may have left; nobody logged in keeps all.
inline bool cashierLoggedIn()
{
    const frame::Session &session = frame::Session::instance();
    return session.hasUser() && session.currentSlot() != frame::Slot::Y;
}

} // namespace sales
