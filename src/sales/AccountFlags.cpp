/*
 * Reads the account slots from a new SettingsStore on every call, so any change shows the next
 * time either function is asked.
 */
#include "AccountFlags.h"

#include "platform/SettingsNames.h"
#include "platform/SettingsStore.h"

namespace sales {

namespace {
const char *const kCashiers[] = {"K1", "K2", "K3", "K4", "K5"};
}

bool cashierWithoutManager()
{
    const SettingsStore store;
    // With the Y slot active, the answer is false whatever the K slots hold.
    if (store.read(setting::YAktif) == QLatin1String("1"))
        return false;
    for (const char *prefix : kCashiers) {
        if (store.read(setting::slotValue(QLatin1String(prefix), QLatin1String("Aktif"))) == QLatin1String("1"))
            return true;
    }
    return false;
}

bool anyAccountInUse()
{
    const SettingsStore store;
    for (const char *prefix : {"Y", "K1", "K2", "K3", "K4", "K5"}) {
        const QString p = QLatin1String(prefix);
        // A user name or a password alone is enough.
        if (!store.read(setting::slotValue(p, QLatin1String("KullaniciAdi"))).isEmpty()
            || !store.read(setting::slotValue(p, QLatin1String("Sifre"))).isEmpty())
            return true;
    }
    return false;
}

} // namespace sales
