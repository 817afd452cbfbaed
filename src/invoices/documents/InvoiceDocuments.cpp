/*
 * Registers the two invoice documents in the report catalogue. The single invoice builds its rows
 * when asked: this station's newest print copy, the customer that copy names, this station's
 * working lines and the shop settings, each under its design's source name. The invoice list reads
 * the whole `Fatura` table under its single source.
 */
#include "InvoiceDocuments.h"

#include "InvoiceDesign.h"
#include "InvoiceListDesign.h"

#include "db/Connection.h"
#include "db/DataSet.h"
#include "report/DocumentCatalogue.h"

namespace invoices {

void registerDocuments(report::DocumentCatalogue &catalogue)
{
    report::DocumentKind invoice;
    invoice.name = QStringLiteral("frxReportAnlikFatura");
    invoice.title = QStringLiteral("Fatura");
    invoice.shortName = QStringLiteral("fatura");
    invoice.builtInDesign = &InvoiceDesign::builtIn;
    // as a print reads them: this till's newest print copy and working lines,
    // and the customer of that copy
    invoice.rows = [](db::Connection &connection) {
        auto table = [&connection](const QString &name) { return std::make_unique<db::DataSet>(connection, name); };
        auto copy = table(QStringLiteral("GeciciFaturahizli"));
        // Filtered to this station and sorted newest first, so the current row is the newest copy,
        // and its customer is the one the invoice shows.
        copy->setFilter(db::eq(QStringLiteral("Istasyon"), connection.station()));
        copy->setOrder(QStringLiteral("no"), false);
        copy->open();
        // With no copy the customer number is 0.
        const QVariant cariNo = copy->isEmpty() ? QVariant(0) : copy->value(QStringLiteral("CariNo"));
        auto customer = table(QStringLiteral("Musteriler"));
        customer->setFilter(db::eq(QStringLiteral("MusteriNo"), cariNo.toInt()));
        auto lines = table(QStringLiteral("GeciciFatura"));
        lines->setFilter(db::eq(QStringLiteral("Istasyon"), connection.station()));
        // Lines in ascending `no`, the order in which they were entered.
        lines->setOrder(QStringLiteral("no"));
        report::DocumentRows rows;
        // The shop settings are added unfiltered.
        rows.add(InvoiceDesign::shopSource(), table(QStringLiteral("ayarlar")));
        rows.add(InvoiceDesign::printCopySource(), std::move(copy));
        rows.add(InvoiceDesign::customerSource(), std::move(customer));
        rows.add(InvoiceDesign::linesSource(), std::move(lines));
        return rows;
    };
    invoice.previewNote = QStringLiteral("Fatura satırları yalnız bir fatura girilirken (FATURA penceresi açıkken) "
                                         "vardır; önizleme bu yüzden satırsız olabilir.");
    catalogue.add(std::move(invoice));

    // The invoice list maps its one design source to the `Fatura` table.
    catalogue.add(report::DocumentKind::of(QStringLiteral("frxReportFaturaListesi"), QStringLiteral("Fatura Listesi"),
                                           QStringLiteral("fatura-listesi"), &InvoiceListDesign::builtIn,
                                           report::tableRows({{InvoiceListDesign::source(), QStringLiteral("Fatura")}})));
}

} // namespace invoices
