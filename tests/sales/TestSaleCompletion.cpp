/*
 * Tests SaleCompletion::complete, which turns the open sale and its payment row into a stored
 * sale. It writes a Satislar header, SatilanUrunler lines, a satisHareketleri payment row and
 * stock decreases. For a debt, it also writes a cariHareketleri row and raises the customer's
 * balance. The Sale helper seeds two products, a customer owing 100, two earlier sales and two
 * open lines. Its pay() runs the payment step, which numbers the sale, and must come before
 * complete(), which runs SaleCompletion with the same fixed clock and stamp. The cases cover each
 * payment kind, amount lines, reversal through records::SaleReversal, an atomic failure and its
 * retry, refusals, one clock reading at midnight, and how the sale number is kept.
 */
#include "SalesFixture.h"
#include "TestRegistry.h"

#include "core/Error.h"
#include "records/SaleReversal.h"
#include "sales/Payment.h"
#include "sales/SaleCompletion.h"

#include <QTest>

using namespace sales;

// Lets PayKind be a QTest data column and travel through QFETCH.
Q_DECLARE_METATYPE(sales::PayKind)

namespace {

// A sale of 2 × Çay at 25 (bought at 20) and 1 × Şeker at 50 (bought at 40),
// after two earlier sales, for a customer who owes 100, rung up and completed
// by the second cashier at a fixed moment.
struct Sale {
    // open is built from clock in the initializer list. This works only because clock is declared
    // before open, and members are initialized in declaration order.
    explicit Sale(SalesFixture &f) : f(f), open(f.db(), clock)
    {
        tea = f.addProduct(QStringLiteral("Çay"), QStringLiteral("111"), QStringLiteral("25"), QStringLiteral("20"), 3);
        sugar = f.addProduct(QStringLiteral("Şeker"), QStringLiteral("222"), QStringLiteral("50"), QStringLiteral("40"), 3);
        // There is no WHERE clause: every product starts at a stock of 10|5.
        f.db().exec(QStringLiteral("UPDATE [Urunler] SET [GrupAdi] = 'Kuru Gıda', [StoktakiBirimMiktari] = 100000, "
                                   "[StoktakiBirimMiktari2] = 50000"));
        customer = f.addCustomer(QStringLiteral("Ali Veli"), QStringLiteral("100"));
        // With two sales stored, the payment step gives this sale number 3, as rowsWritten checks.
        for (int i = 0; i < 2; ++i)
            f.db().insert(QStringLiteral("Satislar"), {{QStringLiteral("ToplamTutar"), QStringLiteral("1")}});
        // Two pieces of Çay and one of Şeker (the empty quantity gives one) make a total of 2 × 25
        // + 50 = 100 and a cost of 2 × 20 + 40 = 80.
        open.addProduct(*open.productByKey(tea), QStringLiteral("111"), {QString(), QStringLiteral("2")});
        open.addProduct(*open.productByKey(sugar), QStringLiteral("222"), {QString(), QString()});
    }
    // Writes the payment row with zero amounts and the row kind for the pay kind. It returns the
    // sale number that completion must be given.
    int pay(PayKind kind = PayKind::Cash)
    {
        return recordPayment(f.db(), {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), paymentRowKind(kind, {})},
                             stamp);
    }
    // Each call makes a new SaleCompletion, so a retry or second press works from the database
    // alone.
    CompletedSale complete(const Checkout &checkout) { return SaleCompletion(f.db(), stamp, clock).complete(checkout); }

    // The fixture must outlive the Sale, which keeps only a reference to it.
    SalesFixture &f;
    core::FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(10, 30))};
    const core::RecordStamp stamp{QStringLiteral("Kullanıcı 2"), QStringLiteral("ayşe")};
    OpenSale open;
    int tea = 0, sugar = 0, customer = 0;
};

} // namespace

class TestSaleCompletion : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rowsWritten_data()
    {
        QTest::addColumn<PayKind>("kind");
        QTest::addColumn<QString>("discount");   // empty: none
        QTest::addColumn<bool>("withCustomer");
        QTest::addColumn<QString>("received");   // money received; empty: none
        QTest::addColumn<QStringList>("split");  // cash, card, debt
        QTest::addColumn<QString>("note");
        // In every row below, the fourth header column equals the discount (0, 5, 12,35, 10), and
        // the fifth holds the note, even when a customer is set.
        QTest::addColumn<QString>("header");     // MusteriNo|ToplamTutar|AlisFiyati|Kazanc|MusteriAdi
        QTest::addColumn<QString>("payment");    // nakit|kart|borc|indirim|alinanPara|paraUstu
        QTest::addColumn<QString>("balance");
        QTest::addColumn<QString>("journal");    // Borc|Alacak|Bakiye|Aciklama; empty: no row
        // Used by every non-split row. All three amounts must still parse, because rowsWritten
        // dereferences them.
        const QStringList none{"0", "0", "0"};
        // "#" stands for the customer's number
        QTest::newRow("cash, 120 received") << PayKind::Cash << "" << false << "120" << none << ""
                                            << "0|100|80|0|" << "100|0|0|0|120|20" << "100" << "";
        // Cash to a customer adds no debt: the balance stays at 100 and no journal row is written.
        // The 5 off leaves 95 paid in cash.
        QTest::newRow("cash, customer and discount") << PayKind::Cash << "5" << true << "" << none << ""
                                                     << "#|95|80|5|" << "95|0|0|5|0|0" << "100" << "";
        // The whole 100 goes to the card, and the note shows up in the header.
        QTest::newRow("card") << PayKind::Card << "" << false << "" << none << "kapıda"
                              << "0|100|80|0|kapıda" << "0|100|0|0|0|0" << "100" << "";
        // The debt of 100 raises the balance to 200. The journal's Bakiye holds the balance before
        // the sale. In the next row, 12,35 off leaves 87,65 owed, and 100 + 87,65 = 187,65.
        QTest::newRow("on account") << PayKind::OnAccount << "" << true << "" << none << ""
                                    << "#|100|80|0|" << "0|0|100|0|0|0" << "200"
                                    << "100|0|100|3 nolu fişe ait ürünler.";
        // a typed half kuruş is a kuruş: the discount, the total, the debt and the balance are whole kuruş
        QTest::newRow("on account, discount and note")
            << PayKind::OnAccount << "12,345" << true << "" << none << "ay sonu"
            << "#|87,65|80|12,35|ay sonu" << "0|0|87,65|12,35|0|0" << "187,65"
            << "87,65|0|100|3 nolu fişe ait ürünler. NOT: ay sonu";
        // 20 + 30 + 50 = 100. Only the 50 of debt reaches the balance (150) and the journal's
        // Borc, and the Aciklama lists all three parts and the note.
        QTest::newRow("split in three") << PayKind::Split << "" << true << "" << QStringList{"20", "30", "50"} << "x"
                                        << "#|100|80|0|x" << "20|30|50|0|0|0" << "150"
                                        << "50|0|100|3 nolu fişe ait ürünler, Bölünmüş Ödeme, NAKİT:20,00, KART:30,00, "
                                           "BORÇ:50,00, Not: x";
        // 40,5 + 49,5 = 90, which is 100 − 10. Without debt and without a customer, nothing
        // reaches the journal.
        QTest::newRow("split without debt") << PayKind::Split << "10" << false << "" << QStringList{"40,5", "49,5", "0"}
                                            << "" << "0|90|80|10|" << "40,5|49,5|0|10|0|0" << "100" << "";
    }
    void rowsWritten()
    {
        QFETCH(PayKind, kind);
        QFETCH(QString, discount);
        QFETCH(bool, withCustomer);
        QFETCH(QString, received);
        QFETCH(QStringList, split);
        QFETCH(QString, note);
        QFETCH(QString, header);
        QFETCH(QString, payment);
        QFETCH(QString, balance);
        QFETCH(QString, journal);
        SalesFixture f;
        Sale sale(f);
        const QString customerNo = QString::number(sale.customer);
        header.replace(QLatin1Char('#'), customerNo);
        // The payment step must number this sale 3, after the two seeded sales.
        QCOMPARE(sale.pay(kind), 3);

        Checkout in;
        in.kind = kind;
        in.saleNo = 3;
        in.musteriNo = withCustomer ? sale.customer : 0;
        if (!discount.isEmpty())
            in.discount = amountOf(discount);
        if (!received.isEmpty())
            in.moneyReceived = amountOf(received); // the change is worked out from it
        // Parsed for every row. Only split sales use these amounts.
        in.split = {*amountOf(split[0]), *amountOf(split[1]), *amountOf(split[2])};
        in.note = note;
        const CompletedSale done = sale.complete(in);
        QCOMPARE(done.satisNo, 3);

        const QString today = QStringLiteral("2026-03-14");
        // The time column's date part is expected to read 1899-12-30, while the date column holds
        // today.
        QCOMPARE(f.rows(QStringLiteral("SELECT [MusteriNo], [ToplamTutar], [AlisFiyati], [Kazanc], [MusteriAdi], [HareketTipi], "
                                       "[deger], [KullaniciTuru], [KullaniciAdi], substr([SatisTarihi], 1, 10), "
                                       "substr([SatisSaati], 1, 10) FROM [Satislar] WHERE [SatisNo] = 3"),
                        11, {1, 2, 3}),
                 QStringList{header + QStringLiteral("|POS Satış|1|Kullanıcı 2|ayşe|") + today + QStringLiteral("|1899-12-30")});
        // the lines in the order they were rung up, by the sale's number, with the customer
        const QString buyer = withCustomer ? customerNo + QStringLiteral("|Ali Veli") : QStringLiteral("|");
        // Both lines carry the sale's number and the buyer. With no customer, both buyer fields
        // are empty.
        QCOMPARE(f.rows(QStringLiteral("SELECT [SatisNo], [UrunAdi], [BirimAdedi], [UrunSatisTutari], [BirimSatisFiyati], "
                                       "[BirimAlisFiyati], [GrupNo], [GrupAdi], [MusteriNo], [MusteriAdi], [deger], "
                                       "substr([SatisTarihi], 1, 10) FROM [SatilanUrunler] ORDER BY [UrunSatisNo]"),
                        12, {2, 3, 4, 5}),
                 (QStringList{QStringLiteral("3|Çay|2|50|25|20|3|Kuru Gıda|%1|1|%2").arg(buyer, today),
                              QStringLiteral("3|Şeker|1|50|50|40|3|Kuru Gıda|%1|1|%2").arg(buyer, today)}));
        // Both stock figures drop by the quantity sold: 10|5 becomes 8|3 for two pieces of Çay and
        // 9|4 for one of Şeker.
        QCOMPARE(f.stock(sale.tea), QStringLiteral("8|3"));
        QCOMPARE(f.stock(sale.sugar), QStringLiteral("9|4"));
        QCOMPARE(f.rows(QStringLiteral("SELECT [satisNo], [nakit], [kart], [borc], [indirim], [alinanPara], [paraUstu], [deger], "
                                       "[KullaniciTuru] FROM [satisHareketleri]"),
                        9, {1, 2, 3, 4, 5, 6}),
                 QStringList{QStringLiteral("3|") + payment + QStringLiteral("|1|Kullanıcı 2")});
        QCOMPARE(f.balance(sale.customer), balance);
        const QStringList rows = f.rows(QStringLiteral("SELECT [Borc], [Alacak], [Bakiye], [Aciklama], [HareketTipi], "
                                                       "[islemTipi], [SatisNo], [MusteriNo], [MusteriAdi], [KullaniciTuru] "
                                                       "FROM [cariHareketleri]"),
                                        10, {0, 1, 2});
        if (journal.isEmpty())
            QVERIFY(rows.isEmpty());
        else
            QCOMPARE(rows, QStringList{journal + QStringLiteral("|POS Satış|Borç|3|%1|Ali Veli|Kullanıcı 2").arg(customerNo)});
        // the open sale is gone with its payment row
        QCOMPARE(f.count(QStringLiteral("GeciciSatilanUrunler")), 0);
        QCOMPARE(f.count(QStringLiteral("gecicisatisHareketleri")), 0);
    }

    void amountLinesTakeNoStock_data()
    {
        QTest::addColumn<bool>("marked");
        QTest::newRow("marked on the screen") << true;
        // recalled from hold or left from the last run: the mark is gone, the lines say it
        QTest::newRow("mark lost") << false;
    }
    void amountLinesTakeNoStock()
    {
        QFETCH(bool, marked);
        SalesFixture f;
        Sale sale(f);
        // a product that happens to bear the amount lines' number keeps its stock
        f.db().exec(QStringLiteral("INSERT INTO [Urunler] ([UrunNo], [UrunAdi], [KategoriNo], [StoktakiBirimMiktari], "
                                   "[StoktakiBirimMiktari2]) VALUES (999, 'Kova', 3, 70000, 70000)"));
        const int group = f.db().insert(QStringLiteral("Kategoriler"), {{QStringLiteral("KategoriAdi"), QStringLiteral("Manav")},
                                                                        {QStringLiteral("FiyatlaSat"), 1}});
        // Adds a line worth 12,5 in the new group. A positive result is the new line's key.
        QVERIFY(sale.open.addAmountLine(group, Money::fromParts(12, 5000)) > 0);
        Checkout in;
        in.saleNo = sale.pay();
        in.byAmount = marked;
        // 100 for the two products plus 12,5 for the amount line makes 112,5.
        QCOMPARE(sale.complete(in).payable, Money::fromParts(112, 5000));
        // The amount line is stored under 999 with its group's name, Manav, as the product name,
        // but with group 1, GENEL.
        QCOMPARE(f.rows(QStringLiteral("SELECT [UrunNo], [UrunAdi], [GrupNo], [GrupAdi], [BirimAdedi], [UrunSatisTutari] "
                                       "FROM [SatilanUrunler] ORDER BY [UrunSatisNo]"),
                        6, {4, 5}),
                 (QStringList{QStringLiteral("%1|Çay|3|Kuru Gıda|2|50").arg(sale.tea),
                              QStringLiteral("%1|Şeker|3|Kuru Gıda|1|50").arg(sale.sugar),
                              QStringLiteral("999|Manav|1|GENEL|1|12,5")}));
        QCOMPARE(f.stock(sale.tea), QStringLiteral("8|3"));
        QCOMPARE(f.stock(sale.sugar), QStringLiteral("9|4"));
        QCOMPARE(f.stock(999), QStringLiteral("7|7"));
    }

    // Sold, then cancelled whole or taken back line by line: the stock is back
    // where it was, and an amount line never touches a product, not even one
    // that bears its number.
    void stockComesBackWhenCancelled_data()
    {
        QTest::addColumn<QString>("line");  // "tea", "kova" (a product numbered 999), "amount"
        QTest::addColumn<bool>("lineByLine");
        QTest::addColumn<QString>("sold");  // the product's stock after the sale: s1|s2
        // Adds six rows: each of the three lines, with the sale both cancelled whole and reversed
        // line by line.
        for (bool byLine : {false, true}) {
            const char *how = byLine ? ", line by line" : ", cancelled";
            // Two pieces each: Çay goes from 10|5 to 8|3 and Kova from 7|7 to 5|5. The amount line
            // leaves Kova at 7|7.
            QTest::addRow("ordinary product%s", how) << "tea" << byLine << "8|3";
            QTest::addRow("a product numbered 999%s", how) << "kova" << byLine << "5|5";
            QTest::addRow("an amount line%s", how) << "amount" << byLine << "7|7";
        }
    }
    void stockComesBackWhenCancelled()
    {
        QFETCH(QString, line);
        QFETCH(bool, lineByLine);
        QFETCH(QString, sold);
        SalesFixture f;
        Sale sale(f);
        // Removes the constructor's two lines, so the stored sale has exactly one line for
        // returnLine to reverse.
        deleteOpenSaleRows(f.db()); // this case's one line only
        f.db().exec(QStringLiteral("INSERT INTO [Urunler] ([UrunNo], [UrunAdi], [SeriNumarasi], [KategoriNo], "
                                   "[BirimSatisFiyati], [StoktakiBirimMiktari], [StoktakiBirimMiktari2]) "
                                   "VALUES (999, 'Kova', '8690000000999', 3, 40000, 70000, 70000)"));
        // For the amount case, the stock watched is Kova's, since an amount line bears its number.
        int urunNo = 999;
        if (line == QLatin1String("tea")) {
            urunNo = sale.tea;
            sale.open.addProduct(*sale.open.productByKey(sale.tea), QStringLiteral("111"), {QString(), QStringLiteral("2")});
        } else if (line == QLatin1String("kova")) {
            sale.open.addProduct(*sale.open.productByKey(999), QStringLiteral("8690000000999"), {QString(), QStringLiteral("2")});
        } else {
            const int group = f.db().insert(QStringLiteral("Kategoriler"), {{QStringLiteral("KategoriAdi"), QStringLiteral("Manav")},
                                                                            {QStringLiteral("FiyatlaSat"), 1}});
            QVERIFY(sale.open.addAmountLine(group, Money::fromParts(12, 5000)) > 0);
        }
        const QString before = f.stock(urunNo);
        // Every column of every product is kept, so the check after reversal catches any change,
        // not only stock.
        const QStringList products = f.rows(QStringLiteral("SELECT * FROM [Urunler] ORDER BY [UrunNo]"),
                                            int(f.db().table(QStringLiteral("Urunler")).columns.size()));
        Checkout in;
        in.saleNo = sale.pay();
        const int satisNo = sale.complete(in).satisNo;
        QCOMPARE(f.stock(urunNo), sold);

        records::SaleReversal reversal(f.db(), sale.clock);
        if (lineByLine) {
            // The sale has one line; its key is what returnLine takes.
            db::Query q = f.db().query(QStringLiteral("SELECT [UrunSatisNo] FROM [SatilanUrunler] WHERE [SatisNo] = ?"), {satisNo});
            QVERIFY(q.next());
            reversal.returnLine(q.integer(0));
        } else {
            reversal.cancelSale(satisNo);
        }
        QCOMPARE(f.stock(urunNo), before);
        QCOMPARE(f.rows(QStringLiteral("SELECT * FROM [Urunler] ORDER BY [UrunNo]"),
                        int(f.db().table(QStringLiteral("Urunler")).columns.size())),
                 products);
        // Whether cancelled whole or line by line, no sold line of the sale remains.
        QCOMPARE(f.count(QStringLiteral("SatilanUrunler")), 0);
    }

    void aFailureChangesNothingAndTheRetryWritesOnce()
    {
        SalesFixture f;
        Sale sale(f);
        Checkout in;
        in.kind = PayKind::OnAccount;
        in.saleNo = sale.pay(in.kind);
        in.musteriNo = sale.customer;
        // Taken before completion, so the open sale and its payment row are part of what the
        // failure must keep.
        const QStringList before = f.snapshot();
        // the journal row is the last write: the header, lines, stock and balance are in by then
        f.failInserts(QStringLiteral("cariHareketleri"));
        QVERIFY_THROWS_EXCEPTION(Error, sale.complete(in));
        // The header, lines, stock and balance written before the failing insert are all gone
        // again.
        QCOMPARE(f.snapshot(), before);

        f.healInserts(QStringLiteral("cariHareketleri"));
        // The retry stores the sale once: three headers (two seeded plus this one), two lines, one
        // journal row and a balance of 100 + 100 = 200.
        sale.complete(in);
        QCOMPARE(f.count(QStringLiteral("Satislar")), 3);
        QCOMPARE(f.count(QStringLiteral("SatilanUrunler")), 2);
        QCOMPARE(f.count(QStringLiteral("cariHareketleri")), 1);
        QCOMPARE(f.balance(sale.customer), QStringLiteral("200"));
        // a second press finds no open sale and writes nothing
        QVERIFY_THROWS_EXCEPTION(Error, sale.complete(in));
        QCOMPARE(f.count(QStringLiteral("Satislar")), 3);
        QCOMPARE(f.balance(sale.customer), QStringLiteral("200"));
    }

    void refusedWithoutTheirCustomer()
    {
        SalesFixture f;
        Sale sale(f);
        Checkout in;
        // The payment row is written as cash, and then the checkout asks for an on-account sale
        // with no customer.
        in.saleNo = sale.pay();
        in.kind = PayKind::OnAccount;
        const QStringList before = f.snapshot();
        try {
            sale.complete(in);
            QFAIL("an on-account sale without a customer was written");
        } catch (const Error &e) {
            // The same message as the screen's refusal in TestReturn.
            QCOMPARE(e.message(), QStringLiteral("Lütfen Cari Müşteriyi Seçiniz."));
        }
        in.kind = PayKind::Split;
        // A split with 50 of debt also needs a customer.
        in.split = {Money::fromInt(50), Money(), Money::fromInt(50)};
        QVERIFY_THROWS_EXCEPTION(Error, sale.complete(in));
        // No customer has this number, so it is refused like a missing customer.
        in.musteriNo = 999; // deleted meanwhile
        QVERIFY_THROWS_EXCEPTION(Error, sale.complete(in));
        // cash below the total leaves the drawer short: refused here too, whatever the screen let through
        in = Checkout{};
        in.saleNo = 3;
        in.moneyReceived = Money::fromParts(61, 4500);
        QVERIFY_THROWS_EXCEPTION(Error, sale.complete(in));
        // None of the four refusals changed anything.
        QCOMPARE(f.snapshot(), before);
    }

    // one reading of the clock: a sale at the last millisecond of a day is
    // not split across two days among its header, lines, payment and journal
    void storedOnOneDayAtMidnight()
    {
        SalesFixture f;
        Sale sale(f);
        // Completion must read the clock once. Two readings a millisecond apart could cross
        // midnight.
        sale.clock.set(QDateTime(QDate(2026, 3, 14), QTime(23, 59, 59, 999)));
        Checkout in;
        in.kind = PayKind::OnAccount;
        in.musteriNo = sale.customer;
        in.saleNo = sale.pay(PayKind::OnAccount);
        sale.complete(in);
        // UNION drops duplicates, so a single row proves that all five date columns hold the same
        // day.
        QCOMPARE(f.rows(QStringLiteral(
                            "SELECT substr([SatisTarihi], 1, 10) FROM [Satislar] WHERE [SatisNo] = 3 "
                            "UNION SELECT substr([SatisTarihi], 1, 10) FROM [SatilanUrunler] "
                            "UNION SELECT substr([tarih], 1, 10) FROM [satisHareketleri] "
                            "UNION SELECT substr([Tarih], 1, 10) FROM [cariHareketleri] "
                            "UNION SELECT substr([DetayliTarih], 1, 10) FROM [cariHareketleri]"),
                        1),
                 QStringList{"2026-03-14"});
        // Characters 12 to 19 of "yyyy-MM-dd hh:mm:ss" are the time; a single row means all four
        // times agree.
        QCOMPARE(f.rows(QStringLiteral("SELECT substr([SatisSaati], 12, 8) FROM [Satislar] WHERE [SatisNo] = 3 "
                                       "UNION SELECT substr([DetayliTarih], 12, 8) FROM [SatilanUrunler] "
                                       "UNION SELECT substr([DetayliTarih], 12, 8) FROM [satisHareketleri] "
                                       "UNION SELECT substr([DetayliTarih], 12, 8) FROM [cariHareketleri]"),
                        1),
                 QStringList{"23:59:59"});
    }

    void theNumberIsFixedAtThePaymentStep()
    {
        SalesFixture f;
        Sale sale(f);
        // the newest sale was cancelled: the counter would give 4, the receipt says 3
        f.db().insert(QStringLiteral("Satislar"), {{QStringLiteral("ToplamTutar"), QStringLiteral("1")}});
        f.db().exec(QStringLiteral("DELETE FROM [Satislar] WHERE [SatisNo] = 3"));
        // The payment step takes the next free number, 3, and stamps it on the open lines.
        QCOMPARE(sale.pay(), 3);
        QCOMPARE(f.rows(QStringLiteral("SELECT DISTINCT [SatisNo] FROM [GeciciSatilanUrunler]"), 1), QStringList{"3"});
        Checkout in;
        in.saleNo = 3;
        QCOMPARE(sale.complete(in).satisNo, 3);
        QCOMPARE(f.rows(QStringLiteral("SELECT DISTINCT [SatisNo] FROM [SatilanUrunler]"), 1), QStringList{"3"});

        // another station stored a sale under the number meanwhile: the next free one
        sale.open.addProduct(*sale.open.productByKey(sale.tea), QStringLiteral("111"), {});
        // 3 is now taken by the completed sale, so the payment step gives 4.
        in.saleNo = sale.pay();
        QCOMPARE(in.saleNo, 4);
        // Stands for another station storing a sale first. It takes number 4, so completion moves
        // on to 5, the next free number.
        f.db().insert(QStringLiteral("Satislar"), {{QStringLiteral("ToplamTutar"), QStringLiteral("1")}});
        QCOMPARE(sale.complete(in).satisNo, 5);
    }
};

// The .moc include is needed because the Q_OBJECT class is declared in this .cpp file.
DORNIKA_TEST(TestSaleCompletion)
#include "TestSaleCompletion.moc"
