/*
 * Tests the sales screen's quick menu, its background-colour window, and the text form in which
 * colours are stored in the settings. Each slot clears the singleton session before and after it
 * runs. cleanup also deletes any leftover menu, colour, scale-settings or customer windows, so a
 * slot only ever finds its own. Windows are found through shown<>, which scans the visible
 * top-level widgets. settle() flushes deferred deletes, so a closed window is really gone before
 * the next check. Most slots also check that the screen is input-blocked while a window it opened
 * is up, and free again afterwards.
 */
#include "SalesFixture.h"
#include "ScreenDriver.h"
#include "TestRegistry.h"

#include "accounts/TformAylikOdemeler.h"
#include "accounts/TformMusteriKayit2.h"
#include "frame/WorkingWindow.h"
#include "platform/SettingsNames.h"
#include "sales/ColourText.h"
#include "sales/DrawnPicture.h"
#include "sales/HexColourPicker.h"
#include "sales/SalesScreen.h"
#include "sales/TFormHIZLIMENULER.h"
#include "sales/TFormRenkSecimi.h"
#include "sales/TFormTeraziAyar.h"
#include "sales/TFormUrunSatis.h"

#include <QPushButton>
#include <QTest>

using sales::TFormHIZLIMENULER;
using sales::TFormRenkSecimi;
using sales::TFormUrunSatis;

namespace {

// Returns the first visible top-level widget of type W, or null. A window that is closed but not
// yet deleted is skipped, because it is hidden.
template<class W>
W *shown()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *t = qobject_cast<W *>(w); t && t->isVisible())
            return t;
    return nullptr;
}

// closed windows are freed at the next turn
void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

} // namespace

class TestQuickMenuAndColour : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The session is cleared before each slot, so a restricted flag or login left by an earlier
    // slot cannot leak in.
    void init() { frame::Session::instance().clear(); }
    void cleanup()
    {
        frame::Session::instance().clear();
        // Child windows such as TformAylikOdemeler are not top-level, so they are not matched
        // here.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<TFormHIZLIMENULER *>(w) || qobject_cast<TFormRenkSecimi *>(w) ||
                qobject_cast<sales::TFormTeraziAyar *>(w) || qobject_cast<accounts::TformMusteriKayit2 *>(w))
                delete w;
    }

    // Named colours come out as their cl names. Any other colour comes out as $00 followed by
    // blue, green and red in hex: (18, 52, 86) is 12, 34, 56 in hex and becomes $00563412, and (1,
    // 2, 255) becomes $00FF0201.
    void colourTexts_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("text");
        QTest::newRow("red") << QColor(255, 0, 0) << "clRed";
        QTest::newRow("white") << QColor(255, 255, 255) << "clWhite";
        QTest::newRow("silver, not its alias") << QColor(192, 192, 192) << "clSilver";
        QTest::newRow("no name") << QColor(18, 52, 86) << "$00563412";
        QTest::newRow("blue byte high") << QColor(1, 2, 255) << "$00FF0201";
    }
    void colourTexts()
    {
        QFETCH(QColor, colour);
        QFETCH(QString, text);
        QCOMPARE(sales::colourToText(colour), text);
        // The text must also convert back to the same colour, so every row is checked both ways.
        QCOMPARE(sales::colourFromText(text), std::optional<QColor>(colour));
    }

    // the keys of windows the logged-in profile withholds are off (the profiles
    // themselves, and every route to those windows, are tested with the main window)
    void quickMenuRights_data()
    {
        QTest::addColumn<bool>("withheld");
        QTest::addColumn<bool>("scale");
        QTest::addColumn<bool>("finance");
        QTest::newRow("all allowed") << false << true << true;
        QTest::newRow("withheld by the profile") << true << false << false;
    }
    void quickMenuRights()
    {
        QFETCH(bool, withheld);
        QFETCH(bool, scale);
        QFETCH(bool, finance);
        SalesFixture f;
        if (withheld) {
            // The rights are withheld before the screen and its menu are built.
            f.main.setCommandAllowed(QString(frame::kScaleSettingsRight), false);
            f.main.setCommandAllowed(QString(frame::kCustomerFinanceRight), false);
        }
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        // sSpeedButton3 opens the menu, and the sales screen stays blocked while the menu is up.
        screen.sSpeedButton3->click();
        auto *menu = shown<TFormHIZLIMENULER>();
        QVERIFY(menu);
        QVERIFY(screen.isInputBlocked());
        QCOMPARE(menu->sBitBtn2->isEnabled(), scale);
        QCOMPARE(menu->sBitBtn3->isEnabled(), finance);
        QVERIFY(menu->sBitBtn4->isEnabled() && menu->sBitBtn1->isEnabled());
        // laid out for 1024 wide, grown to the screen
        QCOMPARE(menu->sBitBtn2->size(), QSize(qRound(161 * 1366 / 1024.0), qRound(89 * 1366 / 1024.0)));
        // sBitBtn1 only closes the menu; settle() then lets the deferred delete run before the
        // checks.
        menu->sBitBtn1->click();
        settle();
        QVERIFY(!shown<TFormHIZLIMENULER>());
        QVERIFY(!screen.isInputBlocked());
    }

    // a window opened from the menu keeps the sales screen until it closes
    void quickMenuOpensItsWindows()
    {
        SalesFixture f;
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        // Opens the menu, clicks one of its buttons through a pointer to member, and checks that
        // the menu is gone while the screen stays blocked, because the newly opened window keeps
        // the block.
        const auto through = [&](QPushButton *TFormHIZLIMENULER::*button) {
            screen.sSpeedButton3->click();
            auto *menu = shown<TFormHIZLIMENULER>();
            QVERIFY(menu);
            (menu->*button)->click();
            settle();
            QVERIFY(!shown<TFormHIZLIMENULER>());
            QVERIFY(screen.isInputBlocked());
        };
        through(&TFormHIZLIMENULER::sBitBtn2);
        QVERIFY(shown<sales::TFormTeraziAyar>());
        shown<sales::TFormTeraziAyar>()->close();
        QVERIFY(!screen.isInputBlocked());

        through(&TFormHIZLIMENULER::sBitBtn3);
        // The finance window hangs under the main widget, so findChild is used for it instead of
        // shown<>.
        auto *finance = f.main.widget.findChild<accounts::TformAylikOdemeler *>();
        QVERIFY(finance && finance->isVisible());
        finance->close();
        QVERIFY(!screen.isInputBlocked());

        through(&TFormHIZLIMENULER::sBitBtn4);
        auto *customer = f.main.widget.findChild<accounts::TformMusteriKayit2 *>();
        QVERIFY(customer && customer->isVisible());
        customer->close();
        QVERIFY(!screen.isInputBlocked());

        // the restricted cashier is refused before any menu
        frame::Session::instance().kasiyer5Aktif = true;
        screen.sSpeedButton3->click();
        frame::Session::instance().kasiyer5Aktif = false;
        QVERIFY(!shown<TFormHIZLIMENULER>());
        QCOMPARE(f.shop.env.dialogs().texts(), QStringList{QStringLiteral("Yetkiniz bulunmamaktadır.")});
    }

    void colourWindow_data()
    {
        QTest::addColumn<bool>("apply");
        QTest::newRow("UYGULA") << true;
        QTest::newRow("close box") << false;
    }
    void colourWindow()
    {
        QFETCH(bool, apply);
        SalesFixture f;
        // TEMA "0" means skins are off, as in colourKey. The colour starts as clWhite, so the
        // close-box row can see that it stays unchanged.
        f.shop.env.settings().write(setting::TEMA, QStringLiteral("0"));
        f.shop.env.settings().write(setting::POSArkaPlanRengi, QStringLiteral("clWhite"));
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        screen.A1->trigger();
        auto *window = shown<TFormRenkSecimi>();
        QVERIFY(window);
        QVERIFY(screen.isInputBlocked());
        // pure red: the rim cell to the right of the middle at full intensity
        sales::HexColourPicker *picker = window->ColorBox1;
        QTest::mouseClick(picker, Qt::LeftButton, {}, picker->cellCentre(sales::HexColourPicker::Rings, 0).toPoint());
        QCOMPARE(picker->selectedColor(), QColor(255, 0, 0));
        // The hint gives the decimal RGB values and then the hex form.
        QCOMPARE(picker->hint(picker->selectedColor()), QStringLiteral("RGB(255, 0, 0)\nHex: #FF0000"));
        if (apply)
            window->BitBtn1->click();
        else
            window->close();
        settle();
        QVERIFY(!shown<TFormRenkSecimi>());
        QVERIFY(!screen.isInputBlocked());
        // Only UYGULA writes the setting; the close box keeps clWhite.
        QCOMPARE(f.shop.env.settings().read(setting::POSArkaPlanRengi), apply ? "clRed" : "clWhite");
        QCOMPARE(screen.palette().color(QPalette::Window), apply ? QColor(Qt::red) : QColor(Qt::white));
        // the total's backdrop, kept drawn, shows the new colour in its rounded corners
        QCOMPARE(screen.Image1->grab().toImage().pixelColor(0, 0), apply ? QColor(Qt::red) : QColor(Qt::white));

        // darker: a colour with no name
        screen.A1->trigger();
        window = shown<TFormRenkSecimi>();
        picker = window->ColorBox1;
        // Picks a cell that is not on the named axis and halves the intensity, so the result has
        // no cl name.
        QTest::mouseClick(picker, Qt::LeftButton, {}, picker->cellCentre(3, -1).toPoint());
        window->ColorBox1->setIntensity(50);
        window->BitBtn1->click();
        // No settle() runs between the click and this read, so the window has not been deleted
        // yet.
        const QColor half = window->ColorBox1->selectedColor();
        QCOMPARE(f.shop.env.settings().read(setting::POSArkaPlanRengi), sales::colourToText(half));
        QVERIFY(f.shop.env.settings().read(setting::POSArkaPlanRengi).startsWith(QLatin1Char('$')));
    }

    // Ctrl+R only while skins are off; silent for the restricted cashier
    void colourKey_data()
    {
        QTest::addColumn<QString>("tema");
        QTest::addColumn<bool>("restricted");
        QTest::addColumn<bool>("opens");
        QTest::newRow("skins off") << "0" << false << true;
        QTest::newRow("a skin") << "KOYUMAVİ.asz" << false << false;
        QTest::newRow("restricted cashier") << "0" << true << false;
    }
    void colourKey()
    {
        QFETCH(QString, tema);
        QFETCH(bool, restricted);
        QFETCH(bool, opens);
        SalesFixture f;
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        // Ctrl+R reaches the screen only through an active window, so the slot is skipped where
        // none can be had.
        if (!screendriver::showActive(screen))
            QSKIP("no active window on this platform");
        f.shop.env.settings().write(setting::TEMA, tema);  // read at the key press
        frame::Session::instance().kasiyer5Aktif = restricted;
        screendriver::press(screen, Qt::Key_R, Qt::ControlModifier);
        frame::Session::instance().kasiyer5Aktif = false;
        // The window opens only with skins off and an unrestricted cashier.
        QCOMPARE(bool(shown<TFormRenkSecimi>()), opens);
        // No row shows a dialog, so even the refusal for the restricted cashier is silent.
        QVERIFY(f.shop.env.dialogs().texts().isEmpty());
    }
};

DORNIKA_TEST(TestQuickMenuAndColour)
#include "TestQuickMenuAndColour.moc"
