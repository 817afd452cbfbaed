#include "SalesFixture.h"
#include "TestRegistry.h"

#include "platform/ScalePort.h"
#include "platform/ScaleSimulator.h"
#include "platform/SettingsNames.h"
#include "products/ProductRecord.h"
#include "sales/ScaleReader.h"
#include "sales/TFormUrunSatis.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using sales::ScaleReader;
using sales::TFormUrunSatis;

namespace {

const QByteArray kFrame = "ABCDEFG1234567HIJKLMNOPQRSTUV";  // 29 characters
const int kShortGap = 300;

const QString kDensiFailed = QStringLiteral("HATA! DENSI Terazi Bağlantıyı gerçekleştiremedik. Yanlış Port ya da USB takılı "
                                            "değil.\r Lütfen kontrollerini yapıp tekrar deneyin.");

} // namespace

class TestScaleReading : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // what an exchange collects: the characters that raised it first, then the
    // scale's answer, up to 29 or until the line falls silent
    void exchangeTakesCharactersEightToFourteen_data()
    {
        QTest::addColumn<QByteArray>("unasked");   // on the line before the command
        QTest::addColumn<QByteArray>("answer");    // the scale's reply to the first command
        QTest::addColumn<QStringList>("weights");  // handed over, exchange by exchange
        QTest::newRow("29 unasked") << kFrame << QByteArray() << QStringList{"1234567"};
        // what is left after 29 raises the next exchange
        QTest::newRow("more than 29") << kFrame + "XYZ" << QByteArray() << QStringList{"1234567", ""};
        QTest::newRow("waiting ones first") << QByteArray("ab") << kFrame << QStringList{"FG12345", ""};
        QTest::newRow("10 then silence") << QByteArray("ABCDEFG123") << QByteArray() << QStringList{"123"};
        QTest::newRow("5 then silence") << QByteArray("ABCDE") << QByteArray() << QStringList{""};
        QTest::newRow("nothing at all") << QByteArray() << QByteArray() << QStringList();
    }
    void exchangeTakesCharactersEightToFourteen()
    {
        QFETCH(QByteArray, unasked);
        QFETCH(QByteArray, answer);
        QFETCH(QStringList, weights);
        TestEnvironment env;
        env.settings().write(setting::DensiTeraziAktiflik, QStringLiteral("1"));
        ScaleSimulator scale;
        scale.setReplyDelay(0);
        scale.setReply(answer);
        ScalePort port;
        port.setPortName(scale.portName());
        QVERIFY(port.open());
        ScaleReader reader(port, kShortGap);
        QStringList got;
        connect(&reader, &ScaleReader::weightRead, this, [&](const QString &w) {
            got << w;
            scale.setReply({});  // one answer only, or the polling goes on
        });
        if (unasked.isEmpty())
            Q_EMIT port.arrived();  // a notification with nothing left to read
        else
            scale.send(unasked);
        QTRY_COMPARE_WITH_TIMEOUT(got.size(), weights.size(), 5000);
        QTRY_VERIFY(!reader.busy());
        QTest::qWait(kShortGap / 3);  // nothing further
        QCOMPARE(got, weights);
        const int commands = qMax(1, int(weights.size()));
        QTRY_COMPARE(scale.commands(), commands);
        QCOMPARE(scale.received(), ScaleReader::command().repeated(commands));
    }

    void nothingIsSentWhileDensiIsNotActive()
    {
        TestEnvironment env;
        ScaleSimulator scale;
        ScalePort port;
        port.setPortName(scale.portName());
        QVERIFY(port.open());
        ScaleReader reader(port, kShortGap);
        QSignalSpy weights(&reader, &ScaleReader::weightRead);
        scale.send("ab");
        QTRY_COMPARE(port.bytesAvailable(), 2);  // left waiting
        QTest::qWait(50);
        QCOMPARE(scale.commands(), 0);
        QCOMPARE(port.bytesAvailable(), 2);
        // read afresh at every arrival: the next one sends, taking the waiting ones first
        env.settings().write(setting::DensiTeraziAktiflik, QStringLiteral("1"));
        scale.setReplyDelay(0);
        scale.setReply(kFrame);
        connect(&reader, &ScaleReader::weightRead, &scale, [&scale] { scale.setReply({}); });
        scale.send("c");
        QTRY_COMPARE(weights.size(), 1);
        QCOMPARE(weights.first().first().toString(), QStringLiteral("EFG1234"));
        QVERIFY(scale.received().startsWith(ScaleReader::command()));
    }

    // the window goes on while the scale says nothing, and the exchange ends
    void aSilentScaleNeverHoldsTheWindow()
    {
        TestEnvironment env;
        env.settings().write(setting::DensiTeraziAktiflik, QStringLiteral("1"));
        ScaleSimulator scale;
        scale.setReply({});
        ScalePort port;
        port.setPortName(scale.portName());
        QVERIFY(port.open());
        ScaleReader reader(port, kShortGap);
        QSignalSpy weights(&reader, &ScaleReader::weightRead);
        Q_EMIT port.arrived();
        QVERIFY(reader.busy());
        bool ran = false;
        QTimer::singleShot(0, this, [&] { ran = true; });
        QTRY_VERIFY(ran);
        QVERIFY(reader.busy());
        Q_EMIT port.arrived();  // one exchange at a time
        QTRY_VERIFY(!reader.busy());
        QCOMPARE(scale.commands(), 1);
        QVERIFY(weights.isEmpty());
    }

    void connectionStepAtCreation_data()
    {
        QTest::addColumn<QStringList>("active");  // brands set active, on the simulator's port or "bad"
        QTest::addColumn<QString>("endsOn");      // the brand whose port is open at the end ("" none)
        QTest::addColumn<bool>("reads");          // arrivals bring a weight
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("CES alone") << QStringList{"CES"} << "CES" << false << QStringList();
        QTest::newRow("DENSI and CES") << QStringList{"Densi", "CES"} << "CES" << true << QStringList();
        QTest::newRow("DENSI absent") << QStringList{"Densi=bad"} << "" << false << QStringList{kDensiFailed};
        QTest::newRow("TEM absent, quietly") << QStringList{"TEM=bad"} << "" << false << QStringList();
        QTest::newRow("DENSI absent, CES there") << QStringList{"Densi=bad", "CES"} << "CES" << true << QStringList{kDensiFailed};
    }
    void connectionStepAtCreation()
    {
        QFETCH(QStringList, active);
        QFETCH(QString, endsOn);
        QFETCH(bool, reads);
        QFETCH(QStringList, messages);
        SalesFixture f;
        std::map<QString, std::unique_ptr<ScaleSimulator>> scales;
        for (const QString &entry : active) {
            const QString brand = entry.section(QLatin1Char('='), 0, 0);
            QString port = QStringLiteral("/dev/no-such-scale");
            if (!entry.endsWith(QLatin1String("=bad"))) {
                scales[brand] = std::make_unique<ScaleSimulator>();
                scales[brand]->setReply({});
                port = scales[brand]->portName();
            }
            f.shop.env.settings().write(brand + QLatin1String("TeraziAktiflik"), QStringLiteral("1"));
            f.shop.env.settings().write(brand + QLatin1String("TeraziPort"), port);
        }
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QCOMPARE(f.shop.env.dialogs().texts(), messages);
        QCOMPARE(screen.ComPort1->isOpen(), !endsOn.isEmpty());
        QCOMPARE(!screen.Label8->isHidden(), !endsOn.isEmpty());
        QCOMPARE(!screen.Label9->isHidden(), !endsOn.isEmpty());
        // the screen is set up whatever the scale did
        QVERIFY(screen.seriNumarasi->isEnabled());
        QVERIFY(screen.Timer2->isActive());
        if (endsOn.isEmpty())
            return;
        ScaleSimulator &scale = *scales[endsOn];
        QCOMPARE(screen.ComPort1->portName(), scale.portName());
        scale.send(kFrame);
        if (reads) {
            QTRY_COMPARE(screen.Edit1, QStringLiteral("1234567"));
            QCOMPARE(screen.Label8->text(), QStringLiteral("1234567"));
            QTRY_COMPARE(scale.received(), ScaleReader::command());
        } else {
            QTRY_COMPARE(screen.ComPort1->bytesAvailable(), kFrame.size());
            QCOMPARE(scale.commands(), 0);
            QVERIFY(screen.Edit1.isEmpty());
        }
    }

    void disconnectAndReconnect()
    {
        SalesFixture f;
        ScaleSimulator scale;
        scale.setReply({});
        f.shop.env.settings().write(setting::DensiTeraziAktiflik, QStringLiteral("1"));
        f.shop.env.settings().write(setting::DensiTeraziPort, scale.portName());
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        scale.send(kFrame);
        QTRY_COMPARE(screen.Edit1, QStringLiteral("1234567"));

        QTest::mouseClick(screen.Label8, Qt::LeftButton);
        QVERIFY(!screen.ComPort1->isOpen());
        QVERIFY(screen.Label8->isHidden() && screen.Label9->isHidden());
        QVERIFY(!screen.TeraziButon->isHidden());
        QVERIFY(screen.Edit1.isEmpty());  // a weight no longer shown is not sold

        // a port that has gone: the message, the controls as they were
        f.shop.env.settings().write(setting::DensiTeraziPort, QStringLiteral("/dev/no-such-scale"));
        screen.TeraziButon->click();
        QCOMPARE(f.shop.env.dialogs().texts(), QStringList{kDensiFailed});
        QVERIFY(!screen.TeraziButon->isHidden());
        // DENSI passive: nothing at all
        f.shop.env.settings().write(setting::DensiTeraziPort, scale.portName());
        f.shop.env.settings().write(setting::DensiTeraziAktiflik, QStringLiteral("0"));
        screen.TeraziButon->click();
        QVERIFY(!screen.ComPort1->isOpen());
        f.shop.env.settings().write(setting::DensiTeraziAktiflik, QStringLiteral("1"));
        screen.TeraziButon->click();
        QVERIFY(screen.ComPort1->isOpen());
        QVERIFY(!screen.Label8->isHidden() && screen.TeraziButon->isHidden());
        QCOMPARE(f.shop.env.dialogs().texts().size(), 1);

        // closing the screen closes the line
        screen.close();
        QVERIFY(!screen.ComPort1->isOpen());
    }

    // A weighed line needs a weight above zero: any other rings nothing up and
    // says so; after a disconnect the weight is asked for as without a scale.
    void weighedLineNeedsAWeight_data()
    {
        QTest::addColumn<QString>("weight");      // Edit1 as the scale left it
        QTest::addColumn<QString>("multiplier");  // Edit2
        QTest::addColumn<QString>("code");        // scanned
        QTest::addColumn<bool>("disconnect");     // a click on the weight first
        QTest::addColumn<QString>("line");        // empty: refused
        QTest::addColumn<bool>("message");        // the refusal is said, not only sounded
        const QString cheese = QStringLiteral("2000123");
        QTest::newRow("negative") << "-0.500" << "1" << cheese << false << "" << true;
        QTest::newRow("zero") << "00.000" << "1" << cheese << false << "" << true;
        QTest::newRow("garbled") << "1.2x5" << "1" << cheese << false << "" << true;
        QTest::newRow("five grams") << "  0.005" << "1" << cheese << false << "2000123|0,005|1,20" << false;
        QTest::newRow("disconnected") << "1.250" << "2" << cheese << true << "2000123|2|480,00" << false;
        QTest::newRow("label of zero weight") << "" << "1" << "2000123000000" << false << "" << true;
        QTest::newRow("label of 250 g") << "" << "1" << "2000123002504" << false << "2000123|0,25|60,00" << false;
        QTest::newRow("multiplier zero") << "" << "0" << "111" << false << "" << false;
        QTest::newRow("multiplier negative") << "" << "-2" << "111" << false << "" << false;
    }
    void weighedLineNeedsAWeight()
    {
        QFETCH(QString, weight);
        QFETCH(QString, multiplier);
        QFETCH(QString, code);
        QFETCH(bool, disconnect);
        QFETCH(QString, line);
        QFETCH(bool, message);
        SalesFixture f;
        f.addProduct(QStringLiteral("Beyaz Peynir"), QStringLiteral("2000123"), QStringLiteral("240"), QStringLiteral("180"),
                     products::kWeighedGroup);
        f.addProduct(QStringLiteral("Çay"), QStringLiteral("111"), QStringLiteral("25"));
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        screen.Edit1 = weight;
        screen.Label8->setText(weight);
        if (disconnect)
            screen.Label8Click();
        screen.Edit2->setText(multiplier);
        screen.seriNumarasi->setText(code);
        screen.seriNumarasiKeyDown();
        QCOMPARE(f.lines(), line.isEmpty() ? QStringList() : QStringList{line});
        QCOMPARE(f.tones, line.isEmpty() ? 1 : 0);
        QCOMPARE(f.shop.env.dialogs().texts().size(), message ? 1 : 0);
        if (message)
            QVERIFY(f.shop.env.dialogs().lastText().startsWith(QStringLiteral("Tartılan ürünün ağırlığı sıfırdan büyük")));
    }

    // a scale left on is heard with nothing typed to it, and again after a reconnect
    void aScaleLeftOnIsHeardFromTheStart()
    {
        SalesFixture f;
        ScaleSimulator scale;
        scale.setWeight(QStringLiteral("1.250"));
        scale.keepCalling(100);
        f.shop.env.settings().write(setting::DensiTeraziAktiflik, QStringLiteral("1"));
        f.shop.env.settings().write(setting::DensiTeraziPort, scale.portName());
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QTRY_COMPARE(screen.Edit1, QStringLiteral("  1.250"));
        screen.Label8Click();
        QTest::qWait(300); // calls nobody reads
        QVERIFY(screen.Edit1.isEmpty());
        scale.setWeight(QStringLiteral("0.750"));
        screen.TeraziButon->click();
        QTRY_COMPARE(screen.Edit1, QStringLiteral("  0.750"));
    }

    // a weighed product takes the scale's weight; the scale answering as it does
    void weighedProductSoldAtTheScalesWeight()
    {
        SalesFixture f;
        f.addProduct(QStringLiteral("Beyaz Peynir"), QStringLiteral("2000123"), QStringLiteral("240"), QStringLiteral("180"),
                     products::kWeighedGroup);
        ScaleSimulator scale;
        scale.setWeight(QStringLiteral("1.250"));
        f.shop.env.settings().write(setting::DensiTeraziAktiflik, QStringLiteral("1"));
        f.shop.env.settings().write(setting::DensiTeraziPort, scale.portName());
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        scale.sendFrame();  // the load put on the scale
        QTRY_COMPARE(screen.Label8->text(), QStringLiteral("  1.250"));
        QTRY_VERIFY(scale.commands() >= 2);  // polling while the scale answers
        screen.seriNumarasi->setText(QStringLiteral("2000123"));
        screen.seriNumarasiKeyDown();
        QCOMPARE(f.lines(), QStringList{QStringLiteral("2000123|1,25|300,00")});
    }
};

DORNIKA_TEST(TestScaleReading)
#include "TestScaleReading.moc"
