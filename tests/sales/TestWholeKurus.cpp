/*
 * Builds sales through the open-sale, checkout and completion calls, then reads the stored figures
 * straight from the database and compares them with the printed receipt, the receipt copy and the
 * day's figures. Each data row of the main test adds products, fills a Checkout, records the
 * payment and prepares the receipt while the sale is still open. It then completes the sale and
 * may take back its first line or cancel it. stored() and amountsWithAPartOfAKurus() do the
 * reading. The loss-warning test checks the margin of an open sale, and the day test chains three
 * completed sales through one OpenSale.
 */
#include "SalesFixture.h"
#include "TestRegistry.h"

#include "accounts/ReceiptCopy.h"
#include "core/Kurus.h"
#include "records/DayFigures.h"
#include "records/OpenDay.h"
#include "records/SaleReversal.h"
#include "sales/Payment.h"
#include "sales/Receipt.h"
#include "sales/SaleCompletion.h"

#include <QTest>

using namespace sales;

Q_DECLARE_METATYPE(sales::PayKind)

namespace {

// Dereferences the parsed amount without a check, so only text known to parse may be passed.
Money m(const QString &text) { return *trtext::parseAmount(text); }
QString n2(Money amount) { return trtext::formatN2(amount); }

QString printed(const report::PreparedReport &report, const char *name)
{
    const QList<report::PlacedItem> items = report.pages.first().named(QLatin1String(name));
    return items.isEmpty() ? QStringLiteral("<none>") : items.first().item.text;
}

// The figures of one sale as the database holds them.
struct Stored {
    Money total, discount, lines, cash, card, debt, journal;
};

// Reads one sale across four tables. The satisHareketleri and cariHareketleri lookups cast the
// number to text because those tables match it against a text column.
Stored stored(SalesFixture &f, int satisNo)
{
    const QVariantList no{satisNo};
    const auto sum = [&](const QString &sql) {
        db::Query q = f.db().query(sql, no);
        // A missing row or a NULL reads as zero, so a sale whose rows are gone after a cancel
        // still gives figures the checks can add.
        return q.next() && !q.isNull(0) ? q.money(0) : Money();
    };
    return {sum(QStringLiteral("SELECT [ToplamTutar] FROM [Satislar] WHERE [SatisNo] = ?")),
            sum(QStringLiteral("SELECT [Kazanc] FROM [Satislar] WHERE [SatisNo] = ?")),
            sum(QStringLiteral("SELECT SUM([UrunSatisTutari]) FROM [SatilanUrunler] WHERE [SatisNo] = ?")),
            sum(QStringLiteral("SELECT [nakit] FROM [satisHareketleri] WHERE [satisNo] = CAST(? AS TEXT)")),
            sum(QStringLiteral("SELECT [kart] FROM [satisHareketleri] WHERE [satisNo] = CAST(? AS TEXT)")),
            sum(QStringLiteral("SELECT [borc] FROM [satisHareketleri] WHERE [satisNo] = CAST(? AS TEXT)")),
            sum(QStringLiteral("SELECT SUM([Borc]) FROM [cariHareketleri] WHERE [SatisNo] = CAST(? AS TEXT)"))};
}

// every amount a sale, its payment and its journal row keep: none holds a part of a kuruş
int amountsWithAPartOfAKurus(SalesFixture &f)
{
    int parts = 0;
    // Every row of these tables counts, not only the current sale's rows, so a customer's running
    // debt in Musteriler is checked too.
    const struct { const char *table, *columns; } kept[] = {
        {"Satislar", "ToplamTutar,Kazanc"},
        {"SatilanUrunler", "UrunSatisTutari"},
        {"satisHareketleri", "nakit,kart,borc,indirim,alinanPara,paraUstu"},
        {"cariHareketleri", "Borc,Alacak,Bakiye"},
        {"Musteriler", "ToplamBorc"}};
    // The %% becomes SQL's modulo sign only after arg() has put in the table and column. A value
    // counts when it is not a multiple of 100 in its stored unit, which is how this check reads a
    // part of a kuruş. A NULL makes the comparison NULL, so it is not counted.
    for (const auto &k : kept)
        for (const QString &column : QString::fromLatin1(k.columns).split(u','))
            parts += f.db()
                         .scalar(QStringLiteral("SELECT COUNT(*) FROM [%1] WHERE [%2] %% 100 <> 0")
                                     .arg(QLatin1String(k.table), column)
                                     .replace(QStringLiteral("%%"), QStringLiteral("%")))
                         .toInt();
    return parts;
}

} // namespace

// What changes hands is a whole kuruş: the line amounts, the discount, the
// sale's total and its payment parts, the change and the journal row are
// stored as the receipt prints them, and the day's figures are the sum of the
// receipts, also after a line is taken back or the sale is cancelled.
class TestWholeKurus : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void aSaleIsStoredAsItIsPrinted_data()
    {
        QTest::addColumn<QString>("lines");      // "price*quantity" ...; "~" before a weighed line (the scale's weight)
        QTest::addColumn<QString>("discount");   // the discount box; empty: none
        QTest::addColumn<PayKind>("kind");
        QTest::addColumn<QStringList>("split");  // cash, card, debt as typed
        QTest::addColumn<QString>("received");   // the money-received box; empty: none
        QTest::addColumn<QString>("after");      // "", "return" (the first line), "cancel"
        QTest::addColumn<QString>("paid");       // ToplamTutar|nakit|kart|borc|paraUstu as stored
        const QStringList noSplit{"", "", ""};
        // Each 3,3333 line is kept as 3,33, so the three lines and the cash paid come to 9,99, not
        // 9,9999.
        QTest::newRow("three scans at 3,3333, cash") << "3,3333*1 3,3333*1 3,3333*1" << "" << PayKind::Cash << noSplit << ""
                                                     << "" << "9,99|9,99|0|0|0";
        // 9,99 plus 5,50 makes 15,49, paid as 10 in cash and 5,49 on the card.
        QTest::newRow("and 5,50, a split of 10 cash") << "3,3333*1 3,3333*1 3,3333*1 5,5*1" << "" << PayKind::Split
                                                      << QStringList{"10", "5,49", ""} << "" << "" << "15,49|10|5,49|0|0";
        // 30 × 2 = 60 and 25,5 × 1,25 kg = 31,875, kept as 31,88. 91,88 less 11,88 is 80, and the
        // 200 note leaves 120 of change.
        QTest::newRow("Süt ×2, Domates 1,25 kg, 11,88 off, a 200 note")
            << "30*2 ~25,5*1.25" << "11,88" << PayKind::Cash << noSplit << "200" << "" << "80|80|0|0|120";
        // 28,05 × 11,25 = 315,5625 and 28,05 × 1,25 = 35,0625 are kept as 315,56 and 35,06, so
        // 350,62 goes on the account before the first line is taken back.
        QTest::newRow("Domates 11,25 kg on account, one line back")
            << "~28,05*11.25 28,05*1,25" << "" << PayKind::OnAccount << noSplit << "" << "return" << "350,62|0|0|350,62|0";
        // 1,2345 × 3 = 3,7035 and 0,3333 × 7 = 2,3331 are kept as 3,70 and 2,33, 6,03 in all. The
        // typed 0,035 off must be kept as 0,04 to give the stored total of 5,99, which 2 in cash
        // and 3,99 of debt cover.
        QTest::newRow("four decimals, a typed half kuruş off, split with debt, one line back")
            << "1,2345*3 0,3333*7" << "0,035" << PayKind::Split << QStringList{"2", "", "3,99"} << "" << "return"
            << "5,99|2|0|3,99|0";
        // 28,05 × 1,25 is kept as 35,06 and 9,99 × 2 is 19,98, so 55,04 goes on the card before
        // the cancel.
        QTest::newRow("card, cancelled") << "28,05*1,25 9,99*2" << "" << PayKind::Card << noSplit << "" << "cancel"
                                         << "55,04|0|55,04|0|0";
    }
    void aSaleIsStoredAsItIsPrinted()
    {
        QFETCH(QString, lines);
        QFETCH(QString, discount);
        QFETCH(PayKind, kind);
        QFETCH(QStringList, split);
        QFETCH(QString, received);
        QFETCH(QString, after);
        QFETCH(QString, paid);
        SalesFixture f;
        const core::FixedClock clock{QDateTime(QDate(2026, 12, 13), QTime(16, 50))};
        const core::RecordStamp stamp{QStringLiteral("Kullanıcı 1"), QStringLiteral("ayşe")};
        OpenSale open(f.db(), clock);
        int barcode = 100;
        // Each line gets its own product, with a barcode counting up from 101. A weighed line's
        // product is added with 8 in the last argument, where the others get 1.
        for (QString line : lines.split(u' ')) {
            const bool weighed = line.startsWith(u'~');
            line.remove(u'~');
            const QString code = QString::number(++barcode);
            const int product = f.addProduct(QStringLiteral("Ürün %1").arg(code), code, line.section(u'*', 0, 0),
                                             QStringLiteral("0"), weighed ? 8 : 1);
            const QString quantity = line.section(u'*', 1, 1);
            // the scale gives its weight with a point; the multiplier is typed
            const EntryFields entry = weighed ? EntryFields{quantity, QString()} : EntryFields{QString(), quantity};
            QCOMPARE(open.addProduct(*open.productByKey(product), code, entry).status, AddStatus::Added);
        }

        Checkout in;
        in.kind = kind;
        if (!discount.isEmpty())
            in.discount = amountOf(discount);
        // The payable amount comes from the open sale's total less the discount, and the payment
        // row below is built from it.
        const Money payable = payableAmount(open.total(), in.discount.value_or(Money()));
        if (!received.isEmpty())
            in.moneyReceived = amountOf(received);
        in.split = {*amountOf(split[0]), *amountOf(split[1]), *amountOf(split[2])};
        // A customer is added only when some of the sale goes on account: either all of it, or the
        // debt part of a split.
        if (kind == PayKind::OnAccount || !in.split.debt.isZero()) {
            in.musteriNo = f.addCustomer(QStringLiteral("Ali"), QStringLiteral("100"));
            in.customerName = QStringLiteral("Ali");
        }
        // The payment is recorded first, and its number becomes the sale number that completion
        // takes.
        in.saleNo = recordPayment(f.db(), paymentRow(in, payable), stamp);
        // the receipt is printed from the open sale, before it is stored
        Receipt receipt = Receipt::fromSettings();
        const report::PreparedReport &slip = receipt.prepare(f.db());
        QStringList slipLines;
        // Only the line amounts on the first page are collected. They are compared, in order, with
        // the stored rows sorted by UrunSatisNo.
        for (const report::PlacedItem &p : slip.pages.first().named(QStringLiteral("UrunSatisTutari")))
            slipLines << p.item.text;

        const int satisNo = SaleCompletion(f.db(), stamp, clock).complete(in).satisNo;
        // Checked over the whole database right after completion, and again after the reversal.
        QCOMPARE(amountsWithAPartOfAKurus(f), 0);
        const Stored s = stored(f, satisNo);
        // Compared with a one-element list, so exactly one payment row must join the sale.
        QCOMPARE(f.rows(QStringLiteral("SELECT [s].[ToplamTutar], [h].[nakit], [h].[kart], [h].[borc], [h].[paraUstu] "
                                       "FROM [Satislar] [s] JOIN [satisHareketleri] [h] ON [h].[satisNo] = CAST([s].[SatisNo] AS TEXT)"),
                        5, {0, 1, 2, 3, 4}),
                 QStringList{paid});
        // The three checks tie the sale together: the payment parts add up to the total, the lines
        // less the discount give the total, and the journal debt equals the debt part.
        QCOMPARE(s.cash + s.card + s.debt, s.total);
        QCOMPARE(s.lines - s.discount, s.total);
        QCOMPARE(s.journal, s.debt);
        // the printed receipt tells the stored figures: every line, what was charged (under the
        // lines' sum and the discount when one was given) and the change
        QStringList storedLines;
        db::Query q = f.db().query(QStringLiteral("SELECT [UrunSatisTutari] FROM [SatilanUrunler] ORDER BY [UrunSatisNo]"));
        while (q.next())
            storedLines << n2(q.money(0));
        QCOMPARE(slipLines, storedLines);
        QCOMPARE(printed(slip, "Toplam"), n2(s.total) + QStringLiteral(" TL"));
        // AraToplam is printed only when there is a discount, and then it shows the lines' sum
        // before the discount.
        QCOMPARE(printed(slip, "AraToplam"), s.discount.isZero() ? QStringLiteral("<none>") : n2(s.lines));
        QCOMPARE(printed(slip, "Indirim"), n2(s.discount));
        // The expected change is the fifth field of the paid column.
        QCOMPARE(printed(slip, "ParaUstu"), n2(m(paid.section(u'|', 4, 4))));

        records::SaleReversal reversal(f.db(), clock);
        // The lowest UrunSatisNo is the line added first. With an empty after nothing is reversed,
        // and the checks below run again on the figures just stored.
        if (after == QLatin1String("return"))
            reversal.returnLine(f.db().scalar(QStringLiteral("SELECT MIN([UrunSatisNo]) FROM [SatilanUrunler]")).toInt());
        else if (after == QLatin1String("cancel"))
            reversal.cancelSale(satisNo);
        QCOMPARE(amountsWithAPartOfAKurus(f), 0);
        const Stored left = stored(f, satisNo);
        QCOMPARE(left.cash + left.card + left.debt, left.total);
        QCOMPARE(left.lines - left.discount, left.total);
        QCOMPARE(left.journal, left.debt);
        if (after != QLatin1String("cancel")) {
            // the copy prints what was paid
            accounts::ReceiptCopy copy(f.db());
            // An empty text back from prepare means the copy was prepared.
            QCOMPARE(copy.prepare(satisNo), QString());
            QCOMPARE(printed(copy.report().prepared(), "Toplam"), n2(left.total) + QStringLiteral(" TL"));
        }
        // the day is the sum of its receipts
        const records::DayFigures day = records::DayFigures::compute(f.db(), records::OpenDay({}, {}, clock.now()));
        QCOMPARE(day.cashSales + day.cardSales + day.accountSales, left.total);
        QCOMPARE(day.cashSales, left.cash);
    }

    // The loss warning names the figures the sale holds: its lines' amounts
    // and its cost, whole kuruş, not the quantities times the prices.
    void theLossWarningNamesTheSalesFigures_data()
    {
        QTest::addColumn<QString>("lines");   // "price*quantity*cost" ...
        QTest::addColumn<QString>("largest"); // the largest discount without a loss
        // 3,3333 × 3 = 9,9999 is kept as 10,00 and costs nothing, so all 10 can be taken off.
        QTest::newRow("three at 3,3333, bought for nothing") << "3,3333*3*0" << "10";
        // The line is kept as 28,50 × 0,333 = 9,4905 → 9,49, and its cost as 19,99 × 0,333 =
        // 6,65667 → 6,66. 9,49 less 6,66 is 2,83.
        QTest::newRow("0,333 at 28,50, bought at 19,99") << "28,5*0,333*19,99" << "2,83";
        // The second line adds 2,50 of sales and 2,00 of cost, so 2,83 + 0,50 = 3,33.
        QTest::newRow("and 2 at 1,25, bought at 1") << "28,5*0,333*19,99 1,25*2*1" << "3,33";
    }
    void theLossWarningNamesTheSalesFigures()
    {
        QFETCH(QString, lines);
        QFETCH(QString, largest);
        SalesFixture f;
        OpenSale open(f.db());
        int barcode = 100;
        for (const QString &line : lines.split(u' ')) {
            const QString code = QString::number(++barcode);
            const int product = f.addProduct(code, code, line.section(u'*', 0, 0), line.section(u'*', 2, 2));
            QCOMPARE(open.addProduct(*open.productByKey(product), code, {QString(), line.section(u'*', 1, 1)}).status,
                     AddStatus::Added);
        }
        // The margin is read from the database, so it sees the lines as the open sale stored them.
        const SaleMargin margin = saleMargin(f.db());
        QCOMPARE(margin.saleValue, open.total());
        QCOMPARE(lossWarning(margin), QStringLiteral("Zarar etmiş oluyorsunuz. Biginize.\r\nZarar etmemek için en fazla ")
                                          + largest + QStringLiteral(" tl indirim yapınız."));
    }

    // The day of the work order: three receipts, 30,00 + 315,56 + 35,06; the
    // day's turnover and cash are their sum, 380,62.
    void theDayIsTheSumOfItsReceipts()
    {
        SalesFixture f;
        const core::FixedClock clock{QDateTime(QDate(2026, 12, 13), QTime(16, 50))};
        const core::RecordStamp stamp{QStringLiteral("Yönetici"), QStringLiteral("patron")};
        OpenSale open(f.db(), clock);
        const int milk = f.addProduct(QStringLiteral("Süt"), QStringLiteral("111"), QStringLiteral("30"));
        const int tomato = f.addProduct(QStringLiteral("Domates"), QStringLiteral("222"), QStringLiteral("28,05"),
                                        QStringLiteral("0"), 8);
        Money receipts;
        // Weights are given with a point, as the scale sends them. The milk has none and is sold
        // as one unit at 30.
        const struct { int product; const char *weight; } sales[] = {{milk, ""}, {tomato, "11.25"}, {tomato, "1.25"}};
        for (const auto &sale : sales) {
            open.addProduct(*open.productByKey(sale.product), QString(), {QString::fromLatin1(sale.weight), QString()});
            Checkout in;
            // Each sale is paid in cash through a newly recorded payment row, and its number goes
            // into the checkout.
            in.saleNo = recordPayment(f.db(), {QStringLiteral("0"), QStringLiteral("0"), QString(), QStringLiteral("Nakit")}, stamp);
            receipts += SaleCompletion(f.db(), stamp, clock).complete(in).payable;
            // Ends the open sale so the next pass starts a new one. The stored totals 30, 315,56
            // and 35,06 show that each sale holds only its own line.
            open.completed();
        }
        // 30,00 + 315,56 + 35,06 = 380,62, the sum of the whole-kuruş receipts rather than of the
        // unrounded line amounts.
        QCOMPARE(n2(receipts), QStringLiteral("380,62"));
        const records::DayFigures day = records::DayFigures::compute(f.db(), records::OpenDay({}, {}, clock.now()));
        QCOMPARE(day.turnover, receipts);
        QCOMPARE(day.cashSales, receipts);
        QCOMPARE(f.rows(QStringLiteral("SELECT [ToplamTutar] FROM [Satislar] ORDER BY [SatisNo]"), 1, {0}),
                 (QStringList{"30", "315,56", "35,06"}));
    }
};

DORNIKA_TEST(TestWholeKurus)
#include "TestWholeKurus.moc"
