#include "SalesFixture.h"
#include "ScreenDriver.h"
#include "TestRegistry.h"

#include "accounts/TformMusteriBilgileriD.h"
#include "products/ProductRecord.h"

#include "products/TFormUrunKayit.h"
#include "products/TFormUrunListesi.h"
#include "sales/TFormBeklemeyeAlma.h"
#include "sales/TFormDialog.h"
#include "sales/TFormFiyatlaSat.h"
#include "sales/TFormHIZLIMENULER.h"
#include "sales/TFormRenkSecimi.h"
#include "sales/TFormTUTARGIR.h"
#include "sales/TFormTeraziAyar.h"
#include "sales/TFormUrunSatis.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTableView>
#include <QTest>

using sales::TFormUrunSatis;
using namespace products; // the product windows, whichever namespace they stand in
using namespace screendriver;
using testshop::typeTimed;

namespace {

// Süt, Ekmek and Çay, and twenty more codes for the stress run
struct Shop : SalesFixture {
    Shop()
    {
        addProduct(QStringLiteral("Süt"), QStringLiteral("8690000000011"), QStringLiteral("32,50"));
        addProduct(QStringLiteral("Ekmek"), QStringLiteral("8690000000028"), QStringLiteral("10"));
        addProduct(QStringLiteral("Çay"), QStringLiteral("8690000000035"), QStringLiteral("189,90"));
        addProduct(QStringLiteral("Peynir"), QStringLiteral("2700001"), QStringLiteral("240"), QStringLiteral("0"),
                   products::kWeighedGroup);
        addProduct(QStringLiteral("Pırlanta"), QStringLiteral("8690000000042"), QStringLiteral("20000000"));
    }
    QStringList codes()
    {
        QStringList all;
        for (int i = 0; i < 20; ++i) {
            const QString code = QStringLiteral("86910000%1").arg(39590 + i * 7, 5, 10, QLatin1Char('0'));
            addProduct(QStringLiteral("Ürün %1").arg(i), code, QStringLiteral("1"));
            all << code;
        }
        return all;
    }
    dialogs::ScriptedAnswers &dialogs() { return shop.env.dialogs(); }
};

// the visible top-level window of that class
template<class T>
T *shownWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *t = qobject_cast<T *>(w); t && t->isVisible())
            return t;
    return nullptr;
}

// the window over the screen, active and holding the keys
QWidget *openOver(const QString &which, TFormUrunSatis &screen, Shop &f)
{
    if (which == QStringLiteral("MENÜLER")) {
        screen.openQuickMenu();
        return shownWindow<sales::TFormHIZLIMENULER>();
    }
    if (which == QStringLiteral("Ürün Seç Listele")) {
        screen.BitBtn1Click();
        return TFormUrunListesi::current();
    }
    if (which == QStringLiteral("TERAZİ AYAR")) {
        screen.openScaleSettings();
        return shownWindow<sales::TFormTeraziAyar>();
    }
    if (which == QStringLiteral("RENK")) {
        screen.openColourWindow();
        return shownWindow<sales::TFormRenkSecimi>();
    }
    if (which == QStringLiteral("SERBEST SATIŞ")) {
        screen.BitBtn12Click();
        return screen.amountWindow();
    }
    if (which == QStringLiteral("TUTAR GİR")) {
        screen.BitBtn30Click();
        return screen.keypadWindow();
    }
    if (which == QStringLiteral("BEKLET")) {
        screen.beklemeBtnClick();
        return screen.holdWindow();
    }
    if (which == QStringLiteral("ÜRÜN KAYIT"))
        return TFormUrunKayit::openFromSalesScreen(f.main);
    if (which == QStringLiteral("ÖDEME")) {
        press(screen, Qt::Key_F6);
        return screen.confirmationDialog();
    }
    return nullptr;
}

} // namespace

class TestScans : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A burst typed while a window lies over the sales screen: a line of the
    // sale, or that window's own barcode field takes it; nothing is lost.
    void aScanFromAWindowOverTheScreen_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("lands");  // "sale", "unknown" (the note and tone), "own field", "refused"
        const QString bread = QStringLiteral("8690000000028");
        for (const char *w : {"MENÜLER", "Ürün Seç Listele", "TERAZİ AYAR", "RENK", "SERBEST SATIŞ", "TUTAR GİR", "BEKLET"})
            QTest::newRow(w) << QString::fromUtf8(w) << bread << "sale";
        QTest::newRow("MENÜLER, unknown code") << "MENÜLER" << "8690000009999" << "unknown";
        QTest::newRow("ÜRÜN KAYIT") << "ÜRÜN KAYIT" << bread << "own field";
        // the total shown for payment stays the sale's
        QTest::newRow("ÖDEME") << "ÖDEME" << bread << "refused";
    }
    void aScanFromAWindowOverTheScreen()
    {
        QFETCH(QString, window);
        QFETCH(QString, code);
        QFETCH(QString, lands);
        Shop f;
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        scan(screen, QStringLiteral("8690000000011"));
        QPointer<QWidget> over = openOver(window, screen, f);
        QVERIFY(over);
        over->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(over));
        if (auto *name = over->findChild<QLineEdit *>(QStringLiteral("urunAdi")))
            name->setFocus(); // a box of that window other than its barcode field
        // with no control to hold it, a key goes to the window itself
        QWidget *keys = QApplication::focusWidget() ? QApplication::focusWidget() : over.data();
        QCOMPARE(keys->window(), over.data());
        const QStringList before = f.lines();
        const int tones = f.tones;

        unsigned long clock = 1000;
        for (const QChar c : code + QLatin1Char('\r')) {
            clock += 3;
            const int key = c == QLatin1Char('\r') ? int(Qt::Key_Return) : Qt::Key_0 + c.digitValue();
            for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent event(type, key, Qt::NoModifier, QString(c));
                event.setTimestamp(clock);
                QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : keys, &event);
            }
        }

        QVERIFY(over); // the window stays
        if (lands == QLatin1String("sale")) {
            QCOMPARE(f.lines(), QStringList{code + QStringLiteral("|1|10,00")} + before);
            QCOMPARE(f.tones, tones);
        } else {
            QCOMPARE(f.lines(), before);
            QCOMPARE(f.tones, tones + (lands == QLatin1String("own field") ? 0 : 1));
        }
        if (lands == QLatin1String("unknown"))
            QCOMPARE(screen.Memo1->toPlainText().section(u'\n', 0, 0), code);
        if (lands == QLatin1String("own field"))
            QCOMPARE(over->findChild<QLineEdit *>(QStringLiteral("seriNumarasi"))->text(), code);
        if (lands == QLatin1String("refused"))
            QTRY_VERIFY(f.dialogs().lastText().startsWith(QStringLiteral("Ödeme ekranı açıkken ürün eklenemez.")));
        over->close();
    }

    // A scan while "Cari Seç Listele" is open is the sale's, and the list shows
    // what it showed before it (an emptied box keeps the last search)
    void aScanOverTheCustomerList_data()
    {
        QTest::addColumn<QString>("typed");  // into the search box first; "<" wipes a letter
        QTest::addColumn<int>("listed");
        QTest::newRow("box empty") << "" << 3;
        QTest::newRow("a name typed") << "Ali" << 2;
        QTest::newRow("a name typed and wiped") << "Mu<<" << 1;
    }
    void aScanOverTheCustomerList()
    {
        QFETCH(QString, typed);
        QFETCH(int, listed);
        Shop f;
        for (const char *name : {"Ali Veli", "Ali Kaya", "Murat Can"})
            f.addCustomer(QString::fromUtf8(name));
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        screen.BitBtn2Click();
        QPointer<accounts::TformMusteriBilgileriD> picker = f.main.widget.findChild<accounts::TformMusteriBilgileriD *>();
        QVERIFY(picker);
        picker->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), picker.data());
        picker->musteriAdi->setFocus();
        for (const QChar c : typed) {
            if (c == u'<')
                QTest::keyClick(picker->musteriAdi, Qt::Key_Backspace);
            else
                QTest::keyClicks(picker->musteriAdi, QString(c));
        }
        const QString boxBefore = picker->musteriAdi->text();
        QCOMPARE(picker->DBGrid1->model()->rowCount(), listed);

        unsigned long clock = 1000;
        typeTimed(QStringLiteral("8690000000028"), true, clock, 3, picker);

        QCOMPARE(f.lines(), QStringList{QStringLiteral("8690000000028|1|10,00")});
        QVERIFY(picker);
        QCOMPARE(picker->musteriAdi->text(), boxBefore);
        QCOMPARE(picker->DBGrid1->model()->rowCount(), listed);
        picker->close();
    }

    // Every refusal of a scan empties the barcode field as a line would: the
    // next scan is a line of its own, not glued to the refused code.
    void aRefusedScanLeavesTheFieldReady_data()
    {
        QTest::addColumn<QString>("weight");     // what the scale shows
        QTest::addColumn<QString>("multiplier");
        QTest::addColumn<QString>("code");       // the refused scan
        QTest::addColumn<QString>("byHand");     // typed where the focus went before the next scan
        QTest::addColumn<QString>("line");       // what the next scan rings up
        const QString bread = QStringLiteral("8690000000028|1|10,00");
        QTest::newRow("0 kg label") << "" << "1" << "2700001000000" << "" << bread;
        QTest::newRow("scale at -0,500") << "-0.500" << "1" << "2700001" << "" << bread;
        QTest::newRow("scale at 0") << "  0.000" << "1" << "2700001" << "" << bread;
        QTest::newRow("scale garbled") << "?a1" << "1" << "2700001" << "" << bread;
        QTest::newRow("multiplier 0, then 2 typed") << "" << "0" << "8690000000028" << "2" << "8690000000028|2|20,00";
        QTest::newRow("beyond the bounds") << "" << "99" << "8690000000042" << "1" << bread;
        QTest::newRow("unknown code") << "" << "1" << "8690000009999" << "" << bread;
    }
    void aRefusedScanLeavesTheFieldReady()
    {
        QFETCH(QString, weight);
        QFETCH(QString, multiplier);
        QFETCH(QString, code);
        QFETCH(QString, byHand);
        QFETCH(QString, line);
        Shop f;
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        screen.Edit1 = weight;
        screen.Edit2->setText(multiplier);
        unsigned long clock = 1000;
        typeTimed(code, true, clock, 3);
        QCOMPARE(f.lines(), QStringList());
        QCOMPARE(f.tones, 1);
        QCOMPARE(screen.seriNumarasi->text(), QString());
        clock += 400;
        typeTimed(byHand, false, clock, 400);
        clock += 400;
        typeTimed(QStringLiteral("8690000000028"), true, clock, 3);
        QCOMPARE(f.lines(), QStringList{line});
        QCOMPARE(screen.seriNumarasi->text(), QString());
    }

    // A burst typed while a box is up over the screen never answers it; once
    // the box is answered it is rung up, in order, or, where nothing may be
    // rung up, the box in front names the code (also a box over that box).
    void aScanWhileABoxIsUp_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("boxesTypedOver"); // the first ones up, each gets a burst
        QTest::addColumn<QStringList>("lines");   // the open sale's afterwards, newest first
        QTest::addColumn<QStringList>("texts");   // the boxes shown, in order
        const QString milk = QStringLiteral("8690000000011|1|32,50"), bread = QStringLiteral("8690000000028|1|10,00");
        const QString tea = QStringLiteral("8690000000035|1|189,90");
        const int yes = int(dialogs::Answer::Yes), no = int(dialogs::Answer::No), ok = int(dialogs::Answer::Ok);
        const QString weight = QStringLiteral("Tartılan ürünün ağırlığı sıfırdan büyük olmalıdır.\rÜrünü teraziye koyup tekrar deneyin.");
        const QString cancel = QStringLiteral("Satışı İptal etmek istediğinize Emin Misiniz ?");
        const QString paying = QStringLiteral("Ödeme ekranı açıkken ürün eklenemez.\rOkutulan barkod: ");
        const QString login = QStringLiteral("Giriş ekranı açıkken ürün eklenemez.\rOkutulan barkod: ");
        QTest::newRow("0 kg refused") << "weight" << ok << 1 << QStringList{bread, milk} << QStringList{weight};
        QTest::newRow("sale cancel, Evet") << "cancel" << yes << 1 << QStringList{bread} << QStringList{cancel};
        QTest::newRow("sale cancel, Hayır") << "cancel" << no << 1 << QStringList{bread, milk} << QStringList{cancel};
        // a scan belongs to the sale on the screen, which the answer may swap for the held one
        const QString recalling = QStringLiteral("Bekleyen satış sorusu açıkken ürün eklenemez.\rOkutulan barkod: ");
        const QStringList recallTexts{QStringLiteral("Açık satışta"), recalling + QStringLiteral("8690000000028")};
        QTest::newRow("recall, Evet") << "recall" << yes << 1 << QStringList{tea} << recallTexts;
        QTest::newRow("recall, Hayır") << "recall" << no << 1 << QStringList{milk} << recallTexts;
        QTest::newRow("recall, a scan over the refusal too")
            << "recall" << yes << 2 << QStringList{tea} << recallTexts + QStringList{recallTexts.last()};
        QTest::newRow("payment") << "payment" << ok << 1 << QStringList{milk}
                                 << QStringList{paying + QStringLiteral("8690000000011"), paying + QStringLiteral("8690000000028")};
        QTest::newRow("login") << "login" << ok << 1 << QStringList{milk}
                               << QStringList{login + QStringLiteral("8690000000011"), login + QStringLiteral("8690000000028")};
    }
    void aScanWhileABoxIsUp()
    {
        QFETCH(QString, box);
        QFETCH(int, answer);
        QFETCH(int, boxesTypedOver);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, texts);
        Shop f;
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        if (box == QLatin1String("recall")) {
            // tea waits in the first slot
            scan(screen, QStringLiteral("8690000000035"));
            screen.beklemeBtn->click();
            QVERIFY(screen.holdWindow());
            screen.holdWindow()->findChild<QPushButton *>(QStringLiteral("beklemeBtn"))->click();
            QTRY_VERIFY(!screen.holdWindow());
        }
        scan(screen, QStringLiteral("8690000000011"));
        QVERIFY(showActive(screen));

        // the first boxes up get the burst, then their answer
        dialogs::ScriptedAnswers script;
        for (int i = 0; i < texts.size(); ++i)
            script.queue(dialogs::Answer(answer));
        int typed = 0;
        bool stayedUp = true, nothingRungUp = true;
        unsigned long clock = 5000;
        script.showBoxes([&](QWidget *up) {
            if (typed == boxesTypedOver)
                return;
            ++typed;
            up->activateWindow();
            QTRY_VERIFY(up->isActiveWindow()); // a person sees it before typing at it
            const QStringList before = f.lines();
            typeTimed(QStringLiteral("8690000000028"), true, clock, 3, up);
            QCoreApplication::processEvents();
            stayedUp = stayedUp && up->isVisible();
            nothingRungUp = nothingRungUp && f.lines() == before;
        });
        QDialog stand(&screen); // the login window's place: the sales screen behind it
        QLineEdit *user = new QLineEdit(&stand);
        if (box == QLatin1String("weight")) {
            typeTimed(QStringLiteral("2700001000000"), true, clock, 3, &screen);
        } else if (box == QLatin1String("cancel")) {
            press(screen, Qt::Key_F2);
        } else if (box == QLatin1String("recall")) {
            screen.beklemeBtn->click();
            QVERIFY(screen.holdWindow());
            screen.holdWindow()->findChild<QPushButton *>(QStringLiteral("beklemeBtn"))->click();
        } else if (box == QLatin1String("payment")) {
            press(screen, Qt::Key_F6);
            QWidget *confirmation = screen.confirmationDialog();
            QVERIFY(confirmation);
            confirmation->activateWindow();
            QTRY_VERIFY(confirmation->isActiveWindow());
            typeTimed(QStringLiteral("8690000000011"), true, clock, 3, confirmation);
        } else if (box == QLatin1String("login")) {
            stand.setModal(true);
            frame::markRefusingScans(&stand, QStringLiteral("Giriş ekranı açıkken ürün eklenemez."));
            stand.show();
            stand.activateWindow();
            QTRY_VERIFY(stand.isActiveWindow());
            user->setFocus();
            typeTimed(QStringLiteral("8690000000011"), true, clock, 3, &stand);
            QVERIFY(stand.isVisible()); // the Enter logged nobody in
            QCOMPARE(user->text(), QString());
        }
        QTRY_COMPARE(script.shown().size(), texts.size());
        QCOMPARE(typed, boxesTypedOver);
        QVERIFY(stayedUp);
        QVERIFY(nothingRungUp);
        for (int i = 0; i < texts.size(); ++i)
            QVERIFY2(script.shown().at(i).text.startsWith(texts.at(i)), qPrintable(script.shown().at(i).text));
        QTRY_COMPARE(f.lines(), lines);
        QTest::qWait(20);
        QCOMPARE(script.shown().size(), texts.size()); // nothing more
    }

    // Enter in the name box whose text is all digits: a barcode, however late its Enter or slow its digits
    void lateEnterInTheNameBox_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("digitGapMs");
        QTest::addColumn<int>("enterGapMs");
        QTest::addColumn<bool>("known");
        QTest::newRow("Enter 80 ms late") << "8690000000028" << 3 << 80 << true;
        QTest::newRow("Enter 2 s late") << "8690000000028" << 3 << 2000 << true;
        QTest::newRow("slow scanner") << "8690000000028" << 70 << 70 << true;
        QTest::newRow("slow, unknown") << "8690000009999" << 70 << 400 << false;
    }
    void lateEnterInTheNameBox()
    {
        QFETCH(QString, code);
        QFETCH(int, digitGapMs);
        QFETCH(int, enterGapMs);
        QFETCH(bool, known);
        Shop f;
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        screen.urunAdi->setFocus();
        unsigned long clock = 1000;
        typeTimed(code, false, clock, digitGapMs);
        clock += enterGapMs - digitGapMs;
        typeTimed(QString(), true, clock, digitGapMs);
        QCOMPARE(f.lines(), known ? QStringList{code + QStringLiteral("|1|10,00")} : QStringList());
        QCOMPARE(f.tones, known ? 0 : 1);
        if (!known)
            QCOMPARE(screen.Memo1->toPlainText().section(u'\n', 0, 0), code);
        QVERIFY(screen.urunAdi->currentText().isEmpty());
    }

    // A busy machine stalls a scanner's keys anywhere in a code: the pieces make
    // the one code again, and a digit typed by hand before the scan stays its own.
    void aStalledScan_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("byHand");     // typed there first, 400 ms apart
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("stallAfter");     // digits before the stall
        QTest::addColumn<QString>("line");       // empty: the code in the unknown-barcode note
        const QString bread = QStringLiteral("8690000000028");
        QTest::newRow("name box, after 8") << "urunAdi" << "" << bread << 8 << "8690000000028|1|10,00";
        QTest::newRow("name box, after 1") << "urunAdi" << "" << bread << 1 << "8690000000028|1|10,00";
        QTest::newRow("name box, before the last") << "urunAdi" << "" << bread << 12 << "8690000000028|1|10,00";
        QTest::newRow("name box, unknown") << "urunAdi" << "" << "8690000009999" << 6 << "";
        QTest::newRow("multiplier typed first") << "Edit2" << "3" << bread << 1 << "8690000000028|3|30,00";
        QTest::newRow("discount box") << "indirim" << "" << bread << 5 << "8690000000028|1|10,00";
    }
    void aStalledScan()
    {
        QFETCH(QString, control);
        QFETCH(QString, byHand);
        QFETCH(QString, code);
        QFETCH(int, stallAfter);
        QFETCH(QString, line);
        Shop f;
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        scan(screen, QStringLiteral("8690000000011")); // a box's handlers see a sale
        auto *box = screen.findChild<QWidget *>(control);
        box->setFocus();
        if (auto *edit = qobject_cast<QLineEdit *>(box); edit && !byHand.isEmpty())
            edit->clear();
        unsigned long clock = 1000;
        typeTimed(byHand, false, clock, 400);
        clock += 400;
        typeTimed(code.left(stallAfter), false, clock, 3);
        clock += 250; // the stall
        typeTimed(code.mid(stallAfter), true, clock, 3);
        if (line.isEmpty()) {
            QCOMPARE(f.lines().size(), 1);
            QCOMPARE(screen.Memo1->toPlainText().section(u'\n', 0, 0), code);
        } else {
            QCOMPARE(f.lines().first(), line);
        }
        QVERIFY(screen.urunAdi->currentText().isEmpty() && screen.indirim->text().isEmpty());
    }

    // 500 scans of known codes, a random 0-80 ms apart, some stalled halfway,
    // with digits typed and erased by hand or as fast as a scanner between them,
    // in the barcode field and the name box: exactly the codes sent, in order,
    // and nothing else.
    void fiveHundredBurstsAmongNoise()
    {
        Shop f;
        const QStringList codes = f.codes();
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        QRandomGenerator random(40); // a fixed seed: a failure comes back
        unsigned long clock = 1000;
        QStringList sent;
        const auto erase = [&](int count, unsigned long gap) {
            for (int i = 0; i < count; ++i) {
                clock += gap;
                for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                    QKeyEvent key(type, Qt::Key_Backspace, Qt::NoModifier, QString());
                    key.setTimestamp(clock);
                    QApplication::sendEvent(QApplication::focusWidget(), &key);
                }
            }
        };
        for (int i = 0; i < 500; ++i) {
            // the scan, and the noise before it, into the name box or the barcode field
            (random.bounded(2) ? static_cast<QWidget *>(screen.urunAdi) : screen.seriNumarasi)->setFocus();
            if (random.bounded(3) == 0) {
                // noise: a person's keys or a machine's, typed and erased
                const unsigned long gap = random.bounded(2) ? 2 : 90 + random.bounded(60);
                const int length = 1 + random.bounded(13);
                QString digits;
                for (int d = 0; d < length; ++d)
                    digits += QChar(u'0' + random.bounded(10));
                typeTimed(digits, false, clock, gap);
                erase(length, gap);
            }
            const unsigned long pause = random.bounded(81);
            clock += pause;
            if (pause > frame::ScanBurst::MaxGapMs)
                QTest::qWait(int(pause)); // the held repaint lets go as it would between them
            const QString code = codes.at(random.bounded(codes.size()));
            if (random.bounded(5) == 0) {
                // the machine stalls the scanner's keys somewhere in the code
                const int at = 1 + random.bounded(code.size() - 1);
                typeTimed(code.left(at), false, clock, 2);
                clock += 51 + random.bounded(350);
                typeTimed(code.mid(at), true, clock, 2);
            } else {
                typeTimed(code, true, clock, random.bounded(2) ? 2 : 0);
            }
            sent.prepend(code + QStringLiteral("|1|1,00"));
            QCoreApplication::processEvents();
        }
        QCOMPARE(f.lines(), sent);
        QCOMPARE(f.tones, 0);
        QVERIFY(screen.Memo1->isHidden());
    }
};

DORNIKA_TEST(TestScans)
#include "TestScans.moc"
