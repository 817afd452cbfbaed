/*
 * Tests payment on the till screen TFormUrunSatis by driving its widgets, keys and mouse events
 * through the screendriver helpers. A payment key (F3 cash, F6 card, F5 on account, F7 split)
 * first checks the sale. On success it writes one gecicisatisHareketleri row and opens the
 * TFormDialog confirmation, or the TFormOdemeBol split window for F7. The dialog's buttons then
 * complete the sale into Satislar, satisHareketleri and cariHareketleri, with or without a
 * receipt, or close back to the open sale. The screen's input stays blocked while such a window is
 * open. Each test builds a fresh Shop. Its scripted dialogs record every message shown, and
 * f.main.output captures what is printed.
 */
#include "SalesFixture.h"
#include "ScreenDriver.h"
#include "TestRegistry.h"

#include "sales/CartGrid.h"
#include "sales/DrawnPicture.h"
#include "sales/Receipt.h"
#include "sales/TFormDialog.h"
#include "sales/TFormOdemeBol.h"
#include "sales/TFormUrunSatis.h"

#include "accounts/TformAylikOdemeler.h"
#include "accounts/TformMusteriBilgileriD.h"
#include "core/Clock.h"
#include "core/Error.h"
#include "products/TformUrunBilgileriD.h"
#include "records/SaleReversal.h"
#include "records/TformSatisAyrintilari.h"
#include "report/PreparedReport.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using sales::PayKind;
using sales::TFormUrunSatis;
using namespace screendriver;

namespace {

// The message texts the screen shows, compared word for word with the last scripted dialog text.
const QString kEmpty = QStringLiteral("Satılacak Ürünler Listesi Boş.");
const QString kChooseCustomer = QStringLiteral("Lütfen Cari Müşteriyi Seçiniz.");
const QString kBlacklisted = QStringLiteral("Cari/Müşteri Kara Listede Olduğundan Satış Yapılmasına İzin Verilemiyor.");

// Çay at 25 (bought at 20), Şeker at 50 (bought at 40), Kalem at 60,60
struct Shop : SalesFixture {
    // Buying prices matter for the loss warnings: each suggested maximum discount is the sale
    // total less what its lines cost.
    Shop()
    {
        addProduct(QStringLiteral("Çay"), QStringLiteral("111"), QStringLiteral("25"), QStringLiteral("20"));
        addProduct(QStringLiteral("Şeker"), QStringLiteral("222"), QStringLiteral("50"), QStringLiteral("40"));
        addProduct(QStringLiteral("Kalem"), QStringLiteral("333"), QStringLiteral("60,60"), QStringLiteral("30"));
    }
    dialogs::ScriptedAnswers &dialogs() { return shop.env.dialogs(); }
    // the payment rows: indirim|paraUstu|alinanPara|HareketTipi
    QStringList paymentRows()
    {
        // Rows are ordered by [no], so a second payment attempt appears after the first.
        return rows(QStringLiteral("SELECT [indirim], [paraUstu], [alinanPara], [HareketTipi] FROM [gecicisatisHareketleri] "
                                   "ORDER BY [no]"),
                    4);
    }
};

// Focusing first means that moving focus away later fires the box's leave-the-box checks.
// keyClicks sends each character through the box's input filtering, which setText skips.
void type(QLineEdit *box, const QString &text)
{
    box->setFocus();
    QTest::keyClicks(box, text);
}

} // namespace

class TestPayment : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Each row sets up a sale that must be refused. It lists the barcode, discount, customer text
    // and received cash, then the payment key and the exact message expected.
    void refusedBeforeAnythingIsWritten_data()
    {
        QTest::addColumn<QString>("barcode");   // empty: no line
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("customer");  // typed into the customer box
        QTest::addColumn<QString>("received");  // typed into "Alınan Para"
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("message");
        // With no line, every payment key gives the empty-list message; F7's text differs from the
        // other three.
        QTest::newRow("F3, empty") << "" << "" << "" << "" << int(Qt::Key_F3) << kEmpty;
        QTest::newRow("F6, empty") << "" << "" << "" << "" << int(Qt::Key_F6) << kEmpty;
        QTest::newRow("F5, empty") << "" << "" << "" << "" << int(Qt::Key_F5) << kEmpty;
        QTest::newRow("F7, empty") << "" << "" << "" << "" << int(Qt::Key_F7) << "Satılacak Ürünler Listesi .";
        // F5 sells on account, so it needs a customer.
        QTest::newRow("F5 without customer") << "111" << "" << "" << "" << int(Qt::Key_F5) << kChooseCustomer;
        // A discount of 25 on the single 25 line leaves nothing to pay, which is refused like an
        // empty list.
        QTest::newRow("discount of the whole total") << "111" << "25" << "" << "" << int(Qt::Key_F3) << kEmpty;
        // A typed name that matches no customer is refused rather than sold as cash.
        QTest::newRow("a name nobody bears") << "111" << "" << "Kimse" << "" << int(Qt::Key_F3) << kChooseCustomer;
        // 60,60 − 22,05 = 38,55 is reported as the shortfall.
        const QString shortBy = QStringLiteral("Alınan Para, Toplam Tutardan az olamaz.\rToplam Tutar : 60,60\r"
                                               "Alınan Para : 22,05\rEksik : 38,55");
        QTest::newRow("cash below the total") << "333" << "" << "" << "22,05" << int(Qt::Key_F3) << shortBy;
        // Even one kuruş short is refused: 60,60 − 60,59 = 0,01.
        QTest::newRow("cash a cent short") << "333" << "" << "" << "60,59" << int(Qt::Key_F3)
                                           << "Alınan Para, Toplam Tutardan az olamaz.\rToplam Tutar : 60,60\r"
                                              "Alınan Para : 60,59\rEksik : 0,01";
    }
    void refusedBeforeAnythingIsWritten()
    {
        QFETCH(QString, barcode);
        QFETCH(QString, discount);
        QFETCH(QString, customer);
        QFETCH(QString, received);
        QFETCH(int, key);
        QFETCH(QString, message);
        Shop f;
        f.addCustomer(QStringLiteral("Ali Veli"));
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        // An empty barcode column means the sale has no line at all.
        if (!barcode.isEmpty())
            scan(screen, barcode);
        // Empty strings type nothing but still move the focus through each box.
        type(screen.alinanPara, received);
        type(screen.indirim, discount);
        screen.comboMusteriAdi->setEditText(customer);
        // Focus leaves the boxes before the key, so their leave-the-box checks have already run.
        screen.seriNumarasi->setFocus();
        press(screen, key);
        QCOMPARE(f.dialogs().lastText(), message);
        // A refusal opens neither the confirmation nor the split window, and leaves the screen
        // taking input.
        QVERIFY(!screen.confirmationDialog() && !screen.splitWindow());
        QVERIFY(!screen.isInputBlocked());
        // Nothing is written before the checks pass: no payment row and no sale.
        QCOMPARE(f.count(QStringLiteral("gecicisatisHareketleri")), 0);
        QCOMPARE(f.count(QStringLiteral("Satislar")), 0);
    }

    // Follows a discount as it is typed, through its digit filter and the loss warning, into the
    // change owed.
    void discountMarginAndChange()
    {
        Shop f;
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        // Edit2 multiplies only the next scan: 2 × 25 + 50 = 100. This sale cost 2 × 20 + 40 = 80.
        screen.Edit2->setText(QStringLiteral("2"));
        scan(screen, QStringLiteral("111"));
        scan(screen, QStringLiteral("222"));
        QCOMPARE(screen.labelToplamTutar->text(), QStringLiteral("100,00"));

        type(screen.indirim, QStringLiteral("9"));
        // 100 − 9 = 91.
        QCOMPARE(screen.labelToplamTutar->text(), QStringLiteral("91,00"));
        QTest::keyClicks(screen.indirim, QStringLiteral("5")); // against the 100 of the lines, not the 91 shown
        QCOMPARE(screen.labelToplamTutar->text(), QStringLiteral("5,00"));
        // "951" would exceed the sale, so the 1 is dropped, and neither the point nor the letter
        // is accepted; the box keeps "95".
        QTest::keyClicks(screen.indirim, QStringLiteral("1.a")); // 951 is more than the sale; letters never get in
        QCOMPARE(screen.indirim->text(), QStringLiteral("95"));
        screen.indirim->clear();
        QCOMPARE(screen.labelToplamTutar->text(), QStringLiteral("100,00"));
        // The leading comma and the second comma are dropped, so ",25,5," becomes "25,5".
        QTest::keyClicks(screen.indirim, QStringLiteral(",25,5,")); // no leading comma, one comma
        QCOMPARE(screen.indirim->text(), QStringLiteral("25,5"));
        QCOMPARE((QStringList{screen.Edit5->text(), screen.sEdit3->text(), screen.sEdit2->text(), screen.sEdit5->text()}),
                 (QStringList{"0,00", "0,00", "25,50", "125,50"}));

        // leaving the box: 25,5 off a sale bought for 80 is a loss; the tone, the warning, and the discount kept
        screen.seriNumarasi->setFocus();
        // tones counts the warning sounds; the loss gives exactly one.
        QCOMPARE(f.tones, 1);
        // The suggested maximum discount is 100 − 80 = 20.
        QCOMPARE(f.dialogs().lastText(), QStringLiteral("Zarar etmiş oluyorsunuz. Biginize.\r\nZarar etmemek için en fazla "
                                                        "20 tl indirim yapınız."));
        // The warning does not strip the discount from the box.
        QCOMPARE(screen.indirim->text(), QStringLiteral("25,5"));

        type(screen.alinanPara, QStringLiteral("80"));
        // The total is 100 − 25,5 = 74,5, so 80 received leaves 5,50 in change.
        QCOMPARE(screen.paraustu->text(), QStringLiteral("5,50"));
        screen.indirim->setText(QStringLiteral("20")); // the change follows the discount
        // With a discount of 20 the total is 80, and the change is 0,00.
        QCOMPARE(screen.paraustu->text(), QStringLiteral("0,00"));
        screen.indirim->setFocus();
        screen.seriNumarasi->setFocus(); // within the margin: silent
        QCOMPARE(f.tones, 1);
    }

    // The change is recalculated after every change to the lines, not only when cash is typed.
    void theChangeFollowsTheTotal()
    {
        Shop f;
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        scan(screen, QStringLiteral("111"));
        type(screen.alinanPara, QStringLiteral("100"));
        // 100 − 25 = 75.
        QCOMPARE(screen.paraustu->text(), QStringLiteral("75,00"));
        scan(screen, QStringLiteral("222")); // a line after the money: the change follows
        // 100 − (25 + 50) = 25.
        QCOMPARE(screen.paraustu->text(), QStringLiteral("25,00"));
        // Editing the grid cell through the model, as the user would. Row 0 is the newest line,
        // Şeker: 1,5 × 50 = 75, and 75 + 25 = 100 leaves no change.
        screen.DBGrid1->model()->setData(screen.DBGrid1->model()->index(0, sales::CartModel::Miktar), QStringLiteral("1,5"));
        QCOMPARE(screen.paraustu->text(), QStringLiteral("0,00"));
        // F4 removes the Şeker line, leaving 25 and a change of 75 again.
        press(screen, Qt::Key_F4);
        QCOMPARE(screen.paraustu->text(), QStringLiteral("75,00"));
        press(screen, Qt::Key_F3);
        // The payment row stores the discount 0, the change 75,00 and the received 100, under
        // Nakit.
        QCOMPARE(f.paymentRows(), QStringList{"0|75,00|100|Nakit"});
    }

    // What is handed back is worked out from the sale's figures, never read
    // back from the box that shows it, and no window that shows its own
    // amounts with "TL " (opened and closed before the sale) reaches the till.
    void theChangeIsStoredWhateverWindowWasOpen_data()
    {
        // Names the window opened and closed before the sale, or empty for none.
        QTest::addColumn<QString>("before");
        QTest::newRow("the till alone") << "";
        QTest::newRow("ÜRÜN/STOK EKLE & DETAY") << "editor";
        QTest::newRow("POS SATIŞ AYRINTILARI") << "records";
        QTest::newRow("Cari Finans over the till") << "finance";
    }
    void theChangeIsStoredWhateverWindowWasOpen()
    {
        QFETCH(QString, before);
        Shop f;
        f.addProduct(QStringLiteral("Defter"), QStringLiteral("555"), QStringLiteral("12,50"));
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        QPointer<QWidget> other;
        if (before == QLatin1String("editor"))
            other = products::TformUrunBilgileriD::open(f.main);
        else if (before == QLatin1String("records"))
            other = records::TformSatisAyrintilari::open(f.main);
        else if (before == QLatin1String("finance"))
            other = accounts::TformAylikOdemeler::openOverSalesScreen(f.main, &screen);
        // Closing schedules deletion, and sending the deferred deletes runs it. The QPointer going
        // null proves the window was destroyed.
        if (other) {
            other->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!other);
        }

        QVERIFY(showActive(screen));
        scan(screen, QStringLiteral("555"));
        // Image7 adds 200 to the received cash, so 200 − 12,50 = 187,50.
        QTest::mouseClick(screen.Image7, Qt::LeftButton);
        QCOMPARE(screen.paraustu->text(), QStringLiteral("187,50"));
        QCOMPARE(screen.labelToplamTutar->text(), QStringLiteral("12,50"));
        press(screen, Qt::Key_F3);
        QPointer<sales::TFormDialog> dialog = screen.confirmationDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->Label6->text(), QStringLiteral("Alınan Para : 200,00    Para Üstü : 187,50"));
        // The payment row holds the change worked out by the sale, 187,50.
        QCOMPARE(f.paymentRows(), QStringList{"0|187,50|200|Nakit"});
        dialog->BitBtn3Click(); // "EVET": the receipt, then the sale
        QTRY_VERIFY(!dialog);
        QCOMPARE(f.main.output.printed().size(), 1);
        // The printed receipt's ParaUstu item carries the same change.
        QCOMPARE(f.main.output.printed().first().prepared().pages.value(0).named(QStringLiteral("ParaUstu")).value(0).item.text,
                 QStringLiteral("187,50"));
        // The completed sale records cash 12,5, received 200 and change 187,5.
        QCOMPARE(f.rows(QStringLiteral("SELECT [nakit], [alinanPara], [paraUstu] FROM [satisHareketleri]"), 3, {0, 1, 2}),
                 QStringList{"12,5|200|187,5"});
    }

    // When a removed line leaves the sale below the discount, the discount is cleared and the loss
    // warning sounds again.
    void aDiscountLargerThanWhatIsLeftIsCleared()
    {
        Shop f;
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        scan(screen, QStringLiteral("111"));
        scan(screen, QStringLiteral("222"));
        // A discount of 30 on 25 + 50 = 75.
        type(screen.indirim, QStringLiteral("30"));
        screen.seriNumarasi->setFocus();
        // Tones already sounded are noted, so only the one caused by F4 is counted.
        const int tones = f.tones;
        press(screen, Qt::Key_F4); // Şeker goes: 25 left under a discount of 30
        QVERIFY(screen.indirim->text().isEmpty());
        QCOMPARE(screen.labelToplamTutar->text(), QStringLiteral("25,00"));
        QCOMPARE(f.tones, tones + 1);
        // Only Çay is left, sold at 25 and bought at 20, so the suggested maximum is 25 − 20 = 5.
        QCOMPARE(f.dialogs().lastText(), QStringLiteral("Zarar etmiş oluyorsunuz. Biginize.\r\nZarar etmemek için en fazla "
                                                        "5 tl indirim yapınız."));
    }

    // A weighed line's amount is a whole kuruş (1,234 × 2,50 = 3,085 is 3,09):
    // a split typed by the kuruş is stored as typed and tells what the lines
    // tell, also after a line of the sale is returned.
    void aSplitOfAWeighedTotalAddsUpToTheLines_data()
    {
        QTest::addColumn<QStringList>("typed");   // cash, card
        QTest::addColumn<QString>("stored");      // nakit|kart|borc
        // 61,69 + 2 = 63,69, the total of the lines.
        QTest::newRow("cash and card") << QStringList{"61,69", "2"} << "61,69|2|0";
        QTest::newRow("card alone") << QStringList{"", "63,69"} << "0|63,69|0";
    }
    void aSplitOfAWeighedTotalAddsUpToTheLines()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, stored);
        Shop f;
        f.addProduct(QStringLiteral("Muz"), QStringLiteral("444"), QStringLiteral("2,50"));
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        scan(screen, QStringLiteral("333"));
        scan(screen, QStringLiteral("444"));
        QAbstractItemModel *m = screen.DBGrid1->model();
        // Row 0 is the newest line, Muz: 1,234 × 2,50 = 3,085, which is stored as 3,09.
        QVERIFY(m->setData(m->index(0, sales::CartModel::Miktar), QStringLiteral("1,234"))); // 3,085
        QCOMPARE(f.rows(QStringLiteral("SELECT [UrunSatisTutari] FROM [GeciciSatilanUrunler] WHERE [SeriNumarasi] = '444'"), 1, {0}),
                 QStringList{"3,09"});
        // 60,60 + 3,09 = 63,69.
        QCOMPARE(screen.labelToplamTutar->text(), QStringLiteral("63,69"));
        press(screen, Qt::Key_F7);
        QPointer<sales::TFormOdemeBol> split = screen.splitWindow();
        QVERIFY(split);
        split->sEdit1->setText(typed[0]);
        split->sEdit2->setText(typed[1]);
        // Label2 reads "total / left". Nothing is left once the typed parts cover the total.
        QCOMPARE(split->Label2->text(), QStringLiteral("63,69 / 0,00"));
        // Accepting the split opens the confirmation, and "HAYIR" there completes the sale without
        // a receipt.
        split->sBitBtn1Click();
        QPointer<sales::TFormDialog> dialog = screen.confirmationDialog();
        QVERIFY(dialog);
        dialog->BitBtn1Click();
        QTRY_VERIFY(!dialog);
        const QString parts = QStringLiteral("SELECT [nakit], [kart], [borc] FROM [satisHareketleri]");
        const QString paid = QStringLiteral("SELECT [nakit] + [kart] + [borc] FROM [satisHareketleri]");
        const QString sold = QStringLiteral("SELECT SUM([UrunSatisTutari]) FROM [SatilanUrunler]");
        QCOMPARE(f.rows(parts, 3, {0, 1, 2}), QStringList{stored});
        // The three stored parts add up to exactly what the sold lines add up to.
        QCOMPARE(f.rows(paid, 1, {0}), f.rows(sold, 1, {0}));
        QCOMPARE(f.rows(QStringLiteral("SELECT [ToplamTutar] FROM [Satislar]"), 1, {0}), QStringList{"63,69"});
        const int muz = f.db().scalar(QStringLiteral("SELECT [UrunSatisNo] FROM [SatilanUrunler] WHERE [barkod] = '444'")).toInt();
        // Returning the Muz line lowers what was paid by its 3,09, so 63,69 becomes 60,6, which
        // still equals the sold lines.
        records::SaleReversal(f.db(), core::systemClock()).returnLine(muz);
        QCOMPARE(f.rows(paid, 1, {0}), QStringList{"60,6"});
        QCOMPARE(f.rows(paid, 1, {0}), f.rows(sold, 1, {0}));
    }

    // the confirmation tells the money received and the change; an empty box is the exact amount
    void theConfirmationShowsTheMoney_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("received");
        QTest::addColumn<QString>("shown");
        // 100 − 60,60 = 39,40.
        QTest::newRow("cash, 100") << int(Qt::Key_F3) << "100" << "Alınan Para : 100,00    Para Üstü : 39,40";
        QTest::newRow("cash, exact") << int(Qt::Key_F3) << "" << "Alınan Para : 60,60    Para Üstü : 0,00";
        // For a card payment the money line is left empty.
        QTest::newRow("card") << int(Qt::Key_F6) << "100" << "";
    }
    void theConfirmationShowsTheMoney()
    {
        QFETCH(int, key);
        QFETCH(QString, received);
        QFETCH(QString, shown);
        Shop f;
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        scan(screen, QStringLiteral("333"));
        type(screen.alinanPara, received);
        screen.seriNumarasi->setFocus();
        press(screen, key);
        QPointer<sales::TFormDialog> dialog = screen.confirmationDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->Label6->text(), shown);
        // "KAPAT" closes the confirmation without completing the sale.
        dialog->BitBtn2Click();
    }

    // The split window's key height follows the screen height: 46 at 768 and 65 at 1080, both
    // about six hundredths of it.
    void theSplitWindowIsSizedForTouch_data()
    {
        QTest::addColumn<QSize>("screenSize");
        QTest::addColumn<int>("keyHeight");
        QTest::newRow("1366x768") << QSize(1366, 768) << 46;
        QTest::newRow("1920x1080") << QSize(1920, 1080) << 65;
    }
    void theSplitWindowIsSizedForTouch()
    {
        QFETCH(QSize, screenSize);
        QFETCH(int, keyHeight);
        Shop f;
        TFormUrunSatis screen(f.main, screenSize);
        QVERIFY(showActive(screen));
        scan(screen, QStringLiteral("111"));
        press(screen, Qt::Key_F7);
        sales::TFormOdemeBol *split = screen.splitWindow();
        QVERIFY(split);
        QCOMPARE(split->sBitBtn1->height(), keyHeight);
        // The second key lies inside the window, and the window fits on the screen.
        QVERIFY(split->rect().contains(split->sBitBtn2->geometry()));
        QVERIFY(split->width() < screenSize.width() && split->height() < screenSize.height());
        QVERIFY(split->sBitBtn1->isEnabled());
    }

    // Blocked under another window, the screen keeps its look but takes no click;
    // given back, the keys go to the barcode field.
    void blockedScreenTakesNoClick()
    {
        Shop f;
        f.addProduct(QStringLiteral("Pil"), QStringLiteral("444"), QStringLiteral("123,45"));
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        scan(screen, QStringLiteral("444"));
        screen.alinanPara->setFocus();
        // Blocked input keeps the screen and its images enabled, so the look does not change, yet
        // the click on Image14 adds nothing.
        screen.setInputBlocked(true);
        QVERIFY(screen.isEnabled() && screen.Image14->isEnabled());
        QTest::mouseClick(screen.Image14, Qt::LeftButton);
        QVERIFY(screen.alinanPara->text().isEmpty());
        screen.setInputBlocked(false);
        // Giving input back puts the focus on the barcode field, seriNumarasi.
        QCOMPARE(screen.focusWidget(), screen.seriNumarasi);
        QTest::mouseClick(screen.Image14, Qt::LeftButton);
        QCOMPARE(screen.alinanPara->text(), QStringLiteral("0,50"));
    }

    // The coin and note images add to the received cash and the change follows at once; with an
    // empty sale they show the empty-list message instead.
    void notesAndCoins()
    {
        Shop f;
        f.addProduct(QStringLiteral("Pil"), QStringLiteral("444"), QStringLiteral("123,45"));
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        QTest::mouseClick(screen.Image7, Qt::LeftButton);
        QCOMPARE(f.dialogs().lastText(), QStringLiteral("Satılacak Ürünler Listesi ."));
        QVERIFY(screen.alinanPara->text().isEmpty());

        scan(screen, QStringLiteral("444"));
        QTest::mouseClick(screen.Image14, Qt::LeftButton);
        QCOMPARE(screen.alinanPara->text(), QStringLiteral("0,50"));
        QTest::mouseClick(screen.Image14, Qt::LeftButton);
        // Two clicks of 0,50 give "1", shown without decimals.
        QCOMPARE(screen.alinanPara->text(), QStringLiteral("1"));
        // The change can go negative: 1 − 123,45 = −122,45.
        QCOMPARE(screen.paraustu->text(), QStringLiteral("-122,45"));
        screen.alinanPara->clear();
        QTest::mouseClick(screen.Image7, Qt::LeftButton);
        QCOMPARE(screen.alinanPara->text(), QStringLiteral("200"));
        // 200 − 123,45 = 76,55.
        QCOMPARE(screen.paraustu->text(), QStringLiteral("76,55"));
        QTest::mouseClick(screen.Image17, Qt::LeftButton);
        // Image17 adds one kuruş.
        QCOMPARE(screen.alinanPara->text(), QStringLiteral("200,01"));
        QCOMPARE((QStringList{screen.Edit5->text(), screen.sEdit3->text(), screen.sEdit2->text(), screen.sEdit5->text()}),
                 (QStringList{"0,00", "0,00", "0,00", "76,55"}));
    }

    // A card confirmation closed with "KAPAT" keeps its payment row. The cash attempt that follows
    // adds a second row and completes the sale as cash.
    void cardThenBackThenCash()
    {
        Shop f;
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        scan(screen, QStringLiteral("111"));
        type(screen.alinanPara, QStringLiteral("50"));
        QCOMPARE(screen.paraustu->text(), QStringLiteral("25,00"));

        press(screen, Qt::Key_F6);
        // Choosing card clears the received cash, and with it the change.
        QVERIFY(screen.alinanPara->text().isEmpty());
        QCOMPARE(screen.paraustu->text(), QStringLiteral("0,00"));
        // (the screen itself is disabled while the dialog is open)
        for (QWidget *w : {static_cast<QWidget *>(screen.alinanPara), static_cast<QWidget *>(screen.BitBtn21),
                           static_cast<QWidget *>(screen.paraustu)})
            QVERIFY(!w->isEnabledTo(&screen));
        QPointer<sales::TFormDialog> dialog = screen.confirmationDialog();
        QVERIFY(dialog && dialog->isVisible());
        QVERIFY(screen.isInputBlocked());
        QCOMPARE(dialog->Label1->text(), QStringLiteral("Ödeme Türü : BANKA/KREDİ KARTI "));
        QCOMPARE(dialog->Label3->text(), QStringLiteral("Toplam Tutar : 25,00"));
        QCOMPARE(dialog->Label4->text(), QStringLiteral("İndirim : 0 TL"));
        // A card row stores the total in the alinanPara column, 25,00, with no change.
        QCOMPARE(f.paymentRows(), QStringList{"0|0|25,00|Kredi Kartı"});

        // "KAPAT": back to the open sale, its payment row kept
        QTest::mouseClick(dialog->BitBtn2, Qt::LeftButton);
        QTRY_VERIFY(!dialog);
        QVERIFY(!screen.isInputBlocked());
        // Closing the confirmation keeps the open sale's line.
        QCOMPARE(f.lines().size(), 1);

        QVERIFY(showActive(screen));
        press(screen, Qt::Key_F3);
        QVERIFY(screen.alinanPara->isEnabledTo(&screen));
        dialog = screen.confirmationDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->Label1->text(), QStringLiteral("Ödeme Türü : NAKİT "));
        // Both payment rows are kept until the sale completes.
        QCOMPARE(f.paymentRows(), (QStringList{"0|0|25,00|Kredi Kartı", "0|0|25,00|Nakit"}));
        QTest::mouseClick(dialog->BitBtn1, Qt::LeftButton); // "HAYIR": no receipt
        QTRY_VERIFY(!dialog);
        // The completed sale is stored as all cash: 25, with no card and no debt.
        QCOMPARE(f.rows(QStringLiteral("SELECT [nakit], [kart], [borc] FROM [satisHareketleri]"), 3, {0, 1, 2}),
                 QStringList{"25|0|0"});
        QCOMPARE(f.stock(1), QStringLiteral("-1|-1"));
        // an empty sale in cash mode
        QVERIFY(f.lines().isEmpty());
        // Completing removes the payment rows as well as the lines.
        QCOMPARE(f.count(QStringLiteral("gecicisatisHareketleri")), 0);
        QCOMPARE(screen.labelToplamTutar->text(), QStringLiteral("0,00"));
        QVERIFY(screen.payKind() == PayKind::Cash && !screen.isInputBlocked());
        QCOMPARE(screen.focusWidget(), screen.seriNumarasi); // the next scan goes to the barcode field
    }

    // A double tap on "HAYIR": the sale is saved once, and the second tap,
    // reaching the screen once the confirmation has gone, presses nothing
    // there; a tap after a double tap's time presses the key it lands on.
    void aDoubleTapOnHayir_data()
    {
        QTest::addColumn<int>("gapMs");     // from the first tap's release to the second's press
        QTest::addColumn<bool>("pressed");  // the key that lay under "HAYIR"
        QTest::newRow("double tap") << 120 << false;
        QTest::newRow("a tap later") << 1500 << true;
    }
    void aDoubleTapOnHayir()
    {
        QFETCH(int, gapMs);
        QFETCH(bool, pressed);
        Shop f;
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        scan(screen, QStringLiteral("111"));
        press(screen, Qt::Key_F3);
        QPointer<sales::TFormDialog> dialog = screen.confirmationDialog();
        QVERIFY(dialog);
        // The global centre of "HAYIR", and below it the till's own button at the same spot, which
        // the second tap would land on.
        const QPoint at = dialog->BitBtn1->mapToGlobal(dialog->BitBtn1->rect().center());
        auto *under = qobject_cast<QPushButton *>(screen.childAt(screen.mapFromGlobal(at)));
        QVERIFY(under); // the key that lay under it
        int underPressed = 0;
        // Counts clicks on that button, so a tap that gets through to it is detected.
        connect(under, &QPushButton::clicked, this, [&] { ++underPressed; });

        // The events carry timestamps from this made-up clock, so the gap between taps does not
        // depend on real time. Press and release are 60 apart.
        quint64 clock = 50000;
        const auto tap = [&](QWidget *on) {
            const QPointF local = on->mapFromGlobal(QPointF(at));
            for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                const bool down = type == QEvent::MouseButtonPress;
                QMouseEvent event(type, local, QPointF(at), Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton,
                                  Qt::NoModifier);
                event.setTimestamp(clock);
                QApplication::sendEvent(on, &event);
                clock += 60;
            }
        };
        tap(dialog->BitBtn1);
        QTRY_VERIFY(!dialog);
        // After a tap the clock stands 60 past the release. Adding gapMs − 60 puts the next press
        // gapMs after that release: 50060 + 120 = 50180 for the double tap.
        clock += gapMs - 60;
        tap(under);
        // Lets any queued click handling run before counting.
        QCoreApplication::processEvents();

        // However the second tap lands, the sale is saved exactly once.
        QCOMPARE(f.count(QStringLiteral("Satislar")), 1);
        QCOMPARE(underPressed, pressed ? 1 : 0);
    }

    // Tries the split window's refusals one by one, then a split of cash, card and debt on
    // account.
    void splitWindow()
    {
        Shop f;
        // The customer starts with a balance of 100.
        const int customer = f.addCustomer(QStringLiteral("Ali Veli"), QStringLiteral("100"));
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        scan(screen, QStringLiteral("333"));

        press(screen, Qt::Key_F7);
        QPointer<sales::TFormOdemeBol> split = screen.splitWindow();
        QVERIFY(split && split->isVisible());
        QCOMPARE(split->windowTitle(), QStringLiteral("ÖDEME BÖL"));
        QVERIFY(screen.splitWindow() && screen.isInputBlocked());
        QCOMPARE(split->Label2->text(), QStringLiteral("60,60 / 60,60"));
        // Asking for the split window while it is open shows a message and opens no second one.
        screen.BitBtnbolClick();
        QCOMPARE(f.dialogs().lastText(), QStringLiteral("Ödeme Böl Ekranı zaten açık"));

        split->sBitBtn1Click();
        QCOMPARE(f.dialogs().lastText(), QStringLiteral("Değerleriniz boş olamaz."));
        type(split->sEdit1, QStringLiteral("10"));
        // 60,60 − 10 = 50,60 left, and a split with anything left is refused.
        QCOMPARE(split->Label2->text(), QStringLiteral("60,60 / 50,60"));
        split->sBitBtn1Click();
        QCOMPARE(f.dialogs().lastText(), QStringLiteral("Kalan değeriniz \"0,00\"(sıfır) olmalıdır."));
        // exact to the cent: 10,10 + 20,20 + 30,30 settles 60,60, but a debt part needs a customer
        split->sEdit1->setText(QStringLiteral("10,10"));
        split->sEdit2->setText(QStringLiteral("20,20"));
        split->sEdit3->setText(QStringLiteral("30,30"));
        QCOMPARE(split->Label2->text(), QStringLiteral("60,60 / 0,00"));
        split->sBitBtn1Click();
        QCOMPARE(f.dialogs().lastText(), QStringLiteral("Lütfen Cari/Müşteri Seçiniz."));
        // refused: the checkout is as it was
        QVERIFY(screen.checkout().split.cash.isZero() && screen.checkout().split.card.isZero());
        QVERIFY(screen.payKind() == PayKind::Cash);
        QVERIFY(split->isVisible());

        // sBitBtn2 closes the split window and gives the screen back its input.
        QTest::mouseClick(split->sBitBtn2, Qt::LeftButton);
        QTRY_VERIFY(!split);
        QVERIFY(!screen.isInputBlocked() && !screen.splitWindow());

        screen.comboMusteriAdi->setEditText(QStringLiteral("Ali Veli"));
        // Naming a customer switches the sale to on account.
        QVERIFY(screen.payKind() == PayKind::OnAccount); // a customer named: on account
        QVERIFY(showActive(screen));
        press(screen, Qt::Key_F7);
        split = screen.splitWindow();
        QCOMPARE(screen.checkout().customerName, QStringLiteral("Ali Veli"));
        split->sEdit1->setText(QStringLiteral("10,10"));
        split->sEdit2->setText(QStringLiteral("20,20"));
        split->sEdit3->setText(QStringLiteral("30,30"));
        QTest::mouseClick(split->sBitBtn1, Qt::LeftButton);
        QTRY_VERIFY(!split);
        QPointer<sales::TFormDialog> dialog = screen.confirmationDialog();
        QVERIFY(dialog);
        QVERIFY(screen.isInputBlocked()); // held by the dialog, not given back by the closing split
        QCOMPARE(dialog->Label1->text(), QStringLiteral("Müşteri Adı: Ali Veli\nÖdeme Türü : NAKİT + KART + BORÇ"));
        // A split payment row stores no discount, change or received cash.
        QCOMPARE(f.paymentRows(), QStringList{"0|0|0|NAKİT+KART+BORÇ"});

        // The note typed in the confirmation goes into the customer journal and into Satislar's
        // MusteriAdi.
        dialog->sEdit1->setText(QStringLiteral("akşam öder"));
        QTest::mouseClick(dialog->BitBtn1, Qt::LeftButton);
        QTRY_VERIFY(!dialog);
        QCOMPARE(f.rows(QStringLiteral("SELECT [nakit], [kart], [borc], [satisNo] FROM [satisHareketleri]"), 4, {0, 1, 2}),
                 QStringList{"10,1|20,2|30,3|1"});
        // Only the debt part goes on the account: 100 + 30,3 = 130,3.
        QCOMPARE(f.balance(customer), QStringLiteral("130,3"));
        const QStringList journal =
            f.rows(QStringLiteral("SELECT [Borc], [Bakiye], [Aciklama] FROM [cariHareketleri]"), 3, {0, 1});
        QCOMPARE(journal.size(), 1);
        QVERIFY(journal[0].startsWith(QStringLiteral("30,3|100|1 nolu fişe ait ürünler, Bölünmüş Ödeme, NAKİT:")));
        QVERIFY(journal[0].endsWith(QStringLiteral(", Not: akşam öder")));
        QCOMPARE(f.rows(QStringLiteral("SELECT [MusteriAdi] FROM [Satislar]"), 1), QStringList{"akşam öder"});
        // After completion the screen is out of split mode and no debt part remains.
        QVERIFY(screen.payKind() != PayKind::Split && screen.checkout().split.debt.isZero());
    }

    // The sale's customer is the number picked, not the name: two customers share "Ali Veli", and
    // a blacklisted one is refused wherever he comes in.
    void theCustomerGoesByNumber()
    {
        Shop f;
        const int first = f.addCustomer(QStringLiteral("Ali Veli"), QStringLiteral("100"));
        const int second = f.addCustomer(QStringLiteral("Ali Veli"), QStringLiteral("5"));
        const int blacklisted = f.addCustomer(QStringLiteral("Kara Murat"), QStringLiteral("0"), true);
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        scan(screen, QStringLiteral("111"));

        // the list hands over the second of the two namesakes
        QTest::mouseClick(screen.BitBtn2, Qt::LeftButton);
        QPointer<accounts::TformMusteriBilgileriD> picker = f.main.widget.findChild<accounts::TformMusteriBilgileriD *>();
        QVERIFY(picker);
        QVERIFY(screen.isInputBlocked());
        int row = 0;
        // a blacklisted customer is refused and the list stays open
        while (picker->dSetMusteriler.rowKey(row) != blacklisted)
            ++row;
        picker->DBGrid1->setCurrentIndex(picker->DBGrid1->model()->index(row, 1));
        picker->DBGrid1DblClick();
        QCOMPARE(f.dialogs().lastText(), kBlacklisted);
        QVERIFY(picker && picker->isVisible());
        QVERIFY(screen.isInputBlocked());
        // The refused pick sets no customer on the sale.
        QCOMPARE(screen.saleCustomer(), 0);
        row = 0;
        while (picker->dSetMusteriler.rowKey(row) != second)
            ++row;
        picker->DBGrid1->setCurrentIndex(picker->DBGrid1->model()->index(row, 1));
        picker->DBGrid1DblClick();
        QTRY_VERIFY(!picker);
        QVERIFY(!screen.isInputBlocked());
        QCOMPARE(screen.comboMusteriAdi->currentText(), QStringLiteral("Ali Veli"));
        // The second namesake is held by number, even though the box shows only the shared name.
        QCOMPARE(screen.saleCustomer(), second);
        QVERIFY(screen.cariadi && screen.payKind() == PayKind::OnAccount);

        QVERIFY(showActive(screen));
        press(screen, Qt::Key_F5);
        QPointer<sales::TFormDialog> dialog = screen.confirmationDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->Label1->text(), QStringLiteral("Müşteri Adı: Ali Veli\nÖdeme Türü : BORÇ "));
        QCOMPARE(f.paymentRows(), QStringList{"0|0|0|Borç"});
        dialog->BitBtn1Click();
        QCOMPARE(f.rows(QStringLiteral("SELECT [MusteriNo] FROM [Satislar]"), 1), QStringList{QString::number(second)});
        QCOMPARE(f.rows(QStringLiteral("SELECT DISTINCT [MusteriNo] FROM [SatilanUrunler]"), 1), QStringList{QString::number(second)});
        // The debt goes to the second namesake: 5 + 25 = 30. The first keeps 100.
        QCOMPARE(f.balance(second), QStringLiteral("30"));
        QCOMPARE(f.balance(first), QStringLiteral("100"));
        QCOMPARE(f.rows(QStringLiteral("SELECT [MusteriNo], [Borc], [Bakiye] FROM [cariHareketleri]"), 3, {1, 2}),
                 QStringList{QString::number(second) + QStringLiteral("|25|5")});

        // typed, the name means the first who bears it; edited after a pick, the name is read again
        screen.comboMusteriAdi->setEditText(QStringLiteral("Ali Veli"));
        QCOMPARE(screen.saleCustomer(), first);
        screen.customerPicked({second, QStringLiteral("Ali Veli"), Money::fromInt(30)});
        QCOMPARE(screen.saleCustomer(), second);
        screen.comboMusteriAdi->setEditText(QStringLiteral("Ali Vel"));
        // A name matching no customer means no customer, 0.
        QCOMPARE(screen.saleCustomer(), 0);
        screen.comboMusteriAdi->setEditText(QStringLiteral("Ali Veli"));
        QCOMPARE(screen.saleCustomer(), first);
        // Typing a name after a pick clears cariadi.
        QVERIFY(!screen.cariadi);

        // a blacklisted name typed is refused on leaving the box
        QVERIFY(showActive(screen));
        screen.comboMusteriAdi->setFocus();
        screen.comboMusteriAdi->setEditText(QStringLiteral("Kara Murat"));
        // Typing any name already switches to on account, before the blacklist check on leaving
        // the box.
        QVERIFY(screen.payKind() == PayKind::OnAccount);
        screen.seriNumarasi->setFocus();
        QCOMPARE(f.dialogs().lastText(), kBlacklisted);
        // The refused name is cleared, and the sale goes back to cash with no customer.
        QVERIFY(screen.comboMusteriAdi->currentText().isEmpty());
        QVERIFY(screen.payKind() == PayKind::Cash && screen.saleCustomer() == 0);

        // blacklisted after the pick: refused by the payment key itself
        scan(screen, QStringLiteral("111"));
        screen.customerPicked({second, QStringLiteral("Ali Veli"), Money::fromInt(30)});
        // Setting BabaAdi to '1' puts the picked customer on the blacklist after the pick.
        f.db().exec(QStringLiteral("UPDATE [Musteriler] SET [BabaAdi] = '1' WHERE [MusteriNo] = ?"), {second});
        const int shown = int(f.dialogs().shown().size());
        press(screen, Qt::Key_F3);
        // The payment key runs the blacklist check itself and shows exactly one new message.
        QCOMPARE(int(f.dialogs().shown().size()), shown + 1);
        QCOMPARE(f.dialogs().lastText(), kBlacklisted);
        QVERIFY(!screen.confirmationDialog());
        // The refusal comes before any payment row is written.
        QCOMPARE(f.count(QStringLiteral("gecicisatisHareketleri")), 0);
        QVERIFY(screen.comboMusteriAdi->currentText().isEmpty());
    }

    // A write that fails part way through completion rolls back the whole attempt and leaves
    // everything on screen for another try.
    void aFailedCompletionLeavesTheSaleOpen()
    {
        Shop f;
        const int customer = f.addCustomer(QStringLiteral("Ali Veli"), QStringLiteral("100"));
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        scan(screen, QStringLiteral("111"));
        screen.customerPicked({customer, QStringLiteral("Ali Veli"), Money::fromInt(100)});
        type(screen.indirim, QStringLiteral("5"));
        press(screen, Qt::Key_F5);
        QPointer<sales::TFormDialog> dialog = screen.confirmationDialog();
        QVERIFY(dialog);
        // Snapshot of the stored rows while the confirmation is open, to show that the failed
        // completion changes none of them.
        const QStringList before = f.snapshot();

        // Inserts into the customer journal now fail, so the completion fails on its debt entry.
        f.failInserts(QStringLiteral("cariHareketleri"));
        dialog->BitBtn1Click();
        QVERIFY(f.dialogs().lastText().contains(QStringLiteral("disk dolu")));
        QCOMPARE(f.snapshot(), before);
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(screen.comboMusteriAdi->currentText(), QStringLiteral("Ali Veli"));
        QCOMPARE(screen.indirim->text(), QStringLiteral("5"));
        // 25 − 5 = 20, the discount still applied.
        QCOMPARE(screen.labelToplamTutar->text(), QStringLiteral("20,00"));

        f.healInserts(QStringLiteral("cariHareketleri"));
        dialog->BitBtn1Click();
        QTRY_VERIFY(!dialog);
        QCOMPARE(f.count(QStringLiteral("Satislar")), 1);
        QCOMPARE(f.count(QStringLiteral("cariHareketleri")), 1);
        // 100 + 20 = 120.
        QCOMPARE(f.balance(customer), QStringLiteral("120"));
        QVERIFY(f.lines().isEmpty());
        QVERIFY(screen.comboMusteriAdi->currentText().isEmpty());
    }

    // The receipt is printed first, and the sale is written only when printing succeeds; a printer
    // failure records nothing.
    void theReceiptPrintsBeforeTheSaleIsWritten()
    {
        Shop f;
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        scan(screen, QStringLiteral("222"));
        press(screen, Qt::Key_F3);
        QPointer<sales::TFormDialog> dialog = screen.confirmationDialog();
        QVERIFY(dialog);

        // the printer fails: told, nothing recorded, the dialog stays for another try
        f.main.output.failure = QStringLiteral("Yazıcı yanıt vermiyor.");
        dialog->BitBtn3Click();
        f.main.output.failure.clear();
        // Drops whatever was captured during the failed print, so the count below sees only the
        // second attempt.
        f.main.output.clear();
        QCOMPARE(f.dialogs().lastText(), QStringLiteral("Yazıcı yanıt vermiyor."));
        QCOMPARE(f.count(QStringLiteral("Satislar")), 0);
        // The open sale keeps its line after the failed print.
        QCOMPARE(f.lines().size(), 1);
        QVERIFY(dialog && dialog->isVisible());

        dialog->BitBtn3Click();
        QTRY_VERIFY(!dialog);
        QCOMPARE(f.main.output.printed().size(), 1);
        QStringList printed;
        for (const report::PlacedItem &p : f.main.output.printed().first().prepared().pages.value(0).items)
            printed << p.item.text;
        QVERIFY(printed.contains(QStringLiteral("Fiş No : 1")));
        QVERIFY(printed.contains(QStringLiteral("Şeker")));
        QVERIFY(printed.contains(QStringLiteral("Nakit")));
        // Sale 1 is stored with its total of 50.
        QCOMPARE(f.rows(QStringLiteral("SELECT [SatisNo], [ToplamTutar] FROM [Satislar]"), 2, {1}), QStringList{"1|50"});
    }
};

DORNIKA_TEST(TestPayment)
#include "TestPayment.moc"
