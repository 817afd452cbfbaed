#pragma once

#include "TestHooks.h"

#include "platform/Dialogs.h"
#include "platform/SettingsStore.h"

#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <memory>

// A test's own world: a temporary working directory (the shop folder), an empty
// settings store inside it, and scripted message boxes. Restores the previous
// working directory, settings folder and session when it goes, also when a
// failed check ends the test early.
class TestEnvironment
{
public:
    TestEnvironment();
    ~TestEnvironment();

    QString path() const;                        // the working directory
    QString path(const QString &relative) const;
    QString settingsDirectory() const;
    // for the program started as a child in this world: offscreen, with this
    // folder's lock and settings, its message boxes logged to "dialogs.log"
    QProcessEnvironment programEnvironment() const;
    SettingsStore settings() const { return SettingsStore(SettingsStore::Key::Main); }
    dialogs::ScriptedAnswers &dialogs() { return *m_dialogs; }

private:
    SessionGuard m_session;
    QTemporaryDir m_dir;
    QString m_previousDir;
    QString m_previousSettings;
    std::unique_ptr<dialogs::ScriptedAnswers> m_dialogs;
};
