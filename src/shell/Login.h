#pragma once

#include "frame/AccountSlots.h"

#include <QString>

namespace shell {

struct LoginOutcome {
    enum Kind {
        Ignored,           // the role text is none of the six: nothing happens
        TooSoon,           // failed tries are being slowed down
        WrongCredentials,  // "Yanlış Kullanıcı Adı Veya Şifre ! "
        LoggedIn
    };
    Kind kind = Ignored;
    frame::Slot slot = frame::Slot::None;
    QString message;
};

// Giriş: checks the typed values against the chosen role's slot; on success
// gives back the other slots a dead run left marked here, marks the slot
// logged in here and makes it the session's user (the profile and the record
// stamp follow the chosen slot).
LoginOutcome attemptLogin(const QString &roleText, const QString &userName, const QString &password,
                          const frame::Workstation &where);

// What a login does once the credentials are accepted: the slot marked logged
// in here, the session's user and marks set.
void logInHere(frame::Slot slot, const QString &userName, const frame::Workstation &where);

// The set-up window's save of a slot (throws Error when the store cannot be
// written). The manager set up on a first run (no slot in use, nobody logged
// in) makes this run the manager's, as a login would, so the cashier slots can
// be set up without a restart.
void setUpSlot(frame::Slot slot, const QString &userName, const QString &password, const QString &question,
               const QString &answer);

// The exit's release of this computer's and user's slot (`Aktif` back to
// "0"): the slot this run logged into, when it is still marked for this
// computer and user; with no login in this run, the first slot so marked.
// Returns the slot released, Slot::None when none was. Throws Error when the
// store cannot be written, so the exit can stop and say so.
frame::Slot releaseSlotAtExit(const frame::Workstation &where = frame::Workstation::current());

// Who may set up or remove a slot: anybody while the manager slot is not set
// up; after that the manager for every slot, any other user for their own.
bool mayChangeSlot(frame::Slot target);

} // namespace shell
