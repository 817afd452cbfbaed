#include "ExpenseDocuments.h"

#include "ExpenseListDesign.h"

#include "db/DataSet.h"
#include "report/DocumentCatalogue.h"

namespace expenses {

void registerDocuments(report::DocumentCatalogue &catalogue)
{
    report::DocumentKind list;
    list.name = QStringLiteral("frxReportMASRAFGIDERLER");
    list.title = QStringLiteral("Giderler Listesi");
    list.shortName = QStringLiteral("giderler");
    list.builtInDesign = &ExpenseListDesign::builtIn;
    list.rows = [](db::Connection &connection) {
        report::DocumentRows rows;
        rows.add(ExpenseListDesign::source(), std::make_unique<db::DataSet>(connection, QStringLiteral("MasrafGiderler")));
        return rows;
    };
    catalogue.add(std::move(list));
}

} // namespace expenses
