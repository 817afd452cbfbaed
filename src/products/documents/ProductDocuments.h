#pragma once

namespace report {
class DocumentCatalogue;
}

namespace products {

// The documents of products and stock that the settings window designs: the
// barcode label (`frxReportbarkod`), previewed over the first product.
void registerDocuments(report::DocumentCatalogue &catalogue);

} // namespace products
