#include "ChildProgram.h"
#include "ShopBuilders.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"

#include "frame/AccountSlots.h"
#include "shell/DatabaseStart.h"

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

    // Whatever window is open, a modal one included, the program ends at once;
    // an open sale stays as a power cut leaves it, for the next start.
    void signalEndsTheProgramAtAnyWindow_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<QStringList>("steps");   // the driven program's, up to the window
        const QStringList login{QStringLiteral("shown:TformSifreGirisi")};
        const QStringList fileDialog{QStringLiteral("click:VeritabannYedekle1"), QStringLiteral("shown:SaveDialog1")};
        const QStringList openSale{QStringLiteral("text:seriNumarasi=111"), QStringLiteral("key:Return@seriNumarasi"),
                                   QStringLiteral("say:shown")};
        QTest::newRow("SIGTERM at the login window") << int(SIGTERM) << login;
        QTest::newRow("SIGINT at the login window") << int(SIGINT) << login;
        QTest::newRow("SIGTERM at a file dialog") << int(SIGTERM) << fileDialog;
        QTest::newRow("SIGTERM at an open sale") << int(SIGTERM) << openSale;
    }
    void signalEndsTheProgramAtAnyWindow()
    {
        QFETCH(int, signal);
        QFETCH(QStringList, steps);
        TestEnvironment env;
        {
            auto c = openShopDatabase();
            testshop::addTea(*c);
        }
        if (steps.constFirst().contains(QStringLiteral("TformSifreGirisi")))
            frame::AccountSlots().setUp(Slot::Y, QStringLiteral("Ayşe"), QStringLiteral("1234"),
                                        QStringLiteral("En Sevdiğin Hayvanın Adı"), QStringLiteral("Karabaş"));

        ChildProgram run(env.path(), env.programEnvironment(), QStringLiteral(DORNIKA_DRIVEN_BINARY), steps);
        QProcess &dornika = run.process;
        QVERIFY(dornika.waitForStarted());
        QTRY_VERIFY2_WITH_TIMEOUT(run.says(QStringLiteral("shown")), qPrintable(run.output), 60000);

        ::kill(pid_t(dornika.processId()), signal);
        QVERIFY2(dornika.waitForFinished(30000), "the program did not end");
        QCOMPARE(dornika.exitStatus(), QProcess::NormalExit);
        QCOMPARE(dornika.exitCode(), 0);
        auto c = openShopDatabase();
        QCOMPARE(c->scalar(QStringLiteral("SELECT COUNT(*) FROM [GeciciSatilanUrunler]")).toInt(),
                 steps.contains(QStringLiteral("say:shown")) ? 1 : 0);
        QCOMPARE(c->scalar(QStringLiteral("SELECT COUNT(*) FROM [SatilanUrunler]")).toInt(), 0);
    }
};

DORNIKA_TEST(TestProgramEnd)
#include "TestProgramEnd.moc"
