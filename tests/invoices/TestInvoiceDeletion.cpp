// Deleting a stored invoice or one of its lines: what each kind gives back,
// the invoice told apart by number, kind and customer, the totals after a
// line goes, and nothing changed by a failure or by what is already gone.

#include "StoredInvoiceFixture.h"
#include "TestRegistry.h"

#include "core/Error.h"
#include "invoices/InvoiceDeletion.h"

#include <QtTest>

using namespace invoices;

namespace {

struct Deletion : StoredInvoices {
    InvoiceDeletion deletion{db(), stamp, clock};
};

const StoredInvoices::Lines kTwoLines{{"111", 3}, {"222", 2}}; // 30 + 29 = 59

} // namespace

class TestInvoiceDeletion : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Each kind: the balance and both stock fields as before the save; lines,
    // journal row and header gone.
    void wholeInvoice_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("posted"); // the balance after the save
        // the sales kinds at the sale prices (3 × 12 + 2 × 16 = 68), the purchase kinds at the purchase prices (59)
        QTest::newRow("sale") << "Satış Faturası" << "168";
        QTest::newRow("sales return") << "Satış Iade Faturası" << "32";
        QTest::newRow("purchase") << "Alış Faturası" << "41";
        QTest::newRow("purchase return") << "Alış Iade Faturası" << "159";
    }
    void wholeInvoice()
    {
        QFETCH(QString, kind);
        QFETCH(QString, posted);
        Deletion t;
        const QStringList stock = t.stock();
        const int no = t.post(kind, t.ali, QStringLiteral("A-17"), kTwoLines);
        QCOMPARE(t.balance(t.ali), posted);
        QVERIFY(t.stock() != stock);
        QVERIFY(t.deletion.deleteInvoice(no).isEmpty()); // nothing left out
        QCOMPARE(t.balance(t.ali), QStringLiteral("100"));
        QCOMPARE(t.stock(), stock);
        for (const char *table : {"Fatura", "FaturayaAitUrunler", "cariHareketleri"})
            QCOMPARE(testshop::count(t.db(), QLatin1String(table)), 0);
        // a list read before the deletion finds it gone: nothing moves twice
        QVERIFY_THROWS_EXCEPTION(Error, t.deletion.deleteInvoice(no));
        QCOMPARE(t.balance(t.ali), QStringLiteral("100"));
    }

    // One number with another kind, another customer, and a sale's and a
    // collection's journal rows of that number: none of them is touched.
    void onlyThatInvoice()
    {
        Deletion t;
        const int gone = t.post(QStringLiteral("Alış Faturası"), t.ali, QStringLiteral("17"), kTwoLines);
        t.post(QStringLiteral("Alış Iade Faturası"), t.ali, QStringLiteral("17"), {{"111", 1}});
        t.post(QStringLiteral("Alış Faturası"), t.veli, QStringLiteral("17"), {{"222", 4}});
        for (const char *kind : {"POS Satış", "Tahsilat"})
            t.db().insert(QStringLiteral("cariHareketleri"), {{QStringLiteral("HareketTipi"), QString::fromUtf8(kind)},
                                                              {QStringLiteral("SatisNo"), QStringLiteral("17")},
                                                              {QStringLiteral("MusteriNo"), QString::number(t.ali)},
                                                              {QStringLiteral("Borc"), QVariant::fromValue(testshop::m("5"))}});
        // every row but the deleted invoice's stays as it is
        const auto without = [&t](const QString &table, const QString &where) {
            const QString key = t.db().scalar(QStringLiteral("SELECT no FROM %1 WHERE %2").arg(table, where)).toString();
            QStringList rows = testshop::dump(t.db(), table);
            rows.removeIf([&key](const QString &row) { return row.startsWith(key + QLatin1Char('|')); });
            return rows;
        };
        const QString ofAli = QStringLiteral("CariNo = %1 AND FaturaTipi = 'Alış Faturası'").arg(t.ali);
        const QStringList journal = without(QStringLiteral("cariHareketleri"),
                                            QStringLiteral("MusteriNo = '%1' AND islemTipi = 'Alış Faturası'").arg(t.ali));
        const QStringList headers = without(QStringLiteral("Fatura"), ofAli);
        const QStringList lines = testshop::rows(t.db(), QStringLiteral("SELECT no FROM FaturayaAitUrunler WHERE NOT (%1)").arg(ofAli), 1);
        const QString veliBalance = t.balance(t.veli);
        t.deletion.deleteInvoice(gone);
        QCOMPARE(testshop::dump(t.db(), QStringLiteral("cariHareketleri")), journal);
        QCOMPARE(testshop::dump(t.db(), QStringLiteral("Fatura")), headers);
        QCOMPARE(testshop::rows(t.db(), QStringLiteral("SELECT no FROM FaturayaAitUrunler"), 1), lines);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(t.balance(t.veli), veliBalance);
        // Ali: 100 - 59 (purchase) + 10 (purchase return); the purchase deleted gives its 59 back
        QCOMPARE(t.balance(t.ali), QStringLiteral("110"));
    }

    // A line deleted from a sale of a discounted line with VAT and a plain one:
    // the header's totals are those of the line left, in the invoice's VAT
    // mode; the balance and the journal row move by what the line added.
    void discountedLine_data()
    {
        QTest::addColumn<bool>("kdvsiz");
        QTest::addColumn<QString>("totals"); // AraToplam|KDV|iskonto|GenelToplam after
        QTest::addColumn<QString>("balance");
        // 3 × 12, 10 % off (3,6), VAT 18 % of 32,4 (5,832, a whole kuruş 5,83); and 2 × 16
        QTest::newRow("with VAT") << false << "36|5,83|3,6|38,23" << "138,23";
        QTest::newRow("saved without VAT") << true << "36|5,83|3,6|32,4" << "132,4";
    }
    void discountedLine()
    {
        QFETCH(bool, kdvsiz);
        QFETCH(QString, totals);
        QFETCH(QString, balance);
        Deletion t;
        const int no = t.post(QStringLiteral("Satış Faturası"), t.ali, QString(), kTwoLines,
                              {{QStringLiteral("KDV"), QStringLiteral("18")}, {QStringLiteral("iskonto1"), QStringLiteral("10")}},
                              kdvsiz);
        t.deletion.deleteLine(t.lineNo(no, QStringLiteral("222")));
        QCOMPARE(testshop::rows(t.db(), QStringLiteral("SELECT AraToplam, KDV, iskonto, GenelToplam FROM Fatura"), 4, {0, 1, 2, 3}),
                 QStringList(totals));
        QCOMPARE(t.balance(t.ali), balance);
        // the journal row's effect is the invoice's total
        QCOMPARE(testshop::rows(t.db(), QStringLiteral("SELECT Borc - Alacak FROM cariHareketleri"), 1, {0}),
                 QStringList(totals.section(QLatin1Char('|'), 3)));
        QCOMPARE(t.stock(), QStringList({"47|47", "50|50"}));
    }

    // Lines deleted one by one: the journal row takes each on its other side;
    // with the last, header and journal row go and all is as before the save.
    void linesOneByOne()
    {
        Deletion t;
        const int no = t.post(QStringLiteral("Satış Faturası"), t.ali, QString(), kTwoLines); // 36 + 32
        const int tea = t.lineNo(no, QStringLiteral("111")), soap = t.lineNo(no, QStringLiteral("222"));
        t.deletion.deleteLine(tea);
        QCOMPARE(t.journal(), QStringList(QStringLiteral("QVN000000001|Satış Faturası|%1|68|36").arg(t.ali)));
        QCOMPARE(t.balance(t.ali), QStringLiteral("132"));
        t.deletion.deleteLine(soap);
        QCOMPARE(t.journal(), QStringList());
        QCOMPARE(testshop::count(t.db(), QStringLiteral("Fatura")), 0);
        QCOMPARE(t.balance(t.ali), QStringLiteral("100"));
        QCOMPARE(t.stock(), QStringList({"50|50", "50|50"}));
        // a list read before finds the line gone
        QVERIFY_THROWS_EXCEPTION(Error, t.deletion.deleteLine(soap));
    }

    // Two lines of three gone: `Alacak` holds their sum; a total left at 0 keeps the header.
    void twoLinesOfASale()
    {
        Deletion t;
        t.f.addProduct(QStringLiteral("Kibrit"), QStringLiteral("333"), "1", "2", 0, "50");
        const int no = t.post(QStringLiteral("Satış Faturası"), t.ali, QString(), {{"111", 3}, {"222", 2}, {"333", 0}});
        t.deletion.deleteLine(t.lineNo(no, QStringLiteral("111")));
        t.deletion.deleteLine(t.lineNo(no, QStringLiteral("222")));
        QCOMPARE(t.journal(), QStringList(QStringLiteral("QVN000000001|Satış Faturası|%1|68|68").arg(t.ali)));
        QCOMPARE(testshop::rows(t.db(), QStringLiteral("SELECT GenelToplam FROM Fatura"), 1, {0}), QStringList("0"));
        QCOMPARE(t.balance(t.ali), QStringLiteral("100"));
    }

    // A product or customer deleted since (at no stock, at a balance of 0)
    // leaves out its own step only: the invoice or the line goes, the header
    // and journal row follow, the other product's stock and a customer still
    // there move as ever.
    void productOrCustomerGone_data()
    {
        QTest::addColumn<bool>("wholeInvoice");
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<QString>("balance");     // Ali's after; empty: he is gone
        QTest::addColumn<QStringList>("stock");   // the products left
        QTest::addColumn<QString>("journal");     // Borc|Alacak of the invoice's row; empty: gone
        QTest::addColumn<QString>("told");        // what the deletion says it left out
        const QString tea = QStringLiteral("DELETE FROM Urunler WHERE SeriNumarasi = '111'");
        const QString both = QStringLiteral("DELETE FROM Urunler");
        const QString ali = QStringLiteral("DELETE FROM Musteriler WHERE AdiSoyadi = 'Ali Kaya'");
        const QString teaTold = QStringLiteral("Barkodu 111 olan ürün silindiği için stoğu değiştirilmedi.");
        const QString aliTold = QStringLiteral("\"Ali Kaya\" carisi silindiği için bakiyesi değiştirilmedi.");
        // a purchase of 3 × 10 (30) and 2 × 14,5 (29): stock 53 and 52, Ali at 41
        QTest::newRow("invoice, product gone") << true << tea << "100" << QStringList{"50|50"} << "" << teaTold;
        QTest::newRow("invoice, both products gone")
            << true << both << "100" << QStringList{} << ""
            << "Barkodları 111, 222 olan ürünler silindiği için stokları değiştirilmedi.";
        QTest::newRow("invoice, customer gone") << true << ali << "" << QStringList{"50|50", "50|50"} << "" << aliTold;
        QTest::newRow("line, product gone") << false << tea << "71" << QStringList{"52|52"} << "30|59" << teaTold;
        QTest::newRow("line, customer gone") << false << ali << "" << QStringList{"50|50", "52|52"} << "30|59" << aliTold;
        QTest::newRow("line, both gone") << false << tea + QStringLiteral("; ") + ali << "" << QStringList{"52|52"}
                                         << "30|59" << teaTold + QLatin1Char('\r') + aliTold;
    }
    void productOrCustomerGone()
    {
        QFETCH(bool, wholeInvoice);
        QFETCH(QString, setUp);
        QFETCH(QString, balance);
        QFETCH(QStringList, stock);
        QFETCH(QString, journal);
        QFETCH(QString, told);
        Deletion t;
        const int no = t.post(QStringLiteral("Alış Faturası"), t.ali, QStringLiteral("A-17"), kTwoLines);
        for (const QString &statement : setUp.split(QStringLiteral("; ")))
            t.db().exec(statement);
        const QString veli = t.balance(t.veli);
        const SkippedSteps skipped = wholeInvoice ? t.deletion.deleteInvoice(no)
                                                  : t.deletion.deleteLine(t.lineNo(no, QStringLiteral("111")));
        QCOMPARE(skipped.text(), told);
        QCOMPARE(t.balance(t.ali), balance);
        QCOMPARE(t.balance(t.veli), veli);
        QCOMPARE(t.stock(), stock);
        QCOMPARE(testshop::rows(t.db(), QStringLiteral("SELECT Borc, Alacak FROM cariHareketleri"), 2, {0, 1}),
                 journal.isEmpty() ? QStringList() : QStringList(journal));
        QCOMPARE(testshop::rows(t.db(), QStringLiteral("SELECT Barkod FROM FaturayaAitUrunler"), 1),
                 wholeInvoice ? QStringList() : QStringList("222"));
        QCOMPARE(testshop::rows(t.db(), QStringLiteral("SELECT GenelToplam FROM Fatura"), 1, {0}),
                 wholeInvoice ? QStringList() : QStringList("29"));
        QCOMPARE(t.db().transactionDepth(), 0);
    }

    // A failure at any write, or the journal row gone: Error, and the
    // database as it was.
    void nothingChanged_data()
    {
        QTest::addColumn<bool>("wholeInvoice");
        QTest::addColumn<QString>("setUp"); // a trigger, or a statement that removes something
        const auto fail = [](const char *on) {
            return QStringLiteral("CREATE TRIGGER [fails] %1 BEGIN SELECT RAISE(ABORT, 'disk dolu'); END").arg(QLatin1String(on));
        };
        for (bool whole : {true, false}) {
            const char *what = whole ? "invoice" : "line";
            QTest::addRow("%s: lines", what) << whole << fail("BEFORE DELETE ON FaturayaAitUrunler");
            QTest::addRow("%s: stock", what) << whole << fail("BEFORE UPDATE ON Urunler");
            QTest::addRow("%s: journal", what) << whole << fail(whole ? "BEFORE DELETE ON cariHareketleri"
                                                                      : "BEFORE UPDATE ON cariHareketleri");
            QTest::addRow("%s: balance", what) << whole << fail("BEFORE UPDATE ON Musteriler");
            QTest::addRow("%s: header", what) << whole << fail(whole ? "BEFORE DELETE ON Fatura" : "BEFORE UPDATE ON Fatura");
            QTest::addRow("%s: journal row gone", what) << whole << "DELETE FROM cariHareketleri";
        }
    }
    void nothingChanged()
    {
        QFETCH(bool, wholeInvoice);
        QFETCH(QString, setUp);
        Deletion t;
        const int no = t.post(QStringLiteral("Alış Faturası"), t.ali, QStringLiteral("A-17"), kTwoLines);
        t.db().exec(setUp);
        const QStringList before = t.dumps();
        if (wholeInvoice)
            QVERIFY_THROWS_EXCEPTION(Error, t.deletion.deleteInvoice(no));
        else
            QVERIFY_THROWS_EXCEPTION(Error, t.deletion.deleteLine(t.lineNo(no, QStringLiteral("111"))));
        QCOMPARE(t.dumps(), before);
        QCOMPARE(t.db().transactionDepth(), 0);
    }
};

DORNIKA_TEST(TestInvoiceDeletion)
#include "TestInvoiceDeletion.moc"
