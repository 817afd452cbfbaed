#pragma once

#include "ItemRef.h"

#include "report/PreparedReport.h"

#include <QList>
#include <QRectF>
#include <optional>

namespace designer {

// A design laid out for the designer's page: its bands stacked one under the
// other in their order from the top margin, each as tall as it is set, and
// their items at their places with their texts as written ([Date],
// [Urunler."UrunAdi"]). The items are drawn by the engine's own renderer.
// All lengths in mm from the sketch page's top-left corner.
class DesignSketch
{
public:
    explicit DesignSketch(const report::Design &design);

    struct BandArea {
        report::BandRef band;
        QRectF area;   // the printable width by the band's height
    };

    QSizeF pageSize() const { return m_page.size; }
    QRectF printableArea() const { return m_printable; }
    // the stacked bands (the page's own items stand over the printable area)
    const QList<BandArea> &bands() const { return m_bands; }
    // what the renderer draws: a page of the items as written
    const report::PreparedPage &page() const { return m_page; }

    QRectF bandArea(const report::BandRef &band) const;
    // where the band's items are measured from
    QPointF bandOrigin(const report::BandRef &band) const { return bandArea(band).topLeft(); }
    QRectF itemRect(const ItemRef &item) const;   // null when there is no such item

    // The topmost item whose box, widened by slack, holds the point.
    std::optional<ItemRef> itemAt(const QPointF &mm, double slack) const;
    // the band under the point, else the page when the point is on the page
    std::optional<report::BandRef> bandAt(const QPointF &mm) const;

private:
    report::PreparedPage m_page;
    QRectF m_printable;
    QList<BandArea> m_bands;
    QList<ItemRef> m_refs;   // per item of m_page
};

} // namespace designer
