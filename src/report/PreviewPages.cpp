/*
 * Lays the report's pages out in one column of content pixels. Each page's top is one kGap for
 * every page up to and including it, plus the paper height above it scaled by pixelsPerMm().
 * m_tops keeps those heights in millimetres, so a zoom only rescales them. Pages are drawn to
 * images only when paintEvent needs them, and kept in a cache whose cost is limited and which
 * every zoom change clears. The zoom is bounded to 0.1–4. Under a fit mode it is recomputed from
 * the widest and tallest pages when the view resizes or a wider page arrives.
 */
#include "PreviewPages.h"

#include "PageRenderer.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <memory>

namespace report {

namespace {

constexpr int kGap = 12;              // pixels around and between the pages
constexpr double kMinZoom = 0.1;
constexpr double kMaxZoom = 4;        // an A4 page at four times is about 57 MB drawn
constexpr double kZoomStep = 1.25;
// The cache's limit is in kB: 160 × 1024 kB is 160 MB.
constexpr int kDrawnKb = 160 * 1024;  // pages kept drawn, so scrolling back costs nothing

} // namespace

PreviewPages::PreviewPages(const PreparedReport &report, QWidget *parent) : QAbstractScrollArea(parent), m_report(report)
{
    setObjectName(QStringLiteral("sayfalar"));
    // always there, so fitting the width never takes it away and brings it back
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Dark);
    // The background is not filled automatically, because paintEvent fills the area it repaints.
    viewport()->setAutoFillBackground(false);
    m_drawn.setMaxCost(kDrawnKb);
    // This takes in the pages the report already has.
    pagesAdded();
}

PreviewPages::~PreviewPages() = default;

void PreviewPages::pagesAdded()
{
    const int before = pageCount();
    const int count = int(m_report.pages.size());
    // Nothing new means no layout, no repaint and no signals.
    if (count == before)
        return;
    const double widestBefore = m_widestMm;
    for (int i = before; i < count; ++i) {
        const QSizeF size = m_report.pages.at(i).size;
        // For example, three A4 pages get tops of 0, 297 and 594 mm.
        m_tops.append(i == 0 ? 0 : m_tops.last() + m_report.pages.at(i - 1).size.height());
        m_widestMm = qMax(m_widestMm, size.width());
        m_tallestMm = qMax(m_tallestMm, size.height());
    }
    const bool wider = m_widestMm != widestBefore;
    // A fit is reapplied only when the widest page grew, anchored at the view's top.
    if (wider && m_fit != Fit::None)
        applyZoom(fittedZoom(), 0);
    updateScrollBars();
    // the pages in view are drawn already: only a new one in view needs painting
    if (pageTop(before) < verticalScrollBar()->value() + viewport()->height())
        viewport()->update();
    emit pageCountChanged(count);
    // New pages can change which page crosses the middle of the view.
    noteCurrentPage();
}

int PreviewPages::currentPage() const
{
    // The page under the view's middle line.
    return pageCount() == 0 ? 0 : pageAt(verticalScrollBar()->value() + viewport()->height() / 2) + 1;
}

void PreviewPages::showPage(int page)
{
    if (pageCount() == 0)
        return;
    const int index = qBound(1, page, pageCount()) - 1;
    // Subtracting kGap keeps the gap above the page in view. The scroll bar clamps values past its
    // range.
    verticalScrollBar()->setValue(pageTop(index) - kGap);
}

void PreviewPages::setZoom(double zoom)
{
    // A zoom set by hand leaves any fit mode.
    m_fit = Fit::None;
    applyZoom(zoom, viewport()->height() / 2);
}

void PreviewPages::zoomIn() { setZoom(m_zoom * kZoomStep); }
void PreviewPages::zoomOut() { setZoom(m_zoom / kZoomStep); }

void PreviewPages::setFit(Fit fit)
{
    // The page is taken before the zoom moves the view.
    const int page = currentPage();
    m_fit = fit;
    if (fit == Fit::None)
        return;
    applyZoom(fittedZoom(), viewport()->height() / 2);
    // the page in hand, whole
    if (fit == Fit::Page)
        showPage(page);
}

QRect PreviewPages::pageRect(int page) const
{
    const int index = page - 1;
    if (index < 0 || index >= pageCount())
        return {};
    const QSize size = pageSize(index);
    const int width = viewport()->width();
    // Content narrower than the view is centred in it. Wider content is shifted by the horizontal
    // scroll. Each page is then centred within the content's width.
    const int left = contentWidth() < width ? (width - contentWidth()) / 2 : -horizontalScrollBar()->value();
    return {QPoint(left + (contentWidth() - size.width()) / 2, pageTop(index) - verticalScrollBar()->value()), size};
}

void PreviewPages::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    painter.fillRect(event->rect(), palette().dark());
    const int top = verticalScrollBar()->value();
    const int bottom = top + viewport()->height();
    // Starts at the page at the view's top and stops at the first page whose top is below the
    // view.
    for (int index = pageAt(top); index < pageCount() && pageTop(index) < bottom; ++index) {
        const QRect at = pageRect(index + 1);
        if (!at.intersects(event->rect()))
            continue;
        painter.drawImage(at.topLeft(), pageImage(index));
        painter.setPen(palette().color(QPalette::Shadow));
        // A stroked QRect is one pixel wider and taller than the rect, so this outline falls just
        // outside the page on every side.
        painter.drawRect(at.adjusted(-1, -1, 0, 0));
    }
    emit painted();
}

void PreviewPages::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // what was at the top stays there
    if (m_fit != Fit::None)
        applyZoom(fittedZoom(), 0);
    updateScrollBars();
    noteCurrentPage();
}

void PreviewPages::scrollContentsBy(int, int)
{
    // pageRect() reads the scroll bars' values directly, so repainting is all that is needed.
    viewport()->update();
    noteCurrentPage();
}

void PreviewPages::wheelEvent(QWheelEvent *event)
{
    // Each event with Ctrl held zooms one step either way, whatever the size of the delta.
    if (event->modifiers() & Qt::ControlModifier) {
        if (event->angleDelta().y() > 0)
            zoomIn();
        else if (event->angleDelta().y() < 0)
            zoomOut();
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

void PreviewPages::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Home: showPage(1); break;
    case Qt::Key_End: showPage(pageCount()); break;
    case Qt::Key_Plus: zoomIn(); break;
    case Qt::Key_Minus: zoomOut(); break;
    // Other keys, such as the arrows and Page Up/Down, scroll as usual.
    default: QAbstractScrollArea::keyPressEvent(event); return;
    }
    event->accept();
}

double PreviewPages::pixelsPerMm() const
{
    // the drawn page's resolution is whole dots per inch, and so is this
    return qMax(1, qRound(m_zoom * logicalDpiX())) / 25.4;
}

double PreviewPages::fittedZoom() const
{
    // With no pages, there is nothing to fit and the zoom is kept.
    if (m_widestMm <= 0)
        return m_zoom;
    const double mm = logicalDpiX() / 25.4;
    // For example, an 800 px view, a widest page of 210 mm and 96 dpi give (800 − 24) / (210 ×
    // 3.78) ≈ 0.98.
    const double width = (viewport()->width() - 2 * kGap) / (m_widestMm * mm);
    if (m_fit == Fit::Width)
        return width;
    // For Fit::Page, the smaller of the width fit and the height fit.
    return qMin(width, (viewport()->height() - 2 * kGap) / (m_tallestMm * mm));
}

void PreviewPages::applyZoom(double zoom, int anchor)
{
    zoom = qBound(kMinZoom, zoom, kMaxZoom);
    if (!qFuzzyCompare(zoom, m_zoom)) {
        // the point of the page at the anchor (a height in the view) stays
        // there; before the view is shown the first page's top stays at the top
        const bool anchored = isVisible() && pageCount() > 0;
        const int y = verticalScrollBar()->value() + anchor;
        const int index = anchored ? pageAt(y) : 0;
        // This is the fraction of the page's height above the anchor: 0.5 means halfway down the
        // page.
        const double into = anchored ? double(y - pageTop(index)) / qMax(1, pageSize(index).height()) : 0;
        m_zoom = zoom;
        // The cached images were drawn at the old zoom.
        m_drawn.clear();
        // The range is updated before setValue, so the new position is not clamped to the old
        // range.
        updateScrollBars();
        verticalScrollBar()->setValue(anchored ? pageTop(index) + qRound(into * pageSize(index).height()) - anchor : 0);
        viewport()->update();
    }
    // also unchanged: the fit may have changed
    emit zoomChanged(m_zoom);
}

void PreviewPages::updateScrollBars()
{
    const QSize area = viewport()->size();
    // The scroll range is the content height less the view height, or 0 when the content fits.
    verticalScrollBar()->setRange(0, qMax(0, contentHeight() - area.height()));
    verticalScrollBar()->setPageStep(area.height());
    verticalScrollBar()->setSingleStep(qMax(1, area.height() / 20));
    horizontalScrollBar()->setRange(0, qMax(0, contentWidth() - area.width()));
    horizontalScrollBar()->setPageStep(area.width());
    horizontalScrollBar()->setSingleStep(qMax(1, area.width() / 20));
}

// Binary search over the page tops. It returns 0 for a y above the first page and when there are
// no pages.
int PreviewPages::pageAt(int contentY) const
{
    // the last page whose top is at or above y
    int low = 0, high = pageCount();
    while (high - low > 1) {
        const int mid = (low + high) / 2;
        // Adding kGap counts the gap above a page as part of that page's slot.
        if (pageTop(mid) <= contentY + kGap)
            low = mid;
        else
            high = mid;
    }
    return low;
}

int PreviewPages::pageTop(int index) const
{
    // An index one past the last page gives the bottom of the last page, which contentHeight()
    // uses.
    const double mm = index < pageCount() ? m_tops.at(index)
                                          : (pageCount() == 0 ? 0 : m_tops.last() + m_report.pages.at(pageCount() - 1).size.height());
    // For example, index 2 with 594 mm above it at 3.78 px per mm: 12 × 3 + round(594 × 3.78) = 36
    // + 2245 = 2281.
    return kGap * (index + 1) + qRound(mm * pixelsPerMm());
}

QSize PreviewPages::pageSize(int index) const
{
    const QSizeF mm = m_report.pages.at(index).size;
    // Each side is at least 1 px, so a page is never empty.
    return {qMax(1, qRound(mm.width() * pixelsPerMm())), qMax(1, qRound(mm.height() * pixelsPerMm()))};
}

// The widest page plus one gap on each side.
int PreviewPages::contentWidth() const { return qRound(m_widestMm * pixelsPerMm()) + 2 * kGap; }

// The bottom of the last page plus its trailing gap.
int PreviewPages::contentHeight() const { return pageTop(pageCount()); }

const QImage &PreviewPages::pageImage(int index)
{
    if (const QImage *drawn = m_drawn.object(index))
        return *drawn;
    const QSize size = pageSize(index);
    const qreal ratio = devicePixelRatioF();
    // The image holds the physical pixels of a high-density screen.
    auto image = std::make_unique<QImage>((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image->setDevicePixelRatio(ratio);
    // QImage reports dotsPerMeter × 0.0254 as its logical DPI, so Pen's scale equals
    // pixelsPerMm(). For example, 3.78 px per mm gives 3780 dots per metre and 96 dpi.
    const int dotsPerMetre = qRound(pixelsPerMm() * 1000);
    image->setDotsPerMeterX(dotsPerMetre);
    image->setDotsPerMeterY(dotsPerMetre);
    // White paper under the items.
    image->fill(Qt::white);
    {
        QPainter painter(image.get());
        PageRenderer::paint(painter, m_report.pages.at(index));
    }
    // The +1 keeps every cost above 0. The cap lets an image larger than the cache's limit still
    // be inserted, since QCache refuses anything costing more than its maximum.
    const int cost = int(image->sizeInBytes() / 1024) + 1;
    m_drawn.insert(index, image.release(), qMin(cost, kDrawnKb));
    // The image is returned from the cache, which now owns it.
    return *m_drawn.object(index);
}

void PreviewPages::noteCurrentPage()
{
    const int page = currentPage();
    // The signal is emitted only when the page changes.
    if (page == m_current)
        return;
    m_current = page;
    emit currentPageChanged(page);
}

} // namespace report
