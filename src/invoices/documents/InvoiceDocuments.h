#pragma once

namespace report {
class DocumentCatalogue;
}

namespace invoices {

// The invoice document (`frxReportAnlikFatura`), previewed over this till's
// invoice as it is being entered, and the invoice list (`frxReportFaturaListesi`).
void registerDocuments(report::DocumentCatalogue &catalogue);

} // namespace invoices
