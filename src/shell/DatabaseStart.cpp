/*
 * Builds the shop's connection from the stored settings. openChosenDatabase picks the server or
 * the file, and openShopDatabase adds the station name. openShopDatabaseAtStart repeats the
 * opening until it succeeds or the user declines a retry while the database is busy.
 */
#include "DatabaseStart.h"

#include "platform/Dialogs.h"
#include "platform/SettingsNames.h"
#include "platform/SettingsStore.h"

#include <QDir>

namespace {

std::unique_ptr<db::Connection> openChosenDatabase(const SettingsStore &settings)
{
    // The comparison is exact, so any other stored value, an empty one included, falls through to
    // the file.
    if (settings.read(setting::veritabani) == QLatin1String("sql")) {
        db::ServerLogin login;
        login.server = settings.read(setting::veritabaniServer);
        login.database = settings.read(setting::veritabaniDB);
        login.user = settings.read(setting::veritabaniUser);
        login.password = settings.read(setting::veritabaniPassword);
        return db::Connection::openServer(login);
    }
    return db::Connection::openFile(QDir::current().filePath(QStringLiteral("veritabani.db")));
}

} // namespace

std::unique_ptr<db::Connection> openShopDatabase()
{
    const SettingsStore settings;
    std::unique_ptr<db::Connection> connection = openChosenDatabase(settings);
    connection->setStation(settings.read(setting::Istasyon));
    return connection;
}

std::unique_ptr<db::Connection> openShopDatabaseAtStart()
{
    for (;;) {
        try {
            return openShopDatabase();
        } catch (const db::DatabaseBusy &e) {
            // Only DatabaseBusy is caught, so other errors leave at once. Answering no rethrows
            // the same busy exception to the caller, and answering yes loops to open again.
            if (!dialogs::askYesNo(QStringLiteral("Dükkân veritabanı açılamadı.\r\r%1\r\rTekrar denensin mi? (Hayır: "
                                                  "program kapanır.)")
                                       .arg(e.message()),
                                   QStringLiteral("DORNIKA"), nullptr, dialogs::Icon::Warning))
                throw;
        }
    }
}
