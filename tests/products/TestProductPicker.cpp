#include "FakeMainWindow.h"
#include "ProductTestData.h"
#include "ShopFixture.h"
#include "TestRegistry.h"

#include "products/ProductRecord.h"
#include "products/TFormUrunListesi.h"

#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <QTest>

using namespace products;
using namespace producttest;
using Mode = TFormUrunListesi::Mode;

Q_DECLARE_METATYPE(TFormUrunListesi::Mode)

namespace {

void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

QStringList listedNames(TFormUrunListesi *picker)
{
    QAbstractItemModel *model = picker->DBGrid1->model();
    QStringList names;
    for (int r = 0; r < model->rowCount(); ++r)
        names << model->index(r, 1).data().toString();
    return names;
}

void pickRow(TFormUrunListesi *picker, int row)
{
    picker->DBGrid1->setCurrentIndex(picker->DBGrid1->model()->index(row, 0));
    picker->DBGrid1DblClick();
}

struct InvoiceSpy : InvoiceLineTarget {
    void addPickedProduct(const PickedProduct &product, Money price) override { lines << qMakePair(product, price); }
    QList<QPair<PickedProduct, Money>> lines;
};

// a shop of a few products, one of them without a name
struct PickerShop {
    PickerShop() : main(*f.shop)
    {
        for (const char *name : {"ŞEKER TOZ", "Şekerpare", "IRMAK", "İncir Reçeli", "O'Neil Çay", "İndirim %50 Sabun",
                                 "Fındık"})
            addProduct(*f.connection, QString::fromUtf8(name), QStringLiteral("B") + QString::fromUtf8(name).left(3),
                       {{QStringLiteral("BirimAlisFiyati"), QVariant::fromValue(m("2"))},
                        {QStringLiteral("BirimSatisFiyati"), QVariant::fromValue(m("3,25"))},
                        {QStringLiteral("KDV"), 8},
                        {QStringLiteral("UrunBirim"), QStringLiteral("Adet")}});
        f.connection->insert(QStringLiteral("Urunler"), {{QStringLiteral("SeriNumarasi"), QStringLiteral("000")}});
    }
    ShopFixture f;
    FakeMainWindow main;
    FakeSalesScreen sales;
};

} // namespace

class TestProductPicker : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // the picker's and the editor's "Miktar": no leading zeros
    void quantityText_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("38,75") << QVariant::fromValue(m("38,75")) << "38,75";
        QTest::newRow("zero") << QVariant::fromValue(m("0")) << "0,00";
        QTest::newRow("thousands") << QVariant::fromValue(m("1250")) << "1.250,00";
        QTest::newRow("negative") << QVariant::fromValue(m("-2,5")) << "-2,50";
        QTest::newRow("none") << QVariant() << "";
    }
    void quantityText()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, shown);
        QCOMPARE(stockText(stored), shown);
    }

    void search_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("dotless capital") << "ırm" << QStringList{"IRMAK"};
        QTest::newRow("dotted i is not ı") << "irm" << QStringList{};
        QTest::newRow("capital Ş") << "şeker" << QStringList{"ŞEKER TOZ", "Şekerpare"};
        QTest::newRow("capital İ") << "incir" << QStringList{"İncir Reçeli"};
        QTest::newRow("quote") << "o'n" << QStringList{"O'Neil Çay"};
        QTest::newRow("percent is a letter") << "%5" << QStringList{"İndirim %50 Sabun"};
        QTest::newRow("in the middle") << "ndı" << QStringList{"Fındık"};
    }
    void search()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, listed);
        PickerShop s;
        TFormUrunListesi *picker = TFormUrunListesi::openForSale(s.main);
        QCOMPARE(picker->DBGrid1->model()->rowCount(), 8); // every product, by name
        typeText(picker->urunAdi, typed);
        QCOMPARE(listedNames(picker), listed);
    }

    void emptiedSearchKeepsTheListUntilTheNextKey()
    {
        PickerShop s;
        TFormUrunListesi *picker = TFormUrunListesi::openForSale(s.main);
        typeText(picker->urunAdi, QStringLiteral("re"));
        QCOMPARE(listedNames(picker).size(), 2);
        QTest::keyClick(picker->urunAdi, Qt::Key_Backspace);
        QTest::keyClick(picker->urunAdi, Qt::Key_Backspace);
        QVERIFY(picker->urunAdi->text().isEmpty());
        QCOMPARE(listedNames(picker).size(), 5); // what "r" found
        QTest::keyClick(picker->urunAdi, Qt::Key_Backspace);
        QCOMPARE(listedNames(picker).size(), 7); // every product with a name
    }

    void pickForTheSale()
    {
        PickerShop s;
        QPointer<TFormUrunListesi> picker = TFormUrunListesi::openForSale(s.main);
        QVERIFY(!s.sales.window.isEnabled());
        typeText(picker->urunAdi, QStringLiteral("fın"));
        pickRow(picker, 0);
        QCOMPARE(s.sales.added.size(), 1);
        const PickedProduct &p = s.sales.added.first();
        QCOMPARE(p.urunAdi, QStringLiteral("Fındık"));
        QCOMPARE(p.seriNumarasi, QStringLiteral("BFın"));
        QCOMPARE(p.satisFiyati, m("3,25"));
        QCOMPARE(p.alisFiyati, m("2"));
        QCOMPARE(p.kategoriNo, 1);
        QVERIFY(s.sales.window.isEnabled());
        flushDeletes();
        QVERIFY(!picker);
    }

    void pickForAQuickButton()
    {
        PickerShop s;
        TFormUrunListesi *picker = TFormUrunListesi::openForQuickButton(s.main, QStringLiteral("505"));
        QVERIFY(s.sales.window.isEnabled());
        typeText(picker->urunAdi, QStringLiteral("ırmak"));
        pickRow(picker, 0);
        QCOMPARE(s.f.connection->scalar(QStringLiteral("SELECT [UrunAdi] FROM [Urunler] WHERE [HizliButonNo] = '505'"))
                     .toString(),
                 QStringLiteral("IRMAK"));
        QCOMPARE(s.sales.captions.value(QStringLiteral("Button5")), QStringLiteral("IRMAK\r\n3,25"));
    }

    void pickForAnInvoice_data()
    {
        QTest::addColumn<TFormUrunListesi::Mode>("mode");
        QTest::addColumn<QString>("price");
        QTest::newRow("purchase") << Mode::alisfaturasi << "2";
        QTest::newRow("sale") << Mode::satisfaturasi << "3,25";
        QTest::newRow("purchase, edit window") << Mode::alisfaturasi2 << "2";
        QTest::newRow("sale, edit window") << Mode::satisfaturasi2 << "3,25";
    }
    void pickForAnInvoice()
    {
        QFETCH(TFormUrunListesi::Mode, mode);
        QFETCH(QString, price);
        PickerShop s;
        QWidget invoiceWindow;
        InvoiceSpy invoice;
        TFormUrunListesi *picker = TFormUrunListesi::openForInvoice(s.main, invoice, &invoiceWindow, mode);
        typeText(picker->urunAdi, QStringLiteral("incir"));
        pickRow(picker, 0);
        QCOMPARE(invoice.lines.size(), 1);
        QCOMPARE(invoice.lines.first().first.urunAdi, QStringLiteral("İncir Reçeli"));
        QCOMPARE(invoice.lines.first().first.kdv, 8);
        QCOMPARE(invoice.lines.first().second, *trtext::parseAmount(price));
    }

    void pickOnAnEmptyListDoesNothing()
    {
        PickerShop s;
        QPointer<TFormUrunListesi> picker = TFormUrunListesi::openForSale(s.main);
        typeText(picker->urunAdi, QStringLiteral("yok"));
        picker->DBGrid1DblClick();
        flushDeletes();
        QVERIFY(picker && picker->isVisible());
        QVERIFY(s.sales.added.isEmpty());
    }

    void onePickerAtATimeAndItGoesWithItsOpener()
    {
        PickerShop s;
        QPointer<TFormUrunListesi> first = TFormUrunListesi::openForSale(s.main);
        QPointer<TFormUrunListesi> second = TFormUrunListesi::openForQuickButton(s.main, QStringLiteral("101"));
        flushDeletes();
        QVERIFY(!first);
        QCOMPARE(TFormUrunListesi::current(), second.data());
        QVERIFY(s.sales.window.isEnabled());

        auto opener = std::make_unique<QWidget>();
        InvoiceSpy invoice;
        QPointer<TFormUrunListesi> third = TFormUrunListesi::openForInvoice(s.main, invoice, opener.get(),
                                                                             Mode::satisfaturasi);
        opener.reset();
        QVERIFY(!third);
        QVERIFY(!TFormUrunListesi::current());
    }
};

DORNIKA_TEST(TestProductPicker)
#include "TestProductPicker.moc"
