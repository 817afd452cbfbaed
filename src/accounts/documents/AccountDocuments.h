#pragma once

namespace report {
class DocumentCatalogue;
}

namespace accounts {

// The customers' documents: the customer list (`frxReportMusteriler`), one
// customer's collections and payments (`frxCariFinans`), returns
// (`frxReportIade`) and sales (`frxReportSatisRaporu`), the account statement
// (`frxCariHesapEkstresi`) and the receipt copy (`frxGeriyeDonukFis`), each
// previewed over the first customer or the last sale.
void registerDocuments(report::DocumentCatalogue &catalogue);

} // namespace accounts
