// Two tills on one shop file: each a connection of its own with its own
// station name, as two computers (or two programs) would open it.

#include "SalesFixture.h"
#include "TestRegistry.h"

#include "core/Clock.h"
#include "core/TurkishText.h"
#include "db/Connection.h"
#include "db/ShopData.h"
#include "products/ProductSave.h"
#include "sales/HoldSlots.h"
#include "sales/Payment.h"
#include "sales/SaleCompletion.h"
#include "sales/TForm2.h"

#include <QLabel>
#include <QTableView>
#include <QtTest>
#include <sqlite3.h>
#include <thread>

using namespace sales;

namespace {

// One till is a station name set on its connection, a fixed clock and an OpenSale. setStation runs
// before the OpenSale is made, so the sale is created with the station already set.
struct Till {
    Till(db::Connection &connection, const char *name) : db(connection)
    {
        db.setStation(QString::fromLatin1(name));
        open = std::make_unique<OpenSale>(db, clock);
    }
    void scan(const char *code, const char *multiplier = "")
    {
        // The multiplier travels as the second field of the pair; the default empty string means
        // no multiplier. Anything but Added fails the test.
        QCOMPARE(open->scanBarcode(QString::fromLatin1(code), {QString(), QString::fromLatin1(multiplier)}).status,
                 AddStatus::Added);
    }
    // Records a cash payment with three zero amounts and returns the sale number, which the tests
    // pass on as Checkout::saleNo.
    int pay() { return recordPayment(db, {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("Nakit")}, stamp); }
    // A new SaleCompletion is built on each call from this till's connection, stamp and clock.
    CompletedSale complete(Checkout checkout) { return SaleCompletion(db, stamp, clock).complete(checkout); }

    db::Connection &db;
    // A fixed clock keeps every till's timestamps the same from run to run.
    core::FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(10, 30))};
    const core::RecordStamp stamp{QStringLiteral("Yönetici"), QStringLiteral("admin")};
    std::unique_ptr<OpenSale> open;
};

struct TwoTills {
    // Members are built in declaration order, so f exists before its shop path is used here, and a
    // and b come after secondConnection, which b needs.
    TwoTills()
        : secondConnection(db::Connection::openFile(f.shop.env.path(QStringLiteral("veritabani.db")))),
          a(f.db(), "KASA1"), b(*secondConnection, "KASA2")
    {
        tea = f.addProduct(QStringLiteral("Çay"), QStringLiteral("111"), QStringLiteral("25"));
        soap = f.addProduct(QStringLiteral("Sabun"), QStringLiteral("222"), QStringLiteral("40"));
        f.db().exec(QStringLiteral("UPDATE [Urunler] SET [StoktakiBirimMiktari] = 100000, [StoktakiBirimMiktari2] = 100000"));
    }
    SalesFixture f;
    std::unique_ptr<db::Connection> secondConnection;
    Till a, b;
    int tea = 0, soap = 0;
};

} // namespace

class TestTills : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cartsStayApart()
    {
        TwoTills t;
        // Tea at 25 times 2, then tea again, makes two lines on till A: 50 + 25 = 75, so a repeat
        // scan of a product adds a new line.
        t.a.scan("111", "2");
        t.b.scan("222");
        t.a.scan("111");
        QCOMPARE(t.a.open->lineCount(), 2);
        QCOMPARE(t.a.open->total(), Money::fromInt(75));
        QCOMPARE(t.b.open->lineCount(), 1);
        QCOMPARE(t.b.open->lines().recordCount(), 1);
        // and each till's customer display shows its own sale only
        for (Till *till : {&t.a, &t.b}) {
            // A customer display built on each till's connection, with Timer8Timer called directly
            // to refresh it at once instead of waiting for its timer.
            TForm2 display(till->db, t.f.shop.env.path(QStringLiteral("RESIMLER")));
            display.Timer8Timer();
            QCOMPARE(display.DBGrid1->model()->rowCount(), till->open->lineCount());
            QCOMPARE(display.labelToplamTutar->text(), trtext::formatN2(till->open->total()));
        }

        // the customer on account pays for till B's goods only
        const int customer = t.f.addCustomer(QStringLiteral("Ali"), QStringLiteral("0"));
        Checkout onAccount;
        onAccount.kind = PayKind::OnAccount;
        onAccount.musteriNo = customer;
        onAccount.saleNo = t.b.pay();
        // The customer owes 40, soap's price; the expected stock, tea 10 against soap 9, shows
        // only B's completed sale took stock.
        t.b.complete(onAccount);
        QCOMPARE(t.f.balance(customer), QStringLiteral("40"));
        QCOMPARE(t.f.stock(t.tea), QStringLiteral("10|10"));
        QCOMPARE(t.f.stock(t.soap), QStringLiteral("9|9"));
        // till A's cart is still whole; emptying B's cart does not touch it
        t.b.open->empty();
        QCOMPARE(t.a.open->lineCount(), 2);
        QCOMPARE(t.a.open->total(), Money::fromInt(75));
    }

    void holdSlotsBelongToTheirTill()
    {
        TwoTills t;
        t.a.scan("111");
        t.b.scan("222");
        // A parks into slot 1, yet B's slot 1 stays free and B can park its own; recalling A's
        // slot 1 restores A's tea only.
        QVERIFY(HoldSlots(t.a.db).park(1));
        QVERIFY(!HoldSlots(t.b.db).occupied(1));
        QVERIFY(HoldSlots(t.b.db).park(1));
        HoldSlots(t.a.db).recall(1);
        QCOMPARE(t.a.open->total(), Money::fromInt(25));
        // After parking, B's cart is empty, so its total is a default Money().
        QCOMPARE(t.b.open->total(), Money());
        QVERIFY(HoldSlots(t.b.db).occupied(1));
    }

    void theNumberPrintedIsTheNumberStored()
    {
        TwoTills t;
        t.a.scan("111");
        t.b.scan("222");
        const int first = t.a.pay();
        const int second = t.b.pay();
        // Sale numbers reserved at payment differ across tills, and completing them in the
        // opposite order keeps each till's own number.
        QVERIFY(second != first);
        Checkout cash;
        cash.saleNo = second;
        QCOMPARE(t.b.complete(cash).satisNo, second);
        cash.saleNo = first;
        QCOMPARE(t.a.complete(cash).satisNo, first);
        QCOMPARE(t.f.count(QStringLiteral("Satislar")), 2);
        // the next sale goes past both
        t.a.scan("111");
        // The next reservation is one past the higher of the two, whatever order the completions
        // came in.
        QCOMPARE(t.a.pay(), qMax(first, second) + 1);
    }

    void rowsOfNoTillGoToTheFirstTillThatOpens()
    {
        SalesFixture f;
        f.addProduct(QStringLiteral("Çay"), QStringLiteral("111"), QStringLiteral("25"));
        // A cart row without a station: the first till to open should take it as its own, and the
        // total of 25 checked below confirms this.
        f.db().insert(QStringLiteral("GeciciSatilanUrunler"),
                      {{QStringLiteral("UrunNo"), 1}, {QStringLiteral("UrunAdi"), QStringLiteral("Çay")},
                       {QStringLiteral("BirimAdedi"), QStringLiteral("1")},
                       {QStringLiteral("UrunSatisTutari"), QVariant::fromValue(Money::fromInt(25))}});
        f.db().insert(QStringLiteral("Tablo3"), {{QStringLiteral("Alan8"), QStringLiteral("30")},
                                                 {QStringLiteral("Istasyon"), QString::fromLatin1(db::kUnclaimedStation)}});
        // another window's scratch row in a hold table is nobody's held sale
        f.db().insert(QStringLiteral("Tablo2"), {{QStringLiteral("Alan8"), QStringLiteral("99")}});
        std::unique_ptr<db::Connection> second = db::Connection::openFile(f.shop.env.path(QStringLiteral("veritabani.db")));
        // Construction order decides the claim: first opens before later, so first gets the
        // unclaimed cart line and hold row.
        Till first(f.db(), "KASA1");
        Till later(*second, "KASA2");
        QCOMPARE(first.open->total(), Money::fromInt(25));
        // Slot 1 holds the unclaimed Tablo3 row's 30; slot 2 stays free despite the Tablo2 row.
        QCOMPARE(HoldSlots(first.db).total(1), Money::fromInt(30));
        QVERIFY(!HoldSlots(first.db).occupied(2));
        QVERIFY(later.open->isEmpty());
        QVERIFY(HoldSlots(later.db).allFree());
    }

    void aLineEditWaitsForTheOtherTillsWrite()
    {
        TwoTills t;
        t.b.scan("111");
        // The cart's current record gives the line's UrunSatisNo, the key editLine uses.
        const int line = t.b.open->lines().field(QStringLiteral("UrunSatisNo")).toInt();
        // the other till writes for a moment, as a completion would
        sqlite3 *other = nullptr;
        QCOMPARE(sqlite3_open(t.f.shop.env.path(QStringLiteral("veritabani.db")).toUtf8().constData(), &other), SQLITE_OK);
        // BEGIN IMMEDIATE takes the database's write lock at once, and the uncommitted insert
        // keeps it held on this separate raw connection.
        QCOMPARE(sqlite3_exec(other, "BEGIN IMMEDIATE; INSERT INTO Tablo1 (Alan1) VALUES (1);",
                              nullptr, nullptr, nullptr),
                 SQLITE_OK);
        // Commits after 300 ms, releasing the lock while editLine is still waiting for it.
        std::thread writer([other] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        });
        // Runs while the lock is held, so it succeeds only if it waits for the other writer;
        // quantity 3 at 25 gives 75.
        const bool edited = t.b.open->editLine(line, LineField::Quantity, QStringLiteral("3"));
        // The writer is joined before the raw connection is closed, so the COMMIT has finished
        // first.
        writer.join();
        sqlite3_close(other);
        QVERIFY(edited);
        QCOMPARE(t.b.open->total(), Money::fromInt(75));
    }

    void aProductSaveKeepsTheOtherTillsSale_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stock");
        // With 10 loaded and 2 sold meanwhile, an unchanged box keeps the 8 left, a box raised by
        // 5 gives 8 + 5 = 13, and an empty box also leaves 8.
        QTest::newRow("stock box unchanged") << QStringLiteral("10") << QStringLiteral("8|8");
        QTest::newRow("stock raised by 5") << QStringLiteral("15") << QStringLiteral("13|13");
        QTest::newRow("stock box emptied") << QString() << QStringLiteral("8|8");
    }
    void aProductSaveKeepsTheOtherTillsSale()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stock);
        TwoTills t;
        // the product window loads the stock as 10 ...
        products::ProductEntry entry;
        entry.urunNo = t.tea;
        entry.seriNumarasi = QStringLiteral("111");
        entry.urunAdi = QStringLiteral("Çay");
        entry.kategoriNo = 1;
        entry.grupAdi = QStringLiteral("GENEL");
        entry.kdv = QStringLiteral("18");
        entry.birimAlisFiyati = QStringLiteral("20");
        entry.birimSatisFiyati = QStringLiteral("25");
        // The stock the window showed; the save weighs the typed value against this, not against
        // the stock now stored.
        entry.loadedStock = Money::fromInt(10);
        entry.stoktakiBirimMiktari = typed;
        // ... while the other till sells two
        t.b.scan("111", "2");
        Checkout cash;
        cash.saleNo = t.b.pay();
        t.b.complete(cash);
        // Saving through the shop's Urunler table must not be refused even though the stock
        // changed underneath it.
        QVERIFY(!products::ProductSave(t.f.shop.shop->tableUrunler).save(entry).refused);
        QCOMPARE(t.f.stock(t.tea), stock);
    }
};

DORNIKA_TEST(TestTills)
#include "TestTills.moc"
