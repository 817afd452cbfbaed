/*
 * Tests parking the open sale in one of three hold slots and recalling it. They go through
 * TFormBeklemeyeAlma, opened by the screen's beklemeBtn, and through HoldSlots directly. A park
 * moves the open-sale lines from GeciciSatilanUrunler into the slot's table, which the counts show
 * to be Tablo3, Tablo2 and Tablo4 for slots 1 to 3. A recall moves the lines back. Key captions
 * follow the slots: kFree on a free slot and kHeld on an occupied one. The tests expect the
 * screen's beklemeBtn to show kHeld while a slot holds a sale and kWaiting once all are free.
 */
#include "SalesFixture.h"
#include "ScreenDriver.h"
#include "TestRegistry.h"

#include "sales/HoldSlots.h"
#include "sales/TFormBeklemeyeAlma.h"
#include "sales/TFormUrunSatis.h"

#include "core/Error.h"
#include "products/ProductRecord.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using sales::HoldSlots;
using sales::TFormBeklemeyeAlma;
using sales::TFormUrunSatis;
using namespace screendriver;

namespace {

// The captions are compared with the keys' texts, line break included.
const QString kHeld = QStringLiteral("BEKLEYEN\nÇEK");
const QString kFree = QStringLiteral("BEKLEMEYE\nAL");
const QString kWaiting = QStringLiteral("MÜŞTERİ\nBEKLET");

// Çay at 25, Kalem at 12,50, Silgi at 7,50, Peynir weighed at 180,40, Su at 0
struct Shop : SalesFixture {
    Shop()
    {
        addProduct(QStringLiteral("Çay"), QStringLiteral("111"), QStringLiteral("25"), QStringLiteral("20"));
        addProduct(QStringLiteral("Kalem"), QStringLiteral("222"), QStringLiteral("12,50"));
        addProduct(QStringLiteral("Silgi"), QStringLiteral("333"), QStringLiteral("7,50"));
        // The weighed group makes Peynir a line whose quantity is a weight; its number is kept in
        // cheese.
        cheese = addProduct(QStringLiteral("Peynir"), QStringLiteral("444"), QStringLiteral("180,40"), QStringLiteral("150"),
                            products::kWeighedGroup);
        // Su at 0 lets nothingToHold open a sale whose total is zero.
        addProduct(QStringLiteral("Su"), QStringLiteral("555"), QStringLiteral("0"));
    }
    // The scripted dialogs record each message shown and give back answers queued beforehand.
    dialogs::ScriptedAnswers &dialogs() { return shop.env.dialogs(); }
    // every column of the open-sale lines but the key, in key order
    QStringList openLines()
    {
        // Every field but the line key, with the three price columns as amounts. The round trip
        // compares these lists to prove that nothing changed on the way.
        return rows(QStringLiteral("SELECT [UrunNo], [SeriNumarasi], [SatisNo], [UrunAdi], [BirimAdedi], [UrunAciklamasi], "
                                   "[BirimSatisFiyati], [UrunSatisTutari], [AlisFiyati] FROM [GeciciSatilanUrunler] "
                                   "ORDER BY [UrunSatisNo]"),
                    9, {6, 7, 8});
    }
    int cheese = 0;
};

// Returns null when the screen refused to open the window.
TFormBeklemeyeAlma *openHoldWindow(TFormUrunSatis &screen)
{
    screen.beklemeBtn->click();
    return screen.holdWindow();
}

// rings up the barcodes and parks the sale in the slot through the hold window
void park(TFormUrunSatis &screen, const QStringList &codes, int slot)
{
    // With an empty list, whatever sale is already open gets parked.
    for (const QString &code : codes)
        scan(screen, code);
    TFormBeklemeyeAlma *w = openHoldWindow(screen);
    QVERIFY(w);
    QPushButton *const keys[] = {w->beklemeBtn, w->beklemeBtn2, w->beklemeBtn3};
    // slot is 1-based; the slot must be free before the click, and the window must close after it.
    QCOMPARE(keys[slot - 1]->text(), kFree);
    keys[slot - 1]->click();
    QVERIFY(!screen.holdWindow());
}

} // namespace

class TestHold : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // the test is on the total: a line priced 0 is nothing to hold
    void nothingToHold()
    {
        Shop f;
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        // The line exists but its total is 0, and the check is on the total, so the park is
        // refused.
        scan(screen, QStringLiteral("555"));
        screen.beklemeBtn->click();
        QCOMPARE(f.dialogs().lastText(), QStringLiteral("Beklemeye Alınacak Ürünler Listesi Boş."));
        QVERIFY(!screen.holdWindow());
        QVERIFY(!screen.isInputBlocked());
    }

    // A weighed and a priced line go and come back exactly; the amounts are
    // recomputed; the keys' captions follow the slots.
    void parkAndRecallRoundTrip()
    {
        Shop f;
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        // Edit1 is a plain string holding the weight, so it is assigned rather than set; the
        // cheese line comes to 0,875 × 180,40 = 157,85. Clearing it afterwards keeps the next scan
        // from being weighed.
        screen.Edit1 = QStringLiteral("0.875"); // the scale's weight
        screen.listedengelenurunClick(f.cheese);
        screen.Edit1.clear();
        // Quantity 3 applies to the next scan: 3 × 25 = 75.
        screen.Edit2->setText(QStringLiteral("3"));
        scan(screen, QStringLiteral("111"));
        // The customer name and discount are set so that the park can be seen clearing them.
        screen.comboMusteriAdi->setEditText(QStringLiteral("Ali"));
        screen.indirim->setText(QStringLiteral("5"));
        const QStringList before = f.openLines();
        QCOMPARE(before.size(), 2);
        // The weight is kept to three decimals in BirimAdedi.
        QVERIFY(before[0].contains(QStringLiteral("|0,875|")));

        park(screen, {}, 1);
        QCOMPARE(screen.beklemeBtn->text(), kHeld);
        QCOMPARE(f.count(QStringLiteral("GeciciSatilanUrunler")), 0);
        QCOMPARE(f.count(QStringLiteral("Tablo3")), 2);
        QCOMPARE(screen.labelToplamTutar->text(), QStringLiteral("0,00"));
        QVERIFY(screen.comboMusteriAdi->currentText().isEmpty() && screen.indirim->text().isEmpty());
        QVERIFY(!screen.isInputBlocked());

        // the held amounts are recomputed, whatever the slot says
        f.db().exec(QStringLiteral("UPDATE [Tablo3] SET [Alan8] = '1'"));
        TFormBeklemeyeAlma *w = openHoldWindow(screen);
        QVERIFY(w);
        QVERIFY(screen.isInputBlocked());
        QCOMPARE(w->beklemeBtn->text(), kHeld);
        QCOMPARE(w->beklemeBtn2->text(), kFree);
        // The window sums Alan8 as stored, so two rows of 1 give 2,00. The recall below rebuilds
        // amounts from quantity and price.
        QCOMPARE(w->Label2->text(), QStringLiteral("1 - Tutar : 2,00"));
        w->beklemeBtn->click();
        QVERIFY(!screen.holdWindow());
        QVERIFY(!screen.isInputBlocked());
        QStringList after = f.openLines();
        std::reverse(after.begin(), after.end()); // held newest first, appended in that order
        QCOMPARE(after, before);
        QCOMPARE(f.count(QStringLiteral("Tablo3")), 0);
        QCOMPARE(screen.labelToplamTutar->text(), QStringLiteral("232,85")); // 157,85 + 75
        QCOMPARE(screen.Edit5->text(), QStringLiteral("0,00"));
        QCOMPARE(screen.beklemeBtn->text(), kWaiting);
    }

    // A recall over a sale with lines asks; "Hayır" changes nothing, "Evet"
    // holds the sale on the screen in the recalled sale's place.
    void recallOverLinesAsks()
    {
        Shop f;
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        // Slot 2 holds Çay and Silgi; Kalem is then opened with a customer name, so that the
        // recall lands on a sale that has lines.
        park(screen, {QStringLiteral("111"), QStringLiteral("333")}, 2);
        scan(screen, QStringLiteral("222"));
        screen.comboMusteriAdi->setEditText(QStringLiteral("Ali"));
        const QStringList open = f.openLines();
        // Alan2 of Tablo2 holds each held line's barcode, as the comparison after the swap shows.
        const QStringList held = f.rows(QStringLiteral("SELECT [Alan2] FROM [Tablo2] ORDER BY [Kimlik]"), 1);

        TFormBeklemeyeAlma *w = openHoldWindow(screen);
        QVERIFY(w);
        // No answer is queued, so the question is refused: no line moves and the window stays
        // open.
        w->beklemeBtn2->click(); // answered "Hayır"
        QVERIFY(f.dialogs().lastText().startsWith(QStringLiteral("Açık satışta ürünler var.")));
        QCOMPARE(f.openLines(), open);
        QCOMPARE(f.rows(QStringLiteral("SELECT [Alan2] FROM [Tablo2] ORDER BY [Kimlik]"), 1), held);
        QVERIFY(screen.holdWindow());

        // With Yes, the sales swap: Çay and Silgi come back (25 + 7,50 = 32,50), and Kalem takes
        // their place in slot 2.
        f.dialogs().queue(dialogs::Answer::Yes);
        w->beklemeBtn2->click();
        QVERIFY(!screen.holdWindow());
        QVERIFY(!screen.isInputBlocked());
        QCOMPARE(f.lines(), (QStringList{"111|1|25,00", "333|1|7,50"}));
        QCOMPARE(f.rows(QStringLiteral("SELECT [Alan2] FROM [Tablo2] ORDER BY [Kimlik]"), 1), QStringList{"222"});
        QCOMPARE(screen.labelToplamTutar->text(), QStringLiteral("32,50"));
        QVERIFY(screen.comboMusteriAdi->currentText().isEmpty());
        QCOMPARE(screen.beklemeBtn->text(), kHeld);
        w = openHoldWindow(screen);
        QCOMPARE(w->beklemeBtn2->text(), kHeld);
        // sBitBtn1 closes the window without touching any slot.
        w->sBitBtn1->click();
    }

    // Three sales held; the window shows each slot's sum; every key recalls,
    // each from its own table alone.
    void threeSlots()
    {
        Shop f;
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        park(screen, {QStringLiteral("222"), QStringLiteral("333")}, 1);
        park(screen, {QStringLiteral("111")}, 2);
        // Tablo4 is still empty after two parks, so slots 1 and 2 never write to slot 3's table.
        QCOMPARE(f.count(QStringLiteral("Tablo4")), 0);
        park(screen, {QStringLiteral("333"), QStringLiteral("222")}, 3);
        QCOMPARE(f.count(QStringLiteral("Tablo3")), 2);
        QCOMPARE(f.count(QStringLiteral("Tablo2")), 1);
        QCOMPARE(f.count(QStringLiteral("Tablo4")), 2);

        TFormBeklemeyeAlma *w = openHoldWindow(screen);
        QVERIFY(w);
        QCOMPARE((QStringList{w->beklemeBtn->text(), w->beklemeBtn2->text(), w->beklemeBtn3->text()}),
                 (QStringList{kHeld, kHeld, kHeld}));
        // Slot 1 holds 12,50 + 7,50 = 20,00, and slot 2 holds 25,00.
        QCOMPARE(w->Label2->text(), QStringLiteral("1 - Tutar : 20,00"));
        QCOMPARE(w->Label3->text(), QStringLiteral("2 - Tutar : 25,00"));
        QCOMPARE(w->Label4->text(), QStringLiteral("3 - Tutar :  20,00")); // its own blank, then the currency's
        w->beklemeBtn3->click();
        // Recalling slot 3 empties only Tablo4. Silgi was scanned before Kalem, and Silgi now
        // comes back as the newest line.
        QCOMPARE(f.lines(), (QStringList{"333|1|7,50", "222|1|12,50"}));
        QCOMPARE(f.count(QStringLiteral("Tablo4")), 0);
        QCOMPARE(f.count(QStringLiteral("Tablo3")), 2);
        QCOMPARE(f.count(QStringLiteral("Tablo2")), 1);
        QCOMPARE(screen.beklemeBtn->text(), kHeld);
        // Each later recall lands on an emptied sale, so no question is asked.
        screen.ButtonSilClick(); // each recall onto an empty sale: nothing is asked
        openHoldWindow(screen)->beklemeBtn2->click();
        QCOMPARE(f.lines(), QStringList{"111|1|25,00"});
        screen.ButtonSilClick();
        openHoldWindow(screen)->beklemeBtn->click();
        QCOMPARE(f.lines(), (QStringList{"222|1|12,50", "333|1|7,50"}));
        QVERIFY(f.dialogs().texts().isEmpty());
        // A fresh HoldSlots over the same database reads every slot as free.
        QVERIFY(HoldSlots(f.db()).allFree());
        QCOMPARE(screen.beklemeBtn->text(), kWaiting);

        // held sales end with the screen
        park(screen, {}, 2);
        // Closing the screen frees the slot parked just before, and the key shows kWaiting again.
        screen.close();
        QVERIFY(HoldSlots(f.db()).allFree());
        QCOMPARE(screen.beklemeBtn->text(), kWaiting);
    }

    // "KAPAT" changes nothing; an empty open sale parks nowhere and keeps the window
    void closeAndEmptyPark()
    {
        Shop f;
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        park(screen, {QStringLiteral("111")}, 2);
        TFormBeklemeyeAlma *w = openHoldWindow(screen);
        QVERIFY(w);
        // The open sale is empty, so picking free slot 1 parks nothing: the window stays open and
        // Tablo3 stays empty.
        w->beklemeBtn->click();
        QVERIFY(screen.holdWindow());
        QCOMPARE(f.count(QStringLiteral("Tablo3")), 0);
        w->sBitBtn1->click();
        QVERIFY(!screen.holdWindow());
        QVERIFY(!screen.isInputBlocked());
        // Slot 2 still holds its sale after KAPAT.
        QCOMPARE(f.count(QStringLiteral("Tablo2")), 1);
        QCOMPARE(screen.beklemeBtn->text(), kHeld);
    }

    // a park or a recall that fails part-way leaves the slot and the open sale as they were
    void failureChangesNothing()
    {
        Shop f;
        // OpenSale and HoldSlots work on the database directly, without the screen.
        sales::OpenSale open(f.db());
        for (const char *code : {"111", "222"})
            open.scanBarcode(QString::fromLatin1(code), {});
        HoldSlots held(f.db());
        // The trigger aborts only once the table already has a row, so the first insert succeeds
        // and a later one fails. This is a failure part-way, unlike failInserts, which fails on
        // the first insert.
        const auto failSecond = [&f](const QString &table) {
            f.db().exec(QStringLiteral("CREATE TRIGGER [fail_%1] BEFORE INSERT ON [%1] WHEN (SELECT COUNT(*) FROM [%1]) >= 1 "
                                       "BEGIN SELECT RAISE(ABORT, 'disk dolu'); END")
                            .arg(table));
        };
        failSecond(QStringLiteral("Tablo3"));
        // The snapshot covers every table a sale touches, so comparing snapshots shows that the
        // first held row was undone and the open lines were kept.
        const QStringList before = f.snapshot();
        QVERIFY_THROWS_EXCEPTION(Error, held.park(1));
        QCOMPARE(f.snapshot(), before);
        // The trigger was created as fail_Tablo3, the name healInserts drops.
        f.healInserts(QStringLiteral("Tablo3"));

        QVERIFY(held.park(1));
        open.scanBarcode(QStringLiteral("333"), {});
        // The open sale already holds Silgi, so the count is at 1 and the recall's first insert
        // aborts.
        failSecond(QStringLiteral("GeciciSatilanUrunler"));
        const QStringList parked = f.snapshot();
        QVERIFY_THROWS_EXCEPTION(Error, held.recall(1));
        QCOMPARE(f.snapshot(), parked);
        // Tablo3 takes inserts again at this point, so the throw comes from the slot being
        // occupied.
        QVERIFY_THROWS_EXCEPTION(Error, held.park(1)); // an occupied slot takes no second sale
        QCOMPARE(f.snapshot(), parked);
    }
};

DORNIKA_TEST(TestHold)
#include "TestHold.moc"
