/*
 * Lets code walk a Design band by band through BandRef, a kind plus a group index. designBands()
 * lists the refs a design has, and bandOf(), bandItems() and bandHeight() resolve a ref back to
 * the design's records. bandTitle() and itemTitle() give the Turkish display names.
 */
#include "DesignBands.h"

namespace report {

QList<BandRef> designBands(const Design &design)
{
    // The page pseudo-band is always first and is always present, even in a design with no bands.
    QList<BandRef> bands{{BandKind::Page, -1}};
    if (design.reportTitle)
        bands.append({BandKind::ReportTitle, -1});
    if (design.pageHeader)
        bands.append({BandKind::PageHeader, -1});
    // Groups are only listed when there is a data band, so a design holding groups but no data
    // band shows none of their headers or footers.
    if (design.data) {
        for (int g = 0; g < design.groups.size(); ++g)
            bands.append({BandKind::GroupHeader, g});
        bands.append({BandKind::Data, -1});
        // Footers go in reverse, so the innermost group closes first. With two groups the order is
        // header 0, header 1, data, footer 1, footer 0.
        for (int g = int(design.groups.size()) - 1; g >= 0; --g)
            bands.append({BandKind::GroupFooter, g});
    }
    if (design.summary)
        bands.append({BandKind::Summary, -1});
    if (design.pageFooter)
        bands.append({BandKind::PageFooter, -1});
    return bands;
}

Band *bandOf(Design &design, const BandRef &band)
{
    auto optional = [](std::optional<Band> &b) { return b ? &*b : nullptr; };
    // A group index outside the design's groups resolves to null rather than indexing out of
    // range.
    const bool grouped = band.group >= 0 && band.group < design.groups.size();
    switch (band.kind) {
    // The page has no Band record; its items live in Design::pageItems and are reached through
    // bandItems().
    case BandKind::Page: return nullptr;
    case BandKind::ReportTitle: return optional(design.reportTitle);
    case BandKind::PageHeader: return optional(design.pageHeader);
    case BandKind::GroupHeader: return grouped ? &design.groups[band.group].header : nullptr;
    case BandKind::Data: return design.data ? &design.data->band : nullptr;
    case BandKind::GroupFooter: return grouped ? &design.groups[band.group].footer : nullptr;
    case BandKind::Summary: return optional(design.summary);
    case BandKind::PageFooter: return optional(design.pageFooter);
    }
    return nullptr;
}

QList<Item> *bandItems(Design &design, const BandRef &band)
{
    if (band.kind == BandKind::Page)
        return &design.pageItems;
    Band *b = bandOf(design, band);
    return b ? &b->items : nullptr;
}

const QList<Item> *bandItems(const Design &design, const BandRef &band)
{
    // This reuses the non-const overload. Neither overload writes to the design.
    return bandItems(const_cast<Design &>(design), band);
}

double bandHeight(const Design &design, const BandRef &band)
{
    if (band.kind == BandKind::Page)
        return design.page.height - design.page.margins.top - design.page.margins.bottom;
    const Band *b = bandOf(const_cast<Design &>(design), band);
    return b ? b->height : 0;
}

QString bandTitle(const BandRef &band)
{
    switch (band.kind) {
    case BandKind::Page: return QStringLiteral("Sayfa");
    case BandKind::ReportTitle: return QStringLiteral("Rapor Başlığı");
    case BandKind::PageHeader: return QStringLiteral("Sayfa Başlığı");
    // Titles number groups from one, so group index 0 shows as "Grup Başlığı 1".
    case BandKind::GroupHeader: return QStringLiteral("Grup Başlığı %1").arg(band.group + 1);
    case BandKind::Data: return QStringLiteral("Veri Bandı");
    case BandKind::GroupFooter: return QStringLiteral("Grup Altlığı %1").arg(band.group + 1);
    case BandKind::Summary: return QStringLiteral("Rapor Özeti");
    case BandKind::PageFooter: return QStringLiteral("Sayfa Altlığı");
    }
    return {};
}

QString itemTitle(const Item &item, int index)
{
    // A name given to the item wins. Otherwise the kind and the index plus one are used, so an
    // unnamed text at index 2 is "Metin 3".
    if (!item.name.isEmpty())
        return item.name;
    switch (item.kind) {
    case ItemKind::Text: return QStringLiteral("Metin %1").arg(index + 1);
    case ItemKind::Line: return QStringLiteral("Çizgi %1").arg(index + 1);
    case ItemKind::Picture: return QStringLiteral("Resim %1").arg(index + 1);
    case ItemKind::Barcode: return QStringLiteral("Barkod %1").arg(index + 1);
    }
    return {};
}

} // namespace report
