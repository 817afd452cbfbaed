#pragma once

#include "report/Design.h"

#include <QList>
#include <QPointF>
#include <QSizeF>

namespace designer {

// Where a new item stands so that it covers none of its band's items, and how
// tall the band must then be. In this order: under the band's lowest item at
// the left edge, when that fits in the band; the first free place inside the
// band (tried at the left edge and beside each item, at the top and under each
// item, top to bottom); under the lowest item with the band grown to hold it,
// when the band may grow to that height (growTo: the tallest it may be, 0 for
// the page itself, which never grows); else the band's top-left corner.
// A line, which has no height or width, is taken as half a millimetre thick.
struct FreePlace {
    QPointF at;
    double bandHeight = 0;   // the band's height, grown or as it was

    static FreePlace find(const QList<report::Item> &items, const QSizeF &size, const QSizeF &band, double growTo);
};

} // namespace designer
