#pragma once

// What the sales screen reads of the six account slots in the settings, at the
// moment it asks.
namespace sales {

// a cashier slot is logged in and the manager's is not: the scale and finance
// items are hidden
bool cashierWithoutManager();
// some slot holds a user name or a password: the program starts behind a login
bool anyAccountInUse();

} // namespace sales
