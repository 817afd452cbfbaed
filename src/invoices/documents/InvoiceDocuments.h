#pragma once

namespace report {
class DocumentCatalogue;
}

namespace invoices {

// The invoice document (`frxReportAnlikFatura`) for the settings window's
// designer, previewed over this till's invoice as it is being entered.
void registerDocuments(report::DocumentCatalogue &catalogue);

} // namespace invoices
