/*
 * Tests ProductSave, which checks a ProductEntry of texts and either refuses it with a message and
 * the field to focus, or inserts or updates a row of the Urunler table. Each test starts from
 * teaEntry, a valid entry, changes what it checks, saves through the shop's product table and
 * reads the stored columns back with the ProductTestData helpers. The tests cover derived columns
 * such as the VAT-inclusive prices and the scale price, each refusal, the add tab's two options,
 * barcode clashes, and a save that throws when its row has vanished. Money columns compare as
 * Money, so "10" and "10,00" are equal.
 */
#include "ProductTestData.h"
#include "ShopFixture.h"
#include "TestRegistry.h"

#include "products/ProductRecord.h"
#include "products/ProductSave.h"

#include "core/Error.h"

#include <QTest>

using namespace products;
using namespace producttest;

// Lets EntryField serve as a QTest data column for the refusal cases.
Q_DECLARE_METATYPE(products::EntryField)

namespace {

ProductEntry teaEntry()
{
    // A complete valid entry: a unique barcode, a name, category 1, VAT 18, purchase 10 and sale
    // 15. Tests change one field at a time, so any refusal comes from that field.
    ProductEntry e;
    e.seriNumarasi = QStringLiteral("8690000000017");
    e.urunAdi = QStringLiteral("Çay 500 gr");
    e.kategoriNo = 1;
    e.grupAdi = QStringLiteral("GENEL");
    e.urunBirim = QStringLiteral("Adet");
    e.kdv = QStringLiteral("18");
    e.birimAlisFiyati = QStringLiteral("10");
    e.birimSatisFiyati = QStringLiteral("15");
    e.sonKullanmaTarihi = QDateTime(QDate(2027, 3, 1), QTime(0, 0));
    return e;
}

} // namespace

class TestProductSave : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void newProductThenUpdate()
    {
        ShopFixture f;
        db::Connection &c = *f.connection;
        ProductSave save(f.shop->tableUrunler);

        const SaveOutcome added = save.save(teaEntry());
        QVERIFY(!added.refused);
        QVERIFY(added.saved.inserted);
        const int no = added.saved.urunNo;
        // Without a stock figure a new product starts at 10 in both stock columns.
        QCOMPARE(productMoney(c, no, "StoktakiBirimMiktari"), m("10")); // empty stock: 10 in both
        QCOMPARE(productMoney(c, no, "StoktakiBirimMiktari2"), m("10"));
        // VAT-inclusive prices: 10×1,18=11,8 and 15×1,18=17,7.
        QCOMPARE(productMoney(c, no, "KDVtutariAlis"), m("11,8"));
        QCOMPARE(productMoney(c, no, "KDVtutariSatis"), m("17,7"));
        // The scale price is the sale price in kuruş: 15 becomes "1500".
        QCOMPARE(column(c, no, "terazifiyat").toString(), QStringLiteral("1500"));
        QCOMPARE(column(c, no, "UreticiNo").toInt(), 0);
        QVERIFY(column(c, no, "BarkodFiyat2").isNull());
        QCOMPARE(column(c, no, "KDV").toInt(), 18);
        QCOMPARE(column(c, no, "UrunBirim").toString(), QStringLiteral("Adet"));

        // stock fields apart, a producer and a quick button set elsewhere
        c.exec(QStringLiteral("UPDATE [Urunler] SET [StoktakiBirimMiktari] = 70000, [StoktakiBirimMiktari2] = 60000, "
                              "[UreticiNo] = 5, [HizliButonNo] = '101' WHERE [UrunNo] = ?"),
               {no});
        ProductEntry change = teaEntry();
        change.urunNo = no;
        // An empty unit keeps the stored "Adet", and an empty stock box keeps both stock figures.
        // A producer set elsewhere is written back as 0, while the quick button number is kept and
        // reported in the outcome.
        change.urunBirim.clear();
        change.kdv = QStringLiteral("0");
        change.birimSatisFiyati = QStringLiteral("12,5");
        change.birimFiyati2 = QStringLiteral("13");
        const SaveOutcome updated = save.save(change);
        QVERIFY(!updated.refused);
        QVERIFY(!updated.saved.inserted);
        QCOMPARE(updated.saved.hizliButonNo, QStringLiteral("101"));
        QCOMPARE(productCount(c), 1);
        QCOMPARE(productMoney(c, no, "StoktakiBirimMiktari"), m("7")); // an empty stock box keeps both
        QCOMPARE(productMoney(c, no, "StoktakiBirimMiktari2"), m("6"));
        QCOMPARE(column(c, no, "UrunBirim").toString(), QStringLiteral("Adet"));
        QCOMPARE(column(c, no, "UreticiNo").toInt(), 0);
        // At VAT 0 the VAT-inclusive sale price equals the sale price, 12,5.
        QCOMPARE(productMoney(c, no, "KDVtutariSatis"), m("12,5"));
        QCOMPARE(productMoney(c, no, "BarkodFiyat2"), m("13"));
        QCOMPARE(column(c, no, "terazifiyat").toString(), QStringLiteral("1250"));

        // A typed stock figure sets both stock columns.
        change.stoktakiBirimMiktari = QStringLiteral("3,5");
        QVERIFY(!save.save(change).refused);
        QCOMPARE(productMoney(c, no, "StoktakiBirimMiktari"), m("3,5"));
        QCOMPARE(productMoney(c, no, "StoktakiBirimMiktari2"), m("3,5"));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::addColumn<products::EntryField>("focus");
        QTest::newRow("short barcode") << "barcode" << "12"
                                       << "Lütfen Geçerli Bir BARKOD No Giriniz. En az üç basamaklı olmalı, Örn. ( 100 )"
                                       << EntryField::Barcode;
        QTest::newRow("no name") << "name" << "" << "Lütfen Stok Adını Giriniz." << EntryField::Name;
        // For the price refusals the focus named by the outcome is Name, not the price field.
        QTest::newRow("no purchase price") << "purchase" << "" << "Birim Alış Fiyatı Boş Bırakılamaz." << EntryField::Name;
        // Eleven characters, counting the comma, exceed the ten-character limit, as do the eleven
        // digits of the sale case.
        QTest::newRow("purchase price of 11") << "purchase" << "1234567,891"
                                              << "UYARI ! Birim Alış Fiyatı 10 basamaktan büyük olmamalı.."
                                              << EntryField::Name;
        QTest::newRow("no sale price") << "sale" << "" << "Birim Satış Fiyatı Boş Bırakılamaz." << EntryField::Name;
        QTest::newRow("sale price of 11") << "sale" << "12345678901"
                                          << "UYARI ! Birim Satış Fiyatı 10 basamaktan büyük olmamalı.."
                                          << EntryField::Name;
        QTest::newRow("no VAT rate") << "vat" << "" << "Lütfen KDV Oranını Seçiniz." << EntryField::Vat;
        QTest::newRow("no group") << "group" << "" << "Lütfen Stok Grubunu Seçiniz." << EntryField::Group;
        // A second comma makes the text no number at all: a different refusal from the empty-price
        // case, with focus on the purchase price box.
        QTest::newRow("two commas") << "purchase" << "1,2,3" << "Lütfen Geçerli Bir Birim Alış Fiyatı Giriniz."
                                    << EntryField::PurchasePrice;
        QTest::newRow("letters in the stock") << "stock" << "on" << "Lütfen Geçerli Bir Stok Miktarı Giriniz."
                                              << EntryField::Stock;
    }
    void refusals()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, message);
        QFETCH(products::EntryField, focus);
        ShopFixture f;
        ProductEntry e = teaEntry();
        if (field == "barcode") e.seriNumarasi = value;
        if (field == "name") e.urunAdi = value;
        if (field == "purchase") e.birimAlisFiyati = value;
        if (field == "sale") e.birimSatisFiyati = value;
        if (field == "vat") e.kdv = value;
        // The group is refused when the category number is unset; grupAdi alone does not count.
        if (field == "group") e.kategoriNo.reset();
        if (field == "stock") e.stoktakiBirimMiktari = value;
        const SaveOutcome out = ProductSave(f.shop->tableUrunler).save(e);
        QVERIFY(out.refused);
        QCOMPARE(out.refused->message, message);
        QCOMPARE(out.refused->focus, focus);
        // A refusal writes nothing.
        QCOMPARE(productCount(*f.connection), 0);
    }

    // the add tab's save: no limit on the price length, the expiry date from its text
    void addTabOptions_data()
    {
        QTest::addColumn<QString>("expiryText");
        QTest::addColumn<QDateTime>("stored"); // invalid: no date
        QTest::newRow("no date picked") << "" << QDateTime();
        QTest::newRow("a picked date, without time") << "01.03.2027" << QDateTime(QDate(2027, 3, 1), QTime(0, 0));
        QTest::newRow("short form") << "1.3.2027" << QDateTime(QDate(2027, 3, 1), QTime(0, 0));
    }
    void addTabOptions()
    {
        QFETCH(QString, expiryText);
        QFETCH(QDateTime, stored);
        ShopFixture f;
        ProductEntry e = teaEntry();
        e.birimAlisFiyati = QStringLiteral("1234567,891");
        e.birimSatisFiyati = QStringLiteral("12345678901");
        e.sonKullanmaTarihiText = expiryText;
        // The options {false, true} turn off the price-length limit and take the expiry from
        // sonKullanmaTarihiText instead of sonKullanmaTarihi.
        const SaveOutcome out = ProductSave(f.shop->tableUrunler, {false, true}).save(e);
        QVERIFY(!out.refused);
        // An empty expiry text stores NULL; a valid text is stored at midnight of that day.
        const QVariant date = column(*f.connection, out.saved.urunNo, "SonKullanmaTarihi");
        QCOMPARE(date.isNull(), !stored.isValid());
        if (stored.isValid())
            QCOMPARE(date.toDateTime(), stored);
        // The eleven-character price that the default options refuse is stored in full here.
        QCOMPARE(productMoney(*f.connection, out.saved.urunNo, "BirimAlisFiyati"), m("1234567,891"));
    }

    void expiryTextThatIsNoDateIsRefused()
    {
        ShopFixture f;
        ProductEntry e = teaEntry();
        // A time after the date makes the text no date.
        e.sonKullanmaTarihiText = QStringLiteral("01.03.2027 10:00");
        const SaveOutcome out = ProductSave(f.shop->tableUrunler, {false, true}).save(e);
        QVERIFY(out.refused);
        // The message shows today's date as an example, so the expected text is built at run time
        // in the same format.
        QCOMPARE(out.refused->message, QStringLiteral("Lütfen Geçerli Bir Tarih Giriniz. Örneğin : ")
                                           + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
        QCOMPARE(out.refused->focus, EntryField::ExpiryDate);
        QCOMPARE(productCount(*f.connection), 0);
    }

    void barcodeOfAnotherProductIsRefused()
    {
        ShopFixture f;
        db::Connection &c = *f.connection;
        // Two stored products: "100" belongs to the first, "200" to the second.
        const int first = addProduct(c, QStringLiteral("Un"), QStringLiteral("100"));
        const int second = addProduct(c, QStringLiteral("Şeker"), QStringLiteral("200"));
        ProductSave save(f.shop->tableUrunler);

        ProductEntry again = teaEntry();
        again.seriNumarasi = QStringLiteral("100");
        // A new entry with a barcode already in use is refused before anything is written.
        SaveOutcome out = save.save(again);
        QVERIFY(out.refused);
        QCOMPARE(out.refused->focus, EntryField::Barcode);
        QCOMPARE(out.refused->message,
                 QStringLiteral("Bu BARKOD No Başka Bir Stokta Kayıtlı. Lütfen Farklı Bir BARKOD No Giriniz."));

        // An update that would give the second product the first's barcode is refused and leaves
        // its own barcode untouched.
        again.urunNo = second; // retyping a loaded product's barcode to one in use
        QVERIFY(save.save(again).refused);
        QCOMPARE(column(c, second, "SeriNumarasi").toString(), QStringLiteral("200"));

        again.urunNo = first; // its own barcode is no conflict
        QVERIFY(!save.save(again).refused);
        // The first product keeps its number and takes the entry's other fields. No third row
        // appears.
        QCOMPARE(column(c, first, "UrunAdi").toString(), QStringLiteral("Çay 500 gr"));
        QCOMPARE(productCount(c), 2);
    }

    void updateOfAVanishedProductInsertsNothing()
    {
        ShopFixture f;
        const int no = addProduct(*f.connection, QStringLiteral("Un"), QStringLiteral("100"));
        // The row is deleted behind ProductSave's back, so the update finds nothing to change.
        f.connection->exec(QStringLiteral("DELETE FROM [Urunler] WHERE [UrunNo] = ?"), {no});
        ProductEntry e = teaEntry();
        e.urunNo = no;
        // The save throws rather than inserting a new row in place of the vanished one.
        QVERIFY_THROWS_EXCEPTION(Error, ProductSave(f.shop->tableUrunler).save(e));
        QCOMPARE(productCount(*f.connection), 0);
        // Even after the throw the shared table is back in Browse state with no filter, so later
        // users of the table are not left mid-edit or narrowed.
        QCOMPARE(f.shop->tableUrunler.state(), db::DataSet::State::Browse);
        QVERIFY(f.shop->tableUrunler.filter().isEmpty());
    }

    void scalePriceIsInKurus_data()
    {
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("terazifiyat");
        QTest::newRow("whole") << "12" << "1200";
        QTest::newRow("two decimals") << "12,00" << "1200";
        QTest::newRow("one decimal") << "12,5" << "1250";
        QTest::newRow("kuruş only") << "0,05" << "5";
        // The thousands point is dropped and the comma read as decimals: 1234,56 gives 123456
        // kuruş.
        QTest::newRow("thousands point") << "1.234,56" << "123456";
    }
    void scalePriceIsInKurus()
    {
        QFETCH(QString, price);
        QFETCH(QString, terazifiyat);
        // The test texts are valid amounts, so parseAmount's result is dereferenced without a
        // check.
        QCOMPARE(scalePrice(*trtext::parseAmount(price)), terazifiyat);
    }
};

DORNIKA_TEST(TestProductSave)
#include "TestProductSave.moc"
