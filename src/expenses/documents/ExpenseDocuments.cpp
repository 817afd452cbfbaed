/*
 * Registers the expense list with the catalogue: its report name, title, the "giderler" key, the
 * function that builds its design, and one table binding that feeds the design's source from the
 * MasrafGiderler rows.
 */
#include "ExpenseDocuments.h"

#include "ExpenseListDesign.h"

#include "report/DocumentCatalogue.h"

namespace expenses {

void registerDocuments(report::DocumentCatalogue &catalogue)
{
    catalogue.add(report::DocumentKind::of(QStringLiteral("frxReportMASRAFGIDERLER"), QStringLiteral("Giderler Listesi"),
                                           QStringLiteral("giderler"), &ExpenseListDesign::builtIn,
                                           report::tableRows({{ExpenseListDesign::source(), QStringLiteral("MasrafGiderler")}})));
}

} // namespace expenses
