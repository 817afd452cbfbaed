#pragma once

#include "report/Design.h"

#include <QString>

namespace accounts {

// The built-in A4 designs of the customer list's documents and the sources
// they read, beside the shop's "frxDBDatasetAyarlar".
struct CustomerDesigns {
    static report::Design customerList(); // `frxReportMusteriler`, by group with each group's sum
    static report::Design finance();      // `frxCariFinans`: one customer's collections and payments
    static report::Design returns();      // `frxReportIade`: one customer's returned items
    static report::Design sales();        // `frxReportSatisRaporu`: one customer's sold lines

    static const QString &shopSource();      // "frxDBDatasetAyarlar"
    static const QString &customersSource(); // "frxDBDatasetMusteriler"
    static const QString &financeSource();   // "frxDBDatasetFinans": `Finans`
    static const QString &returnsSource();   // "frxDBDatasetiade": `Uruniade`
    static const QString &soldSource();      // "frxDBSatilanUrunler": `SatilanUrunler`
};

} // namespace accounts
