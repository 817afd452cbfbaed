/*
 * Tests the on-screen keyboards: the text rule KeyboardWindow::afterKey, the layout of the letter
 * pad and the two number pads, and how a keyboard writes into its target field. The keyboards are
 * opened from the sales screen, from windows over it and from the sale confirmation dialog, and
 * the tests check how each blocks and gives back the window beneath and how "KAPAT" differs from a
 * title-bar close. Each case builds a fresh Shop and a TFormUrunSatis sized for 1366×768, clicks a
 * named opener and then picks up the keyboard through sales::openKeyboardWindow. Keys are pressed
 * by caption, and results are read from widget text, the sale's lines and database rows.
 * installKeyboards runs once before any case.
 */
#include "SalesFixture.h"
#include "ScreenDriver.h"
#include "TestRegistry.h"

#include "sales/KeyboardSearch.h"
#include "sales/KeyboardWindow.h"
#include "sales/Keyboards.h"
#include "sales/TFormDialog.h"
#include "sales/TFormKlavye.h"
#include "sales/TFormKlavye2.h"
#include "sales/TFormUrunSatis.h"

#include "accounts/TformMusteriBilgileriD.h"
#include "db/DataSet.h"
#include "platform/ScreenScale.h"
#include "products/TFormUrunKayit.h"
#include "products/TFormUrunListesi.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using sales::KeyboardWindow;
using sales::PayKind;
using sales::TFormUrunSatis;
using namespace screendriver;

namespace {

// Çay (111) at 25; two products with ELMA in their names, the first in name order added second
struct Shop : SalesFixture {
    Shop()
    {
        addProduct(QStringLiteral("Çay"), QStringLiteral("111"), QStringLiteral("25"));
        // Added before ELMA AMASYA and at a different price, so the expected line "555|1|10,00"
        // shows that the name search picked by name order and not by insertion order.
        addProduct(QStringLiteral("YEŞİL ELMA"), QStringLiteral("444"), QStringLiteral("12"));
        addProduct(QStringLiteral("ELMA AMASYA"), QStringLiteral("555"), QStringLiteral("10"));
    }
    // Gives access to the scripted dialog answers; a case reads texts() from it and expects no
    // message to have been shown.
    dialogs::ScriptedAnswers &dialogs() { return shop.env.dialogs(); }
};

// Looks a key up by its exact caption. QVERIFY2 returns only from this helper, so a missing
// caption marks the test failed while the caller carries on to its next check.
void press(KeyboardWindow *keyboard, const QString &caption)
{
    QPushButton *key = keyboard->key(caption);
    QVERIFY2(key, qPrintable(caption));
    key->click();
}

// Presses the captions in list order, which matters because each key acts on the text the previous
// ones left.
void pressAll(KeyboardWindow *keyboard, const QStringList &captions)
{
    for (const QString &c : captions)
        press(keyboard, c);
}

// Callers pass only line edits and combo boxes; a combo box is read by its current text, and any
// other widget would make the second cast null.
QString textOf(QWidget *field)
{
    if (auto *e = qobject_cast<QLineEdit *>(field))
        return e->text();
    return qobject_cast<QComboBox *>(field)->currentText();
}

// opens the sales screen's keyboard by its key (or the double click on Edit2)
KeyboardWindow *open(TFormUrunSatis &screen, const QString &opener)
{
    if (opener == QLatin1String("Edit2"))
        QTest::mouseDClick(screen.Edit2, Qt::LeftButton);
    else
        screen.findChild<QPushButton *>(opener)->click();
    // The click only opens the keyboard; the window itself is fetched afterwards, and the callers
    // check it for null before use.
    return sales::openKeyboardWindow();
}

} // namespace

class TestKeyboards : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // as program start does, before any window with a keyboard key is made
    void initTestCase() { sales::installKeyboards(); }

    // afterKey is a pure function of the field's text and one caption: "SİL" drops the last
    // character and leaves an empty text empty, "BOŞLUK" appends a space, and any other caption,
    // including a whole mail domain, is appended as it stands.
    void keysTypeWholeText()
    {
        using W = KeyboardWindow;
        QCOMPARE(W::afterKey(QString(), QStringLiteral("SİL")), QString());
        QCOMPARE(W::afterKey(QStringLiteral("AB"), QStringLiteral("SİL")), QStringLiteral("A"));
        QCOMPARE(W::afterKey(QStringLiteral("A"), QStringLiteral("BOŞLUK")), QStringLiteral("A "));
        QCOMPARE(W::afterKey(QStringLiteral("ALI@"), QStringLiteral("gmail.com")), QStringLiteral("ALI@gmail.com"));

        sales::TFormKlavye letters(QSize(1366, 768));
        QCOMPARE(letters.windowTitle(), QStringLiteral("DORNIKA KLAVYE"));
        // Each of these captions must be present on the letter pad; a lookup by caption that finds
        // nothing returns null.
        for (const char *caption : {"İ", "I", "Ğ", "Ü", "Ş", "Ö", "Ç", "@", "_", ",", ".", "BOŞLUK", "SİL", "KAPAT", "0"})
            QVERIFY2(letters.key(QString::fromUtf8(caption)), caption);
        for (const QString &domain : sales::TFormKlavye::mailDomains())
            QVERIFY(letters.key(domain));
        // The sum comes to exactly 51 keys, so a key added to or lost from the layout fails here.
        QCOMPARE(letters.keys().size(), 10 + 12 + 11 + 11 + 2 + 5);
        QVERIFY(letters.sEdit1->isVisibleTo(&letters));
        // along the bottom of the screen, as wide as it, scaled by 1366 / 1021
        QCOMPARE(letters.geometry(), QRect(0, 768 - 530, 1366, 530));
        for (QPushButton *k : letters.keys())
            QVERIFY2(letters.rect().contains(k->geometry()), qPrintable(k->text()));

        // The default number pad has 12 keys and no comma, and its own display stays visible so
        // the amount can be read even when the pad hides the field it fills.
        sales::TFormKlavye2 digits;
        QCOMPARE(digits.windowTitle(), QStringLiteral("DORNIKA NUM KLAVYE"));
        QCOMPARE(digits.size(), QSize(393, 448));
        QCOMPARE(digits.keys().size(), 12);
        // the amount typed shows above the keys: the pad may cover the box it fills
        QVERIFY(!digits.key(QStringLiteral(",")) && digits.sEdit1->isVisibleTo(&digits));
        // the money-received pad: "," beside "0", "KAPAT" on a row of its own, every key inside
        sales::TFormKlavye2 amount(true);
        // The money-received pad adds the "," key (13 keys) and grows by one row: 448 + 85 + 8 =
        // 541 high.
        QCOMPARE(amount.keys().size(), 13);
        QCOMPARE(amount.size(), QSize(393, 448 + 85 + 8));
        QCOMPARE(amount.key(QStringLiteral(","))->geometry().top(), amount.key(QStringLiteral("0"))->geometry().top());
        QVERIFY(amount.key(QStringLiteral("KAPAT"))->geometry().top() > amount.key(QStringLiteral(","))->geometry().bottom());
        for (QPushButton *k : amount.keys())
            QVERIFY2(amount.rect().contains(k->geometry()), qPrintable(k->text()));
        // Staying on top while refusing focus is what lets key events reach the window underneath,
        // which the scan test below relies on.
        for (QWidget *k : {static_cast<QWidget *>(&letters), static_cast<QWidget *>(&digits)}) {
            QVERIFY(k->windowFlags() & Qt::WindowStaysOnTopHint);
            QVERIFY(k->windowFlags() & Qt::WindowDoesNotAcceptFocus);
        }
    }

    // the sales screen's keys: what the target shows after a few keys, after "KAPAT", and the lines
    void salesScreenModes_data()
    {
        // Each row names the button that opens the keyboard, the object name of the target field,
        // and the field's text before and after "KAPAT". Lines read as barcode|quantity|line
        // total, with the newest line first.
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");   // the field after the keys
        QTest::addColumn<QString>("closed");  // the field after "KAPAT"
        QTest::addColumn<QStringList>("lines");
        const QStringList one{"111|1|25,00"};
        // Pressing "KAPAT" on the barcode field enters "111" as a scan: a second line for it and
        // an empty field.
        QTest::newRow("barkod") << "BitBtn17" << QStringList{"1", "1", "1"} << "seriNumarasi" << "111" << ""
                                << QStringList{"111|1|25,00", "111|1|25,00"};
        // The setup puts "0" in this field, and a key typed there replaces it instead of giving
        // "05".
        QTest::newRow("indirim: 0 reads 5") << "BitBtn20" << QStringList{"5"} << "indirim" << "5" << "5" << one;
        QTest::newRow("alinanpara with kuruş") << "BitBtn21" << QStringList{"4", "0", ",", "5"} << "alinanPara" << "40,5"
                                               << "40,5" << one;
        // The quantity field keeps showing "1" while keys are pressed and takes the typed "3" only
        // when the pad closes.
        QTest::newRow("carpan waits for KAPAT") << "Edit2" << QStringList{"3"} << "Edit2" << "1" << "3" << one;
        // After "E", "L", "M", "A" the field shows the full name of the first match, and "KAPAT"
        // adds that product and clears the field.
        QTest::newRow("UrunAdi: first ELMA in name order") << "BitBtn18" << QStringList{"E", "L", "M", "A"} << "urunAdi"
                                                           << "ELMA AMASYA" << "" << QStringList{"555|1|10,00", "111|1|25,00"};
        QTest::newRow("UrunAdi: SİL to empty adds nothing")
            << "BitBtn18" << QStringList{"E", "L", "SİL", "SİL", "SİL"} << "urunAdi" << "" << "" << one;
        QTest::newRow("UrunAdi: nothing found") << "BitBtn18" << QStringList{"X", "Q"} << "urunAdi" << "" << "" << one;
        // "VEL" sits inside "ALİ VELİ", so the customer search matches anywhere in the name and
        // adds no line.
        QTest::newRow("MusteriAdi") << "BitBtn19" << QStringList{"V", "E", "L"} << "comboMusteriAdi" << "ALİ VELİ"
                                    << "ALİ VELİ" << one;
    }
    void salesScreenModes()
    {
        QFETCH(QString, opener);
        QFETCH(QStringList, keys);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, closed);
        QFETCH(QStringList, lines);
        Shop f;
        f.addCustomer(QStringLiteral("ALİ VELİ"));
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        // Every row starts from one line of 111, so the expected lists hold the lines each mode
        // adds.
        scan(screen, QStringLiteral("111"));
        screen.indirim->setText(QStringLiteral("0"));
        QWidget *target = screen.findChild<QWidget *>(field);
        QVERIFY(target);

        QPointer<KeyboardWindow> keyboard = open(screen, opener);
        QVERIFY(keyboard && keyboard->isVisible());
        // The screen stays blocked from the moment the keyboard opens until it is gone, including
        // while keys are pressed.
        QVERIFY(screen.isInputBlocked());
        pressAll(keyboard, keys);
        QCOMPARE(textOf(target), typed);
        QVERIFY(screen.isInputBlocked());
        press(keyboard, QStringLiteral("KAPAT"));
        // The keyboard may be destroyed after the click has returned, so the QPointer is polled
        // until it turns null.
        QTRY_VERIFY(!keyboard);
        QVERIFY(!screen.isInputBlocked());
        QCOMPARE(textOf(target), closed);
        QCOMPARE(f.lines(), lines);
    }

    // closing the pad by its title bar: nothing written, no Enter, the screen given back
    void titleBarCloseDoesNothing_data()
    {
        // "left" is what the field holds after a close without "KAPAT": the quantity field keeps
        // its "1", and the barcode field keeps the keys typed but is not scanned.
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("left");
        QTest::newRow("carpan") << "Edit2" << "Edit2" << "1";
        QTest::newRow("barkod") << "BitBtn17" << "seriNumarasi" << "111";
    }
    void titleBarCloseDoesNothing()
    {
        QFETCH(QString, opener);
        QFETCH(QString, field);
        QFETCH(QString, left);
        Shop f;
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        QPointer<KeyboardWindow> keyboard = open(screen, opener);
        pressAll(keyboard, {"1", "1", "1"});
        // close() stands in for the title bar: the window shuts without the "KAPAT" key's
        // handling.
        keyboard->close();
        QTRY_VERIFY(!keyboard);
        QVERIFY(!screen.isInputBlocked());
        QCOMPARE(textOf(screen.findChild<QWidget *>(field)), left);
        // No line was scanned before and none was added by the close, so the barcode was never
        // entered.
        QVERIFY(f.lines().isEmpty());
    }

    // A keyboard takes no focus: the keys go on to the screen under it, disabled. A scanner's
    // burst still makes a scan there; the screen's own keys do nothing until the keyboard closes.
    void scanReachesTheScreenUnderAKeyboard()
    {
        Shop f;
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        QPointer<KeyboardWindow> keyboard = open(screen, QStringLiteral("BitBtn18"));
        QVERIFY(screen.isInputBlocked());
        // The key events go where focus already is; with no focus widget they go to the screen
        // itself. Both must belong to the sales screen, which shows the keyboard took no focus.
        QWidget *keys = QApplication::focusWidget() ? QApplication::focusWidget() : &screen;
        QVERIFY(keys->window() == &screen);
        // the burst as a scanner types it: digits and Enter a few milliseconds apart
        ulong stamp = 1000;
        for (QChar c : QStringLiteral("111")) {
            // Qt's digit key codes run in order from Key_0, so adding the digit value gives Key_1
            // for '1'.
            QKeyEvent down(QEvent::KeyPress, Qt::Key_0 + c.digitValue(), Qt::NoModifier, QString(c));
            down.setTimestamp(stamp += 3);
            QApplication::sendEvent(keys, &down);
        }
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        enter.setTimestamp(stamp += 3);
        QApplication::sendEvent(keys, &enter);
        // The three digits and Enter, 3 ms apart, added one line even though the screen's input is
        // blocked.
        QCOMPARE(f.lines(), QStringList{"111|1|25,00"});
        // F2 and Escape are the screen's own keys; neither may show a message, close the screen or
        // close the keyboard while it is up.
        QTest::keyClick(keys, Qt::Key_F2);
        QTest::keyClick(keys, Qt::Key_Escape);
        QVERIFY(f.dialogs().texts().isEmpty());
        QVERIFY(keyboard && screen.isVisible());
        press(keyboard, QStringLiteral("KAPAT"));
        QTRY_VERIFY(!keyboard);
        QVERIFY(!screen.isInputBlocked());
    }

    void customerKeyboardSetsOnAccount_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a customer found") << QStringList{"A", "Y"} << "AYŞE KAYA";
        QTest::newRow("the box left empty") << QStringList{"A", "SİL"} << "";
    }
    // Closing the customer keyboard turns a cash sale into an on-account sale whether or not a
    // customer was found; the found customer's number and stored debt go to the screen only when
    // the box holds a name.
    void customerKeyboardSetsOnAccount()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, shown);
        Shop f;
        const int ayse = f.addCustomer(QStringLiteral("AYŞE KAYA"), QStringLiteral("12,5"));
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        QVERIFY(screen.payKind() == PayKind::Cash);
        QPointer<KeyboardWindow> keyboard = open(screen, QStringLiteral("BitBtn19"));
        pressAll(keyboard, keys);
        press(keyboard, QStringLiteral("KAPAT"));
        QTRY_VERIFY(!keyboard);
        QCOMPARE(screen.comboMusteriAdi->currentText(), shown);
        QVERIFY(screen.payKind() == PayKind::OnAccount);
        QVERIFY(screen.alinanPara->isEnabled() && screen.paraustu->isEnabled());
        QVERIFY(screen.alinanPara->styleSheet().contains(QStringLiteral("#51a8ff")));
        QVERIFY(screen.BitBtnBorc->styleSheet().contains(QStringLiteral("#ff0000")));
        QCOMPARE(screen.saleCustomer(), shown.isEmpty() ? 0 : ayse);
        if (!shown.isEmpty())
            QCOMPARE(screen.Label7, Money::fromParts(12, 5000));
    }

    // namesakes, the one made second found first (by its lower number): the sale is charged to it
    void foundCustomerIsCharged()
    {
        Shop f;
        // KeepKey inserts the row with the given MusteriNo, so number 9 is made first and number 4
        // second under the same name.
        f.db().insert(QStringLiteral("Musteriler"), {{QStringLiteral("MusteriNo"), 9},
                                                      {QStringLiteral("AdiSoyadi"), QStringLiteral("AYŞE KAYA")},
                                                      {QStringLiteral("ToplamBorc"), QStringLiteral("0")}},
                      db::Connection::KeepKey{});
        f.db().insert(QStringLiteral("Musteriler"), {{QStringLiteral("MusteriNo"), 4},
                                                      {QStringLiteral("AdiSoyadi"), QStringLiteral("AYŞE KAYA")},
                                                      {QStringLiteral("ToplamBorc"), QStringLiteral("0")}},
                      db::Connection::KeepKey{});
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        scan(screen, QStringLiteral("111"));
        QPointer<KeyboardWindow> keyboard = open(screen, QStringLiteral("BitBtn19"));
        pressAll(keyboard, {"K", "A", "Y", "A"});
        press(keyboard, QStringLiteral("KAPAT"));
        QTRY_VERIFY(!keyboard);
        // The customer with the lower number is chosen even though it was inserted last.
        QCOMPARE(screen.saleCustomer(), 4);
        QVERIFY(showActive(screen));
        screen.BitBtnBorc->click();
        QPointer<sales::TFormDialog> dialog = screen.confirmationDialog();
        QVERIFY(dialog);
        dialog->BitBtn1Click();
        QCOMPARE(f.rows(QStringLiteral("SELECT [MusteriNo] FROM [Satislar]"), 1), QStringList{"4"});
        // The sale, one Çay at 25, is charged only to number 4; number 9 keeps its zero balance.
        QCOMPARE(f.balance(4), QStringLiteral("25"));
        QCOMPARE(f.balance(9), QStringLiteral("0"));
    }

    // the searches bind what was typed: signs match as typed, "İ" and "I" are different letters
    void searchesAsTyped_data()
    {
        // An empty product or customer means the search must find nothing.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("product");   // empty: none
        QTest::addColumn<QString>("customer");
        QTest::newRow("apostrophe") << "O'NEIL" << "O'NEIL VİSKİ" << "O'NEIL İRLANDA";
        // "%10" finds only the name containing it and not "ÇİKOLATA 10", so the percent sign is
        // matched as a character and not as a wildcard.
        QTest::newRow("percent") << "%10" << "ÇİKOLATA %10 İNDİRİMLİ" << "";
        // With "_" as a wildcard, "_A" would match names such as "BALIK"; finding nothing shows
        // the underscore is matched as typed.
        QTest::newRow("underscore") << "_A" << "" << "";
        QTest::newRow("I") << "IS" << "ISPANAK" << "";
        QTest::newRow("İ") << "İS" << "İSOT" << "";
        QTest::newRow("lower case stored") << "KIRMIZI" << "kırmızı biber" << "";
    }
    void searchesAsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QString, product);
        QFETCH(QString, customer);
        Shop f;
        for (const char *name : {"O'NEIL VİSKİ", "ÇİKOLATA %10 İNDİRİMLİ", "ÇİKOLATA 10", "ISPANAK", "İSOT", "BALIK",
                                 "kırmızı biber"})
            f.addProduct(QString::fromUtf8(name), QString::number(qHash(QByteArray(name))), QStringLiteral("1"));
        f.addCustomer(QStringLiteral("O'NEIL İRLANDA"));
        // "ONEIL" has no apostrophe, so finding "O'NEIL İRLANDA" for "O'NEIL" shows the apostrophe
        // takes part in the match.
        f.addCustomer(QStringLiteral("ONEIL"));
        const auto p = sales::firstProductNamed(f.db(), typed);
        QCOMPARE(p ? p->urunAdi : QString(), product);
        const auto c = sales::firstCustomerNamed(f.db(), typed);
        QCOMPARE(c ? c->adiSoyadi : QString(), customer);
    }

    // the windows opened over the sales screen: the window disabled and moved aside while the keys
    // are up, given back and centred on "KAPAT"; the sales screen stays with the window over it
    void windowsOverTheSalesScreen_data()
    {
        // nearTop selects whether y or x must be 10 while the keys are up. checked and reads give
        // a field and its text after "KAPAT", which may differ from the typed field.
        QTest::addColumn<QString>("window"); // "urunListesi", "MusteriListesi" or "UrunKayit"
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("nearTop");    // else near the left edge
        QTest::addColumn<QString>("checked"); // after "KAPAT": this field ...
        QTest::addColumn<QString>("reads");   // ... reads this
        QTest::newRow("urunListesi") << "urunListesi" << "BitBtn18" << QStringList{"E", "L", "M"} << "urunAdi" << "ELM"
                                     << true << "urunAdi" << "ELM";
        QTest::newRow("MusteriListesi") << "MusteriListesi" << "BitBtn18" << QStringList{"V", "E"} << "musteriAdi" << "VE"
                                        << true << "musteriAdi" << "VE";
        QTest::newRow("UrunEkleUrunAdi") << "UrunKayit" << "BitBtn18" << QStringList{"A", "R", "M", "U", "T"} << "urunAdi"
                                         << "ARMUT" << true << "urunAdi" << "ARMUT";
        // Closing the barcode pad acts as Enter, so the record window loads product 555 and its
        // name field reads "ELMA AMASYA".
        QTest::newRow("YeniUrunbarkod: Enter loads the product")
            << "UrunKayit" << "BitBtn7" << QStringList{"5", "5", "5"} << "seriNumarasi" << "555" << false << "urunAdi"
            << "ELMA AMASYA";
        QTest::newRow("YeniUrunStokMiktari") << "UrunKayit" << "BitBtn5" << QStringList{"1", "2"} << "stoktakiBirimMiktari"
                                             << "12" << false << "stoktakiBirimMiktari" << "12";
        QTest::newRow("YeniUrunAlisFiyati") << "UrunKayit" << "BitBtn20" << QStringList{"7"} << "birimAlisFiyati" << "7"
                                            << false << "birimAlisFiyati" << "7";
        QTest::newRow("YeniUrunSatisFiyati") << "UrunKayit" << "BitBtn4" << QStringList{"9", "SİL", "8"}
                                             << "birimSatisFiyati" << "8" << false << "birimSatisFiyati" << "8";
        QTest::newRow("YeniUrunBirimFiyat2") << "UrunKayit" << "BitBtn6" << QStringList{"6", "0"} << "birimFiyati2" << "60"
                                             << false << "birimFiyati2" << "60";
    }
    void windowsOverTheSalesScreen()
    {
        QFETCH(QString, window);
        QFETCH(QString, opener);
        QFETCH(QStringList, keys);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(bool, nearTop);
        QFETCH(QString, checked);
        QFETCH(QString, reads);
        Shop f;
        f.addCustomer(QStringLiteral("ALİ VELİ"));
        f.addCustomer(QStringLiteral("AYŞE KAYA"));
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        QPointer<QWidget> w;
        if (window == QLatin1String("urunListesi")) {
            screen.BitBtn1Click();
            w = products::TFormUrunListesi::current();
        } else if (window == QLatin1String("MusteriListesi")) {
            screen.BitBtn2Click();
            w = f.main.widget.findChild<accounts::TformMusteriBilgileriD *>();
        } else
            w = products::TFormUrunKayit::openFromSalesScreen(f.main);
        QVERIFY(w);
        QVERIFY(screen.isInputBlocked());
        // The window is centred first so that the position it must return to on "KAPAT" is known.
        screenscale::centreOnScreen(w);
        const QPoint centred = w->pos();
        auto *key = w->findChild<QPushButton *>(opener);
        QVERIFY(key && key->isEnabled());
        key->click();
        QPointer<KeyboardWindow> keyboard = sales::openKeyboardWindow();
        QVERIFY(keyboard);
        // While the keyboard is up the window is disabled and moved so that only one edge (top or
        // left) stays 10 pixels in.
        QVERIFY(!w->isEnabled());
        QCOMPARE(nearTop ? w->y() : w->x(), 10);
        pressAll(keyboard, keys);
        QCOMPARE(textOf(w->findChild<QWidget *>(field)), typed);
        press(keyboard, QStringLiteral("KAPAT"));
        QTRY_VERIFY(!keyboard);
        QVERIFY(w->isEnabled());
        // The sales screen stays blocked after "KAPAT" because the window over it is still open;
        // only closing that window gives the screen back.
        QVERIFY(screen.isInputBlocked());
        QCOMPARE(w->pos(), centred);
        QCOMPARE(textOf(w->findChild<QWidget *>(checked)), reads);
        if (auto *picker = qobject_cast<products::TFormUrunListesi *>(w.data())) // the picker searched as the keys went
            QCOMPARE(picker->dsetUrunler().recordCount(), 2);
        if (auto *picker = qobject_cast<accounts::TformMusteriBilgileriD *>(w.data()))
            QCOMPARE(picker->dSetMusteriler.recordCount(), 1);
        w->close();
        QTRY_VERIFY(!screen.isInputBlocked());
    }

    // the number pad's title bar closes it without "KAPAT": the window is given back all the same
    void recordWindowGivenBackByTitleBar()
    {
        Shop f;
        // Opened from the main menu rather than from the sales screen, so the only window to give
        // back is this record window.
        QPointer<products::TFormUrunKayit> w = products::TFormUrunKayit::openFromMainMenu(f.main);
        QVERIFY(w);
        // This button opens the number pad for the stock quantity field.
        w->BitBtn5->click();
        QPointer<KeyboardWindow> keyboard = sales::openKeyboardWindow();
        QVERIFY(keyboard && !w->isEnabled());
        keyboard->close();
        QTRY_VERIFY(!keyboard);
        QVERIFY(w->isEnabled());
        w->close();
    }

    // the note of the sale confirmation: the dialog disabled and moved up, given back and centred
    void dialogNote()
    {
        Shop f;
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        scan(screen, QStringLiteral("111"));
        // The cash button opens the confirmation dialog, whose button 18 opens the letter pad for
        // a note.
        screen.BitBtnNakit->click();
        QPointer<sales::TFormDialog> dialog = screen.confirmationDialog();
        QVERIFY(dialog);
        // The dialog's first position is kept so the test can check it returns there after
        // "KAPAT".
        const QPoint centred = dialog->pos();
        dialog->BitBtn18->click();
        QPointer<KeyboardWindow> keyboard = sales::openKeyboardWindow();
        QVERIFY(qobject_cast<sales::TFormKlavye *>(keyboard));
        QVERIFY(!dialog->isEnabled() && screen.isInputBlocked());
        QCOMPARE(dialog->y(), 10);
        pressAll(keyboard, {"K", "A", "P", "I", "D", "A"});
        QCOMPARE(dialog->sEdit1->text(), QStringLiteral("KAPIDA"));
        press(keyboard, QStringLiteral("KAPAT"));
        QTRY_VERIFY(!keyboard);
        QVERIFY(dialog->isEnabled());
        QVERIFY(screen.isInputBlocked()); // the dialog still holds it
        QCOMPARE(dialog->pos(), centred);
        dialog->BitBtn1Click();
        // Confirming stores the typed note in the MusteriAdi column of the sale row.
        QCOMPARE(f.rows(QStringLiteral("SELECT [MusteriAdi] FROM [Satislar]"), 1), QStringList{"KAPIDA"});
    }
};

// Registers the test class, and the moc include below is needed because a Q_OBJECT class is
// declared in this .cpp file.
DORNIKA_TEST(TestKeyboards)
#include "TestKeyboards.moc"
