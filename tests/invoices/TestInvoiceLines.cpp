// The working lines of the invoice window: their arithmetic, the totals over
// them, the grid's edits and what each till sees.

#include "InvoiceFixture.h"
#include "TestRegistry.h"

#include "core/TurkishText.h"
#include "db/DataSet.h"
#include "invoices/InvoiceDraft.h"
#include "invoices/InvoiceLines.h"

#include <QtTest>

using namespace invoices;
using testshop::m;

namespace {

QString amountsText(const LineAmounts &a)
{
    return QStringList{trtext::formatShort(a.tutar), trtext::formatShort(a.iskontoNet),
                       trtext::formatShort(a.iskontoTutar), trtext::formatShort(a.kdvNet),
                       trtext::formatShort(a.kdvTutar)}
        .join(QLatin1Char('|'));
}

} // namespace

class TestInvoiceLines : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void numbers_data()
    {
        QTest::addColumn<int>("lastNo");  // 0: no invoice stored
        QTest::addColumn<QString>("number");
        QTest::newRow("first") << 0 << "QVN000000001";
        QTest::newRow("after 41") << 41 << "QVN000000042";
        QTest::newRow("past nine digits") << 999999999 << "QVN1000000000";
    }
    void numbers()
    {
        QFETCH(int, lastNo);
        QFETCH(QString, number);
        InvoiceFixture f;
        if (lastNo > 0)
            f.db().insert(QStringLiteral("Fatura"), {{QStringLiteral("no"), lastNo}, {QStringLiteral("belgeNo"), QStringLiteral("X")}},
                          db::Connection::KeepKey{});
        QCOMPARE(nextSalesInvoiceNumber(f.db()), number);
    }

    // fiyat, Miktar, iskonto1, iskonto2, KDV -> tutar|iskontoNet|iskontoTutar|kdvNet|KDVtutar
    void arithmetic_data()
    {
        QTest::addColumn<QString>("fiyat");
        QTest::addColumn<int>("miktar");
        QTest::addColumn<QString>("iskonto1");
        QTest::addColumn<QString>("iskonto2");
        QTest::addColumn<int>("kdv");
        QTest::addColumn<QString>("amounts");
        QTest::newRow("two discounts and VAT") << "100" << 2 << "10" << "5" << 18 << "200|29|171|30,78|230,78";
        QTest::newRow("no discount") << "12,5" << 3 << "0" << "0" << 8 << "37,5|0|37,5|3|40,5";
        QTest::newRow("VAT 0") << "7,25" << 4 << "10" << "0" << 0 << "29|2,9|26,1|0|29";
        QTest::newRow("discount 12,5") << "80" << 1 << "12,5" << "0" << 18 << "80|10|70|12,6|92,6";
        // every amount a whole kuruş, rounded once, away from zero: 1 % of 0,50 is 0,005, so 0,01
        QTest::newRow("a half kuruş of VAT") << "1,0001" << 1 << "50" << "0" << 1 << "1|0,5|0,5|0,01|1,01";
        // the second discount takes from what the first leaves: 33 % then 33 % of 1 is 0,5511
        QTest::newRow("discounts in a row") << "0,0001" << 10000 << "33" << "33" << 18 << "1|0,55|0,45|0,08|1,08";
        // a four-decimal price: 3 × 3,3333 = 9,9999 is 10,00; 15 % off is 1,50 (the rest 8,50), 8 % of that 0,68
        QTest::newRow("four-decimal price") << "3,3333" << 3 << "15" << "0" << 8 << "10|1,5|8,5|0,68|10,68";
        // what is left after the discount is the amount less the discount as stored: 0,15 × 1,01 = 0,1515 off
        QTest::newRow("the rest is the amount less the discount") << "1,01" << 1 << "15" << "0" << 0 << "1,01|0,15|0,86|0|1,01";
    }
    void arithmetic()
    {
        QFETCH(QString, fiyat);
        QFETCH(int, miktar);
        QFETCH(QString, iskonto1);
        QFETCH(QString, iskonto2);
        QFETCH(int, kdv);
        QFETCH(QString, amounts);
        const LineAmounts a = lineAmounts({*trtext::parseAmount(fiyat), miktar, *trtext::parseAmount(iskonto1),
                                           *trtext::parseAmount(iskonto2), kdv});
        QCOMPARE(amountsText(a), amounts);
    }

    // The example invoice through the lines: its totals as the labels show them,
    // with and without "KDV'siz Fiyat"; a scan of a known barcode counts up.
    void totalsOfTheExample()
    {
        InvoiceFixture f;
        f.addProduct(QStringLiteral("Çay"), QStringLiteral("111"), "100", "150");
        InvoiceLines lines(f.db());
        const products::Product tea = f.product(QStringLiteral("111"));
        QCOMPARE(lines.add(tea, kindPrice(QStringLiteral("Alış Faturası"), tea)), InvoiceLines::Added::NewLine);
        QCOMPARE(lines.add(tea, kindPrice(QStringLiteral("Alış Faturası"), tea)), InvoiceLines::Added::CountedUp);
        QCOMPARE(lines.count(), 1);
        const int no = lines.lines().first().no;
        QCOMPARE(lines.change(no, QStringLiteral("iskonto1"), QStringLiteral("10")), std::nullopt);
        QCOMPARE(lines.change(no, QStringLiteral("iskonto2"), QStringLiteral("5")), std::nullopt);
        QCOMPARE(amountsText(lines.lines().first().amounts), QStringLiteral("200|29|171|30,78|230,78"));
        const InvoiceTotals t = lines.totals();
        QCOMPARE(QStringList({trtext::formatN2(t.araToplam), trtext::formatN2(t.kdv), trtext::formatN2(t.iskonto),
                              trtext::formatN2(t.genelToplam(false)), trtext::formatN2(t.genelToplam(true))}),
                 QStringList({"200,00", "30,78", "29,00", "201,78", "171,00"}));
        // the grid's rows show the stored line
        QCOMPARE(lines.rows().recordCount(), 1);
        QVERIFY(lines.rows().first());
        QCOMPARE(lines.rows().money(QStringLiteral("kdvNet")), m("30,78"));
    }

    // Purchase kinds take the purchase price, sales kinds the sale price; a
    // line counted up keeps a price edited in the grid.
    void pricesOfTheKinds()
    {
        InvoiceFixture f;
        f.addProduct(QStringLiteral("Çay"), QStringLiteral("111"), "10", "14,5");
        const products::Product tea = f.product(QStringLiteral("111"));
        for (const QString &kind : invoiceKinds())
            QCOMPARE(kindPrice(kind, tea), isSalesKind(kind) ? m("14,5") : m("10"));

        InvoiceLines lines(f.db());
        lines.add(tea, m("10"));
        const int no = lines.lines().first().no;
        QCOMPARE(lines.change(no, QStringLiteral("fiyat"), QStringLiteral("12,75")), std::nullopt);
        lines.add(tea, m("10"));
        const WorkingLine line = lines.lines().first();
        QCOMPARE(line.miktar, qint64(2));
        QCOMPARE(line.fiyat, m("12,75"));
        QCOMPARE(line.amounts.tutar, m("25,5"));
    }

    // A text that is no value for its cell is refused; the line keeps its values.
    void refusedEdits_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString discount = QStringLiteral("Lütfen İskonto olarak 0 ile 100 arasında bir oran giriniz.");
        const QString quantity = QStringLiteral("Lütfen Miktar olarak 0 veya daha büyük bir tam sayı giriniz.");
        QTest::newRow("discount abc") << "iskonto1" << "abc" << discount;
        QTest::newRow("discount above 100") << "iskonto2" << "100,01" << discount;
        QTest::newRow("negative discount") << "iskonto1" << "-5" << discount;
        QTest::newRow("negative quantity") << "Miktar" << "-1" << quantity;
        QTest::newRow("part of a unit") << "Miktar" << "1,5" << quantity;
        QTest::newRow("price abc") << "fiyat" << "12a" << QStringLiteral("Lütfen Fiyat olarak geçerli bir tutar giriniz.");
        QTest::newRow("VAT above 100") << "KDV" << "101" << QStringLiteral("Lütfen KDV olarak 0 ile 100 arasında bir tam sayı giriniz.");
        QTest::newRow("a price too large") << "fiyat" << "900.000.000.000.000" << QStringLiteral("Tutar çok büyük.");
    }
    void refusedEdits()
    {
        QFETCH(QString, column);
        QFETCH(QString, text);
        QFETCH(QString, message);
        InvoiceFixture f;
        f.addProduct(QStringLiteral("Çay"), QStringLiteral("111"), "10", "14,5");
        InvoiceLines lines(f.db());
        lines.add(f.product(QStringLiteral("111")), m("10"));
        const QStringList before = testshop::dump(f.db(), QStringLiteral("GeciciFatura"));
        QCOMPARE(lines.change(lines.lines().first().no, column, text), std::optional<QString>(message));
        QCOMPARE(testshop::dump(f.db(), QStringLiteral("GeciciFatura")), before);
    }

    // "Seçili Sil" on the only line: the totals are 0 again, and a new line starts from there.
    void removingTheOnlyLine()
    {
        InvoiceFixture f;
        f.addProduct(QStringLiteral("Çay"), QStringLiteral("111"), "10", "14,5");
        InvoiceLines lines(f.db());
        lines.add(f.product(QStringLiteral("111")), m("10"));
        lines.remove(lines.lines().first().no);
        QVERIFY(lines.isEmpty());
        QCOMPARE(lines.totals().genelToplam(false), Money());
        QCOMPARE(lines.rows().recordCount(), 0);
        lines.add(f.product(QStringLiteral("111")), m("10"));
        QCOMPARE(lines.totals().genelToplam(false), m("11,8"));
    }

    // Two tills on one file: each sees, totals and empties its own lines only;
    // lines of no till (an older version's) go when a window empties its tables.
    void tillsKeepTheirLinesApart()
    {
        InvoiceFixture f;
        f.addProduct(QStringLiteral("Çay"), QStringLiteral("111"), "10", "14,5");
        auto second = db::Connection::openFile(f.shop.env.path(QStringLiteral("veritabani.db")));
        f.db().setStation(QStringLiteral("KASA1"));
        second->setStation(QStringLiteral("KASA2"));
        InvoiceLines a(f.db());
        InvoiceLines b(*second);
        a.add(f.product(QStringLiteral("111")), m("10"));
        b.add(f.product(QStringLiteral("111")), m("14,5"));
        b.add(f.product(QStringLiteral("111")), m("14,5"));
        QCOMPARE(a.lines().first().miktar, qint64(1));
        QCOMPARE(b.lines().first().miktar, qint64(2));
        QCOMPARE(a.totals().araToplam, m("10"));
        QCOMPARE(b.rows().recordCount(), 1);
        f.db().exec(QStringLiteral("INSERT INTO GeciciFatura (Barkod) VALUES ('eski')"));
        f.db().insert(QStringLiteral("GeciciFaturahizli"), {{QStringLiteral("belgeNo"), QStringLiteral("1")},
                                                            {QStringLiteral("Istasyon"), QStringLiteral("KASA2")}});
        emptyWorkingTables(f.db());
        QVERIFY(a.isEmpty());
        QCOMPARE(b.count(), 1);
        QCOMPARE(testshop::count(f.db(), QStringLiteral("GeciciFatura")), 1);
        QCOMPARE(testshop::count(f.db(), QStringLiteral("GeciciFaturahizli")), 1);
    }
};

DORNIKA_TEST(TestInvoiceLines)
#include "TestInvoiceLines.moc"
