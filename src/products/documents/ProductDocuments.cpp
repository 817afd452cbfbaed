/*
 * Registers two document kinds in the catalogue. Each has a name, a title, a short name, a
 * built-in design and a function that builds its data rows from a connection. The label's rows and
 * the list's rows both read the Urunler table, under the source names their designs refer to.
 */
#include "ProductDocuments.h"

#include "BarcodeLabelDesign.h"
#include "ProductListDesign.h"

#include "db/DataSet.h"
#include "report/DocumentCatalogue.h"

namespace products {

void registerDocuments(report::DocumentCatalogue &catalogue)
{
    report::DocumentKind label;
    label.name = QStringLiteral("frxReportbarkod");
    label.title = QStringLiteral("Barkod Etiketi");
    label.shortName = QStringLiteral("etiket");
    label.builtInDesign = &BarcodeLabelDesign::builtIn;
    // The label reads the whole Urunler table in UrunNo order. It uses the same source name as
    // BarcodeLabelDesign, so the design's fields resolve against these rows.
    label.rows = [](db::Connection &connection) {
        auto products = std::make_unique<db::DataSet>(connection, QStringLiteral("Urunler"));
        products->setOrder(QStringLiteral("UrunNo"));
        report::DocumentRows rows;
        rows.add(BarcodeLabelDesign::sourceName(), std::move(products));
        return rows;
    };
    catalogue.add(std::move(label));

    report::DocumentKind list;
    list.name = QStringLiteral("frxReportuRUNLER");
    list.title = QStringLiteral("Stok/Ürün Listesi");
    list.shortName = QStringLiteral("urunler");
    list.builtInDesign = &productListDesign;
    // as the list prints them: by group, so a group's heading stands once
    list.rows = [](db::Connection &connection) {
        auto products = std::make_unique<db::DataSet>(connection, QStringLiteral("Urunler"));
        // The order is GrupAdi first and UrunNo within a group. Products of one group therefore
        // come together, and inside it they run by number.
        products->setOrder({{QStringLiteral("GrupAdi")}, {QStringLiteral("UrunNo")}});
        report::DocumentRows rows;
        // The shop settings table goes under "frxDBDatasetAyarlar", where the list's title reads
        // magazaAdi.
        rows.add(QStringLiteral("frxDBDatasetAyarlar"), std::make_unique<db::DataSet>(connection, QStringLiteral("ayarlar")));
        rows.add(productListSource(), std::move(products));
        return rows;
    };
    catalogue.add(std::move(list));
}

} // namespace products
