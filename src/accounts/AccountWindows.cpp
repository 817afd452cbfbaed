/*
 * Keeps, for each window kind, the registered opener and a guarded pointer to the one open window.
 * Each lives in a function-local static array indexed by the enum's value, so both tables exist on
 * first use from any file.
 */
#include "AccountWindows.h"

namespace accounts {

namespace {

// The number of AccountWindow enumerators; int(kind) indexes both arrays directly.
constexpr int kKinds = 3;

AccountWindowOpener &opener(AccountWindow kind)
{
    static AccountWindowOpener openers[kKinds];
    return openers[int(kind)];
}

QPointer<QWidget> &openWindow(AccountWindow kind)
{
    // QPointer turns null when its window is destroyed, so openAccountWindow() gives nullptr for a
    // closed window without anyone clearing the slot.
    static QPointer<QWidget> windows[kKinds];
    return windows[int(kind)];
}

} // namespace

void setAccountWindowOpener(AccountWindow kind, AccountWindowOpener value) { opener(kind) = std::move(value); }
const AccountWindowOpener &accountWindowOpener(AccountWindow kind) { return opener(kind); }

QWidget *openAccountWindow(AccountWindow kind) { return openWindow(kind).data(); }
void setOpenAccountWindow(AccountWindow kind, QWidget *window) { openWindow(kind) = window; }

} // namespace accounts
