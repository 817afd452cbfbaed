/*
 * Switches the shop database between the file and a server by removing or writing the settings
 * that openShopDatabase reads at the next start. Both paths end by releasing this computer's
 * account slot. A server choice is tried first, and its settings are written only when that try
 * returns without throwing.
 */
#include "DatabaseChoice.h"

#include "Login.h"

#include "platform/SettingsNames.h"
#include "platform/SettingsStore.h"

namespace shell {

namespace {

// This stays empty until setConnectionTry installs a hook; chooseServer then calls the hook
// instead of tryForReal.
DatabaseChoice::ConnectionTry g_try;

void tryForReal(const db::ServerLogin &login)
{
    // Only whether openServer throws matters here, because the returned connection is not kept.
    db::ServerLogin quick = login;
    quick.loginTimeoutSeconds = DatabaseChoice::TryTimeoutSeconds;
    db::Connection::openServer(quick);
}

} // namespace

void DatabaseChoice::setConnectionTry(ConnectionTry tryLogin) { g_try = std::move(tryLogin); }

void DatabaseChoice::chooseFile()
{
    SettingsStore settings;
    // Only a stored server choice is cleared; when the file is already chosen, the settings stay
    // untouched.
    if (settings.read(setting::veritabani) == QLatin1String("sql")) {
        for (QLatin1StringView name : {setting::veritabani, setting::veritabaniDB, setting::veritabaniUser,
                                       setting::veritabaniPassword, setting::veritabaniServer})
            settings.remove(name);
    }
    releaseSlotAtExit();
}

void DatabaseChoice::chooseServer(const db::ServerLogin &login)
{
    if (g_try)
        g_try(login);
    else
        tryForReal(login);
    // This is reached only when the try did not throw, so a failed login stores nothing.
    SettingsStore settings;
    settings.write(setting::veritabani, QStringLiteral("sql"));
    settings.write(setting::veritabaniServer, login.server);
    settings.write(setting::veritabaniDB, login.database);
    settings.write(setting::veritabaniUser, login.user);
    settings.write(setting::veritabaniPassword, login.password);
    releaseSlotAtExit();
}

} // namespace shell
