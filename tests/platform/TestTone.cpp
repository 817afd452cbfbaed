/*
 * Checks platform::toneSamples by counting samples and upward zero crossings in its 16-bit
 * little-endian output.
 */
#include "TestRegistry.h"

#include "platform/Tone.h"

#include <QTest>
#include <QtEndian>

class TestTone : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // the samples carry the asked pitch for the asked length
    void samplesHaveThePitch_data()
    {
        QTest::addColumn<int>("hertz");
        QTest::addColumn<int>("milliseconds");
        QTest::newRow("quick button") << 700 << 500;
        QTest::newRow("short high") << 1500 << 200;
    }
    void samplesHaveThePitch()
    {
        QFETCH(int, hertz);
        QFETCH(int, milliseconds);
        const int rate = 22050;
        const QByteArray samples = platform::toneSamples(hertz, milliseconds, rate);
        const qsizetype count = samples.size() / 2;
        // At 22050 samples a second, 500 ms gives 11025 samples and 200 ms gives 4410.
        QCOMPARE(count, qsizetype(rate) * milliseconds / 1000);
        const auto *data = reinterpret_cast<const uchar *>(samples.constData());
        int rising = 0;
        qint16 peak = 0;
        qint16 previous = qFromLittleEndian<qint16>(data);
        for (qsizetype i = 1; i < count; ++i) {
            const qint16 s = qFromLittleEndian<qint16>(data + 2 * i);
            // Each change from negative to non-negative counts one cycle; 700 Hz for 500 ms should
            // give 350, within one either way because a cycle may be cut at either end.
            if (previous < 0 && s >= 0)
                ++rising;
            peak = qMax(peak, s);
            previous = s;
        }
        const int cycles = hertz * milliseconds / 1000;
        QVERIFY2(qAbs(rising - cycles) <= 1, qPrintable(QString::number(rising)));
        QVERIFY(peak > 8000); // audible, not clipped to silence
    }
};

DORNIKA_TEST(TestTone)
#include "TestTone.moc"
