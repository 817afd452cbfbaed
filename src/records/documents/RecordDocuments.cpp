#include "RecordDocuments.h"

#include "DayReportDesign.h"

#include "db/DataSet.h"
#include "report/DocumentCatalogue.h"

namespace records {

void registerDocuments(report::DocumentCatalogue &catalogue)
{
    report::DocumentKind day;
    day.name = QStringLiteral("frxReportgunozeti");
    day.title = QStringLiteral("Gün Özeti");
    day.shortName = QStringLiteral("gun-ozeti");
    day.builtInDesign = &DayReportDesign::builtIn;
    day.rows = [](db::Connection &connection) {
        auto table = [&connection](const QString &name) {
            auto rows = std::make_unique<db::DataSet>(connection, name);
            rows->setOrder(QStringLiteral("Kimlik"), false);   // the newest
            return rows;
        };
        report::DocumentRows rows;
        rows.add(DayReportDesign::shopSource(), std::make_unique<db::DataSet>(connection, QStringLiteral("ayarlar")));
        rows.add(DayReportDesign::firstSource(), table(QStringLiteral("Tablo1")));
        rows.add(DayReportDesign::secondSource(), table(QStringLiteral("Tablo2")));
        return rows;
    };
    catalogue.add(std::move(day));
}

} // namespace records
