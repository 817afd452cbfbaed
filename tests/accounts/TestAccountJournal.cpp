/*
 * Checks AccountJournal against a real shop database held by CustomerFixture. Each test adds a
 * customer, builds a journal stamped by frame::recordStamp and the system clock, and runs account
 * operations. It then reads back the customer's ToplamBorc, the cariHareketleri journal rows and
 * the Finans rows. The data-driven balanceRule pairs each operation with the balance and rows it
 * must leave. failureChangesNothing plants an SQL trigger that aborts a later step, then checks
 * that no table changed and no transaction stayed open.
 */
#include "CustomerFixture.h"
#include "TestRegistry.h"

#include "accounts/AccountJournal.h"
#include "core/Error.h"
#include "db/Transaction.h"

#include <QTest>
#include <functional>

using accounts::AccountJournal;

using Operation = std::function<void(AccountJournal &, int customer)>;
// Lets a std::function travel through QTest::addColumn and QFETCH; without this declaration the
// Operation columns cannot be stored in the test data.
Q_DECLARE_METATYPE(Operation)

namespace {
// Short form of the fixture's amount parser, so the rows can write m("40") for a Money value.
Money m(const char *text) { return CustomerFixture::m(text); }
using accounts::Side;
// an invoice's journal row, keyed as the invoices key it
accounts::JournalKey invoice(int customer, const char *kind, const char *number = "A-1")
{
    // The number defaults to "A-1", and the invoice kind goes in the last field; the failure rows
    // below show that leaving the kind empty makes deleteInvoice refuse instead of matching both
    // kinds' rows.
    return {customer, accounts::kind::Fatura, QString::fromUtf8(number), QString::fromUtf8(kind)};
}
// The invoice kinds exactly as the expected rows show them in islemTipi.
const char *const satis = "Satış Faturası";
const char *const alis = "Alış Faturası";
} // namespace

class TestAccountJournal : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Each kind written, edited and deleted: the balance it leaves and the
    // customer's journal rows (HareketTipi|islemTipi|Borc|Alacak|Bakiye|SatisNo|Aciklama|stamp),
    // with cashier 2 logged in.
    void balanceRule_data()
    {
        QTest::addColumn<QByteArray>("start"); // empty: no stored balance
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QString>("balance");
        QTest::addColumn<QStringList>("journal");

        // Bakiye holds the balance before the row: the row keeps 100 while the stored balance
        // becomes 100 + 40 = 140.
        QTest::newRow("sale on account") << QByteArray("100")
            << Operation([](AccountJournal &j, int c) { j.postSale(c, 57, m("40"), AccountJournal::saleDescription(57, {})); })
            << "140" << QStringList{"POS Satış|Borç|40|0|100|57|57 nolu fişe ait ürünler.|Kullanıcı 2"};
        // A missing stored balance counts as zero: 0 + 40 = 40, and the row's Bakiye reads 0.
        QTest::newRow("customer without a stored balance") << QByteArray()
            << Operation([](AccountJournal &j, int c) { j.postSale(c, 3, m("40"), AccountJournal::saleDescription(3, "acil")); })
            << "40" << QStringList{"POS Satış|Borç|40|0|0|3|3 nolu fişe ait ürünler. NOT: acil|Kullanıcı 2"};
        // Only the owed 25 is posted; the cash 10 and card 5 appear just in the description text.
        QTest::newRow("split sale") << QByteArray("0")
            << Operation([](AccountJournal &j, int c) {
                   j.postSale(c, 8, m("25"), AccountJournal::splitSaleDescription(8, m("10"), m("5"), m("25"), "acil"));
               })
            << "25"
            << QStringList{"POS Satış|Borç|25|0|0|8|8 nolu fişe ait ürünler, Bölünmüş Ödeme, NAKİT:10,00, KART:5,00, "
                           "BORÇ:25,00, Not: acil|Kullanıcı 2"};
        // reduceSale lowers the same row's Borc from 40 to 25 instead of adding a row, so the
        // balance is 100 + 25 = 125.
        QTest::newRow("sale line taken back") << QByteArray("100")
            << Operation([](AccountJournal &j, int c) {
                   j.postSale(c, 57, m("40"), QString());
                   QVERIFY(j.reduceSale(c, 57, m("15")));
               })
            << "125" << QStringList{"POS Satış|Borç|25|0|100|57||Kullanıcı 2"};
        // cancelSale reports one row removed and restores 100, and a later reduceSale finds no row
        // and returns false.
        QTest::newRow("sale cancelled") << QByteArray("100")
            << Operation([](AccountJournal &j, int c) {
                   j.postSale(c, 57, m("40"), QString());
                   QCOMPARE(j.cancelSale(c, 57), 1);
                   QVERIFY(!j.reduceSale(c, 57, m("1"))); // nothing left to reduce
               })
            << "100" << QStringList{};
        // A return is credited, 50 - 20 = 30, with Borc and SatisNo empty and a stamp text other
        // than the sales rows'.
        QTest::newRow("return") << QByteArray("50")
            << Operation([](AccountJournal &j, int c) { j.postReturn(c, m("20")); })
            << "30" << QStringList{"POS İade|İade||20|50|||Kasiyer 2"};
        // The discount is credited together with the amount: 500 - (100 + 10) = 390, so Alacak
        // reads 110 and SatisNo holds Finans number 1.
        QTest::newRow("collection with a discount") << QByteArray("500")
            << Operation([](AccountJournal &j, int c) {
                   j.postCollection({c, m("100"), m("10"), true, "Nakit", "peşin"});
               })
            << "390" << QStringList{"Tahsilat|Nakit||110|500|1|İndirim:10,00TL peşin|Kullanıcı 2"};
        // A payment is debited: -20 + 50 = 30, and a negative starting balance is kept as given.
        QTest::newRow("payment to a customer in credit") << QByteArray("-20")
            << Operation([](AccountJournal &j, int c) { j.postPayment(c, m("50"), "Nakit", QString()); })
            << "30" << QStringList{"Ödeme|Nakit|50||-20|1||Kullanıcı 2"};
        // The edit replaces the first amount's effect: 200 - 50 = 150, then 200 - 80 = 120; the
        // row keeps Bakiye 200 and takes the new type and note.
        QTest::newRow("collection edited") << QByteArray("200")
            << Operation([](AccountJournal &j, int c) {
                   j.postCollection({c, m("50"), std::nullopt, false, "Nakit", "ilk"});
                   j.editCollection(c, 1, m("80"), "Çek", "düzeltildi");
               })
            << "120" << QStringList{"Tahsilat|Çek|0|80|200|1|düzeltildi|Kullanıcı 2"};
        // 0 + 50 becomes 0 + 80, and the edited row's Alacak now reads 0 instead of empty.
        QTest::newRow("payment edited") << QByteArray("0")
            << Operation([](AccountJournal &j, int c) {
                   j.postPayment(c, m("50"), "Nakit", QString());
                   j.editPayment(c, 1, m("80"), "Nakit", QString());
               })
            << "80" << QStringList{"Ödeme|Nakit|80|0|0|1||Kullanıcı 2"};
        // Deleting takes off the 12,5 and removes the journal row, leaving 200.
        QTest::newRow("collection deleted") << QByteArray("200")
            << Operation([](AccountJournal &j, int c) {
                   j.postCollection({c, m("12,5"), std::nullopt, false, "Nakit", QString()});
                   j.deleteCollection(c, 1);
               })
            << "200" << QStringList{};
        // A Debit invoice adds, 100 + 59 = 159, and SatisNo carries the invoice number.
        QTest::newRow("sales invoice") << QByteArray("100")
            << Operation([](AccountJournal &j, int c) { j.postInvoice(invoice(c, satis), Side::Debit, m("59")); })
            << "159" << QStringList{"FATURA|Satış Faturası|59|0|100|A-1|A-1 nolu Faturaya ait ürünler|Kasiyer 2"};
        // A Credit invoice subtracts: 100 - 59 = 41.
        QTest::newRow("purchase invoice") << QByteArray("100")
            << Operation([](AccountJournal &j, int c) { j.postInvoice(invoice(c, alis), Side::Credit, m("59")); })
            << "41" << QStringList{"FATURA|Alış Faturası|0|59|100|A-1|A-1 nolu Faturaya ait ürünler|Kasiyer 2"};
        // The first post leaves 250 and the edit swaps 100 for 130, giving 280; unlike a
        // collection edit, the row's Bakiye becomes the 250 it found.
        QTest::newRow("invoice edited") << QByteArray("150")
            << Operation([](AccountJournal &j, int c) {
                   j.postInvoice(invoice(c, satis), Side::Debit, m("100"));
                   j.editInvoice(invoice(c, satis), Side::Debit, m("130"));
               })
            << "280" << QStringList{"FATURA|Satış Faturası|130|0|250|A-1|A-1 nolu Faturaya ait ürünler|Kasiyer 2"};
        // The reduction goes into Alacak of the same row while Borc stays 100: 0 + 100 - 30 = 70.
        QTest::newRow("invoice line deleted") << QByteArray("0")
            << Operation([](AccountJournal &j, int c) {
                   j.postInvoice(invoice(c, satis), Side::Debit, m("100"));
                   j.reduceInvoice(invoice(c, satis), Side::Debit, m("30"));
               })
            << "70" << QStringList{"FATURA|Satış Faturası|100|30|0|A-1|A-1 nolu Faturaya ait ürünler|Kasiyer 2"};
        // deleteInvoice reports one row removed and restores the starting 10.
        QTest::newRow("invoice deleted") << QByteArray("10")
            << Operation([](AccountJournal &j, int c) {
                   j.postInvoice(invoice(c, alis), Side::Credit, m("100"));
                   QCOMPARE(j.deleteInvoice(invoice(c, alis)), 1);
               })
            << "10" << QStringList{};
    }
    void balanceRule()
    {
        QFETCH(QByteArray, start);
        QFETCH(Operation, operation);
        QFETCH(QString, balance);
        QFETCH(QStringList, journal);
        CustomerFixture f;
        // Logs a user into slot K2, which makes the stamp read Kullanıcı 2 or Kasiyer 2 according
        // to the row's kind.
        frame::Session::instance().logIn(frame::Slot::K2, QStringLiteral("ayşe"));
        // An empty start column passes nullptr, so the customer is added without a ToplamBorc
        // value.
        const int customer = f.addCustomer(QStringLiteral("Ali Veli"), start.isEmpty() ? nullptr : start.constData());
        AccountJournal j(f.db(), frame::recordStamp, core::systemClock());
        operation(j, customer);
        // QVERIFY and QCOMPARE inside the lambda only return from the lambda, so a failure there
        // is caught here before the later comparisons run.
        if (QTest::currentTestFailed())
            return;
        // The balance is compared as the text trtext::formatShort makes of it, matching plain
        // expected strings such as "140".
        QCOMPARE(trtext::formatShort(f.balance(customer)), balance);
        QCOMPARE(f.journal(customer), journal);
    }

    void collectionAndPaymentRows()
    {
        // Balances run 500, then 390 after the POS collection, 280 after the second collection,
        // 330 after the payment and 360 once it is edited to 80.
        CustomerFixture f; // nobody logged in: the stamps stay empty
        const int customer = f.addCustomer(QStringLiteral("Ayşe"), "500");
        AccountJournal j(f.db(), frame::recordStamp, core::systemClock());
        const auto posted = j.postCollection({customer, m("100"), m("10"), true, "Nakit", "peşin"});
        // the group changed back to "TAHSİLAT": the discount still counts, but is not kept apart
        j.postCollection({customer, m("100"), m("10"), false, "Nakit", QString()});
        const auto payment = j.postPayment(customer, m("50"), "Çek", "iade");
        // editPayment finds the row by the finansNo that postPayment returned, which is 3 here.
        j.editPayment(customer, payment.finansNo, m("80"), "Çek", "iade");
        QCOMPARE(posted.finansNo, 1);
        QCOMPARE(f.balance(customer), m("360"));
        // Tarih holds the day only, at midnight of today.
        const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
        // Columns 4, 5, 7 and 8 are money and formatted, and an unset indirim reads empty.
        const QStringList finans = f.rows(
            "SELECT [MusteriNo], [Tarih], [MusteriAdi], [islemTipi], [TahsilatMiktari], [OdemeMiktari], [Aciklama], "
            "[bakiye], [indirim], [deger], [KullaniciTuru] FROM [Finans] ORDER BY [FinansNo]",
            11, {4, 5, 7, 8});
        // Each Finans bakiye is the balance before its row; the second row keeps the discount in
        // its description, with a trailing space for the empty note, but leaves indirim empty.
        QCOMPARE(finans, (QStringList{
                             QStringLiteral("1|%1|Ayşe|Nakit|100||İndirim:10,00TL peşin|500|10|1|").arg(today),
                             QStringLiteral("1|%1|Ayşe|Nakit|100||İndirim:10,00TL |390||1|").arg(today),
                             QStringLiteral("1|%1|Ayşe|Çek|0|80|iade|280||1|").arg(today),
                         }));
        QCOMPARE(f.journal(customer).last(), QStringLiteral("Ödeme|Çek|80|0|280|3|iade|"));
    }

    // sale 1, invoice "1" and another customer's collection 1 share the number
    // of the edited and deleted collection; only its own row moves
    void sameNumberOfAnotherKindStays()
    {
        CustomerFixture f;
        const int a = f.addCustomer(QStringLiteral("A"), "0");
        const int b = f.addCustomer(QStringLiteral("B"), "0");
        AccountJournal j(f.db(), frame::recordStamp, core::systemClock());
        // Customer A's balance runs -10 after the collection, 30 after sale 1 and 130 after
        // invoice "1"; editing the collection to 15 gives 125, and deleting it gives 140.
        QCOMPARE(j.postCollection({a, m("10"), std::nullopt, false, "Nakit", QString()}).finansNo, 1);
        j.postSale(a, 1, m("40"), QString());
        j.postInvoice(invoice(a, satis, "1"), Side::Debit, m("100"));
        j.postSale(b, 1, m("7"), QString());
        j.editCollection(a, 1, m("15"), "Nakit", QString());
        QCOMPARE(f.balance(a), m("125"));
        j.deleteCollection(a, 1);
        QCOMPARE(f.balance(a), m("140"));
        // Only the sale and invoice rows remain, each still holding the Bakiye it had when it was
        // posted.
        QCOMPARE(f.journal(a), (QStringList{"POS Satış|Borç|40|0|-10|1||", "FATURA|Satış Faturası|100|0|30|1|1 nolu Faturaya ait ürünler|"}));
        QCOMPARE(f.balance(b), m("7"));
        QCOMPARE(f.journal(b).size(), 1);
        // the collection is another customer's: refused, nothing moves
        QVERIFY_THROWS_EXCEPTION(Error, j.deleteCollection(b, 1));
        QCOMPARE(f.balance(b), m("7"));
    }

    // A failure in the middle of an operation leaves every row as it was.
    void failureChangesNothing_data()
    {
        // Each row first runs before, then plants a trigger that fails a step which operation
        // reaches only after earlier steps have written.
        QTest::addColumn<Operation>("before");
        QTest::addColumn<QString>("trigger"); // makes a later step of the operation fail
        QTest::addColumn<Operation>("operation");
        const Operation nothing = [](AccountJournal &, int) {};
        const Operation collect = [](AccountJournal &j, int c) {
            j.postCollection({c, m("30"), std::nullopt, false, "Nakit", QString()});
        };
        QTest::newRow("journal row refused after the Finans row and the balance")
            << nothing << "BEFORE INSERT ON [cariHareketleri]" << collect;
        QTest::newRow("journal edit refused after the Finans edit and the balance")
            << collect << "BEFORE UPDATE ON [cariHareketleri]"
            << Operation([](AccountJournal &j, int c) { j.editCollection(c, 1, m("45"), "Çek", QString()); });
        QTest::newRow("Finans delete refused after the journal row went")
            << collect << "BEFORE DELETE ON [Finans]"
            << Operation([](AccountJournal &j, int c) { j.deleteCollection(c, 1); });
        QTest::newRow("invoice row refused after the balance")
            << nothing << "BEFORE INSERT ON [cariHareketleri]"
            << Operation([](AccountJournal &j, int c) { j.postInvoice(invoice(c, satis, "9"), Side::Debit, m("100")); });
        // without the kind the key would match both kinds' rows of the number
        QTest::newRow("an invoice's row without its kind")
            << Operation([](AccountJournal &j, int c) {
                   j.postInvoice(invoice(c, satis), Side::Debit, m("100"));
                   j.postInvoice(invoice(c, alis), Side::Credit, m("30"));
               })
            << QString() << Operation([](AccountJournal &j, int c) { j.deleteInvoice(invoice(c, "")); });
        // The journal runs inside the caller's transaction; the caller's insert into Satislar
        // fails after postSale has written, and the thrown Error leaves tx uncommitted, so
        // postSale's rows must go too.
        QTest::newRow("the caller's own step fails after the journal's")
            << nothing << "BEFORE INSERT ON [Satislar]"
            << Operation([](AccountJournal &j, int c) {
                   db::Transaction tx(j.connection());
                   j.postSale(c, 1, m("40"), QString());
                   j.connection().insert("Satislar", {{"MusteriNo", c}});
                   tx.commit();
               });
        // Customer 999 is not in the shop, so the operation fails with no trigger planted.
        QTest::newRow("a customer that is not there")
            << nothing << QString() << Operation([](AccountJournal &j, int) { j.postSale(999, 1, m("40"), QString()); });
    }
    void failureChangesNothing()
    {
        QFETCH(Operation, before);
        QFETCH(QString, trigger);
        QFETCH(Operation, operation);
        CustomerFixture f;
        const int customer = f.addCustomer(QStringLiteral("Ali"), "100");
        AccountJournal j(f.db(), frame::recordStamp, core::systemClock());
        before(j, customer);
        // RAISE(ABORT) in a BEFORE trigger makes SQLite refuse the matching statement, and the
        // test expects that refusal to reach it as an Error.
        if (!trigger.isEmpty())
            f.db().exec(QStringLiteral("CREATE TRIGGER [fails] %1 BEGIN SELECT RAISE(ABORT, 'disk dolu'); END").arg(trigger));
        // The snapshot is taken after before() and the trigger, so it holds exactly what the
        // failing operation must leave untouched.
        const QStringList was = f.snapshot();
        QVERIFY_THROWS_EXCEPTION(Error, operation(j, customer));
        QCOMPARE(f.snapshot(), was);
        // A depth of 0 shows that every transaction the operation opened was closed when it
        // failed.
        QCOMPARE(f.db().transactionDepth(), 0);
    }
};

DORNIKA_TEST(TestAccountJournal)
#include "TestAccountJournal.moc"
