/*
 * Tests TFormTUTARGIR, the keypad the sales screen opens to give its current line a new price
 * (BitBtn29) or quantity (BitBtn30). Shop rings up two lines, so the keypad always opens on the
 * newest one and the total starts at 10,00. Cases check what the keypad shows, how Label3 applies
 * the value and recomputes the total and change, the refusals for no lines, empty or non-numeric
 * values, the rules for comma and "SİL" whether clicked or typed, and the background colour taken
 * from a setting.
 */
#include "SalesFixture.h"
#include "ScreenDriver.h"
#include "TestRegistry.h"

#include "platform/SettingsNames.h"
#include "platform/SettingsStore.h"
#include "sales/CartGrid.h"
#include "sales/TFormTUTARGIR.h"
#include "sales/TFormUrunSatis.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using sales::TFormTUTARGIR;
using sales::TFormUrunSatis;
using namespace screendriver;

namespace {

// Ekmek 1 × 4,00 and, the current line, Süt 2 × 3,00: the total is 10,00
struct Shop : SalesFixture {
    Shop()
    {
        addProduct(QStringLiteral("Ekmek"), QStringLiteral("111"), QStringLiteral("4"));
        addProduct(QStringLiteral("Süt"), QStringLiteral("222"), QStringLiteral("3"));
    }
    // Putting 2 in Edit2 before scanning 222 gives that line quantity 2 (2 × 3,00 = 6,00); the
    // newest line is listed first.
    void ringUp(TFormUrunSatis &screen)
    {
        scan(screen, QStringLiteral("111"));
        screen.Edit2->setText(QStringLiteral("2"));
        scan(screen, QStringLiteral("222"));
    }
    QStringList texts() { return shop.env.dialogs().texts(); }
};

// Every button is checked and the last one with a matching caption is kept; no match fails the
// test.
void press(TFormTUTARGIR *k, const QStringList &captions)
{
    for (const QString &c : captions) {
        QPushButton *key = nullptr;
        for (QPushButton *b : k->findChildren<QPushButton *>()) {
            if (b->text() == c)
                key = b;
        }
        QVERIFY2(key, qPrintable(c));
        key->click();
    }
}

} // namespace

class TestLineKeypad : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void newValueForTheLine_data()
    {
        QTest::addColumn<bool>("price");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("shown");  // sLabelFX2|sLabelFX4
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("change");  // from 20, 50
        QTest::newRow("price 4,5") << true << QStringList{"4", ",", "5"} << "Ürün Fiyatı :|3,00" << "222|2|9,00" << "13,00"
                                   << "7,00|37,00";
        QTest::newRow("quantity 5") << false << QStringList{"5"} << "Ürün Miktarı :|2" << "222|5|15,00" << "19,00"
                                    << "1,00|31,00";
    }
    void newValueForTheLine()
    {
        QFETCH(bool, price);
        QFETCH(QStringList, keys);
        QFETCH(QString, shown);
        QFETCH(QString, line);
        QFETCH(QString, total);
        QFETCH(QString, change);
        Shop f;
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        f.ringUp(screen);
        QCOMPARE(screen.labelToplamTutar->text(), QStringLiteral("10,00"));
        (price ? screen.BitBtn29 : screen.BitBtn30)->click();
        QPointer<TFormTUTARGIR> k = screen.keypadWindow();
        QVERIFY(k);
        QCOMPARE(k->windowTitle(), QStringLiteral("TUTAR GİR"));
        QCOMPARE(k->Fiyattangeldi, price);
        QCOMPARE(k->Miktardangeldi, !price);
        QVERIFY(screen.isInputBlocked());
        QCOMPARE(k->sLabelFX1->text(), QStringLiteral("Ürün Adı :"));
        QCOMPARE(k->sLabelFX3->text(), QStringLiteral("Süt"));
        QCOMPARE(k->sLabelFX2->text() + "|" + k->sLabelFX4->text(), shown);
        // scaled by the screen's width over 1335
        QCOMPARE(k->width(), 430);
        press(k, keys);
        // Label3 applies the value and closes the keypad; the line keeps its place at the head of
        // the list.
        k->Label3->click();
        QVERIFY(!screen.keypadWindow());
        QCOMPARE(f.lines(), (QStringList{line, "111|1|4,00"}));
        QCOMPARE(screen.labelToplamTutar->text(), total);
        // The screen's running total has to agree with the total the open sale computes itself.
        QCOMPARE(screen.runningTotal(), screen.openSale().total());
        QCOMPARE(screen.Edit5->text() + "|" + screen.sEdit3->text(), change);
        QVERIFY(!screen.satirDuzen);
        QVERIFY(!screen.isInputBlocked());
        QVERIFY(f.texts().isEmpty());
        // a scan reaches the barcode field again
        QTRY_COMPARE(QApplication::focusWidget(), screen.seriNumarasi);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("111"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(f.lines().size(), 3);
    }

    void refusals()
    {
        Shop f;
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        // The screen is never shown here; with no lines either button shows the same message and
        // opens no keypad.
        screen.BitBtn29->click();
        screen.BitBtn30->click();
        QCOMPARE(f.texts(), QStringList(2, QStringLiteral("Lütfen Önce Ürün Ekleyiniz.")));
        QVERIFY(!screen.keypadWindow());
        QVERIFY(!screen.isInputBlocked());

        f.ringUp(screen);
        screen.BitBtn29->click();
        TFormTUTARGIR *k = screen.keypadWindow();
        // Applying an empty value is refused and leaves the keypad open.
        k->Label3->click();
        QCOMPARE(f.texts().last(), QStringLiteral("Değeri Boş Gönderemezsiniz."));
        QCOMPARE(screen.keypadWindow(), k);
        // a value that is no number (typed by another keyboard) changes nothing
        k->sEdit1->setText(QStringLiteral("1,2,3"));
        k->Label3->click();
        QCOMPARE(f.texts().last(), QStringLiteral("Lütfen Geçerli Bir Değer Giriniz."));
        QCOMPARE(screen.keypadWindow(), k);
        // After both refusals the current line still reads 222 at quantity 2 and 6,00.
        QCOMPARE(f.lines().first(), QStringLiteral("222|2|6,00"));
        // sBitBtn2 closes the keypad without applying anything, so the total stays 10,00.
        k->sBitBtn2->click();
        QVERIFY(!screen.keypadWindow());
        QVERIFY(!screen.isInputBlocked());
        QCOMPARE(screen.labelToplamTutar->text(), QStringLiteral("10,00"));
    }

    void keys_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("value");
        // A comma is accepted at most once and never as the first character; "SİL" removes the
        // last character and leaves an empty field empty.
        QTest::newRow("a comma twice gives one") << QStringList{"1", ",", ",", "2"} << "1,2";
        QTest::newRow("no comma first") << QStringList{",", "7"} << "7";
        QTest::newRow("SİL on an empty field") << QStringList{"SİL"} << "";
        QTest::newRow("SİL takes the last") << QStringList{"1", "2", ",", "SİL", "SİL"} << "1";
        QTest::newRow("every digit") << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"} << "1234567890";
    }
    void keys()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, value);
        Shop f;
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        f.ringUp(screen);
        screen.BitBtn30->click();
        TFormTUTARGIR *k = screen.keypadWindow();
        press(k, keys);
        QCOMPARE(k->sEdit1->text(), value);
        // typed, the same rule
        k->sEdit1->clear();
        k->sEdit1->setFocus();
        // The typed text ",1,,2a" ends as "1,2": the leading comma, the second comma and the
        // letter are all dropped, the same rule the buttons follow.
        QTest::keyClicks(k->sEdit1, QStringLiteral(",1,,2a"));
        QCOMPARE(k->sEdit1->text(), QStringLiteral("1,2"));
    }

    void colour_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("colour");
        // With no setting or a name that is not a colour, the keypad keeps its design colour;
        // "clRed" gives #ff0000.
        QTest::newRow("none: the design colour") << "" << "#d6e2f0";
        QTest::newRow("clRed") << "clRed" << "#ff0000";
        QTest::newRow("not a colour") << "kırmızımsı" << "#d6e2f0";
    }
    void colour()
    {
        QFETCH(QString, setting);
        QFETCH(QString, colour);
        Shop f;
        f.shop.env.settings().write(setting::POSArkaPlanRengi, setting);
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        f.ringUp(screen);
        screen.BitBtn29->click();
        // The colour is read from the keypad's palette, in its Window role.
        QCOMPARE(screen.keypadWindow()->palette().color(QPalette::Window).name(), colour);
    }
};

DORNIKA_TEST(TestLineKeypad)
#include "TestLineKeypad.moc"
