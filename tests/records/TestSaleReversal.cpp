#include "PastSalesFixture.h"
#include "TestRegistry.h"

#include "core/Error.h"
#include "products/SalesStatements.h"
#include "records/SaleReversal.h"

#include <QTest>

using records::SaleReversal;

class TestSaleReversal : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fixtureAsSold()
    {
        PastSalesFixture f;
        QCOMPARE(f.stock(), QStringLiteral("86|36, 14|4"));
        QCOMPARE(f.balance(f.ali), CustomerFixture::m("245"));
    }

    // Each sale of the fixture cancelled whole, and taken back line by line:
    // once no line is left both end alike, the sale, its split row and its
    // journal rows gone.
    void reverse_data()
    {
        QTest::addColumn<int>("sale");
        QTest::addColumn<bool>("lineByLine");
        QTest::addColumn<QString>("stock");    // Çay s1|s2, Tuz s1|s2
        QTest::addColumn<QString>("balance");  // Ali Veli's
        const QString back = QStringLiteral("88|38, 15|5");
        const QString teaOnly = QStringLiteral("88|38, 14|4");
        for (const bool lineByLine : {false, true}) {
            const char *how = lineByLine ? ", line by line" : ", cancelled";
            QTest::addRow("cash%s", how) << 1 << lineByLine << back << "245";
            // money paid at the till is not put on the customer's account
            QTest::addRow("cash of a customer%s", how) << 2 << lineByLine << back << "245";
            QTest::addRow("on account%s", how) << 3 << lineByLine << back << "185";
            // only the debt part was on the account
            QTest::addRow("split%s", how) << 4 << lineByLine << back << "215";
            // 60 less 5: what was put on the account, no more
            QTest::addRow("discounted%s", how) << 5 << lineByLine << back << "190";
            // the completion took no stock for the amount line, but took the Çay
            QTest::addRow("by amount%s", how) << 6 << lineByLine << teaOnly << "245";
        }
    }
    void reverse()
    {
        QFETCH(int, sale);
        QFETCH(bool, lineByLine);
        QFETCH(QString, stock);
        QFETCH(QString, balance);
        PastSalesFixture f;
        const QStringList others = f.otherSales(sale);
        SaleReversal reversal(f.db(), f.clock);
        if (lineByLine) {
            for (int line : f.lineKeys(sale))
                reversal.returnLine(line);
        } else {
            reversal.cancelSale(sale);
        }
        const QString n = QString::number(sale);
        QCOMPARE(f.stock(), stock);
        QCOMPARE(f.rows(QStringLiteral("SELECT COUNT(*) FROM [Urunler]"), 1), QStringList{"2"});
        QCOMPARE(f.lineKeys(sale), QList<int>());
        QCOMPARE(f.rows(QStringLiteral("SELECT COUNT(*) FROM [Satislar] WHERE [SatisNo] = ") + n, 1), QStringList{"0"});
        QCOMPARE(f.rows(QStringLiteral("SELECT COUNT(*) FROM [satisHareketleri] WHERE [satisNo] = '%1'").arg(n), 1),
                 QStringList{"0"});
        QCOMPARE(f.balance(f.ali), CustomerFixture::m(balance.toUtf8()));
        QCOMPARE(f.rows(QStringLiteral("SELECT COUNT(*) FROM [cariHareketleri] WHERE [HareketTipi] = 'POS Satış' "
                                       "AND [SatisNo] = '%1'")
                            .arg(n),
                        1),
                 QStringList{"0"});
        // nothing of another sale, nor the collection and invoice numbered 3
        QCOMPARE(f.otherSales(sale), others);

        // the per-day sums a group statement over days reads follow the lines taken away
        f.connection->exec(QStringLiteral("UPDATE [Urunler] SET [KategoriNo] = 1"));
        const QDate today = f.clock.now().date();
        for (const auto &[from, to] : {std::pair{today.addDays(-1), today}, std::pair{today, today},
                                       std::pair{today.addDays(-1), today.addDays(-1)}}) {
            const products::GroupStatement g =
                products::SalesStatements(f.db()).group(1, products::StatementRange::days(from, to));
            QStringList kept;
            for (const products::GroupStatement::Product &p : g.products)
                kept << QStringLiteral("%1|%2").arg(p.urunNo).arg(trtext::formatShort(p.quantity));
            kept << trtext::formatShort(g.revenue);
            const QStringList lines =
                testshop::rows(*f.connection, QStringLiteral("SELECT l.[UrunNo], SUM(l.[BirimAdedi]) FROM [SatilanUrunler] l "
                                      "JOIN [Urunler] u ON u.[UrunNo] = l.[UrunNo] "
                                      "WHERE l.[SatisTarihi] >= ? AND l.[SatisTarihi] < ? "
                                      "GROUP BY l.[UrunNo] HAVING SUM(l.[BirimAdedi]) > 0 ORDER BY l.[UrunNo]"),
                       2, {1}, {from, to.addDays(1)})
                + testshop::rows(*f.connection, QStringLiteral("SELECT coalesce(SUM(l.[UrunSatisTutari]), 0) FROM [SatilanUrunler] l "
                                        "JOIN [Urunler] u ON u.[UrunNo] = l.[UrunNo] "
                                        "WHERE l.[SatisTarihi] >= ? AND l.[SatisTarihi] < ?"),
                         1, {0}, {from, to.addDays(1)});
            QCOMPARE(kept, lines);
        }
    }

    // A line taken back lowers the sale and its split step by step: the
    // debt first, the balance and the journal row by what came off it.
    void lineReturnSteps()
    {
        PastSalesFixture f;
        SaleReversal reversal(f.db(), f.clock);
        const QList<int> lines = f.lineKeys(4);
        const SaleReversal::LineReturned tea = reversal.returnLine(lines[0]);
        QCOMPARE(tea.fromDebt, CustomerFixture::m("30"));
        QVERIFY(!tea.saleDeleted);
        QCOMPARE(f.rows(QStringLiteral("SELECT [ToplamTutar], [AlisFiyati] FROM [Satislar] WHERE [SatisNo] = 4"), 2, {0, 1}),
                 QStringList{"10|8"});
        QCOMPARE(f.rows(QStringLiteral("SELECT [nakit], [kart], [borc] FROM [satisHareketleri] WHERE [satisNo] = '4'"), 3,
                        {0, 1, 2}),
                 QStringList{"10|0|0"});
        QCOMPARE(f.balance(f.ali), CustomerFixture::m("215"));
        const SaleReversal::LineReturned salt = reversal.returnLine(lines[1]);
        QCOMPARE(salt.fromDebt, Money());
        QVERIFY(salt.saleDeleted);
        QCOMPARE(f.balance(f.ali), CustomerFixture::m("215"));
    }

    // A line of the sale on account less 5 gives back its amount less its
    // share of the discount (5 × 50 / 60 = 4,17): the sale, its discount, the
    // split, the journal row and the balance move by it; the last line gives
    // back what is left, and the day counts the sale no more.
    void discountedLineReturn()
    {
        PastSalesFixture f;
        SaleReversal reversal(f.db(), f.clock);
        const QList<int> lines = f.lineKeys(5);
        QCOMPARE(reversal.lineRefund(lines[0]).total(), CustomerFixture::m("45,83"));
        const SaleReversal::LineReturned tea = reversal.returnLine(lines[0]);
        QCOMPARE(tea.refund, CustomerFixture::m("45,83"));
        QCOMPARE(f.rows(QStringLiteral("SELECT [ToplamTutar], [Kazanc] FROM [Satislar] WHERE [SatisNo] = 5"), 2, {0, 1}),
                 QStringList{"9,17|0,83"});
        QCOMPARE(f.rows(QStringLiteral("SELECT [nakit], [kart], [borc], [indirim] FROM [satisHareketleri] "
                                       "WHERE [satisNo] = '5'"),
                        4, {0, 1, 2, 3}),
                 QStringList{"0|0|9,17|0,83"});
        QCOMPARE(f.balance(f.ali), CustomerFixture::m("199,17"));
        QCOMPARE(f.rows(QStringLiteral("SELECT [Borc] FROM [cariHareketleri] WHERE [HareketTipi] = 'POS Satış' "
                                       "AND [SatisNo] = '5'"),
                        1, {0}),
                 QStringList{"9,17"});

        QCOMPARE(reversal.lineRefund(lines[1]).total(), CustomerFixture::m("9,17"));
        const SaleReversal::LineReturned salt = reversal.returnLine(lines[1]);
        QCOMPARE(salt.refund, CustomerFixture::m("9,17"));
        QVERIFY(salt.saleDeleted);
        QCOMPARE(f.balance(f.ali), CustomerFixture::m("190"));
        QCOMPARE(f.rows(QStringLiteral("SELECT COUNT(*), SUM([Kazanc]) FROM [Satislar] WHERE [SatisNo] <> 7"), 2, {1}),
                 QStringList{"5|0"});
    }

    // A failure at the last write leaves everything as it was.
    void failureChangesNothing_data()
    {
        QTest::addColumn<bool>("lineReturn");
        QTest::addColumn<QString>("failingTable"); // its last write is a delete from here
        QTest::newRow("cancel") << false << "Satislar";
        QTest::newRow("line return") << true << "SatilanUrunler";
    }
    void failureChangesNothing()
    {
        QFETCH(bool, lineReturn);
        QFETCH(QString, failingTable);
        PastSalesFixture f;
        f.db().exec(QStringLiteral("CREATE TRIGGER [fail] BEFORE DELETE ON [%1] BEGIN SELECT RAISE(ABORT, 'disk dolu'); END")
                        .arg(failingTable));
        const QStringList before = f.everything();
        SaleReversal reversal(f.db(), f.clock);
        QVERIFY_THROWS_EXCEPTION(Error, lineReturn ? void(reversal.returnLine(f.lineKeys(4).first()))
                                                   : reversal.cancelSale(4));
        QCOMPARE(f.everything(), before);
    }

    // a sale or line cancelled meanwhile (another station) is an error, not a silent success
    void goneMeanwhile()
    {
        PastSalesFixture f;
        SaleReversal reversal(f.db(), f.clock);
        const int line = f.lineKeys(3).first();
        reversal.cancelSale(3);
        const QStringList after = f.everything();
        QVERIFY_THROWS_EXCEPTION(Error, reversal.cancelSale(3));
        QVERIFY_THROWS_EXCEPTION(Error, reversal.returnLine(line));
        QCOMPARE(f.everything(), after);
    }
};

DORNIKA_TEST(TestSaleReversal)
#include "TestSaleReversal.moc"
