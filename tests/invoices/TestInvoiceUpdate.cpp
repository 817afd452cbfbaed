// "GÜNCELLE" of a stored invoice: what a changed, an unchanged and a
// lengthened invoice write; a second update and a deletion after it; the
// invoice as the edit window loads it; nothing changed by a failure.

#include "StoredInvoiceFixture.h"
#include "TestRegistry.h"

#include "core/Error.h"
#include "invoices/InvoiceDeletion.h"
#include "invoices/InvoiceUpdate.h"

#include <QtTest>

using namespace invoices;

namespace {

// An invoice of 10 × "Çay" at 10 (100) leaving its customer's balance at 250.
struct Update : StoredInvoices {
    explicit Update(const QString &kind = QStringLiteral("Satış Faturası"))
    {
        const bool raises = kind == QStringLiteral("Satış Faturası") || kind == QStringLiteral("Alış Iade Faturası");
        db().exec(QStringLiteral("UPDATE Musteriler SET ToplamBorc = ? WHERE MusteriNo = ?"),
                  {QVariant::fromValue(testshop::m(raises ? "150" : "350")), ali});
        db().exec(QStringLiteral("UPDATE Urunler SET BirimSatisFiyati = BirimAlisFiyati"));
        no = post(kind, ali, QStringLiteral("A-17"), {{"111", 10}});
        draft = InvoiceUpdate::load(db(), no, lines);
    }
    void setMiktar(const QString &barcode, int miktar)
    {
        for (const WorkingLine &l : lines.lines())
            if (l.barkod == barcode)
                lines.change(l.no, QStringLiteral("Miktar"), QString::number(miktar));
    }
    PostedInvoice update() { return InvoiceUpdate(db(), stamp, laterClock).update(draft, lines); }
    QString journalRow()
    {
        return testshop::rows(db(), QStringLiteral("SELECT Borc, Alacak, Bakiye, Tarih FROM cariHareketleri"), 4, {0, 1, 2}).value(0);
    }

    core::FixedClock laterClock{QDateTime(QDate(2026, 3, 20), QTime(9, 0))};
    InvoiceDraft draft;
    int no = 0;
};

} // namespace

class TestInvoiceUpdate : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Raised from 100 to 130: balance, journal row, stock by the added units,
    // the header with the update's day; "GÜNCELLE" again without a change
    // moves nothing more.
    void raised_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("balance");
        QTest::addColumn<QString>("journal"); // Borc|Alacak|Bakiye|Tarih
        QTest::addColumn<QString>("stock");
        QTest::newRow("sale") << "Satış Faturası" << "280" << "130|0|250|2026-03-20 00:00:00" << "37|37";
        QTest::newRow("purchase") << "Alış Faturası" << "220" << "0|130|250|2026-03-20 00:00:00" << "63|63";
    }
    void raised()
    {
        QFETCH(QString, kind);
        QFETCH(QString, balance);
        QFETCH(QString, journal);
        QFETCH(QString, stock);
        Update t(kind);
        QCOMPARE(t.balance(t.ali), QStringLiteral("250"));
        t.setMiktar(QStringLiteral("111"), 13);
        QCOMPARE(t.update().genelToplam, testshop::m("130"));
        QCOMPARE(t.balance(t.ali), balance);
        QCOMPARE(t.journalRow(), journal);
        QCOMPARE(t.stock().value(0), stock);
        QCOMPARE(testshop::rows(t.db(), QStringLiteral("SELECT GenelToplam, tarih, KullaniciTuru FROM Fatura"), 3, {0}),
                 QStringList(QStringLiteral("130|2026-03-20 00:00:00|Kasiyer 3")));
        QCOMPARE(testshop::rows(t.db(), QStringLiteral("SELECT Miktar, tutar, UrunNo FROM FaturayaAitUrunler"), 3, {0, 1}),
                 QStringList(QStringLiteral("13|130|%1").arg(t.tea)));
        // the print copy is this update's alone
        QCOMPARE(testshop::rows(t.db(), QStringLiteral("SELECT GenelToplam FROM GeciciFaturahizli"), 1, {0}), QStringList("130"));

        // Cancel in the last question, then "GÜNCELLE" again: nothing moves twice
        const auto state = [&t] {
            QStringList all;
            for (const char *table : {"Fatura", "FaturayaAitUrunler", "Urunler", "Musteriler"})
                all << testshop::dump(t.db(), QLatin1String(table));
            return all;
        };
        const QStringList once = state();
        t.update();
        QCOMPARE(state(), once);
    }

    // "GÜNCELLE" with nothing changed leaves balance and stock; a line added
    // by barcode joins the stored lines and moves its stock by all of it.
    void unchangedAndAdded()
    {
        Update t;
        const QStringList stock = t.stock();
        t.update();
        QCOMPARE(t.balance(t.ali), QStringLiteral("250"));
        QCOMPARE(t.stock(), stock);
        QCOMPARE(testshop::count(t.db(), QStringLiteral("FaturayaAitUrunler")), 1);

        t.lines.add(t.f.product(QStringLiteral("222")), testshop::m("14,5"));
        t.setMiktar(QStringLiteral("222"), 2);
        t.update();
        QCOMPARE(t.balance(t.ali), QStringLiteral("279"));
        QCOMPARE(t.stock(), QStringList({stock[0], "48|48"}));
        QCOMPARE(testshop::rows(t.db(), QStringLiteral("SELECT Barkod, Miktar, belgeNo, FaturaTipi, CariNo FROM FaturayaAitUrunler "
                                                       "ORDER BY no"),
                                5, {1}),
                 QStringList({QStringLiteral("111|10|QVN000000001|Satış Faturası|%1").arg(t.ali),
                              QStringLiteral("222|2|QVN000000001|Satış Faturası|%1").arg(t.ali)}));
    }

    // An update, then the deletion of the invoice from a list not read again:
    // all that is left is the balance before the invoice.
    void updatedThenDeleted()
    {
        Update t;
        t.setMiktar(QStringLiteral("111"), 13);
        t.update();
        InvoiceDeletion(t.db(), t.stamp, t.clock).deleteInvoice(t.no);
        QCOMPARE(t.balance(t.ali), QStringLiteral("150"));
        QCOMPARE(t.stock().value(0), QStringLiteral("50|50"));
    }

    // Loading: the lines in the working lines with their amounts, the header
    // in the draft, "KDV'siz Fiyat" as the invoice was saved; another
    // invoice of the number is not loaded.
    void load()
    {
        StoredInvoices t;
        t.post(QStringLiteral("Satış Iade Faturası"), t.ali, QString(), {{"222", 1}});
        const int no = t.post(QStringLiteral("Satış Faturası"), t.ali, QString(), {{"111", 3}, {"222", 2}},
                              {{QStringLiteral("KDV"), QStringLiteral("18")}}, true);
        const InvoiceDraft d = InvoiceUpdate::load(t.db(), no, t.lines);
        QCOMPARE(d.faturaTipi, QStringLiteral("Satış Faturası"));
        QCOMPARE(d.belgeNo, QStringLiteral("QVN000000002"));
        QCOMPARE(d.musteriNo, t.ali);
        QCOMPARE(d.customerName, QStringLiteral("Ali Kaya"));
        QCOMPARE(d.belgeTarihi, QDate(2026, 3, 10));
        QCOMPARE(d.belgeSaat, QTime(14, 47, 57));
        QVERIFY(d.kdvsizFiyat);
        QVERIFY(d.storedInvoice);
        QCOMPARE(d.faturaNo, no);
        const InvoiceTotals totals = t.lines.totals();
        QCOMPARE(totals.kdv, testshop::m("6,48"));
        QCOMPARE(totals.genelToplam(true), testshop::m("68"));
        QCOMPARE(t.lines.count(), 2);
        QCOMPARE(t.lines.lines().first().urunNo, QString::number(t.tea));
    }

    // A product or customer deleted since leaves out its own step only: no
    // stock for that product (its line is written all the same), no balance
    // for that customer (the journal row takes the new total and keeps its
    // balance before and name; the header keeps the name).
    void productOrCustomerGone_data()
    {
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<QString>("balance"); // Ali's after; empty: he is gone
        QTest::addColumn<QStringList>("stock");
        QTest::addColumn<QString>("journal"); // Borc|Bakiye|MusteriAdi
        // 13 × 10 and 1 × 14,5: 144,5 in place of 100
        QTest::newRow("customer gone") << "DELETE FROM Musteriler" << "" << QStringList{"37|37", "49|49"}
                                       << "144,5|150|Ali Kaya";
        QTest::newRow("added line's product gone") << "DELETE FROM Urunler WHERE SeriNumarasi = '222'" << "294,5"
                                                   << QStringList{"37|37"} << "144,5|250|Ali Kaya";
        QTest::newRow("stored line's product gone") << "DELETE FROM Urunler WHERE SeriNumarasi = '111'" << "294,5"
                                                    << QStringList{"49|49"} << "144,5|250|Ali Kaya";
    }
    void productOrCustomerGone()
    {
        QFETCH(QString, setUp);
        QFETCH(QString, balance);
        QFETCH(QStringList, stock);
        QFETCH(QString, journal);
        Update t;
        t.setMiktar(QStringLiteral("111"), 13);
        t.lines.add(t.f.product(QStringLiteral("222")), testshop::m("14,5"));
        t.db().exec(setUp);
        QCOMPARE(t.update().genelToplam, testshop::m("144,5"));
        QCOMPARE(t.balance(t.ali), balance);
        QCOMPARE(t.stock(), stock);
        QCOMPARE(testshop::rows(t.db(), QStringLiteral("SELECT Borc, Bakiye, MusteriAdi FROM cariHareketleri"), 3, {0, 1}),
                 QStringList(journal));
        QCOMPARE(testshop::rows(t.db(), QStringLiteral("SELECT CariAdi, GenelToplam FROM Fatura"), 2, {1}),
                 QStringList(QStringLiteral("Ali Kaya|144,5")));
        QCOMPARE(testshop::rows(t.db(), QStringLiteral("SELECT Barkod, Miktar FROM FaturayaAitUrunler ORDER BY no"), 2, {1}),
                 (QStringList{"111|13", "222|1"}));
        QCOMPARE(t.db().transactionDepth(), 0);
    }

    // A failure at any write, or a header or journal row gone: Error, and the
    // database as it was.
    void nothingChanged_data()
    {
        QTest::addColumn<QString>("setUp");
        const auto fail = [](const char *on) {
            return QStringLiteral("CREATE TRIGGER [fails] %1 BEGIN SELECT RAISE(ABORT, 'disk dolu'); END").arg(QLatin1String(on));
        };
        QTest::newRow("header") << fail("BEFORE UPDATE ON Fatura");
        QTest::newRow("print copy") << fail("BEFORE INSERT ON GeciciFaturahizli");
        QTest::newRow("changed line") << fail("BEFORE UPDATE ON FaturayaAitUrunler");
        QTest::newRow("added line") << fail("BEFORE INSERT ON FaturayaAitUrunler");
        QTest::newRow("stock") << fail("BEFORE UPDATE ON Urunler WHEN NEW.SeriNumarasi = '222'");
        QTest::newRow("journal") << fail("BEFORE UPDATE ON cariHareketleri");
        QTest::newRow("balance") << fail("BEFORE UPDATE ON Musteriler");
        QTest::newRow("header gone") << "DELETE FROM Fatura";
        QTest::newRow("journal row gone") << "DELETE FROM cariHareketleri";
    }
    void nothingChanged()
    {
        QFETCH(QString, setUp);
        Update t;
        t.setMiktar(QStringLiteral("111"), 13);
        t.lines.add(t.f.product(QStringLiteral("222")), testshop::m("14,5"));
        t.db().exec(setUp);
        const QStringList before = t.dumps();
        QVERIFY_THROWS_EXCEPTION(Error, t.update());
        QCOMPARE(t.dumps(), before);
        QCOMPARE(t.db().transactionDepth(), 0);
    }
};

DORNIKA_TEST(TestInvoiceUpdate)
#include "TestInvoiceUpdate.moc"
