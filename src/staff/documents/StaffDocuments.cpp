#include "StaffDocuments.h"

#include "StaffListDesigns.h"

#include "db/DataSet.h"
#include "report/DocumentCatalogue.h"

namespace staff {

namespace {

report::DocumentKind listOf(const QString &name, const QString &title, const QString &shortName,
                            report::Design (*design)(), const QString &source, const QString &table)
{
    report::DocumentKind kind;
    kind.name = name;
    kind.title = title;
    kind.shortName = shortName;
    kind.builtInDesign = design;
    kind.rows = [source, table](db::Connection &connection) {
        report::DocumentRows rows;
        rows.add(source, std::make_unique<db::DataSet>(connection, table));
        return rows;
    };
    return kind;
}

} // namespace

void registerDocuments(report::DocumentCatalogue &catalogue)
{
    catalogue.add(listOf(QStringLiteral("frxPersoneller"), QStringLiteral("Personel Listesi"), QStringLiteral("personel"),
                         &StaffListDesigns::staffList, StaffListDesigns::staffSource(), QStringLiteral("Personel")));
    catalogue.add(listOf(QStringLiteral("frxPersonelOdemeleri"), QStringLiteral("Personel Ödemeleri"),
                         QStringLiteral("personel-odemeleri"), &StaffListDesigns::paymentList,
                         StaffListDesigns::paymentSource(), QStringLiteral("PersonelOdemeler")));
}

} // namespace staff
