#include "PastSalesFixture.h"
#include "TestRegistry.h"

#include "accounts/SaleReversal.h"
#include "core/Error.h"

#include <QTest>

using accounts::SaleReversal;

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

    // Each sale of the fixture cancelled whole, and taken back line by line.
    void reverse_data()
    {
        QTest::addColumn<int>("sale");
        QTest::addColumn<bool>("lineByLine");
        QTest::addColumn<QString>("stock");    // Çay s1|s2, Tuz s1|s2
        QTest::addColumn<QString>("header");   // ToplamTutar|AlisFiyati; empty: the sale is gone
        QTest::addColumn<QString>("split");    // nakit|kart|borc; empty: the row is gone
        QTest::addColumn<QString>("balance");  // Ali Veli's
        QTest::addColumn<QString>("journal");  // Borc of the sale's "POS Satış" rows
        const QString back = QStringLiteral("88|38, 15|5");
        const QString teaOnly = QStringLiteral("88|38, 14|4");
        QTest::newRow("cash, cancelled") << 1 << false << back << "" << "" << "245" << "";
        QTest::newRow("cash, line by line") << 1 << true << back << "" << "0|0|0" << "245" << "";
        // money paid at the till is not put on the customer's account
        QTest::newRow("cash of a customer, cancelled") << 2 << false << back << "" << "" << "245" << "";
        QTest::newRow("cash of a customer, line by line") << 2 << true << back << "" << "0|0|0" << "245" << "";
        QTest::newRow("on account, cancelled") << 3 << false << back << "" << "" << "185" << "";
        QTest::newRow("on account, line by line") << 3 << true << back << "" << "0|0|0" << "185" << "0";
        // only the debt part was on the account
        QTest::newRow("split, cancelled") << 4 << false << back << "" << "" << "215" << "";
        QTest::newRow("split, line by line") << 4 << true << back << "" << "0|0|0" << "215" << "0";
        // the total does not reach 0: the sale stays, without lines
        QTest::newRow("discounted, cancelled") << 5 << false << back << "" << "" << "190" << "";
        QTest::newRow("discounted, line by line") << 5 << true << back << "-5|0" << "0|0|0" << "190" << "0";
        // the completion took no stock for the amount line, but took the Çay
        QTest::newRow("by amount, cancelled") << 6 << false << teaOnly << "" << "" << "245" << "";
        QTest::newRow("by amount, line by line") << 6 << true << teaOnly << "" << "0|0|0" << "245" << "";
    }
    void reverse()
    {
        QFETCH(int, sale);
        QFETCH(bool, lineByLine);
        QFETCH(QString, stock);
        QFETCH(QString, header);
        QFETCH(QString, split);
        QFETCH(QString, balance);
        QFETCH(QString, journal);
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
        QCOMPARE(f.rows(QStringLiteral("SELECT [ToplamTutar], [AlisFiyati] FROM [Satislar] WHERE [SatisNo] = ") + n, 2, {0, 1})
                     .join(u';'),
                 header);
        QCOMPARE(f.rows(QStringLiteral("SELECT [nakit], [kart], [borc] FROM [satisHareketleri] WHERE [satisNo] = '%1'").arg(n),
                        3, {0, 1, 2})
                     .join(u';'),
                 split);
        QCOMPARE(f.balance(f.ali), CustomerFixture::m(balance.toUtf8()));
        QCOMPARE(f.rows(QStringLiteral("SELECT [Borc] FROM [cariHareketleri] WHERE [HareketTipi] = 'POS Satış' "
                                       "AND [SatisNo] = '%1'")
                            .arg(n),
                        1, {0})
                     .join(u';'),
                 journal);
        // nothing of another sale, nor the collection and invoice numbered 3
        QCOMPARE(f.otherSales(sale), others);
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
