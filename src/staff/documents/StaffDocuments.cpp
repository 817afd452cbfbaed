/*
 * Registers the staff list and the wage payments as two kinds in the program's catalogue. Each
 * kind joins its report name, shown title and a further key to the design function that builds it
 * and to the table, Personel or PersonelOdemeler, that fills that design's data source.
 */
#include "StaffDocuments.h"

#include "StaffListDesigns.h"

#include "report/DocumentCatalogue.h"

namespace staff {

void registerDocuments(report::DocumentCatalogue &catalogue)
{
    catalogue.add(report::DocumentKind::of(QStringLiteral("frxPersoneller"), QStringLiteral("Personel Listesi"),
                                           QStringLiteral("personel"), &StaffListDesigns::staffList,
                                           report::tableRows({{StaffListDesigns::staffSource(), QStringLiteral("Personel")}})));
    catalogue.add(report::DocumentKind::of(
        QStringLiteral("frxPersonelOdemeleri"), QStringLiteral("Personel Ödemeleri"), QStringLiteral("personel-odemeleri"),
        &StaffListDesigns::paymentList,
        report::tableRows({{StaffListDesigns::paymentSource(), QStringLiteral("PersonelOdemeler")}})));
}

} // namespace staff
