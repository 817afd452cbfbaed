/*
 * Starts the real program twice in one TestEnvironment: the second start, made while the first
 * runs, must exit with code 0 after a warning that dialogs.log records. The first is then killed
 * with SIGKILL, which leaves its lock file behind. SingleInstance in this process, pointed at the
 * same lock folder, must still take the lock, and a second SingleInstance must then be refused.
 */
#include "TestEnvironment.h"
#include "TestRegistry.h"

#include "platform/SingleInstance.h"

#include <QFile>
#include <QProcess>
#include <QTest>
#include <signal.h>

class TestSingleInstance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void secondProgramIsRefusedWhileTheFirstRuns()
    {
        TestEnvironment env;
        QProcess first;
        first.setProcessEnvironment(env.programEnvironment());
        first.setWorkingDirectory(env.path());
        first.start(QStringLiteral(DORNIKA_BINARY), {});
        QVERIFY(first.waitForStarted());
        const QString lockFile = env.path(QStringLiteral("lock/DORNIKA.EXE.lock"));
        // The lock file appearing shows the first instance holds the lock; start-up may take up to
        // 20 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(lockFile), 20000);

        QProcess second;
        second.setProcessEnvironment(env.programEnvironment());
        second.setWorkingDirectory(env.path());
        second.start(QStringLiteral(DORNIKA_BINARY), {});
        QVERIFY(second.waitForFinished(20000));
        QCOMPARE(second.exitCode(), 0);
        QFile log(env.path(QStringLiteral("dialogs.log")));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(log.readAll()),
                 QStringLiteral("DORNIKA\tUYARI ! Program kullanımda... \n"));
        QCOMPARE(first.state(), QProcess::Running);

        // the first run crashes: its lock does not block the next start
        ::kill(pid_t(first.processId()), SIGKILL);
        QVERIFY(first.waitForFinished(10000));
        QVERIFY(QFile::exists(lockFile));
        // DORNIKA_LOCK_DIR points SingleInstance at the folder the killed program used; it is
        // unset afterwards.
        qputenv("DORNIKA_LOCK_DIR", env.path(QStringLiteral("lock")).toUtf8());
        SingleInstance next;
        QVERIFY(next.tryLock());
        SingleInstance another;
        QVERIFY(!another.tryLock());
        qunsetenv("DORNIKA_LOCK_DIR");
    }
};

DORNIKA_TEST(TestSingleInstance)
#include "TestSingleInstance.moc"
