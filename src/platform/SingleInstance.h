#pragma once

#include <QString>

// One running copy per user: a lock on a file in the user's runtime folder,
// held by the process as long as it runs. The system lets go of it when the
// process ends, also by a crash, so nothing stale is left to take over; and
// taking it writes nothing to the disk.
class SingleInstance
{
public:
    explicit SingleInstance(const QString &name = QStringLiteral("DORNIKA.EXE"));
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    // true when this process now holds the lock
    bool tryLock();
    QString lockFilePath() const;

private:
    QString m_path;
    int m_fd = -1;
};
