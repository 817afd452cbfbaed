/*
 * Tests OpenSale, the sale being rung up, whose lines live in GeciciSatilanUrunler, and CartModel,
 * the grid model that shows it. Each test builds a fresh SalesFixture database and adds products.
 * It then adds lines through scanBarcode, addByName or addAmountLine and checks three things: the
 * stored rows (f.lines() gives "barcode|quantity|amount" strings), the in-memory record set and
 * the running total. The cart tests attach QAbstractItemModelTester and signal spies, so every
 * change must arrive as row inserts, removals or dataChanged rather than a model reset. Each
 * data-driven slot reads its rows from the matching _data table by column name.
 */
#include "SalesFixture.h"
#include "TestRegistry.h"

#include "core/TurkishText.h"
#include "products/ProductRecord.h"
#include "sales/CartGrid.h"
#include "sales/OpenSale.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using sales::AddStatus;
using sales::EntryFields;
using sales::LineField;
using sales::OpenSale;

// Registering both enums with the meta-type system is what lets them serve as QTest data columns
// and QFETCH targets below.
Q_DECLARE_METATYPE(sales::AddStatus)
Q_DECLARE_METATYPE(sales::LineField)

class TestOpenSale : public QObject
{
    Q_OBJECT
private:
    // Builds the shelf that barcodeEntry scans. "8690000000011" is an ordinary product at 2,50.
    // "2000123" and "2100001" are weighed-group products, met either inside a longer scanned code
    // or with a scale reading. "2999999000014" and "200012301250" start like weighed codes but are
    // registered whole.
    static void addShelf(SalesFixture &f)
    {
        f.addProduct(QStringLiteral("Elma"), QStringLiteral("8690000000011"), QStringLiteral("2,50"));
        // The fourth argument is the buying price (see AlisFiyati in
        // lineCarriesProductAndSaleNumber): this cheese sells at 100 per kilo and was bought at
        // 60.
        f.addProduct(QStringLiteral("Beyaz Peynir"), QStringLiteral("2000123"), QStringLiteral("100"), QStringLiteral("60"),
                     products::kWeighedGroup);
        f.addProduct(QStringLiteral("Özel Kod"), QStringLiteral("2999999000014"), QStringLiteral("5"));
        f.addProduct(QStringLiteral("Kısa Kod"), QStringLiteral("200012301250"), QStringLiteral("1"));
        f.addProduct(QStringLiteral("Domates"), QStringLiteral("2100001"), QStringLiteral("10"), QStringLiteral("0"),
                     products::kWeighedGroup);
    }

private Q_SLOTS:
    // Each row scans one code with a scale reading and a multiplier typed beside it, then gives
    // the expected status, the single stored line and whether the multiplier was consumed.
    void barcodeEntry_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("scale");
        QTest::addColumn<QString>("multiplier");
        QTest::addColumn<AddStatus>("status");
        QTest::addColumn<QString>("line");  // barcode|quantity|amount, empty: no line
        QTest::addColumn<bool>("multiplierUsed");

        // Multipliers use a comma for decimals, so "1,5" × 2,50 gives 3,75.
        const auto added = AddStatus::Added;
        QTest::newRow("plain") << "8690000000011" << "" << "" << added << "8690000000011|1|2,50" << false;
        QTest::newRow("multiplier 3") << "8690000000011" << "" << "3" << added << "8690000000011|3|7,50" << true;
        QTest::newRow("multiplier 1,5") << "8690000000011" << "" << "1,5" << added << "8690000000011|1,5|3,75" << true;
        QTest::newRow("multiplier not a number") << "8690000000011" << "" << "3a" << AddStatus::BadQuantity << "" << false;
        // a point that groups no thousands, or a sign, is refused: never 15, never a line that raises stock
        QTest::newRow("multiplier 1.5") << "8690000000011" << "" << "1.5" << AddStatus::BadQuantity << "" << false;
        QTest::newRow("multiplier -2") << "8690000000011" << "" << "-2" << AddStatus::BadQuantity << "" << false;
        // A point followed by exactly three digits is read as thousands grouping: "1.000" is 1000,
        // and 1000 × 2,50 = 2.500,00. "1.5" above is refused instead.
        QTest::newRow("multiplier 1.000") << "8690000000011" << "" << "1.000" << added << "8690000000011|1000|2.500,00" << true;
        QTest::newRow("a barcode in the multiplier") << "8690000000011" << "" << "8690000000012" << AddStatus::BadQuantity << "" << false;
        // One thousandth above 100000 already lies past the largest quantity, so the whole entry
        // is refused and no line is written.
        QTest::newRow("multiplier past the largest quantity") << "8690000000011" << "" << "100000,001" << AddStatus::BadQuantity << "" << false;
        // a line of a price is at least a kuruş: 2,50 × 0,0001 would stand at 0,00
        QTest::newRow("multiplier 0,00005") << "8690000000011" << "" << "0,00005" << AddStatus::BadQuantity << "" << false;
        // 0,001 × 2,50 = 0,0025 is under a kuruş, so it is refused. 0,002 × 2,50 = 0,005 is
        // accepted on the next row and stored as 0,01, so half a kuruş rounds up.
        QTest::newRow("multiplier 0,001") << "8690000000011" << "" << "0,001" << AddStatus::BadQuantity << "" << false;
        QTest::newRow("multiplier 0,002: a kuruş") << "8690000000011" << "" << "0,002" << added << "8690000000011|0,002|0,01" << true;
        // The scale reading uses a point for decimals, unlike the multiplier: "0.0001" kg × 10 =
        // 0,001, which is no kuruş and is refused.
        QTest::newRow("scale weight of no kuruş") << "2100001" << "0.0001" << "" << AddStatus::BadQuantity << "" << false;
        // A 13-digit code is split into the seven-digit product key 2000123, five digits of grams
        // and a last digit. 01250 g is 1,25 kg, and 1,25 × 100 = 125,00. The typed multiplier 3 is
        // left unused.
        QTest::newRow("weighed 01 kg 250 g") << "2000123012509" << "" << "3" << added << "2000123|1,25|125,00" << false;
        // Changing only the final digit still finds the same product and weight.
        QTest::newRow("weighed, another check digit") << "2000123012501" << "" << "" << added << "2000123|1,25|125,00" << false;
        QTest::newRow("weighed 0,875 kg") << "2000123008754" << "" << "" << added << "2000123|0,875|87,50" << false;
        // 12005 g is 12,005 kg, and 12,005 × 100 = 1.200,50.
        QTest::newRow("weighed 12 kg 5 g") << "2000123120051" << "" << "" << added << "2000123|12,005|1.200,50" << false;
        // 2999999 is no product key, so the whole 13-digit code is looked up; it is an ordinary
        // product, and the multiplier applies: 2 × 5 = 10,00.
        QTest::newRow("13 digits, key unknown, whole code known")
            << "2999999000014" << "" << "2" << added << "2999999000014|2|10,00" << true;
        // Only 13-digit codes are split. This 12-digit code is found whole, and the fourteen-digit
        // one below is looked up whole and not found.
        QTest::newRow("12 digits: looked up whole") << "200012301250" << "" << "" << added << "200012301250|1|1,00" << false;
        QTest::newRow("14 digits: looked up whole") << "20001230125099" << "" << "" << AddStatus::Unregistered << "" << false;
        QTest::newRow("unknown") << "123" << "" << "" << AddStatus::Unregistered << "" << false;
        // A weighed-group product takes the scale reading as its quantity and ignores the
        // multiplier: 1,234 × 10 = 12,34.
        QTest::newRow("group 8 takes the scale weight") << "2100001" << "1.234" << "3" << added << "2100001|1,234|12,34" << false;
        // With no reading, the same product falls back on the multiplier: 3 × 10 = 30,00.
        QTest::newRow("group 8 without a weight") << "2100001" << "" << "3" << added << "2100001|3|30,00" << true;
        QTest::newRow("scale weight not a number") << "2100001" << "1,2kg" << "" << AddStatus::BadQuantity << "" << false;
        QTest::newRow("scale weight past the largest quantity") << "2100001" << "8690000000012" << "" << AddStatus::BadQuantity << "" << false;
        // A scale reading never touches a product outside the weighed group; the line stays at
        // quantity 1.
        QTest::newRow("other groups ignore the scale") << "8690000000011" << "1.234" << "" << added << "8690000000011|1|2,50" << false;
    }
    void barcodeEntry()
    {
        QFETCH(QString, code);
        QFETCH(QString, scale);
        QFETCH(QString, multiplier);
        QFETCH(AddStatus, status);
        QFETCH(QString, line);
        QFETCH(bool, multiplierUsed);
        // A fresh fixture for every row, so each expectation sees at most the one line its own
        // scan wrote.
        SalesFixture f;
        addShelf(f);
        OpenSale sale(f.db());
        const sales::AddResult r = sale.scanBarcode(code, EntryFields{scale, multiplier});
        QCOMPARE(r.status, status);
        QCOMPARE(r.multiplierUsed, multiplierUsed);
        QCOMPARE(f.lines(), line.isEmpty() ? QStringList() : QStringList{line});
        // The in-memory record set must agree with the table: one record on success, none when the
        // entry is refused.
        QCOMPARE(sale.lines().recordCount(), line.isEmpty() ? 0 : 1);
    }

    // Checks every column an added line carries, and that the sale number is worked out when the
    // line is added.
    void lineCarriesProductAndSaleNumber()
    {
        SalesFixture f;
        const int key = f.addProduct(QStringLiteral("Süt"), QStringLiteral("111"), QStringLiteral("12,40"), QStringLiteral("9,90"));
        OpenSale sale(f.db());
        // With no rows in Satislar, the first sale is number 1.
        QCOMPARE(sale.nextSaleNumber(), 1);
        // These rows are written after OpenSale was built. The line below still gets 10, so the
        // number is read again at add time rather than kept from construction.
        f.db().exec(QStringLiteral("INSERT INTO [Satislar] ([SatisNo], [ToplamTutar]) VALUES (5, 0), (9, 0)"));
        sale.scanBarcode(QStringLiteral("111"), {});
        db::Query q = f.db().query(QStringLiteral("SELECT [SatisNo], [UrunNo], [UrunAdi], [BirimSatisFiyati], [AlisFiyati], "
                                                  "[UrunAciklamasi], [Kazanc] FROM [GeciciSatilanUrunler]"));
        QVERIFY(q.next());
        QCOMPARE(q.integer(0), 10); // the highest sale number plus 1, whichever row is current
        QCOMPARE(q.integer(1), key);
        QCOMPARE(q.text(2), QStringLiteral("Süt"));
        // Money::fromParts takes whole lira and ten-thousandths: (12, 4000) is 12,40.
        QCOMPARE(q.money(3), Money::fromParts(12, 4000));
        QCOMPARE(q.money(4), Money::fromParts(9, 9000));
        // UrunAciklamasi must begin with a ten-character date that trtext::parseDate accepts.
        QVERIFY(trtext::parseDate(q.text(5).left(10)).has_value());
        QVERIFY(q.isNull(6)); // only the name entry keeps the margin
    }

    // Two products share the name Çay. The name entry takes the first one, with the multiplier
    // from the entry fields and the third argument as the discount text.
    void nameEntry()
    {
        SalesFixture f;
        const int first = f.addProduct(QStringLiteral("Çay"), QStringLiteral("501"), QStringLiteral("30"), QStringLiteral("22,5"));
        f.addProduct(QStringLiteral("Çay"), QStringLiteral("502"), QStringLiteral("35"));
        OpenSale sale(f.db());
        // EntryFields{QString(), "2"} is no scale reading and a multiplier of 2, so the line is 2
        // × 30 = 60,00.
        QCOMPARE(sale.addByName(QStringLiteral("Çay"), {QString(), QStringLiteral("2")}, QStringLiteral("5")).status,
                 AddStatus::Added);
        QCOMPARE(f.lines(), QStringList{QStringLiteral("501|2|60,00")});
        db::Query q = f.db().query(QStringLiteral("SELECT [UrunNo], [indirim], [Kazanc] FROM [GeciciSatilanUrunler]"));
        QVERIFY(q.next());
        QCOMPARE(q.integer(0), first);
        QCOMPARE(q.text(1), QStringLiteral("5"));
        // The stored margin is per unit, 30 − 22,5 = 7,5, and is not multiplied by the quantity of
        // 2.
        QCOMPARE(q.money(2), Money::fromParts(7, 5000));
        // a name no product bears exactly adds nothing
        QCOMPARE(sale.addByName(QStringLiteral("çay"), {}, QString()).status, AddStatus::Unregistered);
        QCOMPARE(sale.lineCount(), 1);
    }

    // The total is summed from the lines that are stored, so each delete lowers it by that line's
    // amount.
    void totalIsTheSumOfTheStoredLines()
    {
        SalesFixture f;
        f.addProduct(QStringLiteral("Sakız"), QStringLiteral("10"), QStringLiteral("0,10"));
        f.addProduct(QStringLiteral("Şeker"), QStringLiteral("20"), QStringLiteral("0,20"));
        OpenSale sale(f.db());
        // lineKey from the AddResult is the handle deleteLine and editLine take.
        const int a = sale.scanBarcode(QStringLiteral("10"), {}).lineKey;
        const int b = sale.scanBarcode(QStringLiteral("20"), {}).lineKey;
        // 0,10 + 0,20 = 0,30, written as (0, 3000) in ten-thousandths.
        QCOMPARE(sale.total(), Money::fromParts(0, 3000));
        sale.deleteLine(a);
        QCOMPARE(sale.total(), Money::fromParts(0, 2000));
        sale.deleteLine(b);
        QVERIFY(sale.isEmpty());
        // Once the last line is gone the total is a default Money, not a stale sum.
        QCOMPARE(sale.total(), Money());
    }

    // An add, a change and a delete reach the cart as that one row; the total
    // follows without the cart being read again, and a read-again (another
    // writer) is summed afresh.
    void cartAnnouncesRowsNotResets()
    {
        SalesFixture f;
        f.addProduct(QStringLiteral("Ekmek"), QStringLiteral("7"), QStringLiteral("4"));
        f.addProduct(QStringLiteral("Yağ"), QStringLiteral("8"), QStringLiteral("10"));
        OpenSale sale(f.db());
        sales::CartModel cart(sale);
        // The tester checks every signal the model emits and fails the test on a rule the model
        // breaks.
        QAbstractItemModelTester tester(&cart, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(cart.rowCount(), 0);
        QSignalSpy resets(&cart, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(&cart, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&cart, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(&cart, &QAbstractItemModel::dataChanged);
        const auto cell = [&cart](int row, int column) { return cart.index(row, column).data().toString(); };

        // Each scan is inserted at row 0, so after the second scan the bread line sits at row 1.
        const int bread = sale.scanBarcode(QStringLiteral("7"), {}).lineKey;
        sale.scanBarcode(QStringLiteral("8"), {});
        QCOMPARE(inserted.size(), 2);
        for (const auto &args : std::as_const(inserted))
            QCOMPARE(args.at(1).toInt(), 0); // newest first: each new line is row 0
        QCOMPARE(cart.rowCount(), 2);
        // Row 0 is barcode 8 and row 1 is barcode 7, which makes "87".
        QCOMPARE(cell(0, sales::CartModel::Barkod) + cell(1, sales::CartModel::Barkod), QStringLiteral("87"));
        // 4 + 10 = 14.
        QCOMPARE(sale.total(), Money::fromInt(14));

        // Bread at quantity 3 is 12,00, so the total becomes 12 + 10 = 22. The change must reach
        // the cart as one dataChanged for row 1.
        QVERIFY(sale.editLine(bread, LineField::Quantity, QStringLiteral("3")));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(0).value<QModelIndex>().row(), 1);
        QCOMPARE(cell(1, sales::CartModel::Tutar), QStringLiteral("12,00"));
        QCOMPARE(sale.total(), Money::fromInt(22));

        // Deleting bread announces the removal of row 1 alone, leaving the oil line and a total of
        // 10.
        sale.deleteLine(bread);
        QCOMPARE(removed.size(), 1);
        QCOMPARE(removed.first().at(1).toInt(), 1);
        QCOMPARE(cart.rowCount(), 1);
        QCOMPARE(sale.total(), Money::fromInt(10));
        QCOMPARE(resets.size(), 0);

        // This write goes around OpenSale, as another writer would. 50000 in UrunSatisTutari is
        // read as 5,00, because amounts are stored in ten-thousandths.
        f.db().exec(QStringLiteral("UPDATE [GeciciSatilanUrunler] SET [UrunSatisTutari] = 50000"));
        // refresh re-reads the table, and the total is summed again from the new rows rather than
        // adjusted.
        sale.lines().refresh();
        QCOMPARE(sale.total(), Money::fromInt(5));
        QCOMPARE(sale.lineCount(), 1);
    }

    // Bread (7 at 4) and oil (8 at 10) start at a total of 14. Each row edits the bread line and
    // gives the expected bread line and total; a refused edit leaves 4,00 and 14,00.
    void lineEdits_data()
    {
        QTest::addColumn<LineField>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("total");

        QTest::newRow("quantity 1,5") << LineField::Quantity << "1,5" << true << "7|1,5|6,00" << "16,00";
        QTest::newRow("price 4,50") << LineField::Price << "4,50" << true << "7|1|4,50" << "14,50";
        // Thousands grouping is allowed in a price: "1.234,5" is 1.234,50, and 1.234,50 + 10 =
        // 1.244,50.
        QTest::newRow("price with thousands") << LineField::Price << "1.234,5" << true << "7|1|1.234,50" << "1.244,50";
        QTest::newRow("quantity with letters") << LineField::Quantity << "2 adet" << false << "7|1|4,00" << "14,00";
        QTest::newRow("empty price") << LineField::Price << "" << false << "7|1|4,00" << "14,00";
        QTest::newRow("two commas") << LineField::Quantity << "1,2,3" << false << "7|1|4,00" << "14,00";
        QTest::newRow("quantity 1.5") << LineField::Quantity << "1.5" << false << "7|1|4,00" << "14,00";
        QTest::newRow("quantity -2") << LineField::Quantity << "-2" << false << "7|1|4,00" << "14,00";
        QTest::newRow("price -4") << LineField::Price << "-4" << false << "7|1|4,00" << "14,00";
        // A point that groups no thousands ("12.50") is refused, as it is for a quantity.
        QTest::newRow("price 12.50") << LineField::Price << "12.50" << false << "7|1|4,00" << "14,00";
        QTest::newRow("a barcode as the quantity") << LineField::Quantity << "8690000000012" << false << "7|1|4,00" << "14,00";
        QTest::newRow("a barcode as the price") << LineField::Price << "8690000000012" << false << "7|1|4,00" << "14,00";
        // 0,001 × 4 = 0,004 is under a kuruş, so the quantity edit is refused.
        QTest::newRow("quantity of no kuruş") << LineField::Quantity << "0,001" << false << "7|1|4,00" << "14,00";
    }
    void lineEdits()
    {
        QFETCH(LineField, field);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(QString, line);
        QFETCH(QString, total);
        SalesFixture f;
        f.addProduct(QStringLiteral("Ekmek"), QStringLiteral("7"), QStringLiteral("4"));
        f.addProduct(QStringLiteral("Yağ"), QStringLiteral("8"), QStringLiteral("10"));
        OpenSale sale(f.db());
        const int key = sale.scanBarcode(QStringLiteral("7"), {}).lineKey;
        sale.scanBarcode(QStringLiteral("8"), {});
        // editLine reports whether it accepted the text, and a refusal must leave the stored line
        // untouched.
        QCOMPARE(sale.editLine(key, field, text), accepted);
        // The last entry of f.lines() is the bread line.
        QCOMPARE(f.lines().last(), line);
        QCOMPARE(trtext::formatN2(sale.total()), total);
    }

    // The cost stored for an amount line is the amount less the group's Kar percent: 12,5 × (1 −
    // 0,20) = 10 and 12,5 × (1 − 0,075) = 11,5625. An empty Kar leaves the cost at the amount,
    // 12,5.
    void amountLine_data()
    {
        QTest::addColumn<QString>("kar");  // empty: the cell is empty
        QTest::addColumn<QString>("cost");
        QTest::newRow("Kar 20") << "20" << "10";
        QTest::newRow("Kar empty") << "" << "12,5";
        QTest::newRow("Kar 7,5") << "7,5" << "11,5625";
    }
    void amountLine()
    {
        QFETCH(QString, kar);
        QFETCH(QString, cost);
        SalesFixture f;
        f.addProduct(QStringLiteral("Ekmek"), QStringLiteral("7"), QStringLiteral("4"));
        // A category with FiyatlaSat set, so its name can be sold by amount; Kar is NULL when the
        // column is empty.
        const int group = f.db().insert(QStringLiteral("Kategoriler"),
                                        {{QStringLiteral("KategoriAdi"), QStringLiteral("Manav")},
                                         {QStringLiteral("FiyatlaSat"), 1},
                                         {QStringLiteral("Kar"), kar.isEmpty() ? QVariant() : QVariant::fromValue(*trtext::parseAmount(kar))}});
        // The highest existing sale number is 4, so the amount line is expected on sale 5.
        f.db().exec(QStringLiteral("INSERT INTO [Satislar] ([SatisNo], [ToplamTutar]) VALUES (4, 0)"));
        OpenSale sale(f.db());
        sale.scanBarcode(QStringLiteral("7"), {});
        // addAmountLine returns the new line's key, and it must be above zero.
        const int key = sale.addAmountLine(group, Money::fromParts(12, 5000));
        QVERIFY(key > 0);
        // An amount line has no product of its own: UrunNo and SeriNumarasi are 999, the name is
        // the group's, the quantity is 1, and the price and amount are both the amount given.
        QCOMPARE(f.rows(QStringLiteral("SELECT [UrunNo], [SatisNo], [SeriNumarasi], [UrunAdi], [BirimAdedi], [BirimSatisFiyati], "
                                       "[UrunSatisTutari], [AlisFiyati] FROM [GeciciSatilanUrunler] WHERE [UrunSatisNo] = %1")
                             .arg(key),
                         8, {5, 6, 7}),
                 QStringList{QStringLiteral("999|5|999|Manav|1|12,5|12,5|") + cost});
        // The bread line plus the amount line: 4 + 12,5 = 16,5.
        QCOMPARE(sale.total(), Money::fromParts(16, 5000));
    }

    void amountLineForAGroupGone()
    {
        SalesFixture f;
        OpenSale sale(f.db());
        // A group key that matches no category returns 0, and no line is written.
        QCOMPARE(sale.addAmountLine(77, Money::fromInt(5)), 0);
        QVERIFY(sale.isEmpty());
    }

    void emptyingRemovesLinesAndPaymentRows_data()
    {
        QTest::addColumn<bool>("byCompletion");
        QTest::newRow("emptied here") << false;
        QTest::newRow("deleted by a completion's transaction") << true;
    }

    // Every line leaves the cart in one announcement, not a reset, and the
    // next line is rung up on a cart and a total that start again from nothing.
    void emptyingRemovesLinesAndPaymentRows()
    {
        QFETCH(bool, byCompletion);
        SalesFixture f;
        f.addProduct(QStringLiteral("Su"), QStringLiteral("3"), QStringLiteral("1"));
        OpenSale sale(f.db());
        sales::CartModel cart(sale);
        QAbstractItemModelTester tester(&cart, QAbstractItemModelTester::FailureReportingMode::QtTest);
        sale.scanBarcode(QStringLiteral("3"), {});
        sale.scanBarcode(QStringLiteral("3"), {});
        QCOMPARE(cart.rowCount(), 2);
        // A payment row for this station, which emptying must remove along with the lines.
        f.db().insert(QStringLiteral("gecicisatisHareketleri"),
                      {{QStringLiteral("HareketTipi"), QStringLiteral("Nakit")}, {QStringLiteral("Istasyon"), f.db().station()}});
        QSignalSpy resets(&cart, &QAbstractItemModel::modelReset);
        QSignalSpy removed(&cart, &QAbstractItemModel::rowsRemoved);
        // Here the rows are deleted directly, as the completing transaction would do, and
        // completed() only has to bring the cart and total into step with the table.
        if (byCompletion) {
            f.db().exec(QStringLiteral("DELETE FROM [GeciciSatilanUrunler]"));
            f.db().exec(QStringLiteral("DELETE FROM [gecicisatisHareketleri]"));
            sale.completed();
        } else {
            // empty() must delete both the lines and the station's payment rows itself.
            sale.empty();
        }
        QVERIFY(sale.isEmpty());
        QCOMPARE(sale.total(), Money());
        QCOMPARE(f.db().scalar(QStringLiteral("SELECT COUNT(*) FROM [gecicisatisHareketleri]")).toInt(), 0);
        QCOMPARE(sale.lines().recordCount(), 0);
        QCOMPARE(resets.size(), 0);
        // Both lines leave in one rowsRemoved covering rows 0 through 1.
        QCOMPARE(removed.size(), 1);
        QCOMPARE(removed.first().at(1).toInt(), 0);
        QCOMPARE(removed.first().at(2).toInt(), 1);
        QCOMPARE(cart.rowCount(), 0);

        // A line added after emptying must start from a zero total and an empty cart, showing
        // nothing stale is carried over.
        sale.scanBarcode(QStringLiteral("3"), {});
        QCOMPARE(cart.rowCount(), 1);
        QCOMPARE(sale.lineCount(), 1);
        QCOMPARE(sale.total(), Money::fromInt(1));
    }
};

DORNIKA_TEST(TestOpenSale)
#include "TestOpenSale.moc"
