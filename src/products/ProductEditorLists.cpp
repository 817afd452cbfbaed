/*
 * Holds the product editor's list logic apart from its widgets: the deletion rule, two filters,
 * the printed product list and the spreadsheet export. prepareProductList copies the shared
 * product table's filter, search and order but opens its own DataSet over them.
 */
#include "ProductEditorLists.h"

#include "products/documents/ProductListDesign.h"

#include "db/DataSet.h"
#include "db/ShopData.h"
#include "platform/SheetExport.h"
#include "report/DataSetSource.h"
#include "report/Report.h"

namespace products {

bool stockForbidsDeletion(db::DataSet &products)
{
    // Zero or a negative stock allows deletion; only an amount above zero refuses it.
    return products.money(QStringLiteral("StoktakiBirimMiktari")) > Money();
}

db::Filter lowStockFilter()
{
    // Reads the second stock field, while the deletion rule reads the first; ten itself counts as
    // low.
    return db::le(QStringLiteral("StoktakiBirimMiktari2"), 10);
}

// Example: today 1 March gives a bound of 1 April, so a product expiring any time on 31 March is
// listed.
db::Filter nearExpiryFilter(const QDate &today)
{
    // before the midnight that ends the thirtieth day
    return db::lt(QStringLiteral("SonKullanmaTarihi"), today.addDays(31));
}

void prepareProductList(db::ShopData &shop, report::Report &report)
{
    report.setDesign(productListDesign());
    // The shared table's rows, grouped: a group's heading stands once, over
    // all of its products. A view of its own, so the table and its grids keep
    // their order.
    db::DataSet products(shop.connection(), shop.tableUrunler.tableName());
    products.setFilter(shop.tableUrunler.filter());
    products.setSearch(shop.tableUrunler.search());
    // GrupAdi comes first so each group's rows stand together under one group header; the table's
    // own order then sorts within a group.
    products.setOrder(QList<db::Order>{{QStringLiteral("GrupAdi")}} + shop.tableUrunler.order());
    products.open();
    report::DataSetSource rows(products);
    report::DataSetSource shopDetails(shop.tableAyarlar);
    // The settings table is moved to its first row, so the shop details printed come from that
    // row.
    shop.tableAyarlar.first();
    report.bind(QStringLiteral("frxDBDatasetURUNLER"), rows);
    report.bind(QStringLiteral("frxDBDatasetAyarlar"), shopDetails);
    report.prepare();
    // Both sources are locals that end with this function, so they are unbound before it returns.
    report.unbind(QStringLiteral("frxDBDatasetURUNLER"));
    report.unbind(QStringLiteral("frxDBDatasetAyarlar"));
}

void exportProducts(db::DataSet &products, platform::SheetExport &sheet)
{
    const char *headings[] = {"Ürün Adı",           "Barkod", "Birim Alış Fiyatı", "Birim Satış Fiyatı",
                              "Stok Birim Miktarı", "KDV",    "Grup Adı"};
    int column = 1;
    for (const char *heading : headings)
        sheet.text(1, column++, QString::fromUtf8(heading));
    // Example: a count of 3 writes rows 2, 3 and 4 and calls next() twice; the last row skips
    // next().
    const int count = products.recordCount();
    products.first();
    for (int row = 2; row < count + 2; ++row) {
        sheet.text(row, 1, products.text(QStringLiteral("UrunAdi")));
        sheet.text(row, 2, products.text(QStringLiteral("SeriNumarasi")));
        sheet.number(row, 3, products.money(QStringLiteral("BirimAlisFiyati")));
        sheet.number(row, 4, products.money(QStringLiteral("BirimSatisFiyati")));
        sheet.number(row, 5, products.money(QStringLiteral("StoktakiBirimMiktari")));
        // A null VAT leaves column 6 empty rather than writing a zero.
        if (!products.isNull(QStringLiteral("KDV")))
            sheet.number(row, 6, qint64(products.integer(QStringLiteral("KDV"))));
        sheet.text(row, 7, products.text(QStringLiteral("GrupAdi")));
        if (row < count + 1)
            products.next();
    }
}

} // namespace products
