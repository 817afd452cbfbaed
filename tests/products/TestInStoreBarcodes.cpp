/*
 * Checks how nextInStoreBarcode picks the next in-store barcode for a kind. It reads that kind's
 * counter from the settings, moves past every value a stored product already uses, stores the
 * result back as the new counter and returns it. The table rows cover empty settings, plain
 * increments and skipped values. The other tests show that the two kinds keep separate counters
 * and that a non-numeric counter throws Error without changing the setting.
 */
#include "ProductTestData.h"
#include "ShopFixture.h"
#include "TestRegistry.h"

#include "products/InStoreBarcodes.h"

#include "core/Error.h"
#include "platform/SettingsNames.h"

#include <QTest>

using namespace products;
using namespace producttest;

// QTest::addColumn needs a registered metatype, so without this BarcodeKind could not be a column
// type.
Q_DECLARE_METATYPE(products::BarcodeKind)

class TestInStoreBarcodes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Each row gives the kind, the stored counter (empty means the setting is never written), the
    // barcodes already held by products, and the expected result.
    void nextBarcode_data()
    {
        QTest::addColumn<products::BarcodeKind>("kind");
        QTest::addColumn<QString>("counter");
        QTest::addColumn<QStringList>("inUse");
        QTest::addColumn<QString>("expected");
        const auto normal = BarcodeKind::Normal;
        const auto weighed = BarcodeKind::Weighed;
        QTest::newRow("normal, empty settings") << normal << "" << QStringList() << "72000001";
        QTest::newRow("weighed, empty settings") << weighed << "" << QStringList() << "2700001";
        QTest::newRow("normal, counter plus one") << normal << "72000041" << QStringList() << "72000042";
        QTest::newRow("weighed, counter plus one") << weighed << "2700009" << QStringList() << "2700010";
        QTest::newRow("start value in use") << normal << "" << QStringList{"72000001", "72000002"} << "72000003";
        // Trace: the counter 2700005 gives 2700006, which is in use, then 2700007, also in use,
        // then 2700008, which is free; 2700009 is never reached.
        QTest::newRow("skips used values") << weighed << "2700005" << QStringList{"2700006", "2700007", "2700009"}
                                           << "2700008";
        // no products at all: the counter still moves on, never back to the start
        QTest::newRow("no products, counter ahead") << normal << "72000500" << QStringList() << "72000501";
    }
    void nextBarcode()
    {
        QFETCH(products::BarcodeKind, kind);
        QFETCH(QString, counter);
        QFETCH(QStringList, inUse);
        QFETCH(QString, expected);
        ShopFixture f;
        // The kinds keep their counters under different settings, and only the one matching the
        // row's kind is written and checked.
        const auto name = kind == BarcodeKind::Normal ? setting::SonOlusanBarkod : setting::SonOlusanBarkod2;
        if (!counter.isEmpty())
            f.env.settings().write(name, counter);
        for (const QString &barcode : inUse)
            addProduct(*f.connection, QStringLiteral("Ürün ") + barcode, barcode);
        QCOMPARE(nextInStoreBarcode(*f.connection, kind), expected);
        // The returned barcode must also become the stored counter, so the next call continues
        // from it.
        QCOMPARE(f.env.settings().read(name), expected);
    }

    // A weighed call between two normal ones must neither advance nor reset the normal sequence,
    // nor write into the normal counter.
    void countersAreApart()
    {
        ShopFixture f;
        QCOMPARE(nextInStoreBarcode(*f.connection, BarcodeKind::Normal), QStringLiteral("72000001"));
        QCOMPARE(nextInStoreBarcode(*f.connection, BarcodeKind::Weighed), QStringLiteral("2700001"));
        QCOMPARE(nextInStoreBarcode(*f.connection, BarcodeKind::Normal), QStringLiteral("72000002"));
        QCOMPARE(f.env.settings().read(setting::SonOlusanBarkod2), QStringLiteral("2700001"));
    }

    void counterThatIsNoNumber()
    {
        ShopFixture f;
        f.env.settings().write(setting::SonOlusanBarkod, QStringLiteral("72A"));
        QVERIFY_THROWS_EXCEPTION(Error, nextInStoreBarcode(*f.connection, BarcodeKind::Normal));
        // The failing call must leave the bad value in place instead of overwriting it.
        QCOMPARE(f.env.settings().read(setting::SonOlusanBarkod), QStringLiteral("72A"));
    }
};

DORNIKA_TEST(TestInStoreBarcodes)
#include "TestInStoreBarcodes.moc"
