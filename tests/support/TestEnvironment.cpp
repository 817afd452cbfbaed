/*
 * Sets up a test's temporary world and takes it down again. The constructor makes a settings
 * folder inside a fresh temporary directory, points the settings store at it and moves the working
 * directory there. The destructor puts the working directory and settings folder back.
 * programEnvironment hands the same folders to a child process through environment variables.
 */
#include "TestEnvironment.h"

#include "core/TurkishText.h"

#include <QDir>

TestEnvironment::TestEnvironment()
{
    m_previousDir = QDir::currentPath();
    QDir().mkpath(m_dir.path() + QStringLiteral("/settings"));
    // setBaseDirectory returns the folder it replaces, and the destructor passes that back to
    // restore it.
    m_previousSettings = SettingsStore::setBaseDirectory(settingsDirectory());
    QDir::setCurrent(m_dir.path());
    m_dialogs = std::make_unique<dialogs::ScriptedAnswers>();
}

TestEnvironment::~TestEnvironment()
{
    m_dialogs.reset();
    QDir::setCurrent(m_previousDir);
    SettingsStore::setBaseDirectory(m_previousSettings);
}

QString TestEnvironment::path() const { return m_dir.path(); }
QString TestEnvironment::path(const QString &relative) const { return m_dir.path() + QLatin1Char('/') + relative; }
QString TestEnvironment::settingsDirectory() const { return m_dir.path() + QStringLiteral("/settings"); }

QProcessEnvironment TestEnvironment::programEnvironment() const
{
    QProcessEnvironment pe = QProcessEnvironment::systemEnvironment();
    pe.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    pe.insert(QStringLiteral("DORNIKA_LOCK_DIR"), path(QStringLiteral("lock")));
    pe.insert(QStringLiteral("DORNIKA_SETTINGS_DIR"), settingsDirectory());
    pe.insert(QStringLiteral("DORNIKA_DIALOG_LOG"), path(QStringLiteral("dialogs.log")));
    return pe;
}
