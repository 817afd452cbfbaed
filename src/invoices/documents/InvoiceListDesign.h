#pragma once

#include "report/Design.h"

#include <QString>

namespace invoices {

// The built-in design of the invoice list (`frxReportFaturaListesi`, "Fatura
// Listesi", A4): one framed row per invoice header with the four sums under
// the last one, read from the source "frxDBDatasetfatura".
struct InvoiceListDesign {
    static report::Design builtIn();
    static const QString &source();
};

} // namespace invoices
