#pragma once

#include <QString>
#include <memory>

class QLockFile;

// One running copy per user: a lock file in the user's runtime folder. A lock
// left behind by a run that crashed is taken over, since its process is gone.
class SingleInstance
{
public:
    explicit SingleInstance(const QString &name = QStringLiteral("DORNIKA.EXE"));
    ~SingleInstance();

    // true when this process now holds the lock
    bool tryLock();
    QString lockFilePath() const;

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};
