/*
 * Lays a design out on one sketch page. The constructor first stacks each non-page band under the
 * one before it, starting at the top margin, and sizes the page from that stack. It then copies
 * every item into a PreparedPage, shifted by its band's origin. For each placed item it appends
 * the item's ItemRef to m_refs at the same position. itemRect and itemAt rely on that parallel
 * order.
 */
#include "DesignSketch.h"

#include "report/Code128.h"

namespace designer {

namespace {

// what a barcode shows while its text is only a reference
const QString SampleCode = QStringLiteral("0123456789");

} // namespace

DesignSketch::DesignSketch(const report::Design &design)
{
    const report::PageSetup &setup = design.page;
    const double printableHeight = setup.height - setup.margins.top - setup.margins.bottom;
    m_printable = QRectF(setup.margins.left, setup.margins.top, setup.printableWidth(), printableHeight);

    double top = setup.margins.top;
    for (const report::BandRef &band : report::designBands(design)) {
        if (band.kind == report::BandKind::Page)
            continue;
        const double height = report::bandHeight(design, band);
        m_bands.append({band, QRectF(setup.margins.left, top, setup.printableWidth(), height)});
        top += height;
    }
    const double stacked = top + setup.margins.bottom;
    // An endless page follows the stacked bands, but is at least the two margins plus 20 tall. A
    // fixed page keeps its set height unless the bands overflow it: with height 297, margins of 10
    // and 10, and bands totalling 300, the page becomes 320 tall.
    m_page.size = QSizeF(setup.width, setup.endless ? qMax(stacked, setup.margins.top + setup.margins.bottom + 20)
                                                    : qMax(setup.height, stacked));

    // A second pass is needed because bandOrigin reads the finished m_bands. The page band has no
    // entry there, so its items are measured from the printable area's corner.
    for (const report::BandRef &band : report::designBands(design)) {
        const QPointF origin = bandOrigin(band);
        const QList<report::Item> &items = *report::bandItems(design, band);
        for (int i = 0; i < items.size(); ++i) {
            report::PlacedItem placed{items.at(i), band.kind, {}};
            placed.item.rect.translate(origin);
            if (placed.item.kind == report::ItemKind::Barcode)
                placed.bars = report::Code128::itemBars(placed.item, SampleCode);
            m_page.items.append(placed);
            m_refs.append({band, i});
        }
    }
}

QRectF DesignSketch::bandArea(const report::BandRef &band) const
{
    for (const BandArea &b : m_bands) {
        if (b.band == band)
            return b.area;
    }
    return m_printable;
}

QRectF DesignSketch::itemRect(const ItemRef &item) const
{
    const qsizetype at = m_refs.indexOf(item);
    return at < 0 ? QRectF() : m_page.items.at(at).item.rect;
}

std::optional<ItemRef> DesignSketch::itemAt(const QPointF &mm, double slack) const
{
    // The search runs from back to front because later items are drawn over earlier ones, so the
    // first hit is the topmost item. normalized lets boxes with a negative size still be hit.
    for (qsizetype i = m_page.items.size() - 1; i >= 0; --i) {
        const QRectF box = m_page.items.at(i).item.rect.normalized().adjusted(-slack, -slack, slack, slack);
        if (box.contains(mm))
            return m_refs.at(i);
    }
    return std::nullopt;
}

std::optional<report::BandRef> DesignSketch::bandAt(const QPointF &mm) const
{
    for (const BandArea &b : m_bands) {
        // Rows are half-open, so a point on a band boundary belongs to the lower band. The x test
        // spans the whole paper, margins included.
        if (mm.y() >= b.area.top() && mm.y() < b.area.bottom() && mm.x() >= 0 && mm.x() <= m_page.size.width())
            return b.band;
    }
    // Any other point on the paper gives the page band; a point off the paper gives nothing.
    if (QRectF(QPointF(0, 0), m_page.size).contains(mm))
        return report::BandRef{};
    return std::nullopt;
}

} // namespace designer
