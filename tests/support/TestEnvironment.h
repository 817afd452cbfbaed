#pragma once

#include "platform/Dialogs.h"
#include "platform/SettingsStore.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

// A test's own world: a temporary working directory (the shop folder), an empty
// settings store inside it, and scripted message boxes. Restores the previous
// working directory and settings folder when it goes.
class TestEnvironment
{
public:
    TestEnvironment();
    ~TestEnvironment();

    QString path() const;                        // the working directory
    QString path(const QString &relative) const;
    QString settingsDirectory() const;
    SettingsStore settings() const { return SettingsStore(SettingsStore::Key::Main); }
    dialogs::ScriptedAnswers &dialogs() { return *m_dialogs; }

private:
    QTemporaryDir m_dir;
    QString m_previousDir;
    QString m_previousSettings;
    std::unique_ptr<dialogs::ScriptedAnswers> m_dialogs;
};
