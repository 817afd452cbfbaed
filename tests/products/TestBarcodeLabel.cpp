/*
 * Checks the barcode label end to end: a product is chosen by number or barcode, its label page is
 * prepared from the built-in design or from a design file named in the settings, and the placed
 * items are compared with the expected positions, texts and a golden page model. A second check
 * exports the label to PDF, then renders and scans it with external tools to read the barcode
 * back. A third check covers a design file that is missing or unreadable, where a dialog reports
 * it and the built-in design is used with the label printer from the settings.
 */
#include "ProductTestData.h"
#include "NeededTool.h"
#include "ShopFixture.h"
#include "Golden.h"
#include "TestRegistry.h"

#include "products/BarcodeLabel.h"

#include "db/ShopData.h"
#include "platform/SettingsNames.h"
#include "report/DesignFile.h"

#include <QFile>
#include <QProcess>
#include <QTest>

using namespace products;
using namespace producttest;

namespace {

// the texts zbarimg reads from the page images of a PDF
QStringList decodeBarcodes(const QString &pdf)
{
    // pdftoppm writes one PNG per page named prefix-N.png, so a one-page label gives prefix-1.png;
    // only that page is scanned. Each code zbarimg finds is printed as a "TYPE:text" line, and
    // --quiet leaves out its summary, so the returned list holds only decoded codes.
    const QString prefix = pdf + QStringLiteral("-page");
    QProcess render;
    render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("600"), QStringLiteral("-png"), pdf, prefix});
    render.waitForFinished(60000);
    QProcess scan;
    scan.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), prefix + QStringLiteral("-1.png")});
    scan.waitForFinished(60000);
    return QString::fromUtf8(scan.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

// Returns an empty PlacedItem unless exactly one item has the name, so a missing or duplicated
// item fails the comparisons that follow instead of picking an arbitrary match.
report::PlacedItem only(const report::PreparedPage &page, const char *name)
{
    const QList<report::PlacedItem> items = page.named(QString::fromLatin1(name));
    return items.size() == 1 ? items.first() : report::PlacedItem();
}

} // namespace

class TestBarcodeLabel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void builtInLabel()
    {
        ShopFixture f;
        addProduct(*f.connection, QStringLiteral("Başka Ürün"), QStringLiteral("111"));
        const int no = addProduct(*f.connection, QStringLiteral("Kaşar Peyniri 500 gr"), QStringLiteral("0012AB34"),
                                  {{QStringLiteral("BirimSatisFiyati"), QVariant::fromValue(m("1234,5"))}});
        db::DataSet &products = f.shop->tableUrunler;
        // The narrowing stays active while the label is prepared; the check at the end of this
        // test shows the products table gets this filter back afterwards.
        auto narrowed = products.narrow(db::eq(QStringLiteral("KategoriNo"), 1));

        BarcodeLabel label = BarcodeLabel::fromSettings();
        QCOMPARE(label.report().printerName(), QString()); // no printer set: the default one
        // Another product exists, so the page must show the one picked by its number and not
        // merely the first row.
        const report::PreparedReport &prepared = label.prepareByUrunNo(products, no);
        QCOMPARE(prepared.pages.size(), 1);
        QVERIFY(golden::matches(QStringLiteral("label"), golden::pageModelText(prepared)));
        const report::PreparedPage &page = prepared.pages.first();
        QCOMPARE(page.size, QSizeF(78, 33));
        // name on top, price large at the right, bars at the left, badge at the bottom right
        const report::PlacedItem name = only(page, "frxDBDatasetURUNLERUrunAdi");
        QCOMPARE(name.item.text, QStringLiteral("Kaşar Peyniri 500 gr"));
        QCOMPARE(name.item.rect.topLeft(), QPointF(4.5, 3.3));
        const report::PlacedItem price = only(page, "frxDBDatasetURUNLERBirimSatisFiyati");
        // The stored price 1234,5 is shown with a thousands dot and two decimals.
        QCOMPARE(price.item.text, QStringLiteral("1.234,50"));
        QCOMPARE(price.item.rect, QRectF(33.5, 11.3, 39, 14));
        QVERIFY(price.item.font.bold && price.item.font.size > 20);
        const report::PlacedItem bars = only(page, "BarCode1");
        QCOMPARE(bars.item.text, QStringLiteral("0012AB34")); // as stored, leading zeros and letters
        QVERIFY(!bars.bars.isEmpty());
        QCOMPARE(bars.item.rect.topLeft(), QPointF(8.5, 12.3));
        const report::PlacedItem badge = only(page, "Picture1");
        QCOMPARE(badge.item.rect, QRectF(55.5, 22.3, 27, 8));
        QVERIFY(!badge.item.picture.isNull());
        QCOMPARE(products.filter().conditions().size(), 1); // the caller's filter is back

        // A barcode that matches no product gives an empty prepared report instead of an
        // exception.
        QVERIFY(label.prepareByBarcode(products, QStringLiteral("nothing")).isEmpty());
    }

    void pdfBarcodeReadsBack()
    {
        // Without either tool installed, the test returns early and passes without checking
        // anything.
        if (neededTool(QStringLiteral("pdftoppm"), "poppler-utils").isEmpty()
            || neededTool(QStringLiteral("zbarimg"), "zbar-tools").isEmpty())
            return;
        ShopFixture f;
        // A 13-digit and an 8-digit barcode both come back tagged CODE-128, so the label encodes
        // both with the same symbology whatever their length.
        for (const char *barcode : {"8690123456789", "72000001"}) {
            addProduct(*f.connection, QStringLiteral("Çay"), QString::fromLatin1(barcode));
            BarcodeLabel label{QString(), QString()};
            label.prepareByBarcode(f.shop->tableUrunler, QString::fromLatin1(barcode));
            // Each barcode gets its own PDF and page images, so the second pass never scans the
            // images of the first.
            const QString pdf = f.env.path(QStringLiteral("etiket-%1.pdf").arg(QLatin1String(barcode)));
            label.exportPdf(pdf);
            QCOMPARE(decodeBarcodes(pdf), QStringList{QStringLiteral("CODE-128:") + QLatin1String(barcode)});
        }
    }

    void designFileAndPrinter()
    {
        ShopFixture f;
        addProduct(*f.connection, QStringLiteral("Lokum"), QStringLiteral("555"));
        f.env.settings().write(setting::BarkodYazicisi, QStringLiteral("Etiket Yazıcısı"));

        // a design file that is missing or is no design: told, and the built-in
        // label goes to the label printer
        QFile broken(f.env.path(QStringLiteral("bozuk.fr3")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        // Cuts off in the middle of an element, so the file exists but cannot be read as a design.
        broken.write("<dornika-report version=\"1\"><page");
        broken.close();
        // The first name has no file behind it and the second is the truncated file written above;
        // both must take the same fallback path.
        for (const QString &file : {QStringLiteral("silinmis.fr3"), QStringLiteral("bozuk.fr3")}) {
            f.env.settings().write(setting::BarkodTasarim, file);
            BarcodeLabel fallback = BarcodeLabel::fromSettings();
            QVERIFY(f.env.dialogs().lastText().contains(file));
            QVERIFY(f.env.dialogs().lastText().endsWith(
                QStringLiteral("\rBarkod etiketi programın kendi tasarımı ile yazdırılacak.")));
            QCOMPARE(fallback.report().printerName(), QStringLiteral("Etiket Yazıcısı"));
            // Four items are the name, price, barcode and badge that builtInLabel checks one by
            // one.
            QCOMPARE(fallback.prepareByBarcode(f.shop->tableUrunler, QStringLiteral("555")).pages.first().items.size(), 4);
        }

        // a design file of the shop's own, found in the working directory
        report::Design own = BarcodeLabel::builtInDesign();
        // Keeps only the first item; the check at the end shows it is the product name.
        own.pageItems = {own.pageItems.first()};
        // The design names its own printer, yet the label printer from the settings is still
        // expected below, so the setting overrides the design's printer.
        own.printer = QStringLiteral("Default");
        report::DesignFile::save(own, f.env.path(QStringLiteral("etiket.fr3")));
        f.env.settings().write(setting::BarkodTasarim, QStringLiteral("etiket.fr3"));
        // The dialog count is taken before loading, so an equal count afterwards proves a valid
        // design file loads silently.
        const int shown = int(f.env.dialogs().shown().size());
        BarcodeLabel ownLabel = BarcodeLabel::fromSettings();
        QCOMPARE(f.env.dialogs().shown().size(), shown);
        QCOMPARE(ownLabel.report().printerName(), QStringLiteral("Etiket Yazıcısı"));
        const report::PreparedReport &prepared = ownLabel.prepareByBarcode(f.shop->tableUrunler, QStringLiteral("555"));
        QCOMPARE(prepared.pages.first().texts(), QStringList{QStringLiteral("Lokum")});
    }
};

DORNIKA_TEST(TestBarcodeLabel)
#include "TestBarcodeLabel.moc"
