/*
 * Checks the printed product list built by products::prepareProductList from the shop's product
 * table. Each test fills the table through ShopFixture, prepares a report::Report, then reads the
 * printed texts back by item name with the texts helper. The first test covers grouping, row
 * numbering, per-row amounts, column titles and footer totals. The second shows that totals add
 * the rounded figures as printed, not the exact products.
 */
#include "ShopFixture.h"
#include "TestRegistry.h"

#include "products/ProductEditorLists.h"
#include "products/documents/ProductListDesign.h"

#include "core/Money.h"
#include "db/ShopData.h"
#include "report/DataSetSource.h"
#include "report/Report.h"

#include <QTest>

namespace {

// Builds a Money value with four implied decimals, so money(1, 5000) is 1,5 and money(10, 3300) is
// 10,33.
QVariant money(int units, int tenThousandths = 0)
{
    return QVariant::fromValue(Money::fromParts(units, tenThousandths));
}

// Gathers the text of every placed item with the given name, page after page and in placement
// order. A name that appears nowhere gives an empty list.
QStringList texts(const report::PreparedReport &prepared, const char *name)
{
    QStringList found;
    for (const report::PreparedPage &page : prepared.pages) {
        for (const report::PlacedItem &item : page.named(QString::fromLatin1(name)))
            found << item.item.text;
    }
    return found;
}

} // namespace

class TestProductListReport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void groupsRowsAndTotals()
    {
        // The fixture's shop setting magazaAdi is the one value the report heading prints as the
        // shop name.
        ShopFixture f;
        f.shop->tableAyarlar.appendRow({{QStringLiteral("magazaAdi"), QStringLiteral("Yıldız Market")}});
        // rows of two groups, mixed in the table's order
        const struct {
            const char *name, *group;
            int stock1, stock2, buy, sell;
            QDate expiry;
        } rows[] = {{"Çay", "İçecek", 1, 3, 10, 15, QDate(2026, 1, 9)},
                    {"Şeker", "Gıda", 2, 2, 20, 25, QDate()},
                    {"Ayran", "İçecek", 5, 1, 4, 6, QDate()}};
        // Each row sets both stock figures. Expected amounts below show that the line amounts use
        // the second stock figure and the footer's toplamSatis1 uses the first.
        for (const auto &r : rows) {
            QVariantMap values{{QStringLiteral("UrunAdi"), QString::fromUtf8(r.name)},
                               {QStringLiteral("GrupAdi"), QString::fromUtf8(r.group)},
                               {QStringLiteral("StoktakiBirimMiktari"), money(r.stock1)},
                               {QStringLiteral("StoktakiBirimMiktari2"), money(r.stock2)},
                               {QStringLiteral("BirimAlisFiyati"), money(r.buy)},
                               {QStringLiteral("BirimSatisFiyati"), money(r.sell)}};
            // Only the first row gets an expiry. The others leave SonKullanmaTarihi unset, and
            // their sonKullanma cells print empty.
            if (r.expiry.isValid())
                values.insert(QStringLiteral("SonKullanmaTarihi"), r.expiry.startOfDay());
            f.shop->tableUrunler.appendRow(values);
        }

        report::Report list;
        // The cursor is moved before preparing so the later check can show that the report's group
        // sort did not reorder the shared table.
        f.shop->tableUrunler.first();
        products::prepareProductList(*f.shop, list);
        const report::PreparedReport &prepared = list.prepared();
        QVERIFY(f.shop->tableUrunler.order().isEmpty()); // the shared table keeps its order

        QCOMPARE(prepared.pages.size(), 1);
        // One A4 page, in millimetres.
        QCOMPARE(prepared.pages.first().size, QSizeF(210, 297));
        QCOMPARE(texts(prepared, "magazaAdi"), QStringList{QStringLiteral("Yıldız Market")});
        // ordered by group: each group's heading once, over all of its products
        QCOMPARE(texts(prepared, "grupAdi"),
                 (QStringList{QStringLiteral("Grup Adı : Gıda"), QStringLiteral("Grup Adı : İçecek")}));
        QCOMPARE(texts(prepared, "urunAdi"), (QStringList{"Şeker", "Çay", "Ayran"}));
        QCOMPARE(texts(prepared, "sira"), (QStringList{"1", "2", "3"}));
        QCOMPARE(texts(prepared, "sonKullanma"), (QStringList{"", "09.01.2026", ""}));
        // Purchase amount is the second stock times the purchase price: Şeker 2×20=40, Çay
        // 3×10=30, Ayran 1×4=4. Sale amounts follow the same rule: 2×25, 3×15, 1×6.
        QCOMPARE(texts(prepared, "alisTutari"), (QStringList{"40,00", "30,00", "4,00"}));
        QCOMPARE(texts(prepared, "satisTutari"), (QStringList{"50,00", "45,00", "6,00"}));
        // each column's title stands over it, as wide as it
        const report::PreparedPage &page = prepared.pages.first();
        for (const char *column : {"sira", "barkod", "urunAdi", "sonKullanma", "miktar", "alisFiyati", "alisTutari",
                                   "satisFiyati", "satisTutari"}) {
            // Column names are lowerCamel, so the title name is "baslik" plus the column with its
            // first letter raised: index 6 is that letter, giving "baslikSira" from "sira".
            QString title = QStringLiteral("baslik") + QString::fromLatin1(column);
            title[6] = title[6].toUpper();
            const QList<report::PlacedItem> heads = page.named(title);
            QVERIFY2(heads.size() == 2, qPrintable(title)); // one per group
            const QRectF cell = page.named(QString::fromLatin1(column)).first().item.rect;
            QCOMPARE(heads.first().item.rect.left(), cell.left());
            QCOMPARE(heads.first().item.rect.width(), cell.width());
        }
        // the footer: purchase prices, purchase value, the sale value of the
        // first stock quantity, the sale value; turnover, profit and count
        QCOMPARE(texts(prepared, "toplamAlisFiyati"), QStringList{"34,00"});
        // 40+30+4=74 from the printed purchase amounts.
        QCOMPARE(texts(prepared, "toplamAlisTutari"), QStringList{"74,00"});
        // First stock times sale price: 2×25 + 1×15 + 5×6 = 95.
        QCOMPARE(texts(prepared, "toplamSatis1"), QStringList{"95,00"});
        QCOMPARE(texts(prepared, "toplamSatisTutari"), QStringList{"101,00"});
        QCOMPARE(texts(prepared, "toplamCiro"), QStringList{"101,00"});
        // Profit is the sale total less the purchase total: 101−74=27.
        QCOMPARE(texts(prepared, "toplamKar"), QStringList{"27,00"});
        QCOMPARE(texts(prepared, "toplamUrunSayisi"), QStringList{"3"});
        QCOMPARE(texts(prepared, "sayfa"), QStringList{"1"});
    }

    // A total is the sum of the figures printed above it: two products of
    // 1,5 at 10,33 (15,495 each, printed 15,50) total 31,00, not 30,99.
    void totalsAreTheSumsOfThePrintedLines()
    {
        // Both products have the same figures, so any drift between the line amounts and the
        // totals shows in the footer.
        ShopFixture f;
        for (const char *name : {"Zeytin", "Peynir"})
            f.shop->tableUrunler.appendRow({{QStringLiteral("UrunAdi"), QString::fromUtf8(name)},
                                            {QStringLiteral("StoktakiBirimMiktari2"), money(1, 5000)},
                                            {QStringLiteral("BirimAlisFiyati"), money(4, 1100)},
                                            {QStringLiteral("BirimSatisFiyati"), money(10, 3300)}});
        report::Report list;
        products::prepareProductList(*f.shop, list);
        const report::PreparedReport &prepared = list.prepared();
        QCOMPARE(texts(prepared, "satisTutari"), (QStringList{"15,50", "15,50"}));
        // 1,5×4,11 is 6,165, printed 6,17; the total below is 2×6,17=12,34 and the profit
        // 31,00−12,34=18,66.
        QCOMPARE(texts(prepared, "alisTutari"), (QStringList{"6,17", "6,17"}));
        QCOMPARE(texts(prepared, "toplamSatisTutari"), QStringList{"31,00"});
        QCOMPARE(texts(prepared, "toplamAlisTutari"), QStringList{"12,34"});
        QCOMPARE(texts(prepared, "toplamCiro"), QStringList{"31,00"});
        QCOMPARE(texts(prepared, "toplamKar"), QStringList{"18,66"});
    }
};

DORNIKA_TEST(TestProductListReport)
#include "TestProductListReport.moc"
