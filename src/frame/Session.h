#pragma once

#include "core/RecordStamp.h"

#include <QString>

namespace frame {

// The six account slots: the manager "Yönetici" and the cashiers "Kasiyer 1".."Kasiyer 5".
enum class Slot { None = -1, Y = 0, K1, K2, K3, K4, K5 };

// settings prefix of a slot: "Y", "K1".."K5"
QString slotPrefix(Slot slot);

// Who this running program logged in as, kept in memory for the run, and the
// login marks the windows read (`girisyapildi`, `KASIYER5AKTIF`). Set by the
// login (shell/Login.h); the logged-in flags in the settings store say which
// computer and account a slot was last logged into from, not who stamps.
class Session
{
public:
    static Session &instance();

    Slot currentSlot() const { return m_slot; }
    const QString &userName() const { return m_userName; }
    bool hasUser() const { return m_slot != Slot::None; }
    void logIn(Slot slot, const QString &userName);
    void clear();

    bool girisyapildi = false;   // a login happened in this run
    bool kasiyer5Aktif = false;  // the fifth cashier is logged in: restricted commands

private:
    Slot m_slot = Slot::None;
    QString m_userName;
};

// The sales screen's start opens the login window when any slot holds a user
// name or a password (and nobody has logged in yet in this run).
bool loginRequired();

using StampWording = core::StampWording;
using RecordStamp = core::RecordStamp;

// The stamp of the current user; both fields empty with no current user.
RecordStamp recordStamp(StampWording wording);

} // namespace frame
