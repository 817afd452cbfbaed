#include "Login.h"

#include "LoginThrottle.h"

namespace shell {

namespace {

// the other slots in the order they are tested; the fifth cashier's order
// has always been Y, K1, K2, K4, K3
QList<Slot> othersInTestOrder(Slot chosen)
{
    if (chosen == Slot::K5)
        return {Slot::Y, Slot::K1, Slot::K2, Slot::K4, Slot::K3};
    QList<Slot> others = AccountSlots::all();
    others.removeOne(chosen);
    return others;
}

} // namespace

bool loginRequired()
{
    return !Session::instance().girisyapildi && AccountSlots().anyInUse();
}

LoginOutcome attemptLogin(const QString &roleText, const QString &userName, const QString &password,
                          const Workstation &where)
{
    const Slot slot = AccountSlots::fromRoleText(roleText);
    if (slot == Slot::None)
        return {};
    LoginThrottle &throttle = LoginThrottle::instance();
    if (throttle.remainingMs() > 0)
        return {LoginOutcome::TooSoon, slot, QString()};

    AccountSlots accounts;
    if (!accounts.credentialsMatch(slot, userName, password)) {
        throttle.failed();
        return {LoginOutcome::WrongCredentials, slot, QStringLiteral("Yanlış Kullanıcı Adı Veya Şifre ! ")};
    }
    throttle.succeeded();
    for (Slot other : othersInTestOrder(slot)) {
        if (accounts.isActiveOn(other, where)) {
            const QString role = AccountSlots::roleText(other);
            return {LoginOutcome::AnotherSlotActive, slot,
                    QStringLiteral("%1 zaten aktif, lütfen önce %1 kullanıcının açtığı programı kapatın.").arg(role)};
        }
    }
    accounts.markLoggedIn(slot, where);
    Session &session = Session::instance();
    session.logIn(slot, userName);
    session.girisyapildi = true;
    session.kasiyer5Aktif = slot == Slot::K5;
    return {LoginOutcome::LoggedIn, slot, QString()};
}

Slot releaseSlotAtExit(const Workstation &where)
{
    AccountSlots accounts;
    const Slot mine = Session::instance().currentSlot();
    if (mine == Slot::None)
        return accounts.releaseAtExit(where);
    // another run's login on this computer is not ours to end
    return accounts.releaseIfActiveOn(mine, where) ? mine : Slot::None;
}

bool mayChangeSlot(Slot target)
{
    const Slot user = Session::instance().currentSlot();
    return !AccountSlots().inUse(Slot::Y) || user == Slot::Y || (user != Slot::None && user == target);
}

} // namespace shell
