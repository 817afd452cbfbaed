#pragma once

#include "PreparedReport.h"

class QPainter;
class QPagedPaintDevice;
class QPageLayout;

namespace report {

// Draws prepared pages: on a PDF writer, a printer or the preview's printer.
class PageRenderer
{
public:
    // One page, with painter open on a device whose page starts at the
    // paper's top-left corner.
    static void paint(QPainter &painter, const PreparedPage &page);
    // Every page, each with its own paper size. Returns false when the
    // device cannot be opened for painting.
    static bool paintAll(QPagedPaintDevice &device, const PreparedReport &report);
    // Paper of a page: A4 (either way round) by name, any other size exact.
    static QPageLayout pageLayout(const QSizeF &sizeMm);
};

} // namespace report
