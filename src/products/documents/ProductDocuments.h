#pragma once

namespace report {
class DocumentCatalogue;
}

namespace products {

// The documents of products and stock: the barcode label (`frxReportbarkod`),
// previewed over the first product, and the product list (`frxReportuRUNLER`).
void registerDocuments(report::DocumentCatalogue &catalogue);

} // namespace products
