#include "TestEnvironment.h"
#include "TestRegistry.h"

#include "frame/AccountSlots.h"

#include <QFile>
#include <QProcess>
#include <QTest>
#include <signal.h>

using frame::Slot;

// The whole program, ended as a session or a terminal ends it: the login of
// this computer is given back on the way out.
class TestProgramEnd : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void signalReleasesTheLogin_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void signalReleasesTheLogin()
    {
        QFETCH(int, signal);
        TestEnvironment env;
        // logged in here without a set-up account, so the start needs no login window
        frame::AccountSlots().markLoggedIn(Slot::K2, frame::Workstation::current());
        QVERIFY(frame::AccountSlots().isActive(Slot::K2));

        QProcess dornika;
        dornika.setProcessEnvironment(env.programEnvironment());
        dornika.setWorkingDirectory(env.path());
        dornika.start(QStringLiteral(DORNIKA_BINARY), {});
        QVERIFY(dornika.waitForStarted());
        // the lock is taken after the signals are caught
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(env.path(QStringLiteral("lock/DORNIKA.EXE.lock"))), 20000);

        ::kill(pid_t(dornika.processId()), signal);
        QVERIFY(dornika.waitForFinished(30000));
        QCOMPARE(dornika.exitStatus(), QProcess::NormalExit);
        QCOMPARE(dornika.exitCode(), 0);
        QVERIFY(!frame::AccountSlots().isActive(Slot::K2));
    }
};

DORNIKA_TEST(TestProgramEnd)
#include "TestProgramEnd.moc"
