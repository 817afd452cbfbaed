#pragma once

#include "TestEnvironment.h"

#include "db/Connection.h"
#include "db/ShopData.h"

#include <memory>

// A test's shop: its own working directory and settings (TestEnvironment) and
// a fresh "veritabani.db" made from the schema script, with the shared tables.
struct ShopFixture {
    ShopFixture()
        : connection(db::Connection::openFile(env.path(QStringLiteral("veritabani.db")))),
          shop(std::make_unique<db::ShopData>(*connection))
    {
    }
    ~ShopFixture()
    {
        shop.reset();
        connection.reset();
    }

    TestEnvironment env;
    std::unique_ptr<db::Connection> connection;
    std::unique_ptr<db::ShopData> shop;
};

// Makes a shop file one from before its upgrade steps were counted, the way a
// test makes an older file: its next opening goes through every step.
inline void forgetUpgradeSteps(db::Connection &c)
{
    c.exec(QStringLiteral("DROP TABLE [SemaSurumu]"));
}
