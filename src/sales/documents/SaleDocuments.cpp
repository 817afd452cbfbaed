/*
 * Registers the receipt and the return receipt with the document catalogue. Each entry carries a
 * name, title, short name, built-in design, and a function that fetches its rows. Both preview
 * over the last completed sale, read through LastSaleRows. The rows go under the same source names
 * ReceiptDesigns reads, so a renamed source must change in both places.
 */
#include "SaleDocuments.h"

#include "LastSaleRows.h"
#include "ReceiptDesigns.h"

#include "db/DataSet.h"
#include "report/DocumentCatalogue.h"

namespace sales {

namespace {

// withPayment adds the payment source only for the sale receipt, because the return slip prints no
// payment fields. A fresh LastSaleRows is read on each call.
report::DocumentRows saleRows(db::Connection &connection, bool withPayment)
{
    const LastSaleRows sale(connection);
    report::DocumentRows rows;
    rows.add(ReceiptDesigns::linesSource(), sale.lines());
    if (withPayment)
        rows.add(ReceiptDesigns::paymentSource(), sale.payment());
    rows.add(ReceiptDesigns::shopSource(), std::make_unique<db::DataSet>(connection, QStringLiteral("ayarlar")));
    return rows;
}

} // namespace

void registerDocuments(report::DocumentCatalogue &catalogue)
{
    report::DocumentKind receipt;
    receipt.name = QStringLiteral("frxReportFisim");
    receipt.title = QStringLiteral("Fiş");
    receipt.shortName = QStringLiteral("fis");
    receipt.builtInDesign = &ReceiptDesigns::receipt;
    receipt.rows = [](db::Connection &connection) { return saleRows(connection, true); };
    catalogue.add(std::move(receipt));

    report::DocumentKind returned;
    returned.name = QStringLiteral("frxReportiade");
    returned.title = QStringLiteral("İade Fişi");
    returned.shortName = QStringLiteral("iade");
    returned.builtInDesign = &ReceiptDesigns::returnReceipt;
    returned.rows = [](db::Connection &connection) { return saleRows(connection, false); };
    catalogue.add(std::move(returned));
}

} // namespace sales
