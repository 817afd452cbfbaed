#pragma once

#include "report/Design.h"

#include <QString>

namespace sales {

// The built-in designs of the two receipts on the 80 mm roll, and the names
// of the sources they read: the sale receipt (`frxReportFisim`: the open
// sale's lines, its newest payment row and the shop's details) and the return
// receipt (`frxReportiade`: "İADE FİŞİ", the shop and the returned lines).
// Each has a discounted form, which states the amount charged (credited)
// under the lines' sum and the discount.
struct ReceiptDesigns {
    static report::Design receipt();
    static report::Design discountedReceipt();
    static report::Design returnReceipt();
    // reads the discount from returnSource()
    static report::Design discountedReturnReceipt();

    static const QString &linesSource();   // "frxDBDatasetGeciciSatilanUrunler"
    static const QString &paymentSource(); // "frxDBDatasetgecicisatishareketleri"
    static const QString &shopSource();    // "frxDBDatasetAyarlar"
    static const QString &returnSource();  // "frxDBDatasetIade": one row, its "indirim"

private:
    static report::Design saleReceipt(bool discounted);
    static report::Design returnSlip(bool discounted);
};

} // namespace sales
