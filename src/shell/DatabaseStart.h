#pragma once

#include "db/Connection.h"

#include <memory>

// Opens the shop database the settings choose: the database server when `veritabani`
// is exactly "sql", else the file "veritabani.db" in the working directory
// (created from the schema script on first start). Throws Error with the
// driver's text when the database cannot be opened.
std::unique_ptr<db::Connection> openShopDatabase();

// The same at the program's start: while another till or program holds the
// database past the wait every write takes, says so and asks whether to try
// again. Throws db::DatabaseBusy when the user does not (asked already).
std::unique_ptr<db::Connection> openShopDatabaseAtStart();
