/*
 * Binds a report to live data sets through DataSetSource. It checks that the rows printed are the
 * ones the table has after it was sorted and narrowed. The order and filter are applied after
 * bind(), just before prepare(), so the source must read the table as it is when the report runs,
 * not as it was when bound.
 */
#include "ShopFixture.h"
#include "TestRegistry.h"

#include "core/TurkishText.h"
#include "report/DataSetSource.h"
#include "report/DesignBuilder.h"
#include "report/Report.h"

#include <QTest>

class TestDataSetSource : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void reportWalksTheNarrowedTableInItsOrder()
    {
        ShopFixture f;
        db::DataSet &products = f.shop->tableUrunler;
        for (const char *name : {"Zeytin", "Çay", "Ayran", "Süt"})
            products.appendRow({{QStringLiteral("UrunAdi"), QString::fromUtf8(name)},
                                {QStringLiteral("BirimSatisFiyati"), QVariant::fromValue(*trtext::parseAmount(u"1234,5"))},
                                {QStringLiteral("StoktakiBirimMiktari2"), QVariant::fromValue(Money::fromInt(name[0] == 'S' ? 50 : 5))}});
        f.shop->tableAyarlar.appendRow({{QStringLiteral("magazaAdi"), QStringLiteral("Köşe Bakkal")}});

        report::DesignBuilder b(report::PageSetup::a4Portrait(10));
        b.title(8).text(0, 0, 100, 8, QStringLiteral("[frxDBDatasetAyarlar.\"magazaAdi\"]"));
        auto line = b.data(QStringLiteral("frxDBDatasetURUNLER"), 6);
        line.text(0, 0, 60, 6, QStringLiteral("[frxDBDatasetURUNLER.\"UrunAdi\"]"));
        // The %2.2n format prints 1234,5 as 1.234,50.
        line.text(60, 0, 40, 6, QStringLiteral("[frxDBDatasetURUNLER.\"BirimSatisFiyati\"]")).format(QStringLiteral("%2.2n"));
        report::Report r(b.design());
        report::DataSetSource ayarlar(f.shop->tableAyarlar);
        report::DataSetSource urunler(products);
        r.bind(QStringLiteral("frxDBDatasetAyarlar"), ayarlar);
        r.bind(QStringLiteral("frxDBDatasetURUNLER"), urunler);

        products.setOrder(QStringLiteral("UrunAdi"));
        // The result is kept in a local variable that lives past prepare() to the end of the test.
        auto narrowed = products.narrow(db::le(QStringLiteral("StoktakiBirimMiktari2"), 10));
        const report::PreparedReport prepared = r.prepare();
        QCOMPARE(prepared.pages.size(), 1);
        // After sorting by UrunAdi the expected order is Ayran, Çay, Zeytin, and Süt is missing;
        // the shop name comes first from the title band.
        QCOMPARE(prepared.pages.first().texts(),
                 (QStringList{QStringLiteral("Köşe Bakkal"), QStringLiteral("Ayran"), QStringLiteral("1.234,50"),
                              QStringLiteral("Çay"), QStringLiteral("1.234,50"), QStringLiteral("Zeytin"),
                              QStringLiteral("1.234,50")}));
    }
};

DORNIKA_TEST(TestDataSetSource)
#include "TestDataSetSource.moc"
