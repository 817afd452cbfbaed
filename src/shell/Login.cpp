#include "Login.h"

#include "LoginThrottle.h"

namespace shell {

LoginOutcome attemptLogin(const QString &roleText, const QString &userName, const QString &password,
                          const frame::Workstation &where)
{
    const frame::Slot slot = frame::AccountSlots::fromRoleText(roleText);
    if (slot == frame::Slot::None)
        return {};
    LoginThrottle &throttle = LoginThrottle::instance();
    if (throttle.remainingMs() > 0)
        return {LoginOutcome::TooSoon, slot, QString()};

    frame::AccountSlots accounts;
    if (!accounts.credentialsMatch(slot, userName, password)) {
        throttle.failed();
        return {LoginOutcome::WrongCredentials, slot, QStringLiteral("Yanlış Kullanıcı Adı Veya Şifre ! ")};
    }
    throttle.succeeded();
    // One DORNIKA runs per account on a computer (the single-instance lock,
    // taken before the login): a slot still marked logged in on this computer
    // for this account was left by a run that died (a crash, a power cut).
    // It is given back, not held against every other slot; a mark of another
    // computer or account is not this run's to judge.
    for (frame::Slot other : frame::AccountSlots::all()) {
        if (other != slot)
            accounts.releaseIfActiveOn(other, where);
    }
    logInHere(slot, userName, where);
    return {LoginOutcome::LoggedIn, slot, QString()};
}

void logInHere(frame::Slot slot, const QString &userName, const frame::Workstation &where)
{
    frame::AccountSlots().markLoggedIn(slot, where);
    frame::Session &session = frame::Session::instance();
    session.logIn(slot, userName);
    session.girisyapildi = true;
    session.kasiyer5Aktif = slot == frame::Slot::K5;
}

void setUpSlot(frame::Slot slot, const QString &userName, const QString &password, const QString &question,
               const QString &answer)
{
    frame::AccountSlots accounts;
    const bool firstManager = slot == frame::Slot::Y && !accounts.anyInUse() && !frame::Session::instance().hasUser();
    accounts.setUp(slot, userName, password, question, answer);
    if (firstManager)
        logInHere(slot, userName, frame::Workstation::current());
}

frame::Slot releaseSlotAtExit(const frame::Workstation &where)
{
    frame::AccountSlots accounts;
    const frame::Slot mine = frame::Session::instance().currentSlot();
    if (mine == frame::Slot::None)
        return accounts.releaseAtExit(where);
    // another run's login on this computer is not ours to end
    return accounts.releaseIfActiveOn(mine, where) ? mine : frame::Slot::None;
}

bool mayChangeSlot(frame::Slot target)
{
    const frame::Slot user = frame::Session::instance().currentSlot();
    return !frame::AccountSlots().inUse(frame::Slot::Y) || user == frame::Slot::Y || (user != frame::Slot::None && user == target);
}

} // namespace shell
