/*
 * Draws prepared pages onto a QPainter, scaling item rects from millimetres to device pixels by
 * the device's logical horizontal DPI. paint() walks a page's items in placing order and hands
 * each to Pen by its kind. Text gets its fill, then its text, then its frame, and pictures get
 * their image, then their frame. Barcodes get their bars, then their readable text. paintAll()
 * sets each page's paper on a paged device, keeps one painter open for the whole run and starts a
 * new page between pages.
 */
#include "PageRenderer.h"

#include "TextMetrics.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

namespace report {

namespace {

class Pen
{
public:
    explicit Pen(QPainter &painter) : m_painter(painter), m_scale(painter.device()->logicalDpiX() / 25.4) {}

    double px(double mm) const { return mm * m_scale; }
    QPointF px(QPointF mm) const { return mm * m_scale; }
    // A rect is scaled by its two corners, so its position and its size both scale.
    QRectF px(const QRectF &mm) const { return {px(mm.topLeft()), px(mm.bottomRight())}; }

    void frame(const Item &item) const
    {
        const Frame &f = item.frame;
        if (f.sides == NoFrame)
            return;
        // SquareCap carries each side past its ends by half the pen width, so adjacent sides meet
        // at a full corner.
        m_painter.setPen(QPen(f.colour, px(f.width), Qt::SolidLine, Qt::SquareCap));
        const QRectF r = px(item.rect);
        // Each side is drawn only when its bit is set, so any mix of the four sides can be drawn.
        if (f.sides & FrameLeft)
            m_painter.drawLine(r.topLeft(), r.bottomLeft());
        if (f.sides & FrameTop)
            m_painter.drawLine(r.topLeft(), r.topRight());
        if (f.sides & FrameRight)
            m_painter.drawLine(r.topRight(), r.bottomRight());
        if (f.sides & FrameBottom)
            m_painter.drawLine(r.bottomLeft(), r.bottomRight());
    }

    void text(const Item &item, const QRectF &boxMm, int flags) const
    {
        if (item.text.isEmpty())
            return;
        m_painter.setFont(TextMetrics::qtFont(item.font));
        m_painter.setPen(item.font.colour);
        // The text keeps TextMetrics::PaddingMm from the left and right of its box, and no padding
        // top or bottom.
        const QRectF inner = boxMm.adjusted(TextMetrics::PaddingMm, 0, -TextMetrics::PaddingMm, 0);
        m_painter.drawText(px(inner), flags, item.text);
    }

    void textItem(const Item &item) const
    {
        // An invalid colour means the item has no fill.
        if (item.fill.isValid())
            m_painter.fillRect(px(item.rect), item.fill);
        text(item, item.rect, TextMetrics::drawFlags(item));
        frame(item);
    }

    void line(const Item &item) const
    {
        // FlatCap ends the line at its two points. The line runs from the rect's top-left corner
        // to its bottom-right corner, so a horizontal line has a rect of zero height.
        m_painter.setPen(QPen(item.font.colour, px(item.lineWidth), Qt::SolidLine, Qt::FlatCap));
        m_painter.drawLine(px(item.rect.topLeft()), px(item.rect.bottomRight()));
    }

    void picture(const Item &item) const
    {
        if (!item.picture.isNull()) {
            QRectF target = px(item.rect);
            // For example, a 200 × 100 picture in an 80 × 80 target scales to 80 × 40 and is
            // centred, leaving 20 px above and below.
            if (item.keepAspect) {
                const QSizeF size = QSizeF(item.picture.size()).scaled(target.size(), Qt::KeepAspectRatio);
                target = QRectF(target.center() - QPointF(size.width() / 2, size.height() / 2), size);
            }
            m_painter.drawImage(target, item.picture);
        }
        frame(item);
    }

    void barcode(const PlacedItem &placed) const
    {
        const Item &item = placed.item;
        for (const QRectF &bar : placed.bars)
            m_painter.fillRect(px(bar), Qt::black);
        if (item.showText) {
            // The text box starts at the first bar's bottom, or at the rect's top when there are
            // no bars.
            const double barsBottom = placed.bars.isEmpty() ? item.rect.top() : placed.bars.first().bottom();
            const QRectF under(item.rect.left(), barsBottom, item.rect.width(), item.rect.bottom() - barsBottom);
            // TextDontClip lets the text run past a box that is too short for it.
            text(item, under, Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip);
        }
    }

private:
    QPainter &m_painter;
    double m_scale;
};

} // namespace

void PageRenderer::paint(QPainter &painter, const PreparedPage &page)
{
    const Pen pen(painter);
    // The save and restore keep the render hint and the clip from lasting into the caller's later
    // use of the painter.
    painter.save();
    // With antialiasing off, the edges of bars and lines are not blended into their neighbours.
    painter.setRenderHint(QPainter::Antialiasing, false);
    // whatever a design puts past the paper's edge is cut off there
    painter.setClipRect(pen.px(QRectF(QPointF(0, 0), page.size)), Qt::IntersectClip);
    // Items are drawn in list order, so a later item paints over an earlier one.
    for (const PlacedItem &placed : page.items) {
        switch (placed.item.kind) {
        case ItemKind::Text: pen.textItem(placed.item); break;
        case ItemKind::Line: pen.line(placed.item); break;
        case ItemKind::Picture: pen.picture(placed.item); break;
        case ItemKind::Barcode: pen.barcode(placed); break;
        }
    }
    painter.restore();
}

QPageLayout PageRenderer::pageLayout(const QSizeF &sizeMm)
{
    const QSizeF a4(210, 297);
    // Sizes within half a millimetre of each other on both sides count as the same.
    auto near = [](QSizeF a, QSizeF b) { return qAbs(a.width() - b.width()) < 0.5 && qAbs(a.height() - b.height()) < 0.5; };
    QPageLayout layout;
    // For example, 210.3 × 296.8 mm is taken as A4 portrait, and 297 × 210 mm as A4 landscape.
    if (near(sizeMm, a4))
        layout = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    else if (near(sizeMm, a4.transposed()))
        layout = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF());
    else
        layout = QPageLayout(QPageSize(sizeMm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                             QPageLayout::Portrait, QMarginsF());
    // The design's own margins are in its items' places; a printer's smallest
    // margins must not move them.
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}

bool PageRenderer::paintAll(QPagedPaintDevice &device, const PreparedReport &report)
{
    // An empty report opens no painter and counts as success.
    if (report.pages.isEmpty())
        return true;
    // The first page's paper is set before the painter begins.
    device.setPageLayout(pageLayout(report.pages.first().size));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (qsizetype i = 0; i < report.pages.size(); ++i) {
        if (i > 0) {
            // A printer takes no new paper size once it has started; only
            // a report of mixed sizes needs one.
            if (report.pages.at(i).size != report.pages.at(i - 1).size)
                device.setPageLayout(pageLayout(report.pages.at(i).size));
            // The new page is started after its layout has been set, so it takes that layout.
            device.newPage();
        }
        paint(painter, report.pages.at(i));
    }
    // Ending the painter finishes the device's output.
    painter.end();
    return true;
}

} // namespace report
