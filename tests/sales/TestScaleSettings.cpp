/*
 * Tests the scale-settings window that is opened over the sales screen. A table of brands, ports
 * and button sequences is driven through the window. Each case then compares the message boxes
 * shown, the stored settings, which scale port is open, whether the window is still up and whether
 * the screen's input stays blocked. Two more tests check how the window's rows and height follow
 * the brand and the Aktif/Pasif choice, and who may open the window by shortcut or menu item. Each
 * test builds its own SalesFixture and screen, so no state carries over between cases.
 */
#include "SalesFixture.h"
#include "ScreenDriver.h"
#include "TestRegistry.h"

#include "platform/ScalePort.h"
#include "platform/ScaleSimulator.h"
#include "platform/SettingsNames.h"
#include "sales/TFormTeraziAyar.h"
#include "sales/TFormUrunSatis.h"

#include <QAction>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using sales::TFormTeraziAyar;
using sales::TFormUrunSatis;

namespace {

// The message boxes are compared as whole strings, so these must match the shown texts exactly,
// including the carriage return.
const QString kChooseBrand = QStringLiteral("Önce Terazi Markasını seçiniz.");
const QString kConnectFailed = QStringLiteral("HATA! Bağlantıyı gerçekleştiremedik. Yanlış Port ya da USB takılı değil.\r "
                                              "Lütfen kontrollerini tekrar yapıp deneyin.");

// Flattens the store to "name=value" strings in the order values() yields them; save() compares
// whole lists, so new keys must come after the ones present before the window opened.
QStringList storedValues(const SettingsStore &store)
{
    QStringList out;
    for (const auto &[name, value] : store.values())
        out << name + QLatin1Char('=') + value;
    return out;
}

} // namespace

class TestScaleSettings : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Rows map steps to buttons in save(). A port of "new" is replaced by the second simulator's
    // port name, in both the typed port and the stored values. For example, "CESTeraziPort=new" is
    // compared as "CESTeraziPort=" plus that name.
    void save_data()
    {
        QTest::addColumn<QString>("brand");
        QTest::addColumn<QStringList>("steps");  // "Aktif", "Pasif", "KAYDET", "close"
        QTest::addColumn<QString>("port");       // "new": a working scale; else typed as it stands
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("stored");  // "new" stands for the new scale's port
        QTest::addColumn<QString>("portAfter");   // "old", "new" or "" (closed)
        QTest::addColumn<bool>("stays");          // the window is still open
        const QStringList save{"Aktif", "KAYDET"};
        // Both brand rows show the same prompt and store nothing, with the old port left open;
        // they differ only in whether the window stays up.
        QTest::newRow("empty brand") << "" << save << "new" << QStringList{kChooseBrand} << QStringList() << "old" << true;
        QTest::newRow("unknown brand") << "ACME" << save << "new" << QStringList{kChooseBrand} << QStringList() << "old"
                                       << false;
        QTest::newRow("CAS stores CES") << "CAS" << save << "new" << QStringList()
                                        << QStringList{"CESTeraziAktiflik=1", "CESTeraziPort=new", "CESTeraziHizi="} << "new"
                                        << false;
        QTest::newRow("typed TEM") << "TEM" << save << "new" << QStringList()
                                   << QStringList{"TEMTeraziAktiflik=1", "TEMTeraziPort=new", "TEMTeraziHizi="} << "new"
                                   << false;
        // Each bad port gets the connection-failure text, stores nothing and leaves no port open,
        // not even the old one.
        QTest::newRow("empty port") << "DENSI" << save << "" << QStringList{kConnectFailed} << QStringList() << "" << false;
        QTest::newRow("port outside /dev") << "DENSI" << save << "/tmp/scale" << QStringList{kConnectFailed} << QStringList()
                                           << "" << false;
        QTest::newRow("no such device") << "DENSI" << save << "ttyNOSUCH9" << QStringList{kConnectFailed} << QStringList()
                                        << "" << false;
        // Pasif after Aktif stores activity 0 and a single-space port, and closes the port.
        QTest::newRow("Aktif then Pasif") << "DENSI" << QStringList{"Aktif", "Pasif", "KAYDET"} << "new" << QStringList()
                                          << QStringList{"DensiTeraziAktiflik=0", "DensiTeraziPort= "} << "" << false;
        QTest::newRow("close box") << "DENSI" << QStringList{"Aktif", "close"} << "new" << QStringList() << QStringList()
                                   << "old" << false;
    }
    void save()
    {
        QFETCH(QString, brand);
        QFETCH(QStringList, steps);
        QFETCH(QString, port);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, stored);
        QFETCH(QString, portAfter);
        QFETCH(bool, stays);
        SalesFixture f;
        // Two simulators let the check at the end tell the port opened before the window from the
        // one typed into it.
        ScaleSimulator oldScale, newScale;
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        screen.ComPort1->setPortName(oldScale.portName());
        QVERIFY(screen.ComPort1->open());
        // Snapshot taken before the window opens; expected settings are this list plus the row's
        // entries.
        const QStringList before = storedValues(f.shop.env.settings());

        // The QPointer turns null if the window is deleted, which the visibility check relies on.
        screen.T1->trigger();
        QPointer<TFormTeraziAyar> window;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *t = qobject_cast<TFormTeraziAyar *>(w))
                window = t;
        }
        QVERIFY(window && window->isVisible());
        QVERIFY(screen.isInputBlocked());
        QCOMPARE(window->ComboTeraziMarka->currentText(), QString());  // nothing chosen beforehand
        window->ComboTeraziMarka->setEditText(brand);
        window->ComboTeraziPort->setEditText(port == QLatin1String("new") ? newScale.portName() : port);
        // Aktif clicks BitBtn2, Pasif clicks BitBtn3, KAYDET clicks BitBtn1, and any other step
        // closes the window.
        for (const QString &step : steps) {
            if (step == QLatin1String("Aktif"))
                window->BitBtn2->click();
            else if (step == QLatin1String("Pasif"))
                window->BitBtn3->click();
            else if (step == QLatin1String("KAYDET"))
                window->BitBtn1->click();
            else
                window->close();
        }
        // Runs pending deleteLater deletions so a window destroyed by its own close has already
        // nulled the QPointer before it is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QCOMPARE(f.shop.env.dialogs().texts(), messages);
        QStringList expected = before;
        // s is a copy, so replacing in it leaves the fetched list untouched.
        for (QString s : stored)
            expected << s.replace(QLatin1String("=new"), QLatin1Char('=') + newScale.portName());
        QCOMPARE(storedValues(f.shop.env.settings()), expected);
        // A closed port compares as an empty string, matching portAfter "".
        const QString open = screen.ComPort1->isOpen() ? screen.ComPort1->portName() : QString();
        QCOMPARE(open, portAfter == QLatin1String("old")   ? oldScale.portName()
                       : portAfter == QLatin1String("new") ? newScale.portName()
                                                           : QString());
        QCOMPARE(!window.isNull() && window->isVisible(), stays);
        QCOMPARE(screen.isInputBlocked(), stays);
        // The scale labels are shown only when the new port was opened, and hidden when the scale
        // was made inactive.
        if (portAfter == QLatin1String("new"))
            QVERIFY(!screen.Label8->isHidden() && !screen.Label9->isHidden());
        if (stored.contains(QStringLiteral("DensiTeraziAktiflik=0")))
            QVERIFY(screen.Label8->isHidden() && screen.Label9->isHidden());
        // Deleting a null pointer does nothing, so this is harmless when the window already
        // deleted itself.
        delete window.data();
    }

    // the rows appear as the choice goes on
    void revealsAsTheChoiceGoesOn()
    {
        SalesFixture f;
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        TFormTeraziAyar window(screen);
        QVERIFY(window.BitBtn2->isHidden() && window.BitBtn1->isHidden());
        // setEditText types a brand with no list item, so no rows appear; setCurrentText below
        // picks a listed item.
        window.ComboTeraziMarka->setEditText(QStringLiteral("TEM"));  // typed: no row for it
        QVERIFY(window.BitBtn2->isHidden());
        window.ComboTeraziMarka->setCurrentText(QStringLiteral("DENSI"));
        // With a listed brand chosen, the height is 197. Aktif grows it to 331 with the port row
        // and save key at y 192, and Pasif shrinks it to 273 with the key at y 160.
        QCOMPARE(window.height(), 197);
        QVERIFY(window.LabelCasNotu->isHidden());
        QVERIFY(!window.BitBtn2->isHidden() && !window.BitBtn3->isHidden() && window.BitBtn1->isHidden());
        window.BitBtn2Click();
        window.BitBtn2->ensurePolished();
        QCOMPARE(window.BitBtn2->font().pixelSize(), window.font().pixelSize()); // the choice keeps its size
        QVERIFY(window.BitBtn2->font().bold());
        // "KAPAT" whole in its key, with room for a theme's padding
        window.kapat->ensurePolished();
        // The 24 pixels leave room for a style's padding around the text.
        QVERIFY(QFontMetrics(window.kapat->font()).horizontalAdvance(window.kapat->text()) + 24 <= window.kapat->width());
        QCOMPARE(window.height(), 331);
        QVERIFY(!window.ComboTeraziPort->isHidden() && !window.BitBtn1->isHidden());
        QCOMPARE(window.BitBtn1->y(), 192);
        window.BitBtn3Click();
        QCOMPARE(window.height(), 273);
        QCOMPARE(window.BitBtn1->y(), 160);
        QVERIFY(window.BitBtn3->font().bold() && !window.BitBtn2->font().bold());
        QVERIFY(window.terazipasif && !window.teraziaktif);

        // CAS: said under the choice that the scale is never read, inside the window
        window.ComboTeraziMarka->setCurrentText(QStringLiteral("CAS"));
        QVERIFY(!window.LabelCasNotu->isHidden());
        QVERIFY(window.LabelCasNotu->text().contains(QStringLiteral("ağırlık okunmaz")));
        QVERIFY(window.rect().contains(window.LabelCasNotu->geometry()));
        // The CAS note sits at 197, the window's height before an activity is chosen. After Aktif
        // it must move below the save key and still fit inside the window.
        QCOMPARE(window.LabelCasNotu->y(), 197);
        window.BitBtn2Click();
        QVERIFY(window.LabelCasNotu->geometry().top() >= window.BitBtn1->geometry().bottom());
        QVERIFY(window.rect().contains(window.LabelCasNotu->geometry()));
        window.ComboTeraziMarka->setCurrentText(QStringLiteral("DENSI"));
        QVERIFY(window.LabelCasNotu->isHidden());
        // Going back to a non-CAS brand hides the note and returns the window to its brand-only
        // height of 197, although Aktif had been clicked.
        QCOMPARE(window.height(), 197);
    }

    // Ctrl+T opens it; the restricted cashier hears nothing, the pop-up item refuses
    void openers()
    {
        SalesFixture f;
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        // Key presses need an active window; without one the test is skipped rather than failed.
        if (!screendriver::showActive(screen))
            QSKIP("no active window on this platform");
        const auto open = [] {
            QList<TFormTeraziAyar *> found;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *t = qobject_cast<TFormTeraziAyar *>(w); t && t->isVisible())
                    found << t;
            return found;
        };
        // With this flag set, Ctrl+T opens nothing and says nothing, while the menu item shows the
        // permission message.
        frame::Session::instance().kasiyer5Aktif = true;
        screendriver::press(screen, Qt::Key_T, Qt::ControlModifier);
        QVERIFY(open().isEmpty());
        QVERIFY(f.shop.env.dialogs().texts().isEmpty());
        screen.T1->trigger();
        QCOMPARE(f.shop.env.dialogs().texts(), QStringList{QStringLiteral("Yetkiniz bulunmamaktadır.")});
        QVERIFY(open().isEmpty());
        frame::Session::instance().kasiyer5Aktif = false;
        screendriver::press(screen, Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(open().size(), 1);
        QVERIFY(screen.isInputBlocked());
        // the screen, clicked to the front meanwhile, takes no keys: no close question under the window
        QTest::keyClick(&screen, Qt::Key_Escape);
        QCOMPARE(f.shop.env.dialogs().texts().size(), 1);
        open().first()->close();
        QVERIFY(!screen.isInputBlocked());
    }
};

DORNIKA_TEST(TestScaleSettings)
#include "TestScaleSettings.moc"
