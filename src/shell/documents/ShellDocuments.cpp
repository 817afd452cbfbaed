#include "ShellDocuments.h"

#include "PaymentsDueDesign.h"

#include "db/DataSet.h"
#include "report/DocumentCatalogue.h"

namespace shell {

void registerDocuments(report::DocumentCatalogue &catalogue)
{
    report::DocumentKind due;
    due.name = QStringLiteral("frxReportodemesigelenMusteri");
    due.title = QStringLiteral("Ödemesi Gelen Müşteriler");
    due.shortName = QStringLiteral("odemesi-gelenler");
    due.builtInDesign = &paymentsDueDesign;
    due.rows = [](db::Connection &connection) {
        auto customers = std::make_unique<db::DataSet>(connection, QStringLiteral("Musteriler"));
        customers->setOrder(QStringLiteral("OdemeTarihi"));
        report::DocumentRows rows;
        rows.add(QStringLiteral("frxDBDatasetAyarlar"), std::make_unique<db::DataSet>(connection, QStringLiteral("ayarlar")));
        rows.add(QStringLiteral("frxDBDatasetMusteriler"), std::move(customers));
        return rows;
    };
    catalogue.add(std::move(due));
}

} // namespace shell
