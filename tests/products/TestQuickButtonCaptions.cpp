/*
 * Checks how a product's quick-button code becomes a button name, how a caption is made from a
 * product name and a price, and what placing a product on a button does to its stored code and to
 * the sales screen's captions. Each data-driven pair hands rows from its _data method to the
 * method of the same name through QFETCH. The last test runs against a shop fixture's database.
 */
#include "ProductTestData.h"
#include "ShopFixture.h"
#include "TestRegistry.h"

#include "products/QuickButtonCaptions.h"

#include "core/Error.h"

#include <QTest>

using namespace products;
using namespace producttest;

class TestQuickButtonCaptions : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Three-digit codes map by subtraction: 101 to 132 give hizli1 to hizli32 and 221 gives
    // hizli121, while 501 gives Button1 and 692 gives Button192. Codes in gaps such as 133, 140 or
    // 300, and any text that is not exactly three digits (empty, leading zero, trailing space,
    // plus sign, letters), give an empty name.
    void buttonOfCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("button");
        const char *const rows[][2] = {
            {"101", "hizli1"},    {"132", "hizli32"},   {"141", "hizli41"},   {"172", "hizli72"},
            {"181", "hizli81"},   {"221", "hizli121"},  {"261", "hizli161"},  {"332", "hizli232"},
            {"501", "Button1"},   {"533", "Button33"},  {"692", "Button192"}, {"133", ""},
            {"140", ""},          {"173", ""},          {"300", ""},          {"333", ""},
            {"500", ""},          {"693", ""},          {"", ""},             {"0101", ""},
            {"101 ", ""},         {"+101", ""},         {"abc", ""},
        };
        // Each row is named by its code in quotes, so the empty code still gets a distinct row
        // name.
        for (const auto &r : rows)
            QTest::newRow(qPrintable(QStringLiteral("'%1'").arg(QLatin1String(r[0]))))
                << QString::fromLatin1(r[0]) << QString::fromLatin1(r[1]);
    }
    void buttonOfCode()
    {
        QFETCH(QString, code);
        QFETCH(QString, button);
        QCOMPARE(quickButtonName(code), button);
    }

    void caption_data()
    {
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("shown");
        QTest::newRow("two decimals") << "7,5" << "7,50";
        QTest::newRow("thousands") << "1234,5" << "1.234,50";
        // 2,345 shows as 2,35: the half cent is rounded up.
        QTest::newRow("rounded to cents") << "2,345" << "2,35";
        // 123456789,99 has eleven significant digits; kept to ten it becomes 123456790,0, so the
        // caption shows 123.456.790,00.
        QTest::newRow("ten significant digits") << "123456789,99" << "123.456.790,00";
    }
    void caption()
    {
        QFETCH(QString, price);
        QFETCH(QString, shown);
        // The dereference relies on every price text here parsing. The caption is the name, a CR
        // LF pair, then the price text.
        QCOMPARE(quickButtonCaption(QStringLiteral("Simit"), *trtext::parseAmount(price)),
                 QStringLiteral("Simit\r\n") + shown);
    }

    // the button the product leaves is emptied at once
    void placingAProductMovesItsCaption()
    {
        ShopFixture f;
        // The fake screen is made before the placement, whose captions it is then read for.
        FakeSalesScreen sales;
        const int no = addProduct(*f.connection, QStringLiteral("Ayran"), QStringLiteral("300"),
                                  {{QStringLiteral("HizliButonNo"), QStringLiteral("101")},
                                   {QStringLiteral("BirimSatisFiyati"), QVariant::fromValue(m("7,5"))}});
        placeOnQuickButton(f.shop->tableUrunler, no, QStringLiteral("505"));
        QCOMPARE(column(*f.connection, no, "HizliButonNo").toString(), QStringLiteral("505"));
        // 505 gives Button5, and its caption is the name over 7,50.
        QCOMPARE(sales.captions, (QHash<QString, QString>{{QStringLiteral("Button5"), QStringLiteral("Ayran\r\n7,50")}}));
        QVERIFY(f.shop->tableUrunler.filter().isEmpty());

        // a code of no button is stored as given, and captions nothing
        placeOnQuickButton(f.shop->tableUrunler, no, QStringLiteral("999"));
        QCOMPARE(column(*f.connection, no, "HizliButonNo").toString(), QStringLiteral("999"));
        QVERIFY(sales.captions.isEmpty());

        // No product has the number no + 1, so the placement throws Error.
        QVERIFY_THROWS_EXCEPTION(Error, placeOnQuickButton(f.shop->tableUrunler, no + 1, QStringLiteral("101")));
    }
};

DORNIKA_TEST(TestQuickButtonCaptions)
#include "TestQuickButtonCaptions.moc"
