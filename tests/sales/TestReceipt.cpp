#include "ExternalTools.h"
#include "Golden.h"
#include "SalesFixture.h"
#include "TestRegistry.h"

#include "sales/Payment.h"
#include "sales/Receipt.h"

#include "platform/SettingsNames.h"
#include "report/DesignFile.h"

#include <QFile>
#include <QTest>

using namespace sales;

namespace {

// An open sale of 2 × Çay at 25 and 1 × Şeker at 50, paid first by card, then
// (after going back) in cash with 100 received: with 5 off and 5 given back,
// or without a discount.
void ringUp(SalesFixture &f, bool discount = true)
{
    f.db().insert(QStringLiteral("ayarlar"), {{QStringLiteral("magazaAdi"), QStringLiteral("Yıldız Market")},
                                              {QStringLiteral("kisiAdi"), QStringLiteral("Ayşe Yıldız")},
                                              {QStringLiteral("magazaAdresi"), QStringLiteral("Atatürk Cad. No:5 Kadıköy")},
                                              {QStringLiteral("InternetAdresi"), QStringLiteral("www.yildizmarket.com.tr")},
                                              {QStringLiteral("notlar"), QStringLiteral("Değişim 15 gün içinde yapılır.")}});
    OpenSale open(f.db());
    const int tea = f.addProduct(QStringLiteral("Çay"), QStringLiteral("111"), QStringLiteral("25"));
    const int sugar = f.addProduct(QStringLiteral("Şeker"), QStringLiteral("222"), QStringLiteral("50"));
    open.addProduct(*open.productByKey(tea), QStringLiteral("111"), {QString(), QStringLiteral("2")});
    open.addProduct(*open.productByKey(sugar), QStringLiteral("222"), {});
    const core::RecordStamp manager{QStringLiteral("Yönetici"), QStringLiteral("patron")};
    recordPayment(f.db(), {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("100,00"), QStringLiteral("Kredi Kartı")}, manager);
    if (discount)
        recordPayment(f.db(), {QStringLiteral("5"), QStringLiteral("5,00"), QStringLiteral("100"), QStringLiteral("Nakit")}, manager);
    else
        recordPayment(f.db(), {QStringLiteral("0"), QStringLiteral("0,00"), QStringLiteral("100"), QStringLiteral("Nakit")}, manager);
}

} // namespace

class TestReceipt : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // With a discount the receipt states what was charged under the lines'
    // sum and the discount; without one, the lines' sum as the total.
    void builtInReceiptAsPdf_data()
    {
        QTest::addColumn<bool>("discount");
        QTest::addColumn<QString>("golden");
        QTest::addColumn<QStringList>("totals"); // from the last line to the cashier
        QTest::addColumn<QStringList>("payment"); // from the kind to the change
        QTest::newRow("5 off") << true << "receipt"
                               << QStringList{"Ara Toplam :", "100,00", "İndirim :", "5,00", "Toplam :", "95,00 TL"}
                               << QStringList{"Nakit", "AlınanPara :", "100,00", "ParaÜstü :", "5,00"};
        QTest::newRow("no discount") << false << "receipt-no-discount" << QStringList{"Toplam :", "100,00 TL"}
                                     << QStringList{"Nakit", "İndirim :", "0,00", "AlınanPara :", "100,00", "ParaÜstü :",
                                                    "0,00"};
    }
    void builtInReceiptAsPdf()
    {
        QFETCH(bool, discount);
        QFETCH(QString, golden);
        QFETCH(QStringList, totals);
        QFETCH(QStringList, payment);
        SalesFixture f;
        ringUp(f, discount);
        Receipt receipt = Receipt::fromSettings();
        QCOMPARE(receipt.report().printerName(), QString()); // no printer named: the default one
        QVERIFY(golden::matches(golden, golden::pageModelText(receipt.prepare(f.db()))));
        const QString pdf = f.shop.env.path(QStringLiteral("fis.pdf"));
        receipt.exportPdf(pdf);
        if (const QString dir = qEnvironmentVariable("DORNIKA_SCREENSHOT_DIR"); !dir.isEmpty())
            receipt.exportPdf(dir + QStringLiteral("/%1.pdf").arg(golden));
        QCOMPARE(qRound(externaltools::pdfPageSizeMm(pdf, 1).width()), 80);

        const QString text = externaltools::pdfText(pdf);
        const QString today = trtext::formatDate(QDate::currentDate());
        // the shop above, the lines in the order rung up, the totals, the shop's address and notes below
        const QStringList inOrder = QStringList{"Yıldız Market", "Ayşe Yıldız", "Tarih : " + today, "Fiş No : 1",
                                                "Ürün Adı", "Çay", "Şeker"}
                                    + totals + QStringList{"Kasiyer :", "Yönetici", "Ödeme :"} + payment
                                    + QStringList{"Atatürk Cad. No:5 Kadıköy", "www.yildizmarket.com.tr",
                                                  "Değişim 15 gün içinde yapılır.", "DORNIKA"};
        qsizetype at = 0;
        for (const QString &piece : inOrder) {
            const qsizetype found = text.indexOf(piece, at);
            QVERIFY2(found >= 0, qPrintable(piece + QStringLiteral(" missing after position ") + QString::number(at)
                                            + QStringLiteral(" in:\n") + text));
            at = found + piece.size();
        }
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("Çay +2 +25,00 +50,00"))));
        QVERIFY(!text.contains(QStringLiteral("Kredi Kartı"))); // the newest payment row is printed
        QCOMPARE(text.contains(QStringLiteral("Ara Toplam")), discount);
        QCOMPARE(int(text.count(QStringLiteral("İndirim :"))), 1);
    }

    void designFileOrBuiltIn()
    {
        SalesFixture f;
        ringUp(f);
        SettingsStore settings = f.shop.env.settings();

        // left at "BOŞ" in the settings window: the built-in receipt on the default printer, nothing told
        settings.write(setting::FisTasarim, QString::fromUtf8("BOŞ"));
        settings.write(setting::FisYazicisi, QString::fromUtf8("BOŞ"));
        Receipt unset = Receipt::fromSettings();
        QVERIFY(f.shop.env.dialogs().shown().isEmpty());
        QVERIFY(unset.report().printerName().isEmpty());

        settings.write(setting::FisYazicisi, QStringLiteral("Fiş Yazıcısı"));

        // missing: told, and the built-in receipt goes to the receipt printer
        settings.write(setting::FisTasarim, QStringLiteral("yok.fr3"));
        Receipt fallback = Receipt::fromSettings();
        QVERIFY(f.shop.env.dialogs().lastText().contains(QStringLiteral("yok.fr3")));
        QVERIFY(f.shop.env.dialogs().lastText().endsWith(QStringLiteral("\rFiş programın kendi tasarımı ile yazdırılacak.")));
        QCOMPARE(fallback.report().printerName(), QStringLiteral("Fiş Yazıcısı"));
        QVERIFY(!fallback.prepare(f.db()).pages.first().named(QStringLiteral("Toplam")).isEmpty());

        // far bigger than any design (a hole, nothing written): refused unread, told the same way
        QFile huge(f.shop.env.path(QStringLiteral("buyuk.fr3")));
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(546LL * 1024 * 1024));
        huge.close();
        settings.write(setting::FisTasarim, QStringLiteral("buyuk.fr3"));
        Receipt refused = Receipt::fromSettings();
        QCOMPARE(f.shop.env.dialogs().lastText(),
                 QStringLiteral("Rapor tasarım dosyası okunamadı: buyuk.fr3\nDosya çok büyük: 546 MB (bir tasarım en çok "
                                "8 MB olabilir).\rFiş programın kendi tasarımı ile yazdırılacak."));
        QVERIFY(!refused.prepare(f.db()).pages.first().named(QStringLiteral("Toplam")).isEmpty());

        // the shop's own design, reading the same sources
        report::Design own = Receipt::builtInDesign();
        own.reportTitle->items[4].text = QStringLiteral("Belge : [frxDBDatasetGeciciSatilanUrunler.\"SatisNo\"]");
        report::DesignFile::save(own, f.shop.env.path(QStringLiteral("bizim.fr3")));
        settings.write(setting::FisTasarim, QStringLiteral("bizim.fr3"));
        const int shown = int(f.shop.env.dialogs().shown().size());
        Receipt mine = Receipt::fromSettings();
        QCOMPARE(int(f.shop.env.dialogs().shown().size()), shown);
        QCOMPARE(mine.report().printerName(), QStringLiteral("Fiş Yazıcısı"));
        QCOMPARE(mine.prepare(f.db()).pages.first().named(QStringLiteral("FisNo")).value(0).item.text, QStringLiteral("Belge : 1"));
    }
};

DORNIKA_TEST(TestReceipt)
#include "TestReceipt.moc"
