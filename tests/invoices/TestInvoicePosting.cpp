// The save of an invoice: what each kind stores and moves, the refusals
// before anything is written, one transaction, the purchase price update and
// the invoice document.

#include "ExternalTools.h"
#include "InvoiceFixture.h"
#include "TestRegistry.h"

#include "core/Clock.h"
#include "core/Error.h"
#include "core/TurkishText.h"
#include "invoices/InvoiceDocument.h"
#include "invoices/documents/InvoiceDesign.h"
#include "invoices/InvoiceLines.h"
#include "invoices/InvoicePosting.h"
#include "invoices/SkippedSteps.h"
#include "platform/SettingsNames.h"
#include "report/PreparedReport.h"

#include <QtTest>

using namespace invoices;
using testshop::m;

namespace {

// The tables that a save reads or writes. Each refusal and failure test dumps them before and
// after, and expects the two snapshots to be equal.
const QStringList kTables{"Fatura", "GeciciFaturahizli", "FaturayaAitUrunler", "cariHareketleri", "Urunler", "Musteriler"};

// A customer with balance 100, two products with 50 in stock and lines of 3 × 10 and 2 × 14,5 (59, no VAT).
struct Posting {
    // Builds one complete purchase or sale that only lacks a kind. Every test changes just the
    // part it needs before calling post.
    Posting()
    {
        // Both products start with 50 in stock, so a move of 3 and 2 units shows as 47/48 going
        // down or 53/52 going up.
        tea = f.addProduct(QStringLiteral("Çay"), QStringLiteral("111"), "10", "12", 0, "50");
        soap = f.addProduct(QStringLiteral("Sabun"), QStringLiteral("222"), "14,5", "16", 0, "50");
        ali = testshop::addCustomer(f.db(), QStringLiteral("Ali Kaya"),
                                    {{QStringLiteral("ToplamBorc"), QVariant::fromValue(m("100"))}});
        // Adding a known product again counts its line up instead of adding a new line. The result
        // is one line of 3 × 10 = 30 and, below, one of 2 × 14,5 = 29, so the invoice totals 59.
        for (int i = 0; i < 3; ++i)
            lines.add(f.product(QStringLiteral("111")), m("10"));
        lines.add(f.product(QStringLiteral("222")), m("14,5"));
        lines.add(f.product(QStringLiteral("222")), m("14,5"));
        // musteriNo is already set, as if Ali had been picked from the list. The refusal cases
        // reset it to 0 to make the save look the customer up by the typed name.
        draft.musteriNo = ali;
        draft.customerName = QStringLiteral("Ali Kaya");
        draft.belgeNo = QStringLiteral("A-17");
        // The document date and time differ from the clock's day (14 March). This lets the checks
        // tell the stored tarih and Belgetarihi apart.
        draft.belgeTarihi = QDate(2026, 3, 10);
        draft.belgeSaat = QTime(14, 47, 57);
    }
    // A fresh InvoicePosting runs each time over the same draft and lines. Calling post twice
    // therefore tries to store the same invoice twice, which the "number stored" refusal relies
    // on.
    PostedInvoice post(const QString &kind)
    {
        draft.faturaTipi = kind;
        return InvoicePosting(f.db(), stamp, clock).post(draft, lines);
    }
    QStringList dumps()
    {
        QStringList all;
        for (const QString &table : kTables)
            all << testshop::dump(f.db(), table);
        return all;
    }
    // One "StoktakiBirimMiktari|StoktakiBirimMiktari2" entry per product in UrunNo order: tea
    // first, then soap.
    QStringList stock()
    {
        return testshop::rows(f.db(), QStringLiteral("SELECT StoktakiBirimMiktari, StoktakiBirimMiktari2 FROM Urunler ORDER BY UrunNo"),
                              2, {0, 1});
    }

    InvoiceFixture f;
    InvoiceLines lines{f.db()};
    InvoiceDraft draft;
    // The fixed clock makes every stored Tarih the date 2026-03-14 with a zero time, so the
    // expected rows can spell it out.
    core::FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(10, 30, 15))};
    // These two values come back as KullaniciTuru and KullaniciAdi in the header, its print copy
    // and the journal row.
    core::RecordStamp stamp{QStringLiteral("Kasiyer 3"), QStringLiteral("ayse")};
    // The row ids returned by the fixture. They are used in the expected rows for UrunNo, CariNo
    // and MusteriNo.
    int tea = 0, soap = 0, ali = 0;
};

} // namespace

class TestInvoicePosting : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The table of kinds on one invoice: stock, journal row and balance.
    void kinds_data()
    {
        // Sales and purchase returns move stock down and put 59 in Borc. Sales returns and
        // purchases move stock up and put 59 in Alacak.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("stock");
        QTest::addColumn<QString>("journal"); // Borc|Alacak|Bakiye|islemTipi
        QTest::addColumn<QString>("balance");
        const QStringList down{"47|47", "48|48"}, up{"53|53", "52|52"};
        // The balance moves with the journal side: a sale gives 100 + 59 = 159, and a purchase
        // gives 100 − 59 = 41.
        QTest::newRow("sale") << "Satış Faturası" << down << "59|0|100|Satış Faturası" << "159";
        QTest::newRow("sales return") << "Satış Iade Faturası" << up << "0|59|100|Satış Iade Faturası" << "41";
        QTest::newRow("purchase") << "Alış Faturası" << up << "0|59|100|Alış Faturası" << "41";
        QTest::newRow("purchase return") << "Alış Iade Faturası" << down << "59|0|100|Alış Iade Faturası" << "159";
    }
    void kinds()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, stock);
        QFETCH(QString, journal);
        QFETCH(QString, balance);
        Posting p;
        const PostedInvoice posted = p.post(kind);
        // Sales kinds get a generated number, the first one here since no invoice is stored yet.
        // Purchase kinds keep the draft's "A-17".
        const QString number = isSalesKind(kind) ? QStringLiteral("QVN000000001") : QStringLiteral("A-17");
        QCOMPARE(posted.belgeNo, number);
        QCOMPARE(p.stock(), stock);
        db::Connection &db = p.f.db();
        // The journal's Bakiye holds the balance before the move (100), while Musteriler's
        // ToplamBorc holds the balance after it.
        QCOMPARE(testshop::rows(db, QStringLiteral("SELECT Borc, Alacak, Bakiye, islemTipi, HareketTipi, Aciklama, MusteriNo, "
                                                   "MusteriAdi, SatisNo, KullaniciTuru, KullaniciAdi, Tarih FROM cariHareketleri"),
                                12, {0, 1, 2}),
                 QStringList(journal + QStringLiteral("|FATURA|%1 nolu Faturaya ait ürünler|%2|Ali Kaya|%1|Kasiyer 3|ayse|"
                                                      "2026-03-14 00:00:00").arg(number).arg(p.ali)));
        QCOMPARE(testshop::rows(db, QStringLiteral("SELECT ToplamBorc FROM Musteriler"), 1, {0}), QStringList(balance));
        // the header and its print copy carry the same values and the stamp
        const QString header = QStringLiteral("SELECT belgeNo, CariAdi, CariNo, KDV, iskonto, GenelToplam, AraToplam, tarih, "
                                              "FaturaTipi, KullaniciTuru, KullaniciAdi, BelgeSaat, Belgetarihi FROM %1");
        // With no VAT and no discount, GenelToplam and AraToplam are both 59. BelgeSaat keeps only
        // the time, stored on the day 1899-12-30.
        const QStringList expected{QStringLiteral("%1|Ali Kaya|%2|0|0|59|59|2026-03-14 00:00:00|%3|Kasiyer 3|ayse|"
                                                  "1899-12-30 14:47:57|2026-03-10 00:00:00")
                                       .arg(number).arg(p.ali).arg(kind)};
        QCOMPARE(testshop::rows(db, header.arg(QStringLiteral("Fatura")), 13, {3, 4, 5, 6}), expected);
        QCOMPARE(testshop::rows(db, header.arg(QStringLiteral("GeciciFaturahizli")), 13, {3, 4, 5, 6}), expected);
        // One stored row per working line, in the order they were added: tutar is 3 × 10 = 30 and
        // 2 × 14,5 = 29.
        QCOMPARE(testshop::rows(db, QStringLiteral("SELECT belgeNo, UrunNo, Barkod, Miktar, tutar, fiyat, FaturaTipi, CariNo, "
                                                   "Tarih FROM FaturayaAitUrunler ORDER BY no"),
                                9, {3, 4, 5}),
                 QStringList({QStringLiteral("%1|%2|111|3|30|10|%3|%4|2026-03-14 00:00:00").arg(number).arg(p.tea).arg(kind).arg(p.ali),
                              QStringLiteral("%1|%2|222|2|29|14,5|%3|%4|2026-03-14 00:00:00").arg(number).arg(p.soap).arg(kind).arg(p.ali)}));
    }

    // The stored line's VAT is the VAT the invoice charges, on the discounted
    // amount, as the header's; its discount adds the two rates on the
    // undiscounted amount. "KDV'siz Fiyat" leaves the VAT out of the total.
    void storedLineAmounts()
    {
        Posting p;
        // Drops the fixture's two lines, so this invoice holds the single line edited below.
        p.lines.clear();
        p.lines.add(p.f.product(QStringLiteral("111")), m("100"));
        const int no = p.lines.lines().first().no;
        p.lines.change(no, QStringLiteral("Miktar"), QStringLiteral("2"));
        // These are the numbers from the arithmetic table: a tutar of 200, a chained discount of
        // 29, 171 left, and 18 % VAT of 171 = 30,78.
        p.lines.change(no, QStringLiteral("iskonto1"), QStringLiteral("10"));
        p.lines.change(no, QStringLiteral("iskonto2"), QStringLiteral("5"));
        p.lines.change(no, QStringLiteral("KDV"), QStringLiteral("18"));
        p.draft.kdvsizFiyat = true;
        p.post(QStringLiteral("Satış Faturası"));
        // The line's iskontotutar is 30, which is 10 % + 5 % of the undiscounted 200. The header's
        // iskonto is 29, the discounts taken one after the other.
        QCOMPARE(testshop::rows(p.f.db(), QStringLiteral("SELECT KDVtutar, iskontotutar FROM FaturayaAitUrunler"), 2, {0, 1}),
                 QStringList(QStringLiteral("30,78|30")));
        QCOMPARE(testshop::rows(p.f.db(), QStringLiteral("SELECT KDV, iskonto, AraToplam, GenelToplam FROM Fatura"), 4, {0, 1, 2, 3}),
                 QStringList(QStringLiteral("30,78|29|200|171")));
        // With kdvsizFiyat set, the customer owes 171, the amount after discount without its 30,78
        // VAT, instead of 201,78.
        QCOMPARE(testshop::rows(p.f.db(), QStringLiteral("SELECT Borc FROM cariHareketleri"), 1, {0}), QStringList(QStringLiteral("171")));
    }

    // Refusals, in the checks' order and after them the look-ups: each writes nothing.
    void refusals_data()
    {
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<QString>("message");
        QTest::newRow("no kind") << "no kind" << "Lütfen Önce Fatura Tipini Seçiniz.";
        QTest::newRow("no customer, no number") << "no customer, no number" << "Lütfen Müşteri Seçiniz.";
        QTest::newRow("no number, no lines") << "no number, no lines" << "Lütfen Belge No Giriniz.";
        QTest::newRow("no lines") << "no lines" << "Lütfen Önce Ürün Ekleyiniz.";
        QTest::newRow("a typed name of nobody") << "typed nobody" << "Lütfen Müşteri Seçiniz.";
        QTest::newRow("a typed name of two") << "typed two"
                                             << "Bu isimde birden fazla cari bulunmaktadır.\rLütfen Cari Listesinden Seçiniz.";
        QTest::newRow("a customer deleted") << "customer deleted" << "Lütfen Müşteri Seçiniz.";
        QTest::newRow("a product deleted") << "product deleted" << "Ürün Stokta Mevcut Değil";
        QTest::newRow("a number stored") << "number stored"
                                         << "Bu cariye ait aynı Belge No ve Fatura Tipi ile kayıtlı bir fatura bulunmaktadır.";
    }
    void refusals()
    {
        QFETCH(QString, setUp);
        QFETCH(QString, message);
        Posting p;
        // A purchase keeps the draft's number, so clearing belgeNo reaches the number check
        // instead of being replaced by a generated one.
        QString kind = QStringLiteral("Alış Faturası");
        if (setUp == QLatin1String("no kind"))
            kind.clear(), p.draft.customerName.clear();
        if (setUp.startsWith(QLatin1String("no customer")))
            p.draft.customerName = QStringLiteral("  "), p.draft.musteriNo = 0;
        if (setUp.contains(QLatin1String("no number")))
            p.draft.belgeNo.clear();
        if (setUp.contains(QLatin1String("no lines")))
            p.lines.clear();
        // A musteriNo of 0 makes the save look the customer up by customerName. "Ali" finds no
        // one, so only a whole name matches.
        if (setUp.startsWith(QLatin1String("typed")))
            p.draft.musteriNo = 0;
        if (setUp == QLatin1String("typed nobody"))
            p.draft.customerName = QStringLiteral("Ali");
        // A second "Ali Kaya" makes the typed name match two customers, which is refused with the
        // request to pick from the list.
        if (setUp == QLatin1String("typed two"))
            testshop::addCustomer(p.f.db(), QStringLiteral("Ali Kaya"));
        // The chosen musteriNo no longer exists, which is refused with the same message as having
        // no customer.
        if (setUp == QLatin1String("customer deleted"))
            p.f.db().exec(QStringLiteral("DELETE FROM Musteriler"));
        if (setUp == QLatin1String("product deleted"))
            p.f.db().exec(QStringLiteral("DELETE FROM Urunler WHERE UrunNo = ?"), {p.soap});
        // The first post succeeds. The second one, with the same customer, belgeNo and kind, must
        // be refused.
        if (setUp == QLatin1String("number stored"))
            p.post(kind);
        // Taken after the set-up, so the first post of "number stored" counts as part of the state
        // that must stay unchanged.
        const QStringList before = p.dumps();
        try {
            p.post(kind);
            QFAIL("posted");
        } catch (const PostingRefused &refused) {
            QCOMPARE(refused.message(), message);
        }
        QCOMPARE(p.dumps(), before);
    }

    // A failure at any write leaves the database as it was.
    void failureLeavesNothing_data()
    {
        QTest::addColumn<QString>("trigger");
        // Each trigger aborts one write. The WHEN clauses let the earlier rows of that same step
        // be written first, so those rows must also be undone.
        QTest::newRow("header") << "BEFORE INSERT ON Fatura";
        QTest::newRow("print copy") << "BEFORE INSERT ON GeciciFaturahizli";
        QTest::newRow("second line") << "BEFORE INSERT ON FaturayaAitUrunler WHEN NEW.Barkod = '222'";
        QTest::newRow("stock") << "BEFORE UPDATE ON Urunler WHEN NEW.UrunNo = 2";
        QTest::newRow("journal") << "BEFORE INSERT ON cariHareketleri";
        QTest::newRow("balance") << "BEFORE UPDATE ON Musteriler";
    }
    void failureLeavesNothing()
    {
        QFETCH(QString, trigger);
        Posting p;
        // the print copy of an earlier invoice stays as it was too
        p.f.db().insert(QStringLiteral("GeciciFaturahizli"), {{QStringLiteral("belgeNo"), QStringLiteral("önceki")},
                                                               {QStringLiteral("Istasyon"), p.f.db().station()}});
        p.f.db().exec(QStringLiteral("CREATE TRIGGER [fails] %1 BEGIN SELECT RAISE(ABORT, 'disk dolu'); END").arg(trigger));
        const QStringList before = p.dumps();
        // A failed write comes out as Error, not PostingRefused. The dumps then show that none of
        // the save's writes remain.
        QVERIFY_THROWS_EXCEPTION(Error, p.post(QStringLiteral("Satış Faturası")));
        QCOMPARE(p.dumps(), before);
        // No transaction is left open after the failure.
        QCOMPARE(p.f.db().transactionDepth(), 0);
    }

    // A sales invoice takes the number free at the save, not the one the window showed.
    void salesNumberTakenAtTheSave()
    {
        Posting p;
        p.draft.belgeNo = nextSalesInvoiceNumber(p.f.db()); // shown when the kind was chosen
        // A second connection to the same file stores "QVN000000001" after the draft was given
        // that number.
        auto other = db::Connection::openFile(p.f.shop.env.path(QStringLiteral("veritabani.db")));
        other->insert(QStringLiteral("Fatura"), {{QStringLiteral("belgeNo"), QStringLiteral("QVN000000001")},
                                                 {QStringLiteral("FaturaTipi"), QStringLiteral("Satış Faturası")}});
        // The save ignores the number the draft holds and takes the next free one.
        QCOMPARE(p.post(QStringLiteral("Satış Faturası")).belgeNo, QStringLiteral("QVN000000002"));
    }

    // "Alış Faturası", Yes: each product takes the line's price, that price with VAT, and the VAT rate.
    void purchasePrices()
    {
        Posting p;
        const int no = p.lines.lines().first().no;
        // With 18 % VAT on tea's line, its sale price becomes 10 × 1,18 = 11,8. Soap keeps VAT 0,
        // so its sale price equals its purchase price, 14,5.
        p.lines.change(no, QStringLiteral("KDV"), QStringLiteral("18"));
        p.post(QStringLiteral("Alış Faturası"));
        // Called after the post as its own step, so the posting itself changes no product prices.
        updatePurchasePrices(p.f.db(), p.lines);
        QCOMPARE(testshop::rows(p.f.db(), QStringLiteral("SELECT BirimAlisFiyati, BirimSatisFiyati, KDV, UrunAdi FROM Urunler "
                                                         "ORDER BY UrunNo"),
                                4, {0, 1}),
                 QStringList({"10|11,8|18|Çay", "14,5|14,5|0|Sabun"}));

        // a product deleted after the save is left out and named; the other takes its price
        p.f.db().exec(QStringLiteral("UPDATE Urunler SET BirimAlisFiyati = 9"));
        p.f.db().exec(QStringLiteral("DELETE FROM Urunler WHERE UrunNo = ?"), {p.tea});
        const PriceUpdate update = updatePurchasePrices(p.f.db(), p.lines);
        QCOMPARE(update.taken, 1);
        QCOMPARE(update.skipped, QStringList{"111"});
        QCOMPARE(testshop::rows(p.f.db(), QStringLiteral("SELECT BirimAlisFiyati, UrunAdi FROM Urunler"), 2, {0}),
                 QStringList{"14,5|Sabun"});
        QCOMPARE(p.f.db().transactionDepth(), 0);
        // One skipped barcode gives the singular message. Several are joined with ", " in the
        // plural form.
        QCOMPARE(pricesNotTaken(update.skipped),
                 QStringLiteral("Barkodu 111 olan ürün silindiği için fiyatı güncellenmedi."));
        QCOMPARE(pricesNotTaken({"111", "333"}),
                 QStringLiteral("Barkodları 111, 333 olan ürünler silindiği için fiyatları güncellenmedi."));
    }

    // The document over the print copy and the working lines, as a PDF.
    void documentAsPdf()
    {
        Posting p;
        p.f.db().insert(QStringLiteral("ayarlar"), {{QStringLiteral("magazaAdi"), QStringLiteral("Kuzey Market")},
                                                    {QStringLiteral("VergiNo"), QStringLiteral("1234567890")}});
        p.f.db().exec(QStringLiteral("UPDATE Musteriler SET FaturaAdresi = 'Çarşı Cad. 5', TelefonNumarasi = '0555 111 22 33'"));
        // A fourth tea counts tea up. The 1000 soap adds bring soap to 1002, so one page holds
        // both lines.
        p.lines.add(p.f.product(QStringLiteral("111")), m("10"));
        for (int i = 0; i < 1000; ++i) // a big invoice: its sums and thousands points
            p.lines.add(p.f.product(QStringLiteral("222")), m("14,5"));
        const PostedInvoice posted = p.post(QStringLiteral("Satış Faturası"));
        InvoiceDocument document{QString(), QString()};
        const report::PreparedReport &pages = document.prepare(p.f.db(), posted.musteriNo);
        QCOMPARE(pages.pages.size(), 1);
        const QString pdf = p.f.shop.env.path(QStringLiteral("fatura.pdf"));
        document.exportPdf(pdf);
        const QString text = externaltools::pdfText(pdf);
        // Soap is 1002 × 14,5 = 14.529,00, and with tea's 4 × 10 = 40 the subtotal is 14.569,00.
        // The amounts are written with Turkish thousands points.
        for (const char *shown : {"Kuzey Market", "1234567890", "Ali Kaya", "Çarşı Cad. 5", "0555 111 22 33", "QVN000000001",
                                  "Satış Faturası", "10.03.2026", "14:47:57", "Çay", "Sabun", "1002", "14.529,00",
                                  "Ara Toplam :", "14.569,00", "Genel Toplam :", "Barkod", "İsk 2"})
            QVERIFY2(text.contains(QString::fromUtf8(shown)), shown);
    }

    // The built-in design's columns: a title or value that stands to the right
    // never meets the next one, which stands to the left ("Fiyat" and "Birim",
    // "29,90" and "Adet" apart).
    void columnsStandApart()
    {
        const report::Design design = InvoiceDesign::builtIn();
        // Checks both the page header's titles and the data band's values.
        for (const QList<report::Item> *row : {&design.pageHeader->items, &design.data->band.items}) {
            QList<report::Item> cells = *row;
            // Only text items are compared, ordered by their left edge.
            cells.removeIf([](const report::Item &i) { return i.kind != report::ItemKind::Text; });
            std::sort(cells.begin(), cells.end(),
                      [](const report::Item &a, const report::Item &b) { return a.rect.x() < b.rect.x(); });
            for (qsizetype i = 1; i < cells.size(); ++i) {
                const report::Item &left = cells[i - 1], &right = cells[i];
                // A right-aligned text ends at its right edge and a left-aligned one starts at its
                // left edge. A gap of at least 2 keeps the two texts from running together.
                if (left.align == report::HAlign::Right && right.align == report::HAlign::Left)
                    QVERIFY2(right.rect.left() - left.rect.right() >= 2, qPrintable(left.text + QLatin1Char('|') + right.text));
            }
        }
    }

    // A design file named but missing is told, and the built-in design prints.
    void missingDesignFile()
    {
        Posting p;
        // Names a design file that does not exist in the settings.
        p.f.shop.env.settings().write(setting::FaturaTasarim, QStringLiteral("yok.fr3"));
        const PostedInvoice posted = p.post(QStringLiteral("Alış Faturası"));
        // Loading reports the missing file in one message and falls back to the built-in design
        // "AnlikFatura", which still produces pages.
        InvoiceDocument document = InvoiceDocument::fromSettings();
        QCOMPARE(p.f.shop.env.dialogs().texts().size(), 1);
        QVERIFY(p.f.shop.env.dialogs().lastText().endsWith(QStringLiteral("Fatura programın kendi tasarımı ile yazdırılacak.")));
        QVERIFY(!document.prepare(p.f.db(), posted.musteriNo).isEmpty());
        QCOMPARE(document.report().design().page.name, QStringLiteral("AnlikFatura"));
    }
};

DORNIKA_TEST(TestInvoicePosting)
#include "TestInvoicePosting.moc"
