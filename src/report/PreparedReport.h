#pragma once

#include "Design.h"

#include <QList>
#include <QRectF>
#include <QSizeF>

namespace report {

enum class BandKind { Page, ReportTitle, PageHeader, GroupHeader, Data, GroupFooter, Summary, PageFooter };

// An item as it stands on a prepared page: a copy of the design's item whose
// rect is in millimetres from the page's top-left corner and whose text is
// the resolved text. Barcodes also carry their bars (page millimetres); their
// readable text goes under the bars, in the rest of the rect.
struct PlacedItem {
    Item item;
    BandKind band = BandKind::Page;
    QList<QRectF> bars;
};

struct PreparedPage {
    QSizeF size;                  // mm; a roll's height is its content's
    QList<PlacedItem> items;

    QList<PlacedItem> named(const QString &name) const;
    QStringList texts() const;    // the texts of its text items, in placing order
};

struct PreparedReport {
    QList<PreparedPage> pages;

    bool isEmpty() const { return pages.isEmpty(); }
};

} // namespace report
