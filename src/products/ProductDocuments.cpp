/*
 * Adds the barcode label document to the report catalogue: its built-in design, and rows read from
 * the whole Urunler table ordered by UrunNo, bound under the label's source name.
 */
#include "ProductDocuments.h"

#include "BarcodeLabel.h"

#include "db/DataSet.h"
#include "report/DocumentCatalogue.h"

namespace products {

void registerDocuments(report::DocumentCatalogue &catalogue)
{
    report::DocumentKind label;
    label.name = QStringLiteral("frxReportbarkod");
    label.title = QStringLiteral("Barkod Etiketi");
    label.builtInDesign = &BarcodeLabel::builtInDesign;
    label.rows = [](db::Connection &connection) {
        auto products = std::make_unique<db::DataSet>(connection, QStringLiteral("Urunler"));
        products->setOrder(QStringLiteral("UrunNo"));
        report::DocumentRows rows;
        rows.add(BarcodeLabel::sourceName(), std::move(products));
        return rows;
    };
    catalogue.add(std::move(label));
}

} // namespace products
