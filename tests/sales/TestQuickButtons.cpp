/*
 * Drives the sales screen's quick buttons through Qt Test, against a SalesFixture stocked with
 * four products whose quick-button codes are 101, 102, 105 and 502. Each slot builds its own
 * fixture and a TFormUrunSatis at 1366×768, shows it active, and clicks buttons found by object
 * name. It then checks the fixture's tone count, sale lines, dialog texts and the [HizliButonNo]
 * column. PickerHook records and closes any product picker left open, and resets the
 * restricted-cashier flag that several slots turn on. The last two slots check the
 * [hizlisatisGruplar] rows the screen creates for its tabs, and the window that renames them.
 */
#include "SalesFixture.h"
#include "ScreenDriver.h"
#include "TestRegistry.h"

#include "products/ProductRecord.h"
#include "products/QuickButtonCaptions.h"
#include "products/TFormUrunListesi.h"
#include "sales/ProductPicks.h"
#include "sales/QuickPanel.h"
#include "sales/SalesScreen.h"
#include "sales/TFormUrunSatis.h"
#include "sales/TFormhizlisatisGrup.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using sales::QuickButton;
using sales::TFormUrunSatis;
using namespace screendriver;

namespace {

// The quick-button codes the pickers were opened for: a picker open now is
// counted once and closed without a choice.
struct PickerHook {
    // The hook lives until the slot returns, so a slot that sets kasiyer5Aktif and then fails a
    // check early still leaves the singleton session unrestricted for the next slot.
    ~PickerHook() { frame::Session::instance().kasiyer5Aktif = false; }
    // Each call adds at most one code, for the picker visible at that moment, so the list is a
    // running total. In changeProduct, for example, the first call returns one code and the call
    // after the next press returns two.
    QStringList codes()
    {
        // A picker that exists but is hidden is neither counted nor closed.
        if (products::TFormUrunListesi *open = products::TFormUrunListesi::current(); open && open->isVisible()) {
            // A picker whose target is not a QuickButtonPick is still closed, but adds no code.
            if (auto *pick = dynamic_cast<sales::QuickButtonPick *>(open->target()))
                m_codes << QString::number(pick->code());
            // Closing without a choice is what leaves a cleared button empty, which changeProduct
            // relies on.
            open->close();
        }
        return m_codes;
    }

private:
    // Codes in the order the pickers were found, as decimal strings so slots can compare them with
    // QStringList literals.
    QStringList m_codes;
};

// Searches all descendants of the screen by object name. It returns null while the page holding
// that button has not been made yet.
QuickButton *button(TFormUrunSatis &screen, const char *name)
{
    return screen.findChild<QuickButton *>(QLatin1String(name));
}

// The last argument is the quick-button code. Milk and bread take 101 and 102 on the first page,
// the cheese in products::kWeighedGroup takes 105, and tea takes 502, which shows on the second
// panel as Button2.
void stock(SalesFixture &f)
{
    f.addProduct(QStringLiteral("Süt 1 L"), QStringLiteral("8690000000011"), QStringLiteral("32,50"), QStringLiteral("25"), 1,
                 QStringLiteral("101"));
    f.addProduct(QStringLiteral("Ekmek"), QStringLiteral("8690000000028"), QStringLiteral("10"), QStringLiteral("6"), 1,
                 QStringLiteral("102"));
    f.addProduct(QStringLiteral("Beyaz Peynir"), QStringLiteral("2000123"), QStringLiteral("240"), QStringLiteral("180"),
                 products::kWeighedGroup, QStringLiteral("105"));
    f.addProduct(QStringLiteral("Çay 1000 g"), QStringLiteral("8690000000035"), QStringLiteral("189,90"),
                 QStringLiteral("150"), 1, QStringLiteral("502"));
}

// An empty result means the product sits on no button; changeProduct expects exactly that after
// the picker closes without a choice.
QString quickCode(SalesFixture &f, int urunNo)
{
    return f.db().scalar(QStringLiteral("SELECT [HizliButonNo] FROM [Urunler] WHERE [UrunNo] = ?"), {urunNo}).toString();
}

} // namespace

class TestQuickButtons : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pressesAddAndRemember()
    {
        SalesFixture f;
        stock(f);
        PickerHook picker;
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));

        // hizli1 carries code 101, the milk at 32,50. One left press rings one line, written as
        // barcode|quantity|amount, and the total equals that single amount.
        QTest::mouseClick(button(screen, "hizli1"), Qt::LeftButton);
        QCOMPARE(f.tones, 1);
        QCOMPARE(screen.Label12, QStringLiteral("101"));
        QCOMPARE(f.lines(), QStringList{QStringLiteral("8690000000011|1|32,50")});
        QCOMPARE(screen.labelToplamTutar->text(), QStringLiteral("32,50"));

        // the right button: the tone and the menu, no line
        QTest::mouseClick(button(screen, "hizli2"), Qt::RightButton);
        // A right press sounds the tone too and makes the pressed button's code current in
        // Label12.
        QCOMPARE(f.tones, 2);
        QCOMPARE(screen.Label12, QStringLiteral("102"));
        // The menu is closed by hand next, so that the later check on the empty button, which must
        // show no menu, means something.
        QVERIFY(screen.PopupMenu2->isVisible());
        QCOMPARE(f.lines().size(), 1);
        screen.PopupMenu2->close();

        // an empty button: only the tone; the last assigned code stays
        QTest::mouseClick(button(screen, "hizli3"), Qt::RightButton);
        // The tone still counts for an empty button.
        QCOMPARE(f.tones, 3);
        QCOMPARE(screen.Label12, QStringLiteral("102"));
        QVERIFY(!screen.PopupMenu2->isVisible());
        QCOMPARE(f.lines().size(), 1);
        // A right press on an empty button opens no picker; only a left press does, as
        // emptyButtons shows.
        QVERIFY(picker.codes().isEmpty());
    }

    // Edit1 holds the scale reading with a dot, and Edit2 holds the multiplier. With a reading of
    // 0.5, the 240 cheese gives 0,5 × 240 = 120,00 and the multiplier 3 is ignored. With no
    // reading, the multiplier is the quantity: 2 × 240 = 480,00.
    void weighedProduct_data()
    {
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QString>("multiplier");
        QTest::addColumn<QString>("line");
        QTest::newRow("scale weight") << QStringLiteral("0.5") << QStringLiteral("3") << QStringLiteral("2000123|0,5|120,00");
        QTest::newRow("no weight: the multiplier") << QString() << QStringLiteral("2") << QStringLiteral("2000123|2|480,00");
    }
    void weighedProduct()
    {
        QFETCH(QString, weight);
        QFETCH(QString, multiplier);
        QFETCH(QString, line);
        SalesFixture f;
        stock(f);
        PickerHook picker;
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        // Set after the screen is shown and before the press, so the press reads these values.
        screen.Edit1 = weight;
        screen.Edit2->setText(multiplier);
        // hizli5 carries code 105, the weighed cheese.
        QTest::mouseClick(button(screen, "hizli5"), Qt::LeftButton);
        QCOMPARE(f.lines(), QStringList{line});
    }

    // On the first panel a restricted cashier gets no picker at all, while on the second panel the
    // picker still opens. hizli3 stands for code 103 and Button3 for code 503.
    void emptyButtons_data()
    {
        QTest::addColumn<bool>("restricted");
        QTest::addColumn<bool>("secondPanel");
        QTest::addColumn<QStringList>("pickerCodes");
        QTest::newRow("first panel") << false << false << QStringList{QStringLiteral("103")};
        QTest::newRow("first panel, restricted: nothing") << true << false << QStringList();
        QTest::newRow("second panel, restricted") << true << true << QStringList{QStringLiteral("503")};
    }
    void emptyButtons()
    {
        QFETCH(bool, restricted);
        QFETCH(bool, secondPanel);
        QFETCH(QStringList, pickerCodes);
        SalesFixture f;
        stock(f);
        PickerHook picker;
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        // Set only after the screen is shown, so the flag is read at the press, not at
        // construction.
        frame::Session::instance().kasiyer5Aktif = restricted;
        // Button3 belongs to the second panel, so that panel must be shown before it can be
        // pressed.
        if (secondPanel)
            screen.hizlimenu2->click();
        // The dialog count is taken before the press, so the later check proves that even the
        // restricted case shows no refusal.
        const int shown = int(f.shop.env.dialogs().shown().size());
        QTest::mouseClick(button(screen, secondPanel ? "Button3" : "hizli3"), Qt::LeftButton);
        QCOMPARE(picker.codes(), pickerCodes);
        QCOMPARE(f.tones, 1);
        QCOMPARE(int(f.shop.env.dialogs().shown().size()), shown);
        QVERIFY(f.lines().isEmpty());
    }

    // the picker an empty button opens puts its pick on that button; the screen stays usable
    void pickerPutsTheProductOnTheButton()
    {
        // This slot needs a real choice in the picker, so it makes no PickerHook, which would
        // close the picker unchosen.
        SalesFixture f;
        stock(f);
        // Zeytin is added without a quick-button code; it is the only row the picker's name filter
        // will match.
        const int zeytin = f.addProduct(QStringLiteral("Zeytin"), QStringLiteral("8690000000059"), QStringLiteral("85"));
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        QTest::mouseClick(button(screen, "hizli3"), Qt::LeftButton);
        // A QPointer lets the later QTRY_VERIFY see the picker deleted instead of dangling.
        QPointer<products::TFormUrunListesi> picker = products::TFormUrunListesi::current();
        QVERIFY(picker && picker->isVisible());
        // The picker hangs under the main widget, and the sales screen is not input-blocked while
        // it is open.
        QCOMPARE(picker->parentWidget(), f.main.mainWidget());
        QVERIFY(!screen.isInputBlocked());
        picker->urunAdi->setText(QStringLiteral("Zeytin"));
        QCOMPARE(picker->DBGrid1->model()->rowCount(), 1);
        picker->DBGrid1->setCurrentIndex(picker->DBGrid1->model()->index(0, 0));
        // Calls the double-click handler directly, so the current row set above is the pick.
        picker->DBGrid1DblClick();
        // The pick writes the pressed button's code, 103, into the product row. The caption is the
        // name, CRLF, and the price with two decimals, so "85" becomes "85,00".
        QCOMPARE(quickCode(f, zeytin), QStringLiteral("103"));
        QCOMPARE(button(screen, "hizli3")->text(), QStringLiteral("Zeytin\r\n85,00"));
        // QTRY_VERIFY keeps the event loop turning until the picker's deletion goes through.
        QTRY_VERIFY(!picker);
        QVERIFY(!screen.isInputBlocked());
        // Assigning a product to a button rings up nothing.
        QVERIFY(f.lines().isEmpty());
    }

    // A right press on hizli2 makes 102 current, so the menu's H1 action works on that button. A
    // restricted cashier is refused and the code stays. Otherwise the code is cleared, and the
    // picker opens for 102.
    void changeProduct()
    {
        SalesFixture f;
        stock(f);
        PickerHook picker;
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        QTest::mouseClick(button(screen, "hizli2"), Qt::RightButton);
        screen.PopupMenu2->close();

        frame::Session::instance().kasiyer5Aktif = true;
        // Triggering the action directly reaches its handler without the menu being shown.
        screen.H1->trigger();
        QCOMPARE(f.shop.env.dialogs().lastText(), QStringLiteral("Yetkiniz bulunmamaktadır."));
        QCOMPARE(quickCode(f, 2), QStringLiteral("102"));
        QVERIFY(picker.codes().isEmpty());

        frame::Session::instance().kasiyer5Aktif = false;
        screen.H1->trigger();
        QCOMPARE(picker.codes(), QStringList{QStringLiteral("102")});
        // the picker closed without a choice: the button stays empty
        QCOMPARE(quickCode(f, 2), QString());
        QCOMPARE(button(screen, "hizli2")->text(), QString());
        // The button is now empty, so a left press opens the picker a second time.
        QTest::mouseClick(button(screen, "hizli2"), Qt::LeftButton);
        QCOMPARE(picker.codes().size(), 2); // empty now: a press opens the picker
        QVERIFY(f.lines().isEmpty());

        // the picker puts the milk of the first button here: the first is emptied at once
        products::placeOnQuickButton(f.main.shop().tableUrunler, 1, QStringLiteral("102"));
        QCOMPARE(button(screen, "hizli2")->text(), QStringLiteral("Süt 1 L\r\n32,50"));
        QCOMPARE(button(screen, "hizli1")->text(), QString());
    }

    // No products are stocked; only the tab widgets matter here. sayfaQova and sayfaQova2 are the
    // two panels, swapped by hizlimenu2 and hizlimenu1, and only one of each pair is visible at a
    // time. Each panel must keep its own current page across swaps.
    void panelsKeepTheirPages()
    {
        SalesFixture f;
        PickerHook picker;
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        QVERIFY(screen.sayfaQova->isVisible() && !screen.sayfaQova2->isVisible());
        screen.sayfaQova->setCurrentIndex(2);

        screen.hizlimenu2->click();
        QVERIFY(screen.sayfaQova2->isVisible() && !screen.sayfaQova->isVisible());
        QVERIFY(screen.hizlimenu1->isVisible() && !screen.hizlimenu2->isVisible());
        QCOMPARE(screen.sayfaQova2->currentIndex(), 0);
        // The second panel's CheckBox1 exists once that panel has been shown.
        QVERIFY(screen.CheckBox1);
        screen.sayfaQova2->setCurrentIndex(4);

        screen.hizlimenu1->click();
        QVERIFY(screen.sayfaQova->isVisible() && !screen.sayfaQova2->isVisible());
        QVERIFY(screen.hizlimenu2->isVisible() && !screen.hizlimenu1->isVisible());
        QCOMPARE(screen.sayfaQova->currentIndex(), 2);
        screen.hizlimenu2->click();
        QCOMPARE(screen.sayfaQova2->currentIndex(), 4);
    }

    // A page's buttons are made when it is first shown; they must look and
    // act as if they had been there from the start.
    void aPageMadeLaterKeepsCaptionsPlaceAndPress()
    {
        // Code 141 lands on the first panel's second page as hizli41: the code minus 100 gives the
        // button number, just as 101 gives hizli1.
        SalesFixture f;
        stock(f);
        f.addProduct(QStringLiteral("Ayran"), QStringLiteral("8690000000042"), QStringLiteral("15"), QStringLiteral("9"), 1,
                     QStringLiteral("141")); // the first panel's second page
        PickerHook picker;
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        // Neither the first panel's second page nor the second panel has been built yet.
        QVERIFY(!button(screen, "hizli41"));
        QVERIFY(!button(screen, "Button2"));
        // changed while the pages are not made yet
        f.addProduct(QStringLiteral("Kola"), QStringLiteral("8690000000059"), QStringLiteral("30"), QStringLiteral("9"), 1,
                     QStringLiteral("142"));
        f.addProduct(QStringLiteral("Su"), QStringLiteral("8690000000066"), QStringLiteral("5"), QStringLiteral("9"), 1,
                     QStringLiteral("503"));
        // The captions are refreshed while those pages do not exist yet. Buttons made later must
        // still show Kola and Su.
        products::refreshQuickButtonCaptions(f.db());

        // F9 selects the first panel's second page, matching the "(F9)" in that tab's text.
        QTest::keyClick(screen.seriNumarasi, Qt::Key_F9);
        QCOMPARE(screen.sayfaQova->currentIndex(), 1);
        QuickButton *ayran = button(screen, "hizli41");
        QVERIFY(ayran && ayran->isVisible());
        QCOMPARE(ayran->parent(), screen.sayfaQova->page(1));
        QCOMPARE(ayran->text(), QStringLiteral("Ayran\r\n15,00"));
        QCOMPARE(button(screen, "hizli42")->text(), QStringLiteral("Kola\r\n30,00"));
        QCOMPARE(button(screen, "hizli43")->text(), QString());
        // A later page copies the geometry and font of the first page's matching button.
        QCOMPARE(ayran->geometry(), button(screen, "hizli1")->geometry());
        QCOMPARE(ayran->font(), button(screen, "hizli1")->font());
        QTest::mouseClick(ayran, Qt::LeftButton);
        QCOMPARE(f.lines(), QStringList{QStringLiteral("8690000000042|1|15,00")});

        screen.hizlimenu2->click();
        // On the second panel the code minus 500 gives the button number: 502 is Button2 and 503
        // is Button3.
        QCOMPARE(button(screen, "Button2")->text(), QStringLiteral("Çay 1000 g\r\n189,90"));
        QCOMPARE(button(screen, "Button3")->text(), QStringLiteral("Su\r\n5,00"));
        QCOMPARE(button(screen, "Button2")->geometry(), button(screen, "hizli2")->geometry());
        QTest::mouseClick(button(screen, "Button2"), Qt::LeftButton);
        // Pressing a lazily made button rings a second line, just like a button that was there
        // from the start.
        QCOMPARE(f.lines().size(), 2);
    }

    // Checks that the six second-panel tabs are written as rows 8 to 13 even when a stray row
    // above them exists. In both cases row 13 ends up named GRUP-6, and the table grows by exactly
    // six.
    void pageRowsUnderTheirOwnNumbers_data()
    {
        QTest::addColumn<int>("counter");
        QTest::newRow("counter at 8") << 8;
        QTest::newRow("counter at 20") << 20;
    }
    void pageRowsUnderTheirOwnNumbers()
    {
        QFETCH(int, counter);
        SalesFixture f;
        // Rows 8 and up are removed, so the screen has to recreate the second panel's rows.
        f.db().exec(QStringLiteral("DELETE FROM [hizlisatisGruplar] WHERE [hizlisatisGrupNo] >= 8"));
        if (counter > 8) // a row above leaves the next number there
            f.db().insert(QStringLiteral("hizlisatisGruplar"),
                          {{QStringLiteral("hizlisatisGrupNo"), counter - 1}, {QStringLiteral("hizlisatisGrupAdi"), QStringLiteral("eski")}},
                          db::Connection::KeepKey{});
        // Row 2 feeds the first panel's first tab; with an empty name that tab shows only " (F8)
        // ".
        f.db().exec(QStringLiteral("UPDATE [hizlisatisGruplar] SET [hizlisatisGrupAdi] = '' WHERE [hizlisatisGrupNo] = 2"));
        const int before = f.count(QStringLiteral("hizlisatisGruplar"));
        {
            TFormUrunSatis screen(f.main, QSize(1366, 768));
            QCOMPARE(screen.sayfaQova2->tabText(0), QStringLiteral("GRUP-1"));
            QCOMPARE(screen.sayfaQova2->tabText(5), QStringLiteral("GRUP-6"));
            QCOMPARE(screen.sayfaQova->tabText(0), QStringLiteral(" (F8) "));
        }
        QCOMPARE(f.count(QStringLiteral("hizlisatisGruplar")), before + 6);
        QCOMPARE(f.rows(QStringLiteral("SELECT [hizlisatisGrupAdi] FROM [hizlisatisGruplar] WHERE [hizlisatisGrupNo] = 13"), 1),
                 QStringList{QStringLiteral("GRUP-6")});
        // A second screen finds the six rows already there and adds none.
        TFormUrunSatis again(f.main, QSize(1366, 768));
        QCOMPARE(f.count(QStringLiteral("hizlisatisGruplar")), before + 6);
    }

    // The group window's edits map to row numbers: edits[i] edits row i + 2. So edits[0] is row 2,
    // edits[5] is row 7 (first panel, tab 5) and edits[6] is row 8 (second panel, tab 0).
    void groupNamesWindow()
    {
        SalesFixture f;
        PickerHook picker;
        f.db().exec(QStringLiteral("DELETE FROM [hizlisatisGruplar] WHERE [hizlisatisGrupNo] IN (7, 8)"));
        sales::installSalesCommands(f.main);
        // The screen recreates only the second panel's missing rows, which is why row 8 comes back
        // and row 7 does not.
        TFormUrunSatis screen(f.main, QSize(1366, 768)); // row 8 made again, row 7 stays missing
        // Claims are reset after the screen is built, so the count reflects only the group window:
        // one while it is open, zero once it is gone.
        f.main.claims = 0;

        QVERIFY(f.main.run(QStringLiteral("HzlSatGrup1")));
        auto *window = f.main.widget.findChild<sales::TFormhizlisatisGrup *>();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Hızlı Satış Grupları"));
        QCOMPARE(f.main.claims, 1);
        QCOMPARE(window->edits[0]->text(), f.rows(QStringLiteral("SELECT [hizlisatisGrupAdi] FROM [hizlisatisGruplar] "
                                                                 "WHERE [hizlisatisGrupNo] = 2"), 1).value(0));
        // The window shows an empty field for a missing row, rather than failing.
        QCOMPARE(window->edits[5]->text(), QString()); // row 7 is missing
        QCOMPARE(window->edits[6]->text(), QStringLiteral("GRUP-1"));

        // a second working window is refused while this one is open
        f.main.run(QStringLiteral("HzlSatGrup1"));
        // Exactly one group window exists after the refused second command.
        QCOMPARE(f.shop.env.dialogs().lastText(), QStringLiteral("Lütfen Önce Açık Olan Formu Kapatın."));
        QCOMPARE(f.main.widget.findChildren<sales::TFormhizlisatisGrup *>().size(), 1);

        window->edits[0]->clear();
        window->edits[1]->setText(QStringLiteral("İçecek"));
        window->edits[5]->setText(QStringLiteral("yok"));
        // edits[11] is row 13, which is the second panel's tab 5.
        window->edits[11]->setText(QStringLiteral("Meyve"));
        // Saving keeps the window open and updates both panels' tab texts straight away.
        window->BitBtn1->click();
        QCOMPARE(f.shop.env.dialogs().lastText(), QStringLiteral("İşleminiz Başarılı Bir Şekilde Kaydedilmiştir."));
        QVERIFY(window->isVisible());
        QCOMPARE(screen.sayfaQova->tabText(0), QStringLiteral(" (F8) "));
        QCOMPARE(screen.sayfaQova->tabText(1), QStringLiteral("İçecek (F9) "));
        // Saving writes no row that is missing, so "yok" in edits[5] leaves row 7 absent and its
        // tab empty.
        QCOMPARE(screen.sayfaQova->tabText(5), QString()); // Kaydet makes no missing row
        QCOMPARE(screen.sayfaQova2->tabText(5), QStringLiteral("Meyve"));
        QCOMPARE(f.db().scalar(QStringLiteral("SELECT COUNT(*) FROM [hizlisatisGruplar] WHERE [hizlisatisGrupNo] = 7")).toInt(), 0);
        QCOMPARE(f.db().scalar(QStringLiteral("SELECT [hizlisatisGrupAdi] FROM [hizlisatisGruplar] WHERE [hizlisatisGrupNo] = 13"))
                     .toString(),
                 QStringLiteral("Meyve"));

        // Esc in a field stays there; on the window itself it closes
        window->activateWindow();
        // Waits until the window is active, so the key presses reach it.
        QVERIFY(QTest::qWaitForWindowActive(window));
        window->edits[0]->setFocus();
        QTest::keyClick(window->edits[0], Qt::Key_Escape);
        QVERIFY(window->isVisible());
        // Guards the window so its deletion can be observed after Esc.
        QPointer<sales::TFormhizlisatisGrup> guard(window);
        window->edits[0]->clearFocus();
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!guard);
        // Closing the window gives back the claim taken when it opened.
        QCOMPARE(f.main.claims, 0);
    }
};

// Registers the class with the test runner. The moc include compiles the Q_OBJECT that is declared
// in this .cpp file.
DORNIKA_TEST(TestQuickButtons)
#include "TestQuickButtons.moc"
