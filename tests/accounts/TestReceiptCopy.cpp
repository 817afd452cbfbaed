/*
 * Tests reprinting an old sale's receipt from a customer's account statement. SaleFixture seeds
 * the shop settings, headers for sales 56 and 57, lines for sales 56, 57 and 59, a collection
 * record, and four journal rows. Those rows give their sale by the SatisNo column, only by the
 * description, or not at all. statement() opens a customer's statement window through the monthly
 * payments list. The tests check how ReceiptCopy::saleNumberOf finds a number, what the prepared
 * page contains, and the messages for a missing sale, a non-sale row or the wrong customer.
 */
#include "CustomerFixture.h"
#include "TestRegistry.h"

#include "accounts/AccountWindows.h"
#include "accounts/CustomerDocuments.h"
#include "accounts/ReceiptCopy.h"
#include "accounts/TFormCariHesapEkstresi.h"
#include "accounts/TformAylikOdemeler.h"

#include <QFileInfo>
#include <QTableWidget>
#include <QTest>

using accounts::ReceiptCopy;
using accounts::TFormCariHesapEkstresi;

namespace {

// Ali's sale 57 (two lines) and sale 56 (one line); Veli's collection numbered 57.
// Ali's journal: sale 57 with its number, an old row of sale 57 known only by
// its description, and a row of sale 58, which is not there.
struct SaleFixture : CustomerFixture {
    SaleFixture()
    {
        ali = addCustomer(QStringLiteral("Ali"), "0");
        veli = addCustomer(QStringLiteral("Veli"), "0");
        // The receipt reads the shop name and shop address from this settings row.
        connection->insert(QStringLiteral("ayarlar"), {{QStringLiteral("magazaAdi"), QStringLiteral("Yıldız Market")},
                                                       {QStringLiteral("kisiAdi"), QStringLiteral("Ayşe Yıldız")},
                                                       {QStringLiteral("magazaAdresi"), QStringLiteral("Atatürk Cad. No:5")}});
        // Only sales 56 and 57 get a header carrying the discount of 5 and the cashier; sale 59
        // has none.
        for (const char *no : {"56", "57"})
            connection->insert(QStringLiteral("satisHareketleri"),
                               {{QStringLiteral("satisNo"), QString::fromLatin1(no)},
                                {QStringLiteral("tarih"), QDateTime(QDate(2026, 3, 9), QTime(14, 30))},
                                {QStringLiteral("indirim"), QVariant::fromValue(m("5"))},
                                {QStringLiteral("KullaniciTuru"), QStringLiteral("Kullanıcı 1")}});
        // Sale 57's lines sum to 2 × 25 + 10 = 60; less the discount of 5, that gives the 55,00 TL
        // total that copyOfSale57 expects.
        line(57, "Çay", "2", "25", "50");
        line(57, "Tuz", "1", "10", "10");
        line(56, "Şeker", "1", "30", "30");
        line(59, "Un", "1", "40", "40"); // no payment row
        // A finance record numbered 57 belongs to Veli, so a 57 on a non-sale row must not be read
        // as Ali's sale.
        connection->insert(QStringLiteral("Finans"), {{QStringLiteral("FinansNo"), 57}, {QStringLiteral("MusteriNo"), veli}});
        journalRow(veli, "Tahsilat", "57", "");
        journalRow(ali, "POS Satış", "57", "57 nolu fişe ait ürünler.");
        journalRow(ali, "POS Satış", "", "57 nolu fişe ait ürünler, Bölünmüş Ödeme, NAKİT:10,00");
        journalRow(ali, "POS Satış", "58", "58 nolu fişe ait ürünler.");
    }
    // Every line is recorded against Ali whatever its sale number, which is why asking for sale 57
    // on Veli's behalf finds nothing.
    void line(int satisNo, const char *name, const char *quantity, const char *price, const char *amount)
    {
        connection->insert(QStringLiteral("SatilanUrunler"), {{QStringLiteral("SatisNo"), satisNo},
                                                              {QStringLiteral("UrunAdi"), QString::fromUtf8(name)},
                                                              {QStringLiteral("BirimAdedi"), QVariant::fromValue(m(quantity))},
                                                              {QStringLiteral("BirimSatisFiyati"), QVariant::fromValue(m(price))},
                                                              {QStringLiteral("UrunSatisTutari"), QVariant::fromValue(m(amount))},
                                                              {QStringLiteral("SatisTarihi"), QDate(2026, 3, 9)},
                                                              {QStringLiteral("DetayliTarih"), QTime(16, 50, 12)},
                                                              {QStringLiteral("MusteriNo"), ali},
                                                              {QStringLiteral("MusteriAdi"), QStringLiteral("Ali")}});
    }
    void journalRow(int musteriNo, const char *kind, const char *satisNo, const char *aciklama)
    {
        // MusteriNo is written as text and every journal row carries a debt of 60.
        connection->insert(QStringLiteral("cariHareketleri"), {{QStringLiteral("MusteriNo"), QString::number(musteriNo)},
                                                               {QStringLiteral("HareketTipi"), QString::fromUtf8(kind)},
                                                               {QStringLiteral("SatisNo"), QString::fromLatin1(satisNo)},
                                                               {QStringLiteral("Aciklama"), QString::fromUtf8(aciklama)},
                                                               {QStringLiteral("Borc"), QVariant::fromValue(m("60"))}});
    }
    TFormCariHesapEkstresi *statement(int musteriNo)
    {
        // The statement is opened from the monthly payments list window, which serves as its
        // opener.
        auto *list = open<accounts::TformAylikOdemeler>(QStringLiteral("MenuAylikOdemeler"));
        QWidget *w = accounts::accountWindowOpener(accounts::AccountWindow::Statement).open(*list, musteriNo);
        // The window is recorded as the open Statement window before the cast; the cast yields
        // null if it is some other type.
        accounts::setOpenAccountWindow(accounts::AccountWindow::Statement, w);
        return qobject_cast<TFormCariHesapEkstresi *>(w);
    }
    int ali = 0;
    int veli = 0;
};

QString named(const report::PreparedPage &page, const char *name)
{
    const QList<report::PlacedItem> items = page.named(QLatin1String(name));
    return items.isEmpty() ? QStringLiteral("<none>") : items.first().item.text;
}

} // namespace

class TestReceiptCopy : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void saleNumber_data()
    {
        QTest::addColumn<QString>("satisNo");
        QTest::addColumn<QString>("aciklama");
        QTest::addColumn<int>("sale");
        // A SatisNo value wins over the description, so 57 is returned even though the text says
        // 12.
        QTest::newRow("number") << "57" << "12 nolu fişe ait ürünler." << 57;
        QTest::newRow("old row") << "" << "57 nolu fişe ait ürünler. NOT: kapıya" << 57;
        QTest::newRow("split sale") << "" << "57 nolu fişe ait ürünler, Bölünmüş Ödeme" << 57;
        // Without a number in either field the result is 0.
        QTest::newRow("nothing") << "" << "" << 0;
        QTest::newRow("no number") << "" << "nolu fişe ait ürünler." << 0;
    }
    void saleNumber()
    {
        QFETCH(QString, satisNo);
        QFETCH(QString, aciklama);
        QFETCH(int, sale);
        QCOMPARE(ReceiptCopy::saleNumberOf(satisNo, aciklama), sale);
    }

    // from the statement: sale 57's lines alone, by its number or its description
    void copyOfSale57()
    {
        SaleFixture f;
        TFormCariHesapEkstresi *w = f.statement(f.ali);
        // Rows 0 and 1 of Ali's statement name sale 57, one by number and one only by description,
        // so both give the same copy.
        for (int row : {0, 1}) {
            w->DBGrid1->setCurrentCell(row, 0);
            w->G1Click();
        }
        const QList<report::Report> shown = f.main.output.previewed();
        QCOMPARE(shown.size(), 2);
        // Neither row may raise a message.
        QVERIFY(f.env.dialogs().texts().isEmpty());
        shown.first().exportPdf(f.env.path(QStringLiteral("fis1.pdf")));
        // The exported PDF only has to be non-empty.
        QVERIFY(QFileInfo(f.env.path(QStringLiteral("fis1.pdf"))).size() > 0);
        for (const report::Report &shownCopy : shown) {
            const report::PreparedReport &copy = shownCopy.prepared();
            QCOMPARE(copy.pages.size(), 1);
            const report::PreparedPage &page = copy.pages.first();
            // The receipt page width rounds to 80.
            QCOMPARE(qRound(page.size.width()), 80);
            QCOMPARE(named(page, "magazaAdi"), QStringLiteral("Yıldız Market"));
            QCOMPARE(named(page, "FisNo"), QStringLiteral("Fiş No : 57"));
            // the sale's own time, not the midnight of the payment row's day
            QCOMPARE(named(page, "Tarih"), QStringLiteral("Tarih : 09.03.2026"));
            QCOMPARE(named(page, "Saat"), QStringLiteral("Saat : 16:50"));
            QStringList lines;
            for (const report::PlacedItem &p : page.named(QStringLiteral("UrunAdi")))
                lines << p.item.text;
            QCOMPARE(lines, (QStringList{QStringLiteral("Çay"), QStringLiteral("Tuz")}));
            // The first line's amount is 2 × 25 = 50,00.
            QCOMPARE(page.named(QStringLiteral("UrunSatisTutari")).first().item.text, QStringLiteral("50,00"));
            // what was paid, under the lines' sum and the discount
            QCOMPARE(named(page, "AraToplam"), QStringLiteral("60,00"));
            // The total is 60,00 less 5,00, that is 55,00 TL.
            QCOMPARE(named(page, "Toplam"), QStringLiteral("55,00 TL"));
            QCOMPARE(named(page, "Kasiyer"), QStringLiteral("Kullanıcı 1"));
            QCOMPARE(named(page, "Indirim"), QStringLiteral("5,00"));
            QCOMPARE(named(page, "Cari"), QStringLiteral("Cari : Ali"));
            QCOMPARE(named(page, "magazaAdresi"), QStringLiteral("Atatürk Cad. No:5"));
        }
    }

    // a sale that is not there, and a row that is no sale, get a message
    void refusals()
    {
        SaleFixture f;
        TFormCariHesapEkstresi *w = f.statement(f.ali);
        // Row 2 is the journal row for sale 58, which has no lines.
        w->DBGrid1->setCurrentCell(2, 0);
        w->G1Click();
        QCOMPARE(f.env.dialogs().texts(), QStringList{QStringLiteral("58 Nolu Fiş Bulunamadı.")});
        w->close();
        f.env.dialogs().clear();
        // Veli's only row is a Tahsilat, not a POS sale, so it is refused with the POS-only
        // message.
        w = f.statement(f.veli);
        w->DBGrid1->setCurrentCell(0, 0);
        w->G1Click();
        QCOMPARE(f.env.dialogs().texts(),
                 QStringList{QStringLiteral("Geriye Dönük Fiş Sadece Hareket Tipi POS Satış olan Harekette görüntülenebilir. ")});
        // Neither refusal may produce a preview.
        QCOMPARE(f.main.output.previewed().size(), 0);
    }

    // a sale without its payment row still shows its lines
    void saleWithoutPaymentRow()
    {
        SaleFixture f;
        ReceiptCopy copy(f.db());
        // An empty return means success. Sale 59 has lines but no header, so its total is 40,00 TL
        // with no discount.
        QCOMPARE(copy.prepare(59), QString());
        const report::PreparedPage &page = copy.report().prepared().pages.first();
        QCOMPARE(named(page, "UrunAdi"), QStringLiteral("Un"));
        QCOMPARE(named(page, "Toplam"), QStringLiteral("40,00 TL"));
        QCOMPARE(named(page, "FisNo"), QStringLiteral("Fiş No : 59"));
        // Sale 57's lines belong to Ali, so asking for it as Veli's gives the not-found message.
        QCOMPARE(copy.prepare(57, f.veli), QStringLiteral("57 Nolu Fiş Bulunamadı.")); // Ali's sale
    }
};

DORNIKA_TEST(TestReceiptCopy)
#include "TestReceiptCopy.moc"
