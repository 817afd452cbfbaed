/*
 * Checks the sales statements for one product and for a product group against the sold lines
 * themselves. linesSummed sums the lines in plain SQL, and every way the statements read (all
 * sales, by days, by products, in pages and spans) must give the same rows and totals. Results are
 * compared as text, so a mismatch prints readably. StatementShop builds a small shop with three
 * sales made through the sale completion. Data-driven tests then change the lines by hand, as
 * another tool might, and compare every range. Other tests drop or recreate the kept sum tables,
 * triggers and indexes and reopen the file to check they are made again, and the last tests drive
 * the statement windows.
 */
#include "FakeMainWindow.h"
#include "ProductTestData.h"
#include "ShopFixture.h"
#include "TestRegistry.h"

#include "core/Clock.h"
#include "core/TurkishText.h"
#include "db/DataSet.h"
#include "frame/DateRange.h"
#include "products/SalesStatements.h"
#include "products/TformGrupEkstresi.h"
#include "products/TformUrunBilgileriD.h"
#include "products/TformUrunlereGoreS.h"
#include "sales/Checkout.h"
#include "sales/SaleCompletion.h"

#include <QProgressBar>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

using namespace producttest;
using namespace products;

namespace {

// Every day in these tests falls in one month, so tests pass only the day number.
QDate day(int d) { return QDate(2026, 3, d); }

// In the group "Manav": Domates (sale 10, bought at 8) and Biber (sale 4, no
// purchase price); Tuz (sale 1) in GENEL. Sold through the sales screen's
// completion:
//   1 March   Domates 0,5
//   2 March   Domates 1,5, Biber 2, Tuz 3
//   4 March   Domates 2,5 (its line named "Domates İri": renamed since)
struct StatementShop : ShopFixture {
    // The three sales are completed in the order listed, so their lines are numbered 1 to 5 in
    // that order. Biber's purchase price of 0 is what the later tests treat as no purchase price.
    StatementShop()
    {
        // insert returns the new row's key, which is kept as the group's number and later matched
        // with findData.
        manav = connection->insert(QStringLiteral("Kategoriler"), {{QStringLiteral("KategoriAdi"), QStringLiteral("Manav")}});
        domates = product("Domates", manav, "10", "8");
        biber = product("Biber", manav, "4", "0");
        tuz = product("Tuz", 1, "1", "0,5");
        sell(day(1), {{domates, "Domates", "0,5", "5"}});
        sell(day(2), {{domates, "Domates", "1,5", "15"}, {biber, "Biber", "2", "8"}, {tuz, "Tuz", "3", "3"}});
        sell(day(4), {{domates, "Domates İri", "2,5", "25"}});
    }

    // The name is also given as addProduct's second text. The sale and purchase prices go into the
    // product's own columns.
    int product(const char *name, int kategoriNo, const char *price, const char *cost)
    {
        return addProduct(*connection, QString::fromUtf8(name), QString::fromUtf8(name),
                          {{QStringLiteral("KategoriNo"), kategoriNo},
                           {QStringLiteral("BirimSatisFiyati"), QVariant::fromValue(m(price))},
                           {QStringLiteral("BirimAlisFiyati"), QVariant::fromValue(m(cost))}});
    }

    // One pending line: the product's number, the name the line is sold under, and the quantity
    // and amount as texts.
    struct Line {
        int urunNo;
        const char *name, *quantity, *amount;
    };
    // All lines are first written to the pending table for this station. A single completion, with
    // a clock fixed at 10:00 on the given day, then turns them into one sale of that day, so
    // passing an earlier day dates a sale back.
    void sell(const QDate &on, const QList<Line> &lines)
    {
        for (const Line &l : lines)
            connection->insert(QStringLiteral("GeciciSatilanUrunler"),
                               {{QStringLiteral("UrunNo"), l.urunNo},
                                {QStringLiteral("UrunAdi"), QString::fromUtf8(l.name)},
                                {QStringLiteral("BirimAdedi"), QString::fromUtf8(l.quantity)},
                                {QStringLiteral("UrunSatisTutari"), QVariant::fromValue(m(l.amount))},
                                {QStringLiteral("Istasyon"), connection->station()}});
        core::FixedClock clock(QDateTime(on, QTime(10, 0)));
        sales::SaleCompletion(*connection, {QStringLiteral("Yönetici"), QStringLiteral("patron")}, clock)
            .complete(sales::Checkout{});
    }

    // A fresh SalesStatements on the current connection, so tests that reopen the file read
    // through the new connection.
    SalesStatements statements() { return SalesStatements(*connection); }

    // Zero until the constructor fills them.
    int manav = 0, domates = 0, biber = 0, tuz = 0;
};

// The group over a range as its lines sum, straight from them
GroupStatement linesSummed(db::Connection &c, int kategoriNo, const StatementRange &range)
{
    // The inner query sums each product's lines in the group within the range and keeps the
    // product's highest UrunSatisNo. Joining that line back gives the name of the line written
    // last, and joining Urunler gives the current prices. The end bound is the day after to,
    // compared with a strict <, so any time on the last day counts. For example, days 2..3 take
    // every line dated before the start of day 4.
    db::Query q = c.query(
        QStringLiteral("SELECT g.[UrunNo], g.[adet], g.[ciro], n.[UrunAdi], u.[BirimSatisFiyati], u.[BirimAlisFiyati] "
                       "FROM (SELECT l.[UrunNo] AS [UrunNo], SUM(l.[BirimAdedi]) AS [adet], "
                       "SUM(l.[UrunSatisTutari]) AS [ciro], MAX(l.[UrunSatisNo]) AS [son] "
                       "FROM [SatilanUrunler] l JOIN [Urunler] p ON p.[UrunNo] = l.[UrunNo] WHERE p.[KategoriNo] = ? "
                       "AND l.[SatisTarihi] >= ? AND l.[SatisTarihi] < ? GROUP BY l.[UrunNo]) g "
                       "JOIN [SatilanUrunler] n ON n.[UrunSatisNo] = g.[son] "
                       "JOIN [Urunler] u ON u.[UrunNo] = g.[UrunNo] ORDER BY g.[UrunNo]"),
        {kategoriNo, range.from, range.to.addDays(1)});
    return groupOfRows(q);
}

// Each product becomes its number, name and quantity, and a last row holds total, revenue and
// profit. Comparing two lists therefore checks order, names and every sum at once.
QStringList shown(const GroupStatement &g)
{
    QStringList rows;
    for (const GroupStatement::Product &p : g.products)
        rows << QStringLiteral("%1 %2 %3").arg(p.urunNo).arg(p.name, trtext::formatShort(p.quantity));
    rows << QStringLiteral("= %1 %2 %3").arg(trtext::formatShort(g.total), trtext::formatShort(g.revenue),
                                            trtext::formatShort(g.profit));
    return rows;
}

// The statement read a product a page and a product's keys a span, as a
// window scrolling through a large group reads it, by the given walk.
GroupStatement readInParts(db::Connection &c, int group, const StatementRange &range, GroupWalk walk)
{
    // The page size of 1, together with nextPage(1), reads one product at a time, so every page
    // and span boundary is crossed.
    GroupStatementReader reader(c, group, range, walk, 1);
    GroupStatement out;
    // The product list is read to its end before any span is summed.
    while (!reader.listEnded())
        out.products.append(reader.nextPage(1));
    // sumNextSpan does its work in the condition and reports whether a span is left, so the loop
    // body is empty.
    while (reader.sumNextSpan()) {
    }
    // The totals are taken from the reader only after every span has been summed.
    out.total = reader.totals().total;
    out.revenue = reader.totals().revenue;
    out.profit = reader.totals().profit;
    return out;
}

// every range of days the cases are read over: from..to in March
const QList<QPair<int, int>> kRanges{{1, 31}, {1, 1}, {2, 2}, {4, 4}, {2, 4}, {1, 3}, {3, 4},
                                     {3, 3}, {5, 9}, {2, 3}, {1, 2}, {5, 5}};

void compareEveryRange(StatementShop &f)
{
    // Group 1 is checked beside Manav because Tuz sells there and lines moved to Tuz land there.
    for (const int group : {f.manav, 1}) {
        // The ranges cover days with lines (1, 2, 4), days without (3, 5), spans over both, and
        // 5..9, which is past every sale.
        for (const auto &[from, to] : kRanges) {
            const auto range = StatementRange::days(day(from), day(to));
            // The reference rows are summed from the lines afresh each time, after whatever writes
            // the test has made.
            const QStringList lines = shown(linesSummed(*f.connection, group, range));
            // the walk group() picks, and each of the two whatever the sizes
            for (const QStringList &kept : {shown(f.statements().group(group, range)),
                                            shown(f.statements().groupByDays(group, range)),
                                            shown(f.statements().groupByProducts(group, range)),
                                            shown(readInParts(*f.connection, group, range, GroupWalk::Days)),
                                            shown(readInParts(*f.connection, group, range, GroupWalk::Products))}) {
                // The warning names the group and range and prints both lists whole, which
                // QCOMPARE alone does not.
                if (kept != lines)
                    qWarning("group %d, %d..%d March: %s\n  the lines give: %s", group, from, to,
                             qPrintable(kept.join(QStringLiteral("; "))), qPrintable(lines.join(QStringLiteral("; "))));
                QCOMPARE(kept, lines);
            }
        }
    }
}

// the day sums as rows, to compare those kept with those made afresh
QStringList dayRows(db::Connection &c)
{
    // Rows are ordered by product then day, so two readings compare row by row.
    QStringList rows;
    db::Query q = c.query(QStringLiteral("SELECT * FROM [SatilanUrunGunlukToplamlari] ORDER BY [UrunNo], [Gun]"));
    while (q.next()) {
        QStringList values;
        // Only the first ten columns are compared, each as its text.
        for (int i = 0; i < 10; ++i)
            values << q.raw(i).toString();
        rows << values.join(QLatin1Char(' '));
    }
    return rows;
}

QStringList gridRows(QTableView *grid)
{
    // A row whose first cell is empty reads as an empty string, so a cleared grid holding one
    // blank row reads as a single empty entry. Other rows read as first cell, a bar, then second
    // cell.
    const QAbstractItemModel *m = grid->model();
    QStringList rows;
    for (int r = 0; r < m->rowCount(); ++r) {
        const QString name = m->index(r, 0).data().toString();
        rows << (name.isEmpty() ? QString() : name + QLatin1Char('|') + m->index(r, 1).data().toString());
    }
    return rows;
}

} // namespace

class TestSalesStatements : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void productByDay()
    {
        StatementShop f;
        // Domates sold 0,5, 1,5 and 2,5 on days 1, 2 and 4. That gives a total of 4,5, revenue 5 +
        // 15 + 25 = 45, profit (10 − 8) × 4,5 = 9, and margin (10 − 8) / 8 = 25 %.
        ProductStatement all = f.statements().product(f.domates, StatementRange::allSales());
        QCOMPARE(all.days.size(), 3);
        QCOMPARE(all.days[0].day, day(1));
        QCOMPARE(all.days[0].quantity, m("0,5"));   // its decimals kept
        QCOMPARE(all.days[1].quantity, m("1,5"));
        QCOMPARE(all.days[2].day, day(4));
        QCOMPARE(all.days[2].quantity, m("2,5"));
        QCOMPARE(all.total, m("4,5"));
        QCOMPARE(all.salePrice, m("10"));
        QCOMPARE(all.purchasePrice, m("8"));
        QCOMPARE(all.revenue, m("45"));
        QCOMPARE(all.profit, m("9"));
        QCOMPARE(all.marginText(), QStringLiteral("25%"));

        // Days 2..3 hold only day 2's line; day 3 had no sale and gets no row.
        const ProductStatement range = f.statements().product(f.domates, StatementRange::days(day(2), day(3)));
        QCOMPARE(range.days.size(), 1);
        QCOMPARE(range.days[0].day, day(2));
        QCOMPARE(range.total, m("1,5"));
        QCOMPARE(range.revenue, m("15"));

        // A range with no sale gives zero sums and 0%, not an empty margin.
        const ProductStatement none = f.statements().product(f.domates, StatementRange::days(day(5), day(9)));
        QVERIFY(none.days.isEmpty());
        QCOMPARE(none.total, Money());
        QCOMPARE(none.revenue, Money());
        QCOMPARE(none.profit, Money());
        QCOMPARE(none.marginText(), QStringLiteral("0%"));

        // no purchase price: no margin
        const ProductStatement biber = f.statements().product(f.biber, StatementRange::allSales());
        // Biber's purchase price is 0, so its whole revenue, 4 × 2 = 8, counts as profit.
        QCOMPARE(biber.total, m("2"));
        QCOMPARE(biber.profit, m("8"));
        QCOMPARE(biber.marginText(), QString());
    }

    void noSaleAtAll()
    {
        ShopFixture f;
        // Elma gets a purchase price but is never sold.
        const int urunNo = addProduct(*f.connection, QStringLiteral("Elma"), QStringLiteral("1"),
                                      {{QStringLiteral("BirimAlisFiyati"), QVariant::fromValue(m("1"))}});
        const ProductStatement p = SalesStatements(*f.connection).product(urunNo, StatementRange::allSales());
        QVERIFY(p.days.isEmpty());
        QCOMPARE(p.total, Money());
        // With no sale the margin reads 0%, even though a purchase price is set.
        QCOMPARE(p.marginText(), QStringLiteral("0%"));
        // Group 1 has no sold lines in this shop, so the group statement is empty with zero sums.
        const GroupStatement g = SalesStatements(*f.connection).group(1, StatementRange::allSales());
        QVERIFY(g.products.isEmpty());
        QCOMPARE(g.total, Money());
        QCOMPARE(g.revenue, Money());
        QCOMPARE(g.profit, Money());
    }

    void margins_data()
    {
        QTest::addColumn<Money>("sale");
        QTest::addColumn<Money>("purchase");
        QTest::addColumn<QString>("text");
        // (10 − 3) / 3 = 233,3 %, which is cut to 233%.
        QTest::newRow("cut, not rounded") << m("10") << m("3") << QStringLiteral("233%");
        // (5 − 8) / 8 = −37,5 %, which is cut towards zero to −37%.
        QTest::newRow("below cost, cut towards zero") << m("5") << m("8") << QStringLiteral("-37%");
        QTest::newRow("at cost") << m("8") << m("8") << QStringLiteral("0%");
        // With no purchase price there is nothing to divide by, so the text is empty.
        QTest::newRow("no purchase price") << m("8") << Money() << QString();
    }
    void margins()
    {
        QFETCH(Money, sale);
        QFETCH(Money, purchase);
        QFETCH(QString, text);
        ProductStatement s;
        // sold is set so the text comes from the two prices alone; the unsold statements above
        // read 0% instead.
        s.sold = true;
        s.salePrice = sale;
        s.purchasePrice = purchase;
        QCOMPARE(s.marginText(), text);
    }

    void groupByProduct()
    {
        StatementShop f;
        // Products come in UrunNo order, so Domates comes before Biber.
        const GroupStatement all = f.statements().group(f.manav, StatementRange::allSales());
        QCOMPARE(all.products.size(), 2);
        QCOMPARE(all.products[0].name, QStringLiteral("Domates İri"));   // its last line's name
        QCOMPARE(all.products[0].quantity, m("4,5"));
        QCOMPARE(all.products[1].name, QStringLiteral("Biber"));
        QCOMPARE(all.products[1].quantity, m("2"));
        // 4,5 of Domates and 2 of Biber make 6,5, and the revenue is 45 + 8 = 53.
        QCOMPARE(all.total, m("6,5"));
        QCOMPARE(all.revenue, m("53"));     // the recorded line totals
        QCOMPARE(all.profit, m("17"));      // (10 − 8) × 4,5 + (4 − 0) × 2

        // Day 2 alone: Domates 1,5 and Biber 2 make 3,5, revenue 15 + 8 = 23, and profit 2 × 1,5 +
        // 4 × 2 = 11. The name is Domates, from that day's line.
        const GroupStatement second = f.statements().group(f.manav, StatementRange::days(day(2), day(2)));
        QCOMPARE(second.products.size(), 2);
        QCOMPARE(second.products[0].name, QStringLiteral("Domates"));
        QCOMPARE(second.total, m("3,5"));
        QCOMPARE(second.revenue, m("23"));
        QCOMPARE(second.profit, m("11"));

        // the days of a product's lines are kept beside its sums: a range
        // that holds them reads those sums whole
        QCOMPARE(f.connection->scalar(QStringLiteral("SELECT IlkGun || ' ' || SonGun FROM SatilanUrunToplamlari "
                                                     "WHERE UrunNo = ?"), {f.domates}).toString(),
                 QStringLiteral("2026-03-01 2026-03-04"));
        // Days 1 to 31 hold both of Domates' kept days, so the product walk reads its whole sums
        // and must equal the all-sales statement.
        QCOMPARE(shown(f.statements().groupByProducts(f.manav, StatementRange::days(day(1), day(31)))), shown(all));

        // Paged reading over all sales must match the plain sum of the lines over the month.
        QCOMPARE(shown(readInParts(*f.connection, f.manav, StatementRange::allSales(), GroupWalk::AllSales)),
                 shown(linesSummed(*f.connection, f.manav, StatementRange::days(day(1), day(31)))));

        // a product moved to another group now counts there
        f.connection->exec(QStringLiteral("UPDATE [Urunler] SET [KategoriNo] = 1 WHERE [UrunNo] = ?"), {f.biber});
        // The group comes from the product's current KategoriNo. Manav keeps Domates' 4,5, and
        // group 1 gets Tuz's 3 plus Biber's 2.
        QCOMPARE(f.statements().group(f.manav, StatementRange::allSales()).total, m("4,5"));
        QCOMPARE(f.statements().group(1, StatementRange::allSales()).total, m("5"));
    }

    // The database sums the profit as the program counts money: each
    // product's sale and purchase sums rounded to four decimals, halves away
    // from zero, before they are added up.
    void profitRoundsEachProduct()
    {
        StatementShop f;
        // The group is its own, so the shop's earlier sales do not mix in.
        const int group = f.connection->insert(QStringLiteral("Kategoriler"), {{QStringLiteral("KategoriAdi"), QStringLiteral("Kuruş")}});
        QList<StatementShop::Line> lines;
        // A1 to A3 sell at 0,0001 with no cost, and B costs 0,0001 at a sale price of 0. Each line
        // sells 0,5 of a product for an amount of 1.
        for (const char *name : {"A1", "A2", "A3"})
            lines << StatementShop::Line{f.product(name, group, "0,0001", "0"), name, "0,5", "1"};
        lines << StatementShop::Line{f.product("B", group, "0", "0,0001"), "B", "0,5", "1"};
        // All four lines go into one sale on day 6.
        f.sell(day(6), lines);
        for (const StatementRange &range : {StatementRange::allSales(), StatementRange::days(day(6), day(6))})
            for (const GroupWalk walk : {GroupWalk::AllSales, GroupWalk::Days, GroupWalk::Products})
                if (range.all == (walk == GroupWalk::AllSales)) {
                    // Each A product's profit, 0,5 × 0,0001 = 0,00005, rounds half away from zero
                    // to 0,0001, and B's −0,00005 rounds to −0,0001. The amounts of 1 play no part
                    // in the profit.
                    const GroupStatement g = readInParts(*f.connection, group, range, walk);
                    QCOMPARE(g.profit, m("0,0002")); // 3 × 0,0001 − 0,0001; not (3 − 1) × 0,00005
                    // Four lines of 0,5 each.
                    QCOMPARE(g.total, m("2"));
                    QCOMPARE(g.products.size(), 4);
                }
    }

    // Over all sales the statement reads the per-product sums the database
    // keeps; whatever writes the lines, they must agree with the lines summed
    // over every day.
    void allSalesAgreesWithTheLines_data()
    {
        QTest::addColumn<QStringList>("writes");
        QTest::addColumn<QString>("domatesName");
        QTest::addColumn<Money>("domatesQuantity");
        // Subqueries spliced into the SQL texts: the number of the last sale, and Biber's UrunNo.
        const QString lastSale = QStringLiteral("(SELECT MAX([SatisNo]) FROM [SatilanUrunler])");
        const QString biber = QStringLiteral("(SELECT [UrunNo] FROM [Urunler] WHERE [UrunAdi] = 'Biber')");
        // Untouched, Domates totals 0,5 + 1,5 + 2,5 and is named after its last line.
        QTest::newRow("as sold") << QStringList() << QStringLiteral("Domates İri") << m("4,5");
        // Deleting day 4's sale leaves 0,5 + 1,5 = 2, and the last line left is named Domates.
        QTest::newRow("the last sale taken back")
            << QStringList{QStringLiteral("DELETE FROM [SatilanUrunler] WHERE [SatisNo] = %1").arg(lastSale)}
            << QStringLiteral("Domates") << m("2");
        QTest::newRow("an earlier line taken back")
            << QStringList{QStringLiteral("DELETE FROM [SatilanUrunler] WHERE [UrunSatisNo] = "
                                          "(SELECT MIN([UrunSatisNo]) FROM [SatilanUrunler])")}
            << QStringLiteral("Domates İri") << m("4");
        QTest::newRow("the last line moved to another product")
            << QStringList{QStringLiteral("UPDATE [SatilanUrunler] SET [UrunNo] = %1 WHERE [UrunAdi] = 'Domates İri'").arg(biber)}
            << QStringLiteral("Domates") << m("2");
        QTest::newRow("a quantity and a name corrected")
            << QStringList{QStringLiteral("UPDATE [SatilanUrunler] SET [BirimAdedi] = 30000, [UrunAdi] = 'Domates Pembe' "
                                          "WHERE [UrunAdi] = 'Domates İri'")}
            << QStringLiteral("Domates Pembe") << m("5");
        // A Biber line is inserted and then every line is deleted, so Domates has no row; the test
        // reads that as an empty name and zero.
        QTest::newRow("a new line, then every line gone")
            << QStringList{QStringLiteral("INSERT INTO [SatilanUrunler] ([UrunNo], [UrunAdi], [BirimAdedi], [UrunSatisTutari], "
                                          "[SatisTarihi]) VALUES (%1, 'Biber Sivri', 10000, 40000, '2026-03-05 09:00:00')")
                               .arg(biber),
                           QStringLiteral("DELETE FROM [SatilanUrunler]")}
            << QString() << Money();
    }
    void allSalesAgreesWithTheLines()
    {
        QFETCH(QStringList, writes);
        QFETCH(QString, domatesName);
        QFETCH(Money, domatesQuantity);
        StatementShop f;
        for (const QString &sql : writes)
            f.connection->exec(sql);
        // The all-sales statement reads the kept per-product sums, while days 1 to 31 are read
        // through the day sums. Both must list the same products, names and sums.
        const GroupStatement all = f.statements().group(f.manav, StatementRange::allSales());
        const GroupStatement lines = f.statements().group(f.manav, StatementRange::days(day(1), day(31)));
        QCOMPARE(all.products.size(), lines.products.size());
        for (int i = 0; i < all.products.size(); ++i) {
            QCOMPARE(all.products[i].urunNo, lines.products[i].urunNo);
            QCOMPARE(all.products[i].name, lines.products[i].name);
            QCOMPARE(all.products[i].quantity, lines.products[i].quantity);
        }
        QCOMPARE(all.total, lines.total);
        QCOMPARE(all.revenue, lines.revenue);
        QCOMPARE(all.profit, lines.profit);
        // find_if gives cend when Domates has no row, and the expected values are then an empty
        // name and zero.
        const auto domates = std::find_if(all.products.cbegin(), all.products.cend(),
                                          [&f](const GroupStatement::Product &p) { return p.urunNo == f.domates; });
        QCOMPARE(domates == all.products.cend() ? QString() : domates->name, domatesName);
        QCOMPARE(domates == all.products.cend() ? Money() : domates->quantity, domatesQuantity);
    }

    // A range of days reads the per-day sums the database keeps; whatever
    // writes the lines (the program or another tool), each range must give
    // what its lines give. "sat N": Domates and Tuz sold on day N by the
    // program (a day before the 4th is dated back). The shop's lines are
    // numbered 1 (Domates, 1st), 2-4 (Domates, Biber, Tuz, 2nd), 5 (Domates
    // İri, 4th). The program's own cancel and return are tried with their tests.
    void rangeAgreesWithTheLines_data()
    {
        QTest::addColumn<QStringList>("writes");
        // Each entry is either SQL run as given, or "sat N", which the test turns into a sale.
        const auto sql = [](const char *text) { return QString::fromUtf8(text); };
        QTest::newRow("as sold") << QStringList();
        QTest::newRow("a sale of a later day") << QStringList{sql("sat 5")};
        QTest::newRow("a sale dated back to a day with lines") << QStringList{sql("sat 1")};
        QTest::newRow("a sale dated back to a day without lines") << QStringList{sql("sat 3")};
        QTest::newRow("a second line of the day, then taken away")
            << QStringList{sql("sat 2"), sql("DELETE FROM SatilanUrunler WHERE UrunSatisNo = 6")};
        QTest::newRow("a day's first line taken away, its later line stays")
            << QStringList{sql("sat 2"), sql("DELETE FROM SatilanUrunler WHERE UrunSatisNo = 2")};
        QTest::newRow("the middle day's only line taken away")
            << QStringList{sql("DELETE FROM SatilanUrunler WHERE UrunSatisNo = 2")};
        QTest::newRow("the last line taken away") << QStringList{sql("DELETE FROM SatilanUrunler WHERE UrunSatisNo = 5")};
        QTest::newRow("a product's only line taken away")
            << QStringList{sql("DELETE FROM SatilanUrunler WHERE UrunSatisNo = 3")};
        QTest::newRow("a line dated back, then taken away")
            << QStringList{sql("sat 1"), sql("DELETE FROM SatilanUrunler WHERE UrunSatisNo = 6")};
        QTest::newRow("every line taken away") << QStringList{sql("DELETE FROM SatilanUrunler")};
        QTest::newRow("a quantity changed") << QStringList{sql("UPDATE SatilanUrunler SET BirimAdedi = 72500 WHERE UrunSatisNo = 2")};
        QTest::newRow("an amount changed")
            << QStringList{sql("UPDATE SatilanUrunler SET UrunSatisTutari = 1 WHERE UrunSatisNo = 1")};
        QTest::newRow("every quantity changed at once")
            << QStringList{sql("UPDATE SatilanUrunler SET BirimAdedi = BirimAdedi * 2 - 10000")};
        QTest::newRow("the last line renamed")
            << QStringList{sql("UPDATE SatilanUrunler SET UrunAdi = 'Domates Pembe' WHERE UrunSatisNo = 5")};
        QTest::newRow("a line dated back, then renamed")
            << QStringList{sql("sat 1"), sql("UPDATE SatilanUrunler SET UrunAdi = 'Domates Pembe' WHERE UrunSatisNo = 6")};
        QTest::newRow("a line moved to a later day with lines")
            << QStringList{sql("UPDATE SatilanUrunler SET SatisTarihi = '2026-03-04 18:00:00' WHERE UrunSatisNo = 2")};
        QTest::newRow("the last line moved to a day without lines")
            << QStringList{sql("UPDATE SatilanUrunler SET SatisTarihi = '2026-03-03 08:00:00' WHERE UrunSatisNo = 5")};
        QTest::newRow("the last line moved before the first")
            << QStringList{sql("UPDATE SatilanUrunler SET SatisTarihi = '2026-02-27 08:00:00' WHERE UrunSatisNo = 5")};
        QTest::newRow("a line moved within its day")
            << QStringList{sql("UPDATE SatilanUrunler SET SatisTarihi = '2026-03-02 23:59:59' WHERE UrunSatisNo = 2")};
        QTest::newRow("a line moved to another product")
            << QStringList{sql("UPDATE SatilanUrunler SET UrunNo = (SELECT UrunNo FROM Urunler WHERE UrunAdi = 'Biber') "
                               "WHERE UrunSatisNo = 5")};
        QTest::newRow("a line moved to another group's product")
            << QStringList{sql("UPDATE SatilanUrunler SET UrunNo = (SELECT UrunNo FROM Urunler WHERE UrunAdi = 'Tuz') "
                               "WHERE UrunSatisNo = 1")};
        QTest::newRow("a product and a day changed, then changed back")
            << QStringList{sql("UPDATE SatilanUrunler SET UrunNo = (SELECT UrunNo FROM Urunler WHERE UrunAdi = 'Biber'), "
                               "SatisTarihi = '2026-03-05 10:00:00' WHERE UrunSatisNo = 2"),
                           sql("UPDATE SatilanUrunler SET UrunNo = (SELECT UrunNo FROM Urunler WHERE UrunAdi = 'Domates'), "
                               "SatisTarihi = '2026-03-02 10:00:00' WHERE UrunSatisNo = 2")};
        // Three lines are inserted: one with no product, one with no date, and one with a number
        // in place of a text date. Two of them are then given what they lacked.
        QTest::newRow("lines without a product or a text date, then given them")
            << QStringList{sql("INSERT INTO SatilanUrunler (UrunNo, UrunAdi, BirimAdedi, UrunSatisTutari, SatisTarihi) "
                               "VALUES (NULL, 'x', 10000, 10000, '2026-03-02 10:00:00'), "
                               "((SELECT UrunNo FROM Urunler WHERE UrunAdi = 'Biber'), 'y', 10000, 10000, NULL), "
                               "((SELECT UrunNo FROM Urunler WHERE UrunAdi = 'Biber'), 'z', 10000, 10000, 20260302)"),
                           sql("UPDATE SatilanUrunler SET UrunNo = (SELECT UrunNo FROM Urunler WHERE UrunAdi = 'Biber') "
                               "WHERE UrunAdi = 'x'"),
                           sql("UPDATE SatilanUrunler SET SatisTarihi = '2026-03-01 10:00:00' WHERE UrunAdi = 'y'")};
        QTest::newRow("a line moved to the next month")
            << QStringList{sql("UPDATE SatilanUrunler SET SatisTarihi = '2026-04-02 10:00:00' WHERE UrunSatisNo = 1")};
        QTest::newRow("a line moved to the next month, then taken away")
            << QStringList{sql("UPDATE SatilanUrunler SET SatisTarihi = '2026-04-02 10:00:00' WHERE UrunSatisNo = 5"),
                           sql("DELETE FROM SatilanUrunler WHERE UrunSatisNo = 5")};
        // A line with no date belongs to no day, and its product's kept days become unknown, as
        // the check after compareEveryRange allows.
        QTest::newRow("a line's date taken away")
            << QStringList{sql("UPDATE SatilanUrunler SET SatisTarihi = NULL WHERE UrunSatisNo = 2")};
        // as the program cancels a sale
        QTest::newRow("a sale's lines taken away") << QStringList{sql("DELETE FROM SatilanUrunler WHERE SatisNo = 2")};
        // sat 1 makes sale 4, dated day 1, and its two lines are then deleted together.
        QTest::newRow("a sale dated back, then its lines taken away")
            << QStringList{sql("sat 1"), sql("DELETE FROM SatilanUrunler WHERE SatisNo = 4")};
    }
    void rangeAgreesWithTheLines()
    {
        QFETCH(QStringList, writes);
        StatementShop f;
        for (const QString &write : writes) {
            // The first word chooses between the sat command and raw SQL.
            const QStringList words = write.split(QLatin1Char(' '));
            if (words[0] == QLatin1String("sat"))
                f.sell(day(words[1].toInt()), {{f.domates, "Domates Yeni", "1,25", "12"}, {f.tuz, "Tuz", "1", "1"}});
            else
                f.connection->exec(write);
        }
        // Every range, both groups and every way of reading are compared with the lines. The query
        // after that counts products whose kept first and last days disagree with their lines: one
        // day null without the other, a line whose date is not text, or a line dated outside the
        // kept days.
        compareEveryRange(f);
        // a product's kept days hold all its lines, or are unknown when a line has no date
        QCOMPARE(f.connection->scalar(QStringLiteral(
                     "SELECT count(*) FROM SatilanUrunToplamlari t JOIN SatilanUrunler l ON l.UrunNo = t.UrunNo "
                     "WHERE (t.IlkGun IS NULL) <> (t.SonGun IS NULL) OR t.IlkGun IS NOT NULL AND (typeof(l.SatisTarihi) <> 'text' "
                     "OR substr(l.SatisTarihi, 1, 10) < t.IlkGun OR substr(l.SatisTarihi, 1, 10) > t.SonGun)")).toInt(),
                 0);

        // the kept sums are those a file gaining them makes from its lines
        const QStringList kept = dayRows(*f.connection);
        // With the day triggers dropped and the upgrade steps forgotten, reopening must make the
        // day sums from the lines, and they must equal the sums the triggers kept.
        for (const char *trigger : {"ekle", "sil", "degistir"})
            f.connection->exec(QStringLiteral("DROP TRIGGER [tr_SatilanUrunler_gun_%1]").arg(QLatin1String(trigger)));
        forgetUpgradeSteps(*f.connection);
        // The shop is released before the connection is replaced by one opened on the same file.
        f.shop.reset();
        f.connection = db::Connection::openFile(f.env.path(QStringLiteral("veritabani.db")));
        QCOMPARE(dayRows(*f.connection), kept);
    }

    // A file from before the sums: they are made from its lines at its opening
    // and kept from then on.
    void anOlderFileGainsTheSums()
    {
        StatementShop f;
        f.sell(day(1), {{f.domates, "Domates Yeni", "1", "10"}});   // the last line made, on the first day
        // Dropping the sum tables, their triggers and the product index, then making that index on
        // UrunNo alone, leaves the layout of a file from before the sums.
        for (const char *sql : {"DROP TRIGGER [tr_SatilanUrunler_ekle]", "DROP TRIGGER [tr_SatilanUrunler_sil]",
                                "DROP TRIGGER [tr_SatilanUrunler_degistir]", "DROP TABLE [SatilanUrunToplamlari]",
                                "DROP TRIGGER [tr_SatilanUrunler_gun_ekle]", "DROP TRIGGER [tr_SatilanUrunler_gun_sil]",
                                "DROP TRIGGER [tr_SatilanUrunler_gun_degistir]", "DROP TABLE [SatilanUrunGunlukToplamlari]",
                                "DROP INDEX [ix_SatilanUrunler_UrunNo]",
                                "CREATE INDEX [ix_SatilanUrunler_UrunNo] ON [SatilanUrunler] ([UrunNo])"})
            f.connection->exec(QString::fromLatin1(sql));
        forgetUpgradeSteps(*f.connection);
        f.shop.reset();
        f.connection = db::Connection::openFile(f.env.path(QStringLiteral("veritabani.db")));
        // Domates is named after the line written last, even though that line's day is the first.
        // Totals: 4,5 + 1 + 2 of Biber = 7,5, and revenue 53 + 10 = 63.
        const GroupStatement all = f.statements().group(f.manav, StatementRange::allSales());
        QCOMPARE(all.products.size(), 2);
        QCOMPARE(all.products[0].name, QStringLiteral("Domates Yeni"));
        QCOMPARE(all.total, m("7,5"));
        QCOMPARE(all.revenue, m("63"));
        compareEveryRange(f);
        // Sales after the reopening, one dated back to day 3, must be counted too: 7,5 + 1 + 2 =
        // 10,5.
        f.sell(day(5), {{f.biber, "Biber", "1", "4"}});
        f.sell(day(3), {{f.domates, "Domates", "2", "20"}});
        QCOMPARE(f.statements().group(f.manav, StatementRange::allSales()).total, m("10,5"));
        compareEveryRange(f);
        // The product index is made again on opening, with UrunSatisTutari among its columns.
        const QString index = f.connection->scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = ?"),
                                                   {QStringLiteral("ix_SatilanUrunler_UrunNo")}).toString();
        QVERIFY2(index.contains(QStringLiteral("UrunSatisTutari")), qPrintable(index));
        // the day rows of a short range are summed from an index by their day
        const QString dayIndex = f.connection->scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = ?"),
                                                      {QStringLiteral("ix_SatilanUrunGunlukToplamlari_GunToplam")}).toString();
        // QVERIFY2 prints the index's SQL when the index lacks the column.
        QVERIFY2(dayIndex.contains(QStringLiteral("SonUrunSatisNo")), qPrintable(dayIndex));
    }

    // A file with the day rows' index of an earlier layout, on the day alone:
    // the covering one takes its place, and both walks still agree.
    void anEarlierDayIndexIsReplaced()
    {
        StatementShop f;
        f.sell(day(2), {{f.domates, "Domates", "1", "10"}});
        f.connection->exec(QStringLiteral("DROP INDEX [ix_SatilanUrunGunlukToplamlari_GunToplam]"));
        // The day-only index of the earlier layout is put back in place of the current one.
        f.connection->exec(QStringLiteral("CREATE INDEX [ix_SatilanUrunGunlukToplamlari_Gun] ON [SatilanUrunGunlukToplamlari] ([Gun])"));
        forgetUpgradeSteps(*f.connection);
        f.shop.reset();
        f.connection = db::Connection::openFile(f.env.path(QStringLiteral("veritabani.db")));
        const QString indexes = f.connection->scalar(QStringLiteral("SELECT group_concat([name]) FROM sqlite_master WHERE "
                                                                    "type = 'index' AND tbl_name = 'SatilanUrunGunlukToplamlari'"))
                                    .toString();
        // Only the covering index is left on the day sums table, so the earlier one was dropped on
        // opening.
        QCOMPARE(indexes, QStringLiteral("ix_SatilanUrunGunlukToplamlari_GunToplam"));
        compareEveryRange(f);
    }

    // A file whose per-day sums were made in an earlier layout, without the
    // names and the days before: they are made anew at its opening.
    void earlierDaySumsAreMadeAnew()
    {
        StatementShop f;
        // The day sums table is remade in its earlier eight-column layout, and its insert trigger
        // writes rows with a placeholder day. Any sums the opening kept from that table would
        // therefore disagree with the lines.
        for (const char *sql : {"DROP TRIGGER [tr_SatilanUrunler_gun_ekle]", "DROP TRIGGER [tr_SatilanUrunler_gun_sil]",
                                "DROP TRIGGER [tr_SatilanUrunler_gun_degistir]", "DROP TABLE [SatilanUrunGunlukToplamlari]",
                                "CREATE TABLE [SatilanUrunGunlukToplamlari] ([UrunNo] INTEGER NOT NULL, "
                                "[Gun] VARCHAR(10) NOT NULL, [BirimAdedi] MONEY, [UrunSatisTutari] MONEY, "
                                "[SonUrunSatisNo] INTEGER, [BirikenBirimAdedi] MONEY, [BirikenUrunSatisTutari] MONEY, "
                                "[BirikenSonUrunSatisNo] INTEGER, PRIMARY KEY ([UrunNo], [Gun])) WITHOUT ROWID",
                                "CREATE TRIGGER [tr_SatilanUrunler_gun_ekle] AFTER INSERT ON [SatilanUrunler] BEGIN "
                                "INSERT INTO [SatilanUrunGunlukToplamlari] ([UrunNo], [Gun]) VALUES (NEW.[UrunNo], 'x'); END"})
            f.connection->exec(QString::fromLatin1(sql));
        forgetUpgradeSteps(*f.connection);
        f.shop.reset();
        f.connection = db::Connection::openFile(f.env.path(QStringLiteral("veritabani.db")));
        compareEveryRange(f);
        // A sale after the reopening checks that the sums are kept as lines are added.
        f.sell(day(3), {{f.domates, "Domates", "2", "20"}});
        compareEveryRange(f);
    }

    void dateChecks_data()
    {
        QTest::addColumn<int>("from");   // days from today
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("endPicker");
        QTest::newRow("last month") << -30 << 0 << QString() << false;
        // Tomorrow is still allowed; two days ahead is refused.
        QTest::newRow("tomorrow") << 1 << 1 << QString() << false;
        QTest::newRow("one day") << -3 << -3 << QString() << false;
        QTest::newRow("start after tomorrow")
            << 2 << 0 << QStringLiteral("Başlangıç Tarihi Gelecek bir tarih olamaz. Lütfen düzeltip tekrar deneyiniz.")
            << false;
        QTest::newRow("end after tomorrow")
            << 0 << 2 << QStringLiteral("Bitiş Tarihi Gelecek bir tarih olamaz. Lütfen düzeltip tekrar deneyiniz .")
            << true;
        // A start after the end is reported at the end picker, as an end in the future is.
        QTest::newRow("start after end")
            << -1 << -2
            << QStringLiteral("Başlangıç Tarihi Bitiş tarihinden sonra olamaz. Lütfen düzeltip tekrar deneyiniz .")
            << true;
    }
    void dateChecks()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, message);
        QFETCH(bool, endPicker);
        // today is passed in, so the check does not depend on the clock.
        const QDate today(2026, 3, 10);
        const auto refusal = frame::kit::checkDateRange(today.addDays(from), today.addDays(to), today);
        QCOMPARE(refusal ? refusal->message : QString(), message);
        if (refusal)
            QCOMPARE(refusal->atEnd, endPicker);
    }

    void theProductStatementWindow()
    {
        StatementShop f;
        FakeMainWindow main(*f.shop);
        TformUrunBilgileriD *editor = TformUrunBilgileriD::open(main);
        // Opening the statement is expected to raise main's claims by one, and closing it to bring
        // them back.
        const int claimsBefore = main.claims;
        QVERIFY(editor->stokEkstre->isEnabled());
        // The editor's current product decides which product the statement opens on.
        QVERIFY(editor->dSetUrunler().locate(QStringLiteral("UrunNo"), f.domates));
        editor->stokEkstreClick();
        auto *w = editor->findChild<TformUrunlereGoreS *>();
        QVERIFY(w);
        QCOMPARE(main.claims, claimsBefore + 1);
        QCOMPARE(w->urunAdi->currentText(), QStringLiteral("Domates ()"));
        // Before Show, Label1 holds a single space.
        QCOMPARE(w->Label1->text(), QStringLiteral(" "));

        w->BtnGosterSClick();
        // pBar ends at its maximum once the rows are read.
        QCOMPARE(w->pBar->value(), w->pBar->maximum()); // done, not stuck at 0%
        QCOMPARE(gridRows(w->sg), (QStringList{"01.03.2026|0,5", "02.03.2026|1,5", "04.03.2026|2,5"}));
        // Label1 to Label7 hold total 4,5, revenue 45,00, purchase 8,00, sale 10,00, margin 25%
        // and profit 9,00.
        QCOMPARE(w->Label1->text(), QStringLiteral("4,5"));
        QCOMPARE(w->Label2->text(), QStringLiteral("45,00"));
        QCOMPARE(w->Label3->text(), QStringLiteral("8,00"));
        QCOMPARE(w->Label4->text(), QStringLiteral("10,00"));
        QCOMPARE(w->Label6->text(), QStringLiteral("25%"));
        QCOMPARE(w->Label7->text(), QStringLiteral("9,00"));

        // a range that is refused shows nothing
        w->zamanAraligi->click();
        // Choosing the date range clears the grid to one blank row and enables the date pickers.
        QCOMPARE(gridRows(w->sg), QStringList{QString()});
        QVERIFY(w->tarih1->isEnabled());
        // The window checks against the current date, so a start two days from now is refused.
        w->tarih1->setDate(QDate::currentDate().addDays(2));
        w->BtnGosterSClick();
        QCOMPARE(f.env.dialogs().lastText(),
                 QStringLiteral("Başlangıç Tarihi Gelecek bir tarih olamaz. Lütfen düzeltip tekrar deneyiniz."));
        // After the refusal the figures are cleared back to a single space.
        QCOMPARE(w->Label1->text(), QStringLiteral(" "));

        // the editor names another product: the same window shows it
        QVERIFY(editor->dSetUrunler().locate(QStringLiteral("UrunNo"), f.biber));
        // Asking again reuses the open window for the new product, and main.nextCalls is then 1.
        editor->stokEkstreClick();
        QCOMPARE(editor->findChildren<TformUrunlereGoreS *>().size(), 1);
        QCOMPARE(main.nextCalls, 1);
        // tumKayitlar reads every sale: Biber's single day, with no margin since Biber has no
        // purchase price.
        w->tumKayitlar->click();
        w->BtnGosterSClick();
        QCOMPARE(gridRows(w->sg), QStringList{"02.03.2026|2"});
        QCOMPARE(w->Label6->text(), QString());

        // a product picked from the box's list is the one shown
        const int tuzItem = w->urunAdi->findData(f.tuz);
        w->urunAdi->setCurrentIndex(tuzItem);
        Q_EMIT w->urunAdi->activated(tuzItem);
        // Picking a product clears the figures until Show is pressed; Tuz then shows its 3.
        QCOMPARE(w->Label1->text(), QStringLiteral(" "));
        w->BtnGosterSClick();
        QCOMPARE(w->Label1->text(), QStringLiteral("3"));

        QPointer<TformUrunlereGoreS> gone = w;
        // Button3Click closes the window; after the deferred deletes it is gone and the claim is
        // given back.
        w->Button3Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!gone);
        QCOMPARE(main.claims, claimsBefore);
        editor->close();
    }

    void theGroupStatementWindow()
    {
        StatementShop f;
        // a second group of the same name: the group is carried by its number
        f.connection->insert(QStringLiteral("Kategoriler"), {{QStringLiteral("KategoriAdi"), QStringLiteral("Manav")}});
        FakeMainWindow main(*f.shop);
        TformUrunBilgileriD *editor = TformUrunBilgileriD::open(main);
        // With no group chosen in the editor there is a message and no window.
        editor->BitBtn4Click();
        QCOMPARE(f.env.dialogs().lastText(), QStringLiteral("Lütfen Önce Grup Seçiniz."));
        QVERIFY(!editor->findChild<TformGrupEkstresi *>());

        // findData picks the first Manav by its number, not by its name.
        editor->ComboKategoriler->setCurrentIndex(editor->ComboKategoriler->findData(f.manav));
        editor->BitBtn4Click();
        auto *w = editor->findChild<TformGrupEkstresi *>();
        QVERIFY(w);
        QCOMPARE(w->GrupAdi->currentText(), QStringLiteral("Manav"));
        w->BtnGosterSClick();
        // Rows come in UrunNo order, each under its product's last line name.
        QCOMPARE(gridRows(w->sg), (QStringList{"Domates İri|4,5", "Biber|2"}));
        QCOMPARE(w->Label1->text(), QStringLiteral("6,5"));
        // its own amounts: the editor's "TL " stays in the editor's grid
        QCOMPARE(w->Label2->text(), QStringLiteral("53,00"));
        QCOMPARE(w->Label7->text(), QStringLiteral("17,00"));

        // An edited name that matches no group clears the figures; Show then gives an empty grid
        // and a total of 0.
        w->GrupAdi->setEditText(QStringLiteral("Manav "));
        QCOMPARE(w->Label1->text(), QStringLiteral(" "));
        w->BtnGosterSClick();   // names no group
        QCOMPARE(gridRows(w->sg), QStringList{QString()});
        QCOMPARE(w->Label1->text(), QStringLiteral("0"));
        editor->close();
    }

    // A long list is read a page at a time as the grid scrolls to its end;
    // the figures are the whole group's from the start.
    void theGroupListIsReadAsItScrolls()
    {
        StatementShop f;
        // The group is its own, with 130 products each sold once on day 7, quantity 1 for 2, so
        // the totals are 130 and 260.
        const int group = f.connection->insert(QStringLiteral("Kategoriler"), {{QStringLiteral("KategoriAdi"), QStringLiteral("Kırtasiye")}});
        QList<QByteArray> names;
        for (int i = 0; i < 130; ++i)
            names << QByteArray("Kalem ") + QByteArray::number(i);
        QList<StatementShop::Line> lines;
        for (const QByteArray &name : names)
            lines << StatementShop::Line{f.product(name.constData(), group, "2", "1"), name.constData(), "1", "2"};
        f.sell(day(7), lines);
        FakeMainWindow main(*f.shop);
        TformUrunBilgileriD *editor = TformUrunBilgileriD::open(main);
        editor->ComboKategoriler->setCurrentIndex(editor->ComboKategoriler->findData(group));
        editor->BitBtn4Click();
        auto *w = editor->findChild<TformGrupEkstresi *>();
        QVERIFY(w);
        // Both scopes are checked: all sales, and a range spanning the month. The pickers are set
        // after the scope is chosen.
        for (QRadioButton *scope : {w->tumKayitlar, w->zamanAraligi}) {
            scope->click();
            w->tarih1->setDate(day(1));
            w->tarih2->setDate(day(31));
            w->BtnGosterSClick();
            QAbstractItemModel *rows = w->sg->model();
            // The first read gives 100 rows, yet Label1 and Label2 already show the whole group's
            // sums.
            QCOMPARE(rows->rowCount(), 100);
            QCOMPARE(w->Label1->text(), QStringLiteral("130"));
            QCOMPARE(w->Label2->text(), trtext::formatCurrency(m("260")));
            QVERIFY(rows->canFetchMore({}));
            // One fetchMore reads the remaining 30 rows and leaves nothing more to fetch.
            rows->fetchMore({});
            QCOMPARE(rows->rowCount(), 130);
            QVERIFY(!rows->canFetchMore({}));
            // The last row is the product inserted last, Kalem 129, with quantity 1.
            QCOMPARE(gridRows(w->sg).last(), QStringLiteral("Kalem 129|1"));
        }
        editor->close();
    }
};

DORNIKA_TEST(TestSalesStatements)
#include "TestSalesStatements.moc"
