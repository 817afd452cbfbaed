#pragma once

#include "report/Design.h"

#include <QString>

namespace sales {

// The built-in designs of the two receipts on the 80 mm roll, and the names
// of the sources they read: the sale receipt (`frxReportFisim`: the open
// sale's lines, its newest payment row and the shop's details) and the return
// receipt (`frxReportiade`: "İADE FİŞİ", the shop and the returned lines).
struct ReceiptDesigns {
    static report::Design receipt();
    static report::Design returnReceipt();

    static const QString &linesSource();   // "frxDBDatasetGeciciSatilanUrunler"
    static const QString &paymentSource(); // "frxDBDatasetgecicisatishareketleri"
    static const QString &shopSource();    // "frxDBDatasetAyarlar"
};

} // namespace sales
