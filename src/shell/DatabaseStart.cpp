#include "DatabaseStart.h"

#include "platform/SettingsNames.h"
#include "platform/SettingsStore.h"

#include <QDir>

db::ServerLogin serverLogin(const QString &server, const QString &database, const QString &user,
                            const QString &password)
{
    db::ServerLogin login;
    login.server = server;
    login.database = database;
    login.user = user;
    login.password = password;
    const QString driver = qEnvironmentVariable("DORNIKA_ODBC_DRIVER");
    if (!driver.isEmpty())
        login.driver = driver;
    return login;
}

std::unique_ptr<db::Connection> openShopDatabase()
{
    const SettingsStore settings;
    if (settings.read(setting::veritabani) == QLatin1String("sql")) {
        return db::Connection::openServer(serverLogin(
            settings.read(setting::veritabaniServer), settings.read(setting::veritabaniDB),
            settings.read(setting::veritabaniUser), settings.read(setting::veritabaniPassword)));
    }
    return db::Connection::openFile(QDir::current().filePath(QStringLiteral("veritabani.db")));
}
