/*
 * Runs the scale port against a simulator that provides a pseudo-terminal. It covers name checks,
 * opening and reopening, reading and writing, the cap on unread bytes, and the simulator's
 * replies. Names refused by isDeviceName must also fail to open and leave the port closed.
 */
#include "TestRegistry.h"

#include "platform/ScalePort.h"
#include "platform/ScaleSimulator.h"

#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>

// The scale's port over a pseudo-terminal: the real serial code on a line
// that has no modem control.
class TestScalePort : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void namesOutsideDevAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        // Accepted: a bare name and paths under /dev. Refused: empty or blank names, relative
        // paths, paths with .., paths outside /dev, and /dev itself.
        QTest::newRow("bare") << "ttyUSB0" << true;
        QTest::newRow("below /dev") << "/dev/ttyS0" << true;
        QTest::newRow("deeper") << "/dev/pts/3" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blank") << " " << false;
        QTest::newRow("relative path") << "dev/ttyS0" << false;
        QTest::newRow("climbing out") << "/dev/../etc/passwd" << false;
        QTest::newRow("climbing bare") << ".." << false;
        QTest::newRow("elsewhere") << "/tmp/ttyS0" << false;
        QTest::newRow("/dev itself") << "/dev/" << false;
    }
    void namesOutsideDevAreRefused()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        QCOMPARE(ScalePort::isDeviceName(name), accepted);
        if (!accepted) {
            ScalePort port;
            port.setPortName(name);
            QVERIFY(!port.open());
            QVERIFY(!port.isOpen());
        }
    }

    void linksOutOfDevAreRefused()
    {
        QTemporaryFile file;
        QVERIFY(file.open());
        ScalePort port;
        // A /dev/fd entry names the temporary file's open descriptor: it passes the name check,
        // yet open must refuse it because the link leads out of /dev.
        port.setPortName(QStringLiteral("/dev/fd/%1").arg(file.handle()));
        QVERIFY(ScalePort::isDeviceName(port.portName()));
        QVERIFY(!port.open());
    }

    void talksOverAPseudoTerminal()
    {
        ScaleSimulator scale;
        QVERIFY(scale.isReady());
        ScalePort port;
        QSignalSpy arrivals(&port, &ScalePort::arrived);
        port.setPortName(scale.portName());
        QVERIFY(port.open());
        QVERIFY(port.isOpen());

        scale.send("0123456789");
        // Waits up to two seconds for the first arrival; the bytes may come in more than one read,
        // so the count is polled.
        QVERIFY(arrivals.wait(2000));
        QTRY_COMPARE(port.bytesAvailable(), 10);
        QCOMPARE(port.read(4), QByteArray("0123"));  // the rest stays waiting
        QCOMPARE(port.read(100), QByteArray("456789"));

        QVERIFY(port.write("@00RD0000001552*"));
        QTRY_COMPARE(scale.received(), QByteArray("@00RD0000001552*"));
        // One complete command sent, one command counted.
        QCOMPARE(scale.commands(), 1);

        // opening again under the same or another name closes first
        QVERIFY(port.open());
        port.setPortName(QStringLiteral("/dev/no-such-scale"));
        QVERIFY(!port.open());
        QVERIFY(!port.isOpen());
        // After a failed open, a write has nothing to go to and fails.
        QVERIFY(!port.write("x"));
        port.setPortName(scale.portName());
        QVERIFY(port.open());
        port.close();
        QVERIFY(!port.isOpen());
    }

    // a scale that sends while nobody reads does not fill the memory
    void unreadCharactersAreBounded()
    {
        ScaleSimulator scale;
        ScalePort port;
        port.setPortName(scale.portName());
        QVERIFY(port.open());
        // Eight blocks of 1024, 8192 bytes in all, sent with nothing read; the count must stop at
        // MaxWaiting and still be there 50 ms later.
        for (int i = 0; i < 8; ++i)
            scale.send(QByteArray(1024, 'x'));
        QTRY_COMPARE(port.bytesAvailable(), ScalePort::MaxWaiting);
        QTest::qWait(50);
        QCOMPARE(port.bytesAvailable(), ScalePort::MaxWaiting);
        QCOMPARE(port.read(10), QByteArray(10, 'x'));
    }

    void simulatorAnswersEachCommand()
    {
        ScaleSimulator scale;
        // No reply delay, so replies follow the commands at once.
        scale.setReplyDelay(0);
        scale.setWeight(QStringLiteral("1.250"));
        // A reply to a weight is 29 bytes, with the weight right-aligned in the seven bytes
        // starting at offset 7.
        QCOMPARE(ScaleSimulator::reply(QStringLiteral("1.250")).size(), 29);
        QCOMPARE(ScaleSimulator::reply(QStringLiteral("1.250")).mid(7, 7), QByteArray("  1.250"));
        ScalePort port;
        port.setPortName(scale.portName());
        QVERIFY(port.open());
        port.write("@00RD0000001552*@00RD0000001552*");
        // Two commands in one write give two replies: 2 x 29 = 58 bytes.
        QTRY_COMPARE(port.bytesAvailable(), 58);
        QCOMPARE(port.read(29), ScaleSimulator::reply(QStringLiteral("1.250")));
    }
};

DORNIKA_TEST(TestScalePort)
#include "TestScalePort.moc"
