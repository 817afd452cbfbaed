/*
 * Gives each account slot its settings prefix, keeps the run's single in-memory Session, and
 * derives from it whether the login must be asked and which role and name stamp a record.
 */
#include "Session.h"

#include "AccountSlots.h"

namespace frame {

QString slotPrefix(Slot slot)
{
    switch (slot) {
    case Slot::Y: return QStringLiteral("Y");
    case Slot::K1: return QStringLiteral("K1");
    case Slot::K2: return QStringLiteral("K2");
    case Slot::K3: return QStringLiteral("K3");
    case Slot::K4: return QStringLiteral("K4");
    case Slot::K5: return QStringLiteral("K5");
    case Slot::None: break;
    }
    return QString();
}

Session &Session::instance()
{
    static Session session;
    return session;
}

void Session::logIn(Slot slot, const QString &userName)
{
    m_slot = slot;
    m_userName = userName;
}

void Session::clear()
{
    m_slot = Slot::None;
    m_userName.clear();
    // Dropping the login mark makes loginRequired true again while a slot is in use.
    girisyapildi = false;
    kasiyer5Aktif = false;
}

bool loginRequired()
{
    // Asked only until a login happens in this run.
    return !Session::instance().girisyapildi && AccountSlots().anyInUse();
}

RecordStamp recordStamp(StampWording wording)
{
    const Session &s = Session::instance();
    if (!s.hasUser())
        return {};
    // Relies on the enum values: K3 is 3, so the Kasiyer wording gives "Kasiyer 3".
    const int n = int(s.currentSlot()); // 0 manager, 1..5 cashiers
    if (n == 0)
        return {wording == StampWording::Admin ? QStringLiteral("Admin") : QStringLiteral("Yönetici"), s.userName()};
    const QString role = wording == StampWording::Kasiyer ? QStringLiteral("Kasiyer %1") : QStringLiteral("Kullanıcı %1");
    return {role.arg(n), s.userName()};
}

} // namespace frame
