#pragma once

#include "db/Connection.h"

#include <memory>

// Opens the shop database the settings choose: SQL Server when `veritabani`
// is exactly "sql", else the file "veritabani.db" in the working directory
// (created from the schema script on first start). Throws Error with the
// driver's text when the database cannot be opened.
std::unique_ptr<db::Connection> openShopDatabase();

// A server login through the ODBC driver $DORNIKA_ODBC_DRIVER names (FreeTDS
// when it names none).
db::ServerLogin serverLogin(const QString &server, const QString &database, const QString &user,
                            const QString &password);
