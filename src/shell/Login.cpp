#include "Login.h"

#include "LoginThrottle.h"

namespace shell {

namespace {

// the other slots in the order they are tested; the fifth cashier's order
// has always been Y, K1, K2, K4, K3
QList<frame::Slot> othersInTestOrder(frame::Slot chosen)
{
    if (chosen == frame::Slot::K5)
        return {frame::Slot::Y, frame::Slot::K1, frame::Slot::K2, frame::Slot::K4, frame::Slot::K3};
    QList<frame::Slot> others = frame::AccountSlots::all();
    others.removeOne(chosen);
    return others;
}

} // namespace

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
    for (frame::Slot other : othersInTestOrder(slot)) {
        if (accounts.isActiveOn(other, where)) {
            const QString role = frame::AccountSlots::roleText(other);
            return {LoginOutcome::AnotherSlotActive, slot,
                    QStringLiteral("%1 zaten aktif, lütfen önce %1 kullanıcının açtığı programı kapatın.").arg(role)};
        }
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
