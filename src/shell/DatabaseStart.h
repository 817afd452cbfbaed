#pragma once

#include "db/Connection.h"

#include <memory>

// Opens the shop database the settings choose: the database server when `veritabani`
// is exactly "sql", else the file "veritabani.db" in the working directory
// (created from the schema script on first start). Throws Error with the
// driver's text when the database cannot be opened.
std::unique_ptr<db::Connection> openShopDatabase();
