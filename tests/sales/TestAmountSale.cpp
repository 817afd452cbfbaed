/*
 * Tests the window for selling a plain amount under a product group, which opens from the sales
 * screen's BitBtn12. The tests cover the keypad rules for the amount field and the layout of the
 * keys for active groups. They show that picking a group adds an amount line to the open sale, and
 * that a click is refused when no amount is entered or the cashier is restricted. They also cover
 * the settings grid, which edits groups in place. Each test builds a Shop, makes a 1366x768 sales
 * screen, opens the window and checks both widgets and database rows. While the window is open,
 * the sales screen reports its input as blocked.
 */
#include "SalesFixture.h"
#include "ScreenDriver.h"
#include "TestRegistry.h"

#include "products/ProductRecord.h"
#include "sales/AmountGroups.h"
#include "sales/TFormFiyatlaSat.h"
#include "sales/TFormUrunSatis.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using sales::TFormFiyatlaSat;
using sales::TFormUrunSatis;
using namespace screendriver;

namespace {

// Ekmek at 10 on the shelf; groups for selling by amount
struct Shop : SalesFixture {
    // Ekmek gets barcode 111 at 10, which sellByAmount scans so that the amount line sits beside
    // an ordinary line.
    Shop() { addProduct(QStringLiteral("Ekmek"), QStringLiteral("111"), QStringLiteral("10")); }
    // Inserts a Kategoriler row; active stores 1 or 0 in FiyatlaSat. An empty kar stores null in
    // Kar, and any other text stores its parsed amount. The parse result is used unchecked, so kar
    // must be a valid amount.
    int addGroup(const QString &name, bool active, const QString &kar = QString())
    {
        return db().insert(QStringLiteral("Kategoriler"),
                           {{QStringLiteral("KategoriAdi"), name},
                            {QStringLiteral("FiyatlaSat"), active ? 1 : 0},
                            {QStringLiteral("Kar"), kar.isEmpty() ? QVariant() : QVariant::fromValue(*trtext::parseAmount(kar))}});
    }
    // Returns "FiyatlaSat|Kar" for one group, with Kar formatted as an amount and left empty when
    // null; settings compares it after every edit, e.g. "1|12,5".
    QString group(int kategoriNo)
    {
        return rows(QStringLiteral("SELECT [FiyatlaSat], [Kar] FROM [Kategoriler] WHERE [KategoriNo] = %1").arg(kategoriNo), 2,
                    {1})
            .value(0);
    }
};

// Enables BitBtn12 first so the click reaches its handler whatever state the screen left the
// button in. Returns the window the screen now holds, or null when the screen refused to open one,
// as in restrictedCashierIsRefused.
TFormFiyatlaSat *openWindow(TFormUrunSatis &screen)
{
    screen.BitBtn12->setEnabled(true);
    screen.BitBtn12->click();
    return screen.amountWindow();
}

// Clicks keypad buttons by caption, in order, with no focus or key events involved, so only the
// keypad's own logic decides Edit1's text.
void press(TFormFiyatlaSat *w, const QStringList &keys)
{
    for (const QString &k : keys)
        w->keypadKey(k)->click();
}

// Null when the group has no key, for instance because it is inactive.
QPushButton *groupKey(TFormFiyatlaSat *w, int kategoriNo)
{
    return w->findChild<QPushButton *>(QStringLiteral("grup%1").arg(kategoriNo));
}

// Reads the style sheet of the key's caption label; nothingAddedWithoutAnAmount takes a change in
// it as the sign that the key was picked.
QString captionColour(QPushButton *key) { return key->findChild<QLabel *>()->styleSheet(); }

} // namespace

class TestAmountSale : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keypad_data()
    {
        // Trace of row one: "0,5" replaces the empty field, then "5" appends, giving "0,55". Row
        // two: "7" then "00" give "700", and "1,5" replaces that. Row three: a leading "," is
        // ignored, "1" and "," give "1,", the second "," is ignored, and "5" gives "1,5".
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("amount");
        QTest::newRow("0,5 replaces, 5 appends") << QStringList{"0,5", "5"} << "0,55";
        QTest::newRow("1,5 replaces what is there") << QStringList{"7", "00", "1,5"} << "1,5";
        QTest::newRow("a comma once, never first") << QStringList{",", "1", ",", ",", "5"} << "1,5";
        QTest::newRow("SİL empties") << QStringList{"9", "SİL", "3"} << "3";
    }
    void keypad()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, amount);
        Shop f;
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        TFormFiyatlaSat *w = openWindow(screen);
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("FİYATLA SAT"));
        QVERIFY(screen.isInputBlocked());
        press(w, keys);
        QCOMPARE(w->Edit1->text(), amount);
        // Escape closes the window without adding anything, whatever amount was typed.
        QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY(!screen.amountWindow());
        QVERIFY(!screen.isInputBlocked());
        QVERIFY(screen.openSale().isEmpty());
    }

    void groupKeysInRowsOfThree()
    {
        Shop f;
        QList<int> active;
        // Nine inactive groups are interleaved with nine named groups, and only the first seven of
        // the named groups are active. The window must skip the inactive ones and keep key order,
        // so key i maps to active[i].
        for (int i = 1; i <= 9; ++i) {
            f.addGroup(QStringLiteral("Pasif %1").arg(i), false);
            active << f.addGroup(QStringLiteral("Grup %1").arg(i), i <= 7);
        }
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        TFormFiyatlaSat *w = openWindow(screen);
        QCOMPARE(w->groupKeys.size(), 7);
        // Three columns at x 413, 523 and 633, a step of 110 (a width of 100 plus 10). Rows at y
        // 10, 80 and 150, a step of 70 (a height of 65 plus 5). The seventh key wraps to the first
        // column of the third row.
        const QPoint expected[] = {{413, 10}, {523, 10}, {633, 10}, {413, 80}, {523, 80}, {633, 80}, {413, 150}};
        for (int i = 0; i < 7; ++i) {
            QPushButton *key = w->groupKeys[i];
            QCOMPARE(key->property("kategoriNo").toInt(), active[i]);
            QCOMPARE(key->findChild<QLabel *>()->text(), QStringLiteral("Grup %1").arg(i + 1));
            QCOMPARE(key->geometry(), QRect(expected[i], QSize(100, 65)));
            QVERIFY(w->rect().contains(key->geometry()));
        }
        w->close();

        // more than eighteen: the first eighteen by key
        for (int i = 8; i <= 25; ++i)
            f.addGroup(QStringLiteral("Grup %1").arg(i), true);
        // There are now 25 active groups: the first seven plus the eighteen new ones named Grup
        // 8..25. The old Grup 8 and 9 stay inactive, so the first eighteen by key run from Grup 1
        // to the new Grup 18. The reopened window builds its keys afresh from the table.
        w = openWindow(screen);
        QCOMPARE(w->groupKeys.size(), 18);
        QCOMPARE(w->groupKeys.last()->findChild<QLabel *>()->text(), QStringLiteral("Grup 18"));
        // The eighteenth key, at the end of the sixth row of three, must still fit inside the
        // window.
        QVERIFY(w->rect().contains(w->groupKeys.last()->geometry()));
    }

    void sellByAmount_data()
    {
        // cost is the AlisFiyati expected on the amount line. With Kar 20 an amount of 12,50 gives
        // 10, which is 12,50 less 20 percent. With Kar null it equals the amount itself.
        QTest::addColumn<QString>("kar");
        QTest::addColumn<QString>("cost");
        QTest::newRow("Kar 20") << "20" << "10";
        QTest::newRow("Kar empty") << "" << "12,5";
    }
    void sellByAmount()
    {
        QFETCH(QString, kar);
        QFETCH(QString, cost);
        Shop f;
        const int manav = f.addGroup(QStringLiteral("Manav"), true, kar);
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        // Scanning 111 first shows that the amount line goes alongside an existing line rather
        // than replacing the sale.
        scan(screen, QStringLiteral("111"));
        QPointer<TFormFiyatlaSat> w = openWindow(screen);
        press(w, {"1", "2", ",", "5"});
        groupKey(w, manav)->click();
        // Picking a group with a valid amount closes the window and unblocks the screen in one
        // step.
        QVERIFY(!screen.amountWindow());
        QVERIFY(!screen.isInputBlocked());
        // The newest line comes first: the amount line under barcode 999 at 12,50, then Ekmek.
        QCOMPARE(f.lines(), (QStringList{"999|1|12,50", "111|1|10,00"}));
        // The amount line carries 999 as UrunNo and the group's name as UrunAdi.
        QCOMPARE(f.rows(QStringLiteral("SELECT [UrunNo], [UrunAdi], [AlisFiyati] FROM [GeciciSatilanUrunler] "
                                       "WHERE [SeriNumarasi] = '999'"),
                        3, {2}),
                 QStringList{"999|Manav|" + cost});
        // The total is 10 + 12,50 = 22,50.
        QCOMPARE(screen.labelToplamTutar->text(), QStringLiteral("22,50"));
        QCOMPARE(screen.Edit5->text(), QStringLiteral("0,00"));
        QCOMPARE(screen.sEdit3->text(), QStringLiteral("27,50"));
        QVERIFY(screen.checkout().byAmount);
        QVERIFY(screen.Label13.isEmpty());
        // QTRY_COMPARE waits, because the focus may return to the barcode field only after pending
        // events run.
        QTRY_COMPARE(QApplication::focusWidget(), screen.seriNumarasi);
        // a scan still reaches the barcode field
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("111"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The keys reached the sales screen and not the closed window, so a third line was added.
        QCOMPARE(f.lines().size(), 3);
        // emptying the sale clears the mark
        screen.ButtonSilClick();
        QVERIFY(!screen.checkout().byAmount);
    }

    // The total stays the sum of the lines: a weighed line is a whole kuruş
    // (1,25 kg at 10,01 is 12,5125, so 12,51) and the total is exactly what it shows.
    void totalIsTheSumOfTheLines()
    {
        Shop f;
        f.addProduct(QStringLiteral("Peynir"), QStringLiteral("2000123"), QStringLiteral("10,01"), QStringLiteral("0"),
                     products::kWeighedGroup);
        const int manav = f.addGroup(QStringLiteral("Manav"), true);
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        scan(screen, QStringLiteral("2000123012509")); // 1,25 kg: 12,51
        TFormFiyatlaSat *w = openWindow(screen);
        press(w, {"5"});
        groupKey(w, manav)->click();
        // The running total compared as Money must be exactly the 17,51 that the label shows. No
        // remainder from the weighed line's 12,5125 may survive.
        QCOMPARE(screen.runningTotal(), Money::fromParts(17, 5100));
        QCOMPARE(screen.labelToplamTutar->text(), QStringLiteral("17,51"));
    }

    void nothingAddedWithoutAnAmount()
    {
        Shop f;
        const int manav = f.addGroup(QStringLiteral("Manav"), true);
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        TFormFiyatlaSat *w = openWindow(screen);
        QPushButton *key = groupKey(w, manav);
        const QString before = captionColour(key);
        // With Edit1 still empty, the click only marks the key. The window stays open, no line is
        // added and no message is shown.
        key->click();
        QVERIFY(captionColour(key) != before);
        QCOMPARE(screen.amountWindow(), w);
        QVERIFY(screen.openSale().isEmpty());
        QVERIFY(f.shop.env.dialogs().shown().isEmpty());

        // a text that is no amount (pasted, or from another keyboard) is refused
        w->Edit1->setText(QStringLiteral(","));
        // setText bypasses the keypad rules, so the window's own amount check must refuse a lone
        // comma, with a message.
        key->click();
        QCOMPARE(f.shop.env.dialogs().texts(), QStringList{"Lütfen Geçerli Bir Tutar Giriniz."});
        QCOMPARE(screen.amountWindow(), w);
        QVERIFY(screen.openSale().isEmpty());
        QVERIFY(!screen.checkout().byAmount);
        // BitBtn3 is the other way out; like Escape, it closes the window and lifts the block.
        w->BitBtn3->click();
        QVERIFY(!screen.amountWindow() && !screen.isInputBlocked());
    }

    void restrictedCashierIsRefused()
    {
        Shop f;
        f.addGroup(QStringLiteral("Manav"), true);
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        // Session is a process-wide singleton, so the flag is reset at the end to keep it from
        // reaching later tests.
        frame::Session::instance().kasiyer5Aktif = true;
        // The window refuses to open at all, with a message, and the screen is left unblocked.
        QVERIFY(!openWindow(screen));
        QCOMPARE(f.shop.env.dialogs().texts(), QStringList{"Yetkiniz bulunmamaktadır."});
        QVERIFY(!screen.isInputBlocked());
        frame::Session::instance().kasiyer5Aktif = false;
    }

    // The settings grid writes each accepted cell at once; a refused one keeps its value.
    void settings()
    {
        Shop f;
        // Manav is inactive with Kar 5, so the window starts with no group keys.
        const int manav = f.addGroup(QStringLiteral("Manav"), false, QStringLiteral("5"));
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QPointer<TFormFiyatlaSat> w = openWindow(screen);
        QVERIFY(w->groupKeys.isEmpty());
        QCOMPARE(w->width(), 766);
        // Image2Click widens the window from 766 to 1014 to show the grid and its label.
        w->Image2Click();
        QCOMPARE(w->width(), 1014);
        QVERIFY(w->DBGrid1->isVisible() && w->Label1->isVisible());
        QVERIFY(w->rect().contains(w->DBGrid1->geometry()));
        QAbstractItemModel *m = w->DBGrid1->model();
        QCOMPARE(m->headerData(0, Qt::Horizontal).toString() + "|" + m->headerData(1, Qt::Horizontal).toString() + "|"
                     + m->headerData(2, Qt::Horizontal).toString(),
                 QStringLiteral("Grup Adı|Aktif|Kar"));
        // The row is found by name because the test does not assume any order in the grid.
        int row = -1;
        for (int r = 0; r < m->rowCount(); ++r) {
            if (m->index(r, 0).data().toString() == QLatin1String("Manav"))
                row = r;
        }
        QVERIFY(row >= 0);
        // The group's name column is read-only.
        QVERIFY(!(m->flags(m->index(row, 0)) & Qt::ItemIsEditable));

        // Each setData is written to the table at once. Aktif accepts 1 but not 2. Kar accepts
        // "12,5", refuses "abc" and "1.5" (a dot is not the decimal comma), and takes "" as null.
        // A refused edit leaves the value before it.
        const struct { int column; const char *text; bool accepted; const char *stored; } edits[] = {
            {1, "1", true, "1|5"},   {2, "12,5", true, "1|12,5"}, {1, "2", false, "1|12,5"},
            {2, "abc", false, "1|12,5"}, {2, "1.5", false, "1|12,5"}, {2, "", true, "1|"},
        };
        for (const auto &e : edits) {
            QCOMPARE(m->setData(m->index(row, e.column), QString::fromUtf8(e.text), Qt::EditRole), e.accepted);
            QCOMPARE(f.group(manav), QString::fromUtf8(e.stored));
        }
        // Each of the three refused edits shows one message.
        QCOMPARE(f.shop.env.dialogs().shown().size(), 3);

        // Closing only hides the window (the QPointer still holds it): the width returns to 766
        // and the grid is hidden again.
        w->close();
        QCOMPARE(w->width(), 766);
        QVERIFY(w->DBGrid1->isHidden());
        // the key is there the next time
        w = openWindow(screen);
        // Manav is now active after the grid edit, so the reopened window has a key for it.
        QVERIFY(groupKey(w, manav));
    }
};

DORNIKA_TEST(TestAmountSale)
#include "TestAmountSale.moc"
