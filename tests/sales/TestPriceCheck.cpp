/*
 * Tests the price-check mode of the sales screen against a shop fixture holding two products. The
 * mode key toggles `FiyatGor` and its caption, and emptying the sale turns the mode off. While the
 * mode is on, a scan opens a `TFormFiyatGor` popup instead of adding a sale line. The popup blocks
 * the screen's input until its timer or its close button dismisses it. A code the shop does not
 * know is recorded as unregistered with one tone, and no popup opens.
 */
#include "SalesFixture.h"
#include "ScreenDriver.h"
#include "TestRegistry.h"

#include "products/ProductRecord.h"
#include "sales/TFormFiyatGor.h"
#include "sales/TFormHIZLIMENULER.h"
#include "sales/TFormUrunSatis.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using sales::TFormFiyatGor;
using sales::TFormUrunSatis;
using namespace screendriver;

namespace {

// The key's two captions; the tests read the button text against these to tell which state the key
// shows.
const QString kOn = QStringLiteral("FİYAT\nGÖR\nAKTİF");
const QString kOff = QStringLiteral("FİYAT\nGÖR");

// One product has code "111" at price "1234,5", later shown as "1.234,50". The other is in the
// weighed group with code "2000123", which the weighed-code row builds on.
struct Shop : SalesFixture {
    Shop()
    {
        addProduct(QStringLiteral("Süt"), QStringLiteral("111"), QStringLiteral("1234,5"));
        addProduct(QStringLiteral("Peynir"), QStringLiteral("2000123"), QStringLiteral("100"), QStringLiteral("0"),
                   products::kWeighedGroup);
    }
};

// Returns the first visible top-level `TFormHIZLIMENULER`, or `nullptr` if none is shown; the menu
// test finds the quick menu through the top-level list this way.
QWidget *shownMenu()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<sales::TFormHIZLIMENULER *>(w) && w->isVisible())
            return w;
    return nullptr;
}

} // namespace

class TestPriceCheck : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void theKeyTurnsTheModeOnAndOff()
    {
        Shop f;
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(!screen.FiyatGor);
        screen.BitBtn27->click();
        QCOMPARE(screen.BitBtn27->text(), kOn);
        QVERIFY(screen.FiyatGor);
        screen.BitBtn27->click();
        QCOMPARE(screen.BitBtn27->text(), kOff);
        QVERIFY(!screen.FiyatGor);
        // The mode is on again here, so the clearing below is seen to set it off rather than
        // merely flip it.
        screen.BitBtn27->click();
        // emptying the open sale turns it off; the next press turns it on
        screen.ButtonSilClick();
        QCOMPARE(screen.BitBtn27->text(), kOff);
        QVERIFY(!screen.FiyatGor);
        screen.BitBtn27->click();
        QVERIFY(screen.FiyatGor);
    }

    // Each row closes the popup a different way: `byTimer` emits `Timer1`'s timeout directly, the
    // other row clicks `sBitBtn1`.
    void aScanShowsThePrice_data()
    {
        QTest::addColumn<bool>("byTimer");
        QTest::newRow("left alone: 5 seconds") << true;
        QTest::newRow("KAPAT") << false;
    }
    void aScanShowsThePrice()
    {
        QFETCH(bool, byTimer);
        Shop f;
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        // The screen must be active so that `focusWidget` is its code input when the keys are
        // typed.
        QVERIFY(showActive(screen));
        screen.BitBtn27->click();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("111"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QPointer<TFormFiyatGor> popup = screen.priceWindow();
        QVERIFY(popup);
        QCOMPARE(popup->windowTitle(), QStringLiteral("FİYAT GÖR"));
        QCOMPARE(popup->UrunAdi->text(), QStringLiteral("Süt"));
        QCOMPARE(popup->UrunFiyati->text(), QStringLiteral("1.234,50"));
        QCOMPARE(popup->Label1->text(), QStringLiteral("5 sn sonra otomatik kapanacaktır."));
        // While the popup is up, the scan adds no sale line, input stays blocked and the typed
        // code is left in `seriNumarasi`.
        QVERIFY(screen.openSale().isEmpty());
        QVERIFY(screen.isInputBlocked());
        QCOMPARE(screen.seriNumarasi->text(), QStringLiteral("111"));
        QCOMPARE(popup->Timer1->interval(), 5000);
        QVERIFY(popup->Timer1->isActive());
        // Invoking the `timeout` signal stands in for the 5000 ms wait without sleeping.
        if (byTimer)
            QMetaObject::invokeMethod(popup->Timer1, "timeout");
        else
            popup->sBitBtn1->click();
        QVERIFY(!screen.priceWindow());
        QVERIFY(!screen.isInputBlocked());
        QVERIFY(screen.seriNumarasi->text().isEmpty());
        // These use QTRY because focus comes back, and the popup is deleted, only once the event
        // loop runs; the `QPointer` goes null on deletion.
        QTRY_COMPARE(QApplication::focusWidget(), screen.seriNumarasi);
        QTRY_VERIFY(!popup);
        // the mode stays on until its key or the sale ends; off, a scan adds the line
        QVERIFY(screen.FiyatGor);
        screen.BitBtn27->click();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("111"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Each line reads code, quantity and price; one scan of "111" gives quantity 1 at
        // "1.234,50".
        QCOMPARE(f.lines(), QStringList{"111|1|1.234,50"});
    }

    // A scan over a window over the screen shows the price there; closing
    // gives that window the keys back, and the screen stays disabled under it.
    void overAWindowOverTheScreen()
    {
        Shop f;
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        screen.BitBtn27->click();
        screen.openQuickMenu();
        QPointer<QWidget> menu = shownMenu();
        QVERIFY(menu);
        menu->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(menu));
        // `clock` is handed to both `typeTimed` calls, so the second scan carries on from the
        // first.
        unsigned long clock = 1000;
        testshop::typeTimed(QStringLiteral("111"), true, clock, 3, menu);
        QPointer<TFormFiyatGor> popup = screen.priceWindow();
        QVERIFY(popup);
        QCOMPARE(popup->UrunAdi->text(), QStringLiteral("Süt"));
        // the next scan: the same window, for five seconds more
        testshop::typeTimed(QStringLiteral("2000123"), true, clock, 3, menu);
        QCOMPARE(screen.priceWindow(), popup.data());
        QCOMPARE(popup->UrunAdi->text(), QStringLiteral("Peynir"));
        QVERIFY(popup->Timer1->isActive());
        popup->sBitBtn1->click();
        QVERIFY(!screen.priceWindow());
        QVERIFY(menu && menu->isVisible());
        // The screen stays blocked while the menu is still over it, even after the popup closes.
        QVERIFY(screen.isInputBlocked());
        QTRY_COMPARE(QApplication::activeWindow(), menu.data());
        QVERIFY(screen.openSale().isEmpty());
    }

    void anUnknownCodeIsUnregistered_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("unknown") << "999111";
        // a weighed-goods code of a known product is not taken apart
        QTest::newRow("weighed") << "2000123012509";
    }
    void anUnknownCodeIsUnregistered()
    {
        QFETCH(QString, code);
        Shop f;
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        screen.BitBtn27->click();
        scan(screen, code);
        QVERIFY(!screen.priceWindow());
        QCOMPARE(screen.unregisteredBarcodes(), QStringList{code});
        // One tone per unknown scan; the weighed row's "2000123012509" starts with a known code
        // yet is recorded whole.
        QCOMPARE(f.tones, 1);
        QVERIFY(screen.seriNumarasi->text().isEmpty());
        QVERIFY(screen.openSale().isEmpty());
        QVERIFY(!screen.isInputBlocked());
    }
};

DORNIKA_TEST(TestPriceCheck)
#include "TestPriceCheck.moc"
