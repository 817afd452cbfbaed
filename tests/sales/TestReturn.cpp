/*
 * Tests that a return, whether recorded through SaleReturn::record or through the return key on
 * the TFormUrunSatis screen, works as one write. It copies the open sale's lines into Uruniade,
 * adds their stock back, credits a chosen customer with one cariHareketleri row and empties the
 * open sale. The Shop fixture seeds two products and reads the returns and journal tables back as
 * pipe-joined rows. ringUp fills the open sale from short line codes. The cases compare database
 * rows, check that a failing last insert leaves a snapshot unchanged, answer the screen's question
 * through scripted dialogs, and check the printed receipt against a golden page model and the text
 * of its PDF.
 */
#include "ExternalTools.h"
#include "Golden.h"
#include "SalesFixture.h"
#include "ScreenDriver.h"
#include "TestRegistry.h"

#include "sales/Receipt.h"
#include "sales/ReturnReceipt.h"
#include "sales/SaleReturn.h"
#include "sales/TFormUrunSatis.h"

#include "core/Error.h"
#include "products/Stock.h"
#include "products/ProductRecord.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using sales::OpenSale;
using sales::SaleReturn;
using sales::TFormUrunSatis;
using namespace screendriver;

namespace {

// Shown when the typed customer name matches no customer; refusedBeforeAnythingIsWritten expects
// it as the only dialog.
const QString kChooseCustomer = QStringLiteral("Lütfen Cari Müşteriyi Seçiniz.");

// Çay at 25 in "Kuru Gıda" (stock 10 and 4), Peynir weighed at 200
struct Shop : SalesFixture {
    // Every case starts with the same two products; the customers are added by each case.
    Shop()
    {
        // Çay has barcode 111, sale price 25, purchase price 20 and group 3; the returned number
        // is the product's key, substituted for #tea in expected rows.
        tea = addProduct(QStringLiteral("Çay"), QStringLiteral("111"), QStringLiteral("25"), QStringLiteral("20"), 3);
        cheese = addProduct(QStringLiteral("Peynir"), QStringLiteral("444"), QStringLiteral("200"), QStringLiteral("150"),
                            products::kWeighedGroup);
        // Stock is stored scaled, as stock() shows: 100000 and 40000 read back as "10|4". So
        // returning two pieces must read "12|6", not "100002|40002".
        db().exec(QStringLiteral("UPDATE [Urunler] SET [GrupAdi] = 'Kuru Gıda', [StoktakiBirimMiktari] = 100000, "
                                 "[StoktakiBirimMiktari2] = 40000 WHERE [UrunNo] = ?"),
                  {tea});
    }
    // Tests queue answers here before a click and afterwards read which dialogs were shown and
    // what they said.
    dialogs::ScriptedAnswers &dialogs() { return shop.env.dialogs(); }
    // UrunAdi|SeriNumarasi|AlisAdedi|KategoriNo|KategoriAdi|MusteriNo|MusteriAdi|Tutar|fiyat|UrunNo|Tarih|DetayliTarih|deger|KullaniciTuru
    QStringList returns()
    {
        // Reads 14 columns. The index list names AlisAdedi, Tutar and fiyat, which the expected
        // rows show as amounts with a decimal comma, such as 1,25. Rows come in insertion order by
        // No.
        return rows(QStringLiteral("SELECT [UrunAdi], [SeriNumarasi], [AlisAdedi], [KategoriNo], [KategoriAdi], [MusteriNo], "
                                   "[MusteriAdi], [Tutar], [fiyat], [UrunNo], [Tarih], [DetayliTarih], [deger], [KullaniciTuru] "
                                   "FROM [Uruniade] ORDER BY [No]"),
                    14, {2, 7, 8});
    }
    // Borc|Alacak|Bakiye|HareketTipi|islemTipi|MusteriNo|MusteriAdi|SatisNo|Aciklama|KullaniciTuru
    QStringList journal()
    {
        // Borc, Alacak and Bakiye are the listed amount columns. An empty field in an expected row
        // means the column was left empty.
        return rows(QStringLiteral("SELECT [Borc], [Alacak], [Bakiye], [HareketTipi], [islemTipi], [MusteriNo], [MusteriAdi], "
                                   "[SatisNo], [Aciklama], [KullaniciTuru] FROM [cariHareketleri] ORDER BY [no]"),
                    10, {0, 1, 2});
    }
    // Zero until the constructor stores the new product keys.
    int tea = 0, cheese = 0;
};

// the lines of a case: "111" a piece of Çay, "111x2" two, "111@30" priced 30
// on the screen, "444x1,25" weighed Peynir, "999" a 40,00 sell-by-amount line, "gone" a
// deleted product's line
void ringUp(Shop &f, OpenSale &open, const QStringList &lines)
{
    // Lines go into the open sale in list order, which matters for the "one product on two lines"
    // case.
    for (const QString &line : lines) {
        // These two have no product behind them, so they are written straight into
        // GeciciSatilanUrunler instead of going through OpenSale. 4242 is a product number that no
        // product in the fixture has.
        if (line == QLatin1String("999") || line == QLatin1String("gone")) {
            const bool amount = line == QLatin1String("999");
            // Both kinds are one piece at 40. Istasyon is set to this database's station so that
            // the return picks them up as part of the open sale.
            f.db().insert(QStringLiteral("GeciciSatilanUrunler"),
                          {{QStringLiteral("UrunNo"), amount ? products::kAmountLineUrunNo : 4242},
                           {QStringLiteral("SeriNumarasi"), amount ? QStringLiteral("999") : QStringLiteral("777")},
                           {QStringLiteral("UrunAdi"), amount ? QStringLiteral("TUTAR") : QStringLiteral("Eski Ürün")},
                           {QStringLiteral("BirimAdedi"), QStringLiteral("1")},
                           {QStringLiteral("BirimSatisFiyati"), QVariant::fromValue(Money::fromInt(40))},
                           {QStringLiteral("UrunSatisTutari"), QVariant::fromValue(Money::fromInt(40))},
                           {QStringLiteral("Istasyon"), f.db().station()}});
            // Skips the barcode parsing below, which would find no product for these codes.
            continue;
        }
        // Worked through: "444x1,25" gives code "444" and quantity "1,25". "111@30" gives code
        // "111", no quantity, and a price of 30 applied after adding. "111" alone gives the
        // default quantity.
        QString code = line.section(QLatin1Char('@'), 0, 0);
        const QString quantity = code.contains(QLatin1Char('x')) ? code.section(QLatin1Char('x'), 1) : QString();
        code = code.section(QLatin1Char('x'), 0, 0);
        // The barcode must belong to a fixture product: the result is dereferenced without a
        // check.
        const auto product = *open.productByBarcode(code);
        const bool weighed = product.kategoriNo == products::kWeighedGroup;
        // A weighed product takes the quantity in the first field, with the comma turned into a
        // dot ("1,25" becomes "1.25"). A counted product takes it unchanged in the second field,
        // as "2" in "111x2".
        const auto added = open.addProduct(product, code, {weighed ? QString(quantity).replace(QLatin1Char(','), QLatin1Char('.')) : QString(),
                                                           weighed ? QString() : quantity});
        // The price is typed after the line exists, as a cashier would edit it on the screen.
        if (line.contains(QLatin1Char('@')))
            open.editLine(added.lineKey, sales::LineField::Price, line.section(QLatin1Char('@'), 1));
    }
}

} // namespace

// Each slot with a _data partner runs once per QTest::newRow below it.
class TestReturn : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void goodsComeBack_data()
    {
        // Amounts in the columns below are written as the screen shows them, with a decimal comma.
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("amount");    // the total as shown
        QTest::addColumn<QString>("customer");  // the customer's balance; empty: none
        QTest::addColumn<QStringList>("returns");
        QTest::addColumn<QString>("teaStock");
        QTest::addColumn<QString>("journal");   // empty: no row
        QTest::addColumn<QString>("balance");
        // The tail of every expected Uruniade row: Tarih is the day at midnight, DetayliTarih is
        // the fixed clock's moment, deger is 1, and KullaniciTuru comes from the stamp passed to
        // SaleReturn.
        const QString day = QStringLiteral("|2026-03-14 00:00:00|2026-03-14 10:30:00|1|Kasiyer 2");
        // Builds one expected Çay row, with Tutar computed as 25 × quantity. For example, tea(2)
        // gives "Çay|111|2|3|Kuru Gıda|||50|25|#tea…". The default "|" leaves both MusteriNo and
        // MusteriAdi empty.
        const auto tea = [&day](int quantity, const char *customer = "|") {
            return QStringLiteral("Çay|111|%1|3|Kuru Gıda|%2|%3|25|#tea").arg(quantity).arg(QLatin1String(customer)).arg(25 * quantity)
                   + day;
        };
        // No customer: two pieces bring stock from 10|4 to 12|6, and no journal row is written.
        QTest::newRow("no customer") << QStringList{"111x2"} << "50" << "" << QStringList{tea(2)} << "12|6" << "" << "";
        // The amount credited (20) is below the line's Tutar (25). The row keeps 25, while the
        // journal's Alacak is 20 and its Bakiye holds the balance before the return (50). The
        // balance becomes 50 − 20 = 30.
        QTest::newRow("customer at 50 returns 20, discount deducted")
            << QStringList{"111"} << "20" << "50" << QStringList{tea(1, "#c|Ali Veli")} << "11|5"
            << "|20|50|POS İade|İade|#c|Ali Veli|||Kasiyer 2" << "30";
        // 30 is typed on the screen and passed as the amount, but the stored row keeps the
        // product's own 25 as both Tutar and fiyat.
        QTest::newRow("price changed on the screen: the product's own price")
            << QStringList{"111@30"} << "30" << "" << QStringList{tea(1)} << "11|5" << "" << "";
        // Two lines give two rows, and the expected order puts the later line (3 pieces) before
        // the earlier one (1). Stock rises by all four pieces, to 14|8.
        QTest::newRow("one product on two lines")
            << QStringList{"111", "111x3"} << "100" << "" << QStringList{tea(3), tea(1)} << "14|8" << "" << "";
        // 1,25 × 200 = 250. The row has no category name and no customer, and tea stock stays at
        // 10|4.
        QTest::newRow("a weighed line, exactly")
            << QStringList{"444x1,25"} << "250" << ""
            << QStringList{"Peynir|444|1,25|8||||250|200|#cheese" + day} << "10|4" << "" << "";
        // The total is 40 + 40 + 25 = 105, credited to a balance of −10, giving −115. Only Çay
        // stock moves. The two productless lines keep their own name and price of 40 and get
        // category 1, GENEL. As in the two-line case, the rows come in reverse ring-up order.
        QTest::newRow("an amount line and a deleted product: no stock, their own name and price, GENEL")
            << QStringList{"999", "gone", "111"} << "105" << "-10"
            << QStringList{tea(1, "#c|Ali Veli"), "Eski Ürün|777|1|1|GENEL|#c|Ali Veli|40|40|4242" + day,
                           "TUTAR|999|1|1|GENEL|#c|Ali Veli|40|40|999" + day}
            << "11|5" << "|105|-10|POS İade|İade|#c|Ali Veli|||Kasiyer 2" << "-115";
    }
    void goodsComeBack()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, amount);
        QFETCH(QString, customer);
        QFETCH(QStringList, returns);
        QFETCH(QString, teaStock);
        QFETCH(QString, journal);
        QFETCH(QString, balance);
        Shop f;
        // Zero stands for "no customer" both in the call to record and when deciding below whether
        // to check a balance.
        const int musteriNo = customer.isEmpty() ? 0 : f.addCustomer(QStringLiteral("Ali Veli"), customer);
        f.addCustomer(QStringLiteral("Ali Veli"), QStringLiteral("7")); // the same name: never credited
        // Matches the date and time in the expected rows' day suffix.
        const core::FixedClock clock(QDateTime(QDate(2026, 3, 14), QTime(10, 30)));
        OpenSale open(f.db(), clock);
        ringUp(f, open, lines);

        // The stamp's first part, "Kasiyer 2", is what the expected rows show as KullaniciTuru.
        QVERIFY(SaleReturn(f.db(), {QStringLiteral("Kasiyer 2"), QStringLiteral("ayşe")}, clock)
                    .record(*trtext::parseAmount(amount), musteriNo));
        // #cheese must be replaced before #c. Otherwise its "#c" prefix would turn into a customer
        // number and leave "heese" behind.
        const auto fill = [&](QString s) {
            return s.replace(QStringLiteral("#tea"), QString::number(f.tea))
                .replace(QStringLiteral("#cheese"), QString::number(f.cheese))
                .replace(QStringLiteral("#c"), QString::number(musteriNo));
        };
        QStringList expected;
        for (const QString &r : returns)
            expected << fill(r);
        QCOMPARE(f.returns(), expected);
        QCOMPARE(f.stock(f.tea), teaStock);
        QCOMPARE(f.journal(), journal.isEmpty() ? QStringList() : QStringList{fill(journal)});
        // A balance is checked only when the case has a customer; the namesake at musteriNo + 1 is
        // checked in every case.
        if (musteriNo)
            QCOMPARE(f.balance(musteriNo), balance);
        QCOMPARE(f.balance(musteriNo + 1), QStringLiteral("7"));
        // An empty list here, together with the rows above, shows that writing the return and
        // emptying the open sale happened together.
        QCOMPARE(f.lines(), QStringList()); // returned once: gone from the open sale with the same write
    }

    // a failure at the last write leaves stock, the returns, the journal, the balance and the lines as they were
    void failureChangesNothing()
    {
        // The snapshot below is taken after ringing up, so the open lines count as part of what
        // must survive the failure.
        Shop f;
        const int customer = f.addCustomer(QStringLiteral("Ali Veli"), QStringLiteral("50"));
        OpenSale open(f.db());
        // The total is 25 + 0,5 × 200 = 125, the amount passed to record below.
        ringUp(f, open, {"111", "444x0,5"});
        // Only the journal insert fails. It is reached only because a customer is given, after the
        // earlier writes of the return.
        f.failInserts(QStringLiteral("cariHareketleri"));
        const QStringList before = f.snapshot();
        // An empty stamp and the system clock are enough here, since nothing is meant to be
        // stored.
        QVERIFY_THROWS_EXCEPTION(Error, SaleReturn(f.db(), {}, core::systemClock()).record(Money::fromInt(125), customer));
        QCOMPARE(f.snapshot(), before);
    }

    // The return key: the question first; Yes and No write the return once and
    // empty the sale, Cancel writes nothing and keeps the lines. A second press
    // finds nothing to return, or, after Cancel, asks again and writes it once.
    void returnKey_data()
    {
        // An empty name means the return is for no customer.
        QTest::addColumn<QString>("customer"); // typed into the customer box
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("printFails");
        QTest::addColumn<int>("printed");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("question");
        // The question ends with a carriage return, 30 spaces and the print prompt. The test
        // compares this exact text, spaces included.
        const QString ask = QStringLiteral("\r") + QString(30, QLatin1Char(' ')) + QStringLiteral("Yazdırmak İster misiniz?      ");
        // 50,00 comes from two pieces of Çay at 25; returnKey types the 2 before scanning.
        const QString total = QStringLiteral("Toplam Tutar : TL 50,00\r");
        // With a customer, the name line sits between the total and the prompt.
        const QString named = total + QStringLiteral("Müşteri Adı :Ali Veli\r") + ask;
        // Yes prints once and writes. No writes without printing. Cancel neither prints nor
        // writes. A failing printer still counts one print and still writes the return.
        QTest::newRow("Yes") << "" << int(dialogs::Answer::Yes) << false << 1 << true << total + ask;
        QTest::newRow("Yes, a customer") << "Ali Veli" << int(dialogs::Answer::Yes) << false << 1 << true << named;
        QTest::newRow("No, a customer") << "Ali Veli" << int(dialogs::Answer::No) << false << 0 << true << named;
        QTest::newRow("Cancel") << "" << int(dialogs::Answer::Cancel) << false << 0 << false << total + ask;
        QTest::newRow("Cancel, a customer") << "Ali Veli" << int(dialogs::Answer::Cancel) << false << 0 << false << named;
        QTest::newRow("Yes, the printer fails") << "" << int(dialogs::Answer::Yes) << true << 1 << true << total + ask;
    }
    void returnKey()
    {
        QFETCH(QString, customer);
        QFETCH(int, answer);
        QFETCH(bool, printFails);
        QFETCH(int, printed);
        QFETCH(bool, written);
        QFETCH(QString, question);
        Shop f;
        // Ali owes 80, so a written return for him reads 80 − 50 = 30 afterwards.
        const int ali = f.addCustomer(QStringLiteral("Ali Veli"), QStringLiteral("80"));
        // With this set, printing fails with this message, which the error dialog is expected to
        // repeat.
        if (printFails)
            f.main.output.failure = QStringLiteral("Yazıcı yok.");
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        // The 2 typed into Edit2 before the scan makes the line two pieces, as the 12|6 stock and
        // the 50,00 total below show.
        screen.Edit2->setText(QStringLiteral("2"));
        scan(screen, QStringLiteral("111"));
        screen.comboMusteriAdi->setEditText(customer);
        // Kept so that a cancelled return can be checked to leave the open lines exactly as they
        // were.
        const QStringList lines = f.lines();
        // the return as it stands once written, and as it stood before
        const auto returned = [&](bool yes) {
            QCOMPARE(f.count(QStringLiteral("Uruniade")), yes ? 1 : 0);
            QCOMPARE(f.stock(f.tea), yes ? QStringLiteral("12|6") : QStringLiteral("10|4"));
            QCOMPARE(f.count(QStringLiteral("cariHareketleri")), yes && !customer.isEmpty() ? 1 : 0);
            QCOMPARE(f.balance(ali), yes && !customer.isEmpty() ? QStringLiteral("30") : QStringLiteral("80"));
            QCOMPARE(f.lines(), yes ? QStringList() : lines);
            QCOMPARE(screen.labelToplamTutar->text(), yes ? QStringLiteral("0,00") : QStringLiteral("50,00"));
        };
        // The answer must be queued before the click, because the dialog takes it from the queue
        // while the click runs.
        f.dialogs().queue(dialogs::Answer(answer));
        screen.iadeBtn->click();

        // The first dialog is always the question, even when a printer error follows it.
        const auto &asked = f.dialogs().shown().first();
        QCOMPARE(asked.title, QStringLiteral(" POS Iade Fişi"));
        QCOMPARE(asked.buttons, dialogs::Buttons::YesNoCancel);
        QCOMPARE(asked.text, question);
        QCOMPARE(f.main.output.printed().size(), printed);
        // A printer failure adds exactly one more dialog after the question; the return is still
        // written.
        QCOMPARE(f.dialogs().shown().size(), printFails ? 2 : 1);
        if (printFails)
            QCOMPARE(f.dialogs().lastText(), QStringLiteral("İade fişi yazdırılamadı.\rYazıcı yok."));
        returned(written);
        // The screen must not stay blocked after the question, whatever was answered and even when
        // printing failed.
        QVERIFY(!screen.isInputBlocked());

        // the second press
        f.dialogs().clear();
        // No is queued for the case where Cancel leaves the lines and the question comes again.
        // After a written return, the queued answer is not used.
        f.dialogs().queue(dialogs::Answer::No);
        screen.iadeBtn->click();
        // After a written return, the empty sale gets the "nothing to return" message instead of
        // the question.
        QCOMPARE(f.dialogs().texts(), QStringList{written ? QStringLiteral("İade Alınacak Ürünler Listesi .") : question});
        // By now there is exactly one return in every case: never two after Yes or No, and one
        // after Cancel and then No.
        returned(true);
    }

    // The discount typed on the screen is on the receipt as on the account: the total printed is what was credited.
    void theReceiptSaysWhatWasCredited()
    {
        Shop f;
        // The balance expected below is 80 − (50 − 10) = 40, so the discount is credited off the
        // lines' sum.
        const int ali = f.addCustomer(QStringLiteral("Ali Veli"), QStringLiteral("80"));
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        screen.Edit2->setText(QStringLiteral("2"));
        scan(screen, QStringLiteral("111"));
        screen.indirim->setText(QStringLiteral("10"));
        screen.comboMusteriAdi->setEditText(QStringLiteral("Ali Veli"));
        f.dialogs().queue(dialogs::Answer::Yes);
        screen.iadeBtn->click();
        QCOMPARE(f.balance(ali), QStringLiteral("40"));
        QCOMPARE(f.main.output.printed().size(), 1);
        // Only the first page is read. value(0) gives a default page if none was prepared.
        const report::PreparedPage page = f.main.output.printed().first().prepared().pages.value(0);
        QStringList printed;
        // Each named field is read from its first item, which holds the printed text.
        for (const char *name : {"AraToplam", "Indirim", "Toplam"})
            printed << page.named(QLatin1String(name)).value(0).item.text;
        QCOMPARE(printed, (QStringList{"50,00", "10,00", "40,00"}));
    }

    void refusedBeforeAnythingIsWritten_data()
    {
        QTest::addColumn<QString>("barcode");
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("message");
        // With no line scanned, the refusal comes before any question.
        QTest::newRow("nothing to return") << "" << "" << "İade Alınacak Ürünler Listesi .";
        // With a line but a name no customer bears, the return is refused with kChooseCustomer.
        QTest::newRow("a name nobody bears") << "111" << "Kimse" << kChooseCustomer;
    }
    void refusedBeforeAnythingIsWritten()
    {
        QFETCH(QString, barcode);
        QFETCH(QString, customer);
        QFETCH(QString, message);
        Shop f;
        // The customer exists, so the refusal in the second case comes from the typed name
        // "Kimse", not from an empty customer table.
        f.addCustomer(QStringLiteral("Ali Veli"));
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        if (!barcode.isEmpty())
            scan(screen, barcode);
        screen.comboMusteriAdi->setEditText(customer);
        // Taken after the scan, so the open line must also survive the refusal.
        const QStringList before = f.snapshot();
        screen.iadeBtn->click();
        // The refusal must be the only dialog; no print question comes before it.
        QCOMPARE(f.dialogs().texts(), QStringList{message});
        QCOMPARE(f.snapshot(), before);
    }

    // with a discount, what was credited under the lines' sum and the discount
    void receiptAsPdf_data()
    {
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("golden");
        QTest::addColumn<QStringList>("totals");
        // The lines sum to 2 × 25 + 0,5 × 200 = 150. With 10 off, the receipt shows a subtotal of
        // 150, a discount of 10 and a total of 140; without a discount it shows only the total.
        QTest::newRow("no discount") << "0" << "return-receipt" << QStringList{"Toplam :", "150,00"};
        QTest::newRow("10 off") << "10" << "return-receipt-discount"
                                << QStringList{"Ara Toplam :", "150,00", "İndirim :", "10,00", "Toplam :", "140,00"};
    }
    void receiptAsPdf()
    {
        QFETCH(QString, discount);
        QFETCH(QString, golden);
        QFETCH(QStringList, totals);
        Shop f;
        // The store name and address written here are expected in the PDF's text below.
        f.db().insert(QStringLiteral("ayarlar"), {{QStringLiteral("magazaAdi"), QStringLiteral("Yıldız Market")},
                                                  {QStringLiteral("magazaAdresi"), QStringLiteral("Atatürk Cad. No:5")}});
        OpenSale open(f.db());
        ringUp(f, open, {"111x2", "444x0,5"});
        sales::ReturnReceipt receipt = sales::ReturnReceipt::fromSettings();
        // The page model is compared with its golden text before the PDF is produced.
        QVERIFY(golden::matches(golden, golden::pageModelText(receipt.prepare(f.db(), *trtext::parseAmount(discount)))));
        const QString pdf = f.shop.env.path(QStringLiteral("iade.pdf"));
        receipt.exportPdf(pdf);
        // An extra copy named after the golden file is written only when the variable is set and
        // not empty.
        if (const QString dir = qEnvironmentVariable("DORNIKA_SCREENSHOT_DIR"); !dir.isEmpty())
            receipt.exportPdf(dir + QStringLiteral("/%1.pdf").arg(golden));
        const QString text = externaltools::pdfText(pdf);
        // 50,00 is Çay's line (2 × 25) and 100,00 is Peynir's (0,5 × 200).
        for (const char *expected : {"İADE FİŞİ", "Yıldız Market", "Ürün Adı", "Adet", "Çay", "Peynir", "0,5", "50,00",
                                     "100,00", "Atatürk Cad. No:5"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        // The search starts at Peynir, and each piece is searched from where the previous one was
        // found. So the totals must come after the lines and in the listed order.
        qsizetype at = text.indexOf(QStringLiteral("Peynir"));
        for (const QString &piece : totals) {
            at = text.indexOf(piece, at);
            QVERIFY2(at >= 0, qPrintable(piece + QStringLiteral(" missing in:\n") + text));
        }
        // The first page must be about 80 mm wide, checked between 79 and 81 to allow for
        // rounding.
        QVERIFY(externaltools::pdfPageSizeMm(pdf, 1).width() > 79 && externaltools::pdfPageSizeMm(pdf, 1).width() < 81);
    }
};

// The .moc include is needed because the Q_OBJECT class is declared in this .cpp file.
DORNIKA_TEST(TestReturn)
#include "TestReturn.moc"
