#pragma once

#include "FakeMainWindow.h"
#include "ShopFixture.h"

#include "frame/AccountSlots.h"
#include "frame/PasswordHash.h"
#include "frame/Session.h"
#include "shell/LoginThrottle.h"

// A shop with a stand-in main window, no one logged in and no failed tries.
struct AccountFixture : ShopFixture {
    AccountFixture() : main(*shop)
    {
        passwordhash::setIterations(1000);
        frame::Session::instance().clear();
        shell::LoginThrottle::instance().setClock({});
    }
    ~AccountFixture()
    {
        shell::LoginThrottle::instance().setClock({});
        frame::Session::instance().clear();
        passwordhash::setIterations(passwordhash::defaultIterations);
    }

    // a slot set up as the set-up window would
    static void setUp(frame::Slot slot, const QString &name, const QString &password,
                      const QString &answer = QStringLiteral("Karabaş"))
    {
        frame::AccountSlots().setUp(slot, name, password, QStringLiteral("En Sevdiğin Hayvanın Adı"), answer);
    }
    QString value(const QString &name) const { return env.settings().read(name); }
    void write(const QString &name, const QString &text) { env.settings().write(name, text); }

    FakeMainWindow main;
};
