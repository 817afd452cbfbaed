#pragma once

#include "Session.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace frame {

// The computer and the operating-system user a login is marked with (each cut
// to 128 characters, as they always were).
struct Workstation {
    QString computer;
    QString user;
    static Workstation current();
};

// The six account slots over the settings store. Nothing is cached: every
// call reads the values as they stand, since DORNIKACONFIG may change them.
// Passwords and security answers are stored only as salted digests
// (PasswordHash.h); user names and questions as text.
class AccountSlots
{
public:
    static const QList<Slot> &all(); // Y, K1..K5
    static QString roleText(Slot slot); // "Yönetici", "Kasiyer 1".."Kasiyer 5"
    static Slot fromRoleText(const QString &text); // exact; Slot::None for any other text
    static QStringList roleTexts();
    static QStringList securityQuestions();

    QString userName(Slot slot) const;
    QString securityQuestion(Slot slot) const;
    // in use: a user name or a password is stored
    bool inUse(Slot slot) const;
    bool anyInUse() const;

    // The slot's own password; a slot without one matches only an empty text
    // (the set-up window's old-password check of a new slot).
    bool passwordMatches(Slot slot, const QString &typed) const;
    // A login: the slot must hold a password, the user name must be equal
    // and the password must match. Empty credentials never log in.
    bool credentialsMatch(Slot slot, const QString &userName, const QString &password) const;
    // question equal and answer matching; a slot without an answer never matches
    bool securityAnswerMatches(Slot slot, const QString &question, const QString &answer) const;

    // Writes the five set-up values; throws Error when the store cannot be written.
    void setUp(Slot slot, const QString &userName, const QString &password, const QString &question,
               const QString &answer);
    void setPassword(Slot slot, const QString &password);
    // removes user name, password, question and answer; role, flag and login marks stay
    void remove(Slot slot);

    // `Aktif` is exactly "1"
    bool isActive(Slot slot) const;
    // active and last logged into from this computer by this user
    bool isActiveOn(Slot slot, const Workstation &where) const;
    // `Aktif` "1", `PcAdi`, `PcKullaniciAdi`
    void markLoggedIn(Slot slot, const Workstation &where);
    // The exit's release: the first slot active on this computer for this user
    // gets `Aktif` "0"; returns it, or Slot::None when none matched.
    Slot releaseAtExit(const Workstation &where);
    // `Aktif` "0" for this slot when it is active on this computer for this
    // user; false (nothing written) otherwise.
    bool releaseIfActiveOn(Slot slot, const Workstation &where);
};

} // namespace frame
