#pragma once

#include "report/Design.h"

#include <QString>

namespace invoices {

// The built-in A4 design of the invoice document (`frxReportAnlikFatura`)
// and the names of the sources it reads.
struct InvoiceDesign {
    static report::Design builtIn();

    static const QString &shopSource();      // "frxDBDatasetAyarlar": `ayarlar`
    static const QString &printCopySource(); // "frxDBDatasetgecicifaturahizli": `GeciciFaturahizli`
    static const QString &customerSource();  // "frxDBDatasetMusteriler": the invoice's customer
    static const QString &linesSource();     // "frxDBGeciciFatura": the working lines
};

} // namespace invoices
