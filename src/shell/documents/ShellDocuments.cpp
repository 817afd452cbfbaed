/*
 * Adds the payments-due list to the catalogue with its builder, mapping each data source name in
 * its design to the table it is read from.
 */
#include "ShellDocuments.h"

#include "PaymentsDueDesign.h"

#include "report/DocumentCatalogue.h"

namespace shell {

void registerDocuments(report::DocumentCatalogue &catalogue)
{
    catalogue.add(report::DocumentKind::of(
        QStringLiteral("frxReportodemesigelenMusteri"), QStringLiteral("Ödemesi Gelen Müşteriler"),
        QStringLiteral("odemesi-gelenler"), &paymentsDueDesign,
        report::tableRows({{QStringLiteral("frxDBDatasetAyarlar"), QStringLiteral("ayarlar")},
                           {QStringLiteral("frxDBDatasetMusteriler"), QStringLiteral("Musteriler")}})));
}

} // namespace shell
