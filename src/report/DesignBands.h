#pragma once

#include "Design.h"
#include "PreparedReport.h"

#include <QList>
#include <QString>

namespace report {

// One band of a design, or the page itself (the items standing on it).
// group: the group's index for a group header or footer, else -1.
struct BandRef {
    BandKind kind = BandKind::Page;
    int group = -1;

    bool operator==(const BandRef &) const = default;
};

// The bands a design has, the page first, then in the order they stand on a
// page: report title, page header, group headers (outermost first), data,
// group footers (innermost first), summary, page footer.
QList<BandRef> designBands(const Design &design);

// The items of a band (null when the design has no such band).
const QList<Item> *bandItems(const Design &design, const BandRef &band);
QList<Item> *bandItems(Design &design, const BandRef &band);
// The band's own record; null for the page and for a band the design lacks.
Band *bandOf(Design &design, const BandRef &band);
// Height items may use: the band's, or the printable height for the page.
double bandHeight(const Design &design, const BandRef &band);

// "Rapor Başlığı", "Grup Başlığı 1", "Veri Bandı", ...
QString bandTitle(const BandRef &band);
// The item's name, or its kind and number in the band ("Metin 3").
QString itemTitle(const Item &item, int index);

} // namespace report
