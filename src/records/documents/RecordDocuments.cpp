/*
 * Registers the day report with the catalogue under its page name, title and identifier, using
 * DayReportDesign::builtIn as its design and mapping the design's three sources to the tables
 * ayarlar, Tablo1 and Tablo2.
 */
#include "RecordDocuments.h"

#include "DayReportDesign.h"

#include "report/DocumentCatalogue.h"

namespace records {

void registerDocuments(report::DocumentCatalogue &catalogue)
{
    catalogue.add(report::DocumentKind::of(QStringLiteral("frxReportgunozeti"), QStringLiteral("Gün Özeti"),
                                           QStringLiteral("gun-ozeti"), &DayReportDesign::builtIn,
                                           report::tableRows({{DayReportDesign::shopSource(), QStringLiteral("ayarlar")},
                                                              {DayReportDesign::firstSource(), QStringLiteral("Tablo1")},
                                                              {DayReportDesign::secondSource(), QStringLiteral("Tablo2")}})));
}

} // namespace records
