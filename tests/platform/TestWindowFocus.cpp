#include "NeededTool.h"
#include "TestRegistry.h"

#include "platform/Dialogs.h"
#include "platform/WindowFocus.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QWindow>

// With no window manager on the screen, a window that comes up takes the
// keys, and the window that opened it takes them back when it goes. Run on a
// virtual X screen of its own (the offscreen platform gives every shown window
// the keys by itself, so it cannot show the fault).
class TestWindowFocus : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keysFollowTheWindowsWithoutWindowManager()
    {
        if (qEnvironmentVariableIsSet("DORNIKA_UNDER_X"))
            QSKIP("the child run");
        const QString xvfb = neededTool(QStringLiteral("Xvfb"), "xvfb");
        if (xvfb.isEmpty())
            return;
        int display = 150;
        while (display < 250 && QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(display)))
            ++display;
        QProcess screen;
        screen.start(xvfb, {QStringLiteral(":%1").arg(display), QStringLiteral("-screen"), QStringLiteral("0"),
                            QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        QVERIFY(screen.waitForStarted());
        const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(display);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socket), 10000);

        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":%1").arg(display));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DORNIKA_UNDER_X"), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("TestWindowFocus"), QStringLiteral("underX")});
        const bool finished = child.waitForFinished(120000);
        const QByteArray said = child.readAll();
        screen.terminate();
        screen.waitForFinished(5000);
        QVERIFY2(finished, said.constData());
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, said.constData());
    }

    void underX()
    {
        if (!qEnvironmentVariableIsSet("DORNIKA_UNDER_X"))
            QSKIP("run on a screen of its own by keysFollowTheWindowsWithoutWindowManager");
        QWidget main;
        main.resize(600, 400);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QVERIFY(QTest::qWaitForWindowActive(&main));

        // opened without a parent widget, kept in front of its opener
        QWidget opened(nullptr, Qt::Tool);
        auto *box = new QLineEdit(&opened);
        opened.resize(300, 200);
        opened.winId();
        opened.windowHandle()->setTransientParent(main.windowHandle());
        opened.show();
        QVERIFY(QTest::qWaitForWindowActive(&opened));
        QTRY_VERIFY(box->hasFocus());

        // a window that takes no keys leaves them where they are
        QWidget keyboard(nullptr, Qt::Tool | Qt::WindowDoesNotAcceptFocus);
        keyboard.setAttribute(Qt::WA_ShowWithoutActivating);
        keyboard.resize(200, 100);
        keyboard.show();
        QVERIFY(QTest::qWaitForWindowExposed(&keyboard));
        QTest::qWait(200);
        QVERIFY(opened.isActiveWindow());
        keyboard.close();

        // a question and its result box of the dialog layer, one after the
        // other as a window's handler shows them, each answered by Enter: the
        // window that opened them has the keys again, in the box it had them in
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [] {
            if (QWidget *shown = QApplication::activeModalWidget())
                QTest::keyClick(shown, Qt::Key_Return);
        });
        answer.start(300);
        const QString xdotool = neededTool(QStringLiteral("xdotool"), "xdotool");
        if (xdotool.isEmpty())
            return;
        for (int round = 0; round < 2; ++round) {
            QVERIFY(dialogs::askOkCancel(QStringLiteral("Devam edilsin mi?"), {}, box));
            dialogs::information(QStringLiteral("Tamamlandı."), {}, box);
            QVERIFY(!QApplication::activeModalWidget());
            QVERIFY(QTest::qWaitForWindowActive(&opened));
            QTRY_VERIFY(box->hasFocus());
            // and a key typed at the X server really arrives there
            box->clear();
            QTest::qWait(200);
            QProcess::execute(xdotool, {QStringLiteral("key"), QStringLiteral("x")});
            QTRY_COMPARE(box->text(), QStringLiteral("x"));
        }
        answer.stop();

        // a box over a question still up (a scan refused over it): once it
        // goes, the question has the keys again and an Enter typed at the X
        // server answers it
        if (!xdotool.isEmpty()) {
            const auto typeEnterIn = [xdotool](int ms) {
                QTimer::singleShot(ms, [xdotool] { QProcess::execute(xdotool, {QStringLiteral("key"), QStringLiteral("Return")}); });
            };
            QTimer::singleShot(300, [&] {
                QWidget *question = QApplication::activeModalWidget();
                QVERIFY(question);
                typeEnterIn(300);  // the box over it
                typeEnterIn(1200); // the question
                QTimer::singleShot(6000, question, [question] { question->close(); }); // left unanswered: a failure
                dialogs::message(QStringLiteral("Okutulan barkod: 8690000000028"), {}, question);
            });
            QVERIFY(dialogs::askOkCancel(QStringLiteral("Bekleyen satış çekilsin mi?"), {}, box));
        }

        opened.close();
        QVERIFY(QTest::qWaitForWindowActive(&main));
    }
};

DORNIKA_TEST(TestWindowFocus)
#include "TestWindowFocus.moc"
