/*
 * Draws the model's design through a DesignSketch at m_zoom pixels per mm and turns mouse and key
 * input into model edits. The sketch is rebuilt on every designChanged and on each drag step.
 * During a drag, the dragged item's box is replaced by m_dragRect in a throwaway copy, so the
 * preview never touches the model. Only the release commits one setItemRect step. Selection
 * changes only repaint, and tell shows any problem the model reports as a warning.
 */
#include "PageView.h"

#include "DesignModel.h"

#include "platform/Dialogs.h"
#include "report/PageRenderer.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace designer {

namespace {

const QColor Paper(Qt::white);
const QColor Desk(0x9a, 0xa3, 0xad);
const QColor Margin(0x9c, 0xc3, 0xe6);
const QColor Chosen(0x10, 0x6e, 0xd6);
const QColor Outline(0xb8, 0xb8, 0xb8);
const QColor Strips[] = {QColor(0xfd, 0xf1, 0xc8), QColor(0xd9, 0xec, 0xd4)};

} // namespace

PageView::PageView(DesignModel &model, QWidget *parent) : QWidget(parent), m_model(model)
{
    setObjectName(QStringLiteral("pageView"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Desk);
    setPalette(p);
    connect(&m_model, &DesignModel::designChanged, this, &PageView::rebuild);
    connect(&m_model, &DesignModel::selectionChanged, this, qOverload<>(&QWidget::update));
    rebuild();
}

void PageView::setZoom(double pxPerMm)
{
    // The zoom is held between 1 and 20 pixels per mm, and rebuild resizes the widget to match.
    m_zoom = qBound(1.0, pxPerMm, 20.0);
    rebuild();
}

// Millimetre (0, 0) is the paper's top-left corner, which sits right of the gutter and border and
// below the border. toMm is the exact inverse.
QPointF PageView::toView(const QPointF &mm) const { return QPointF(Gutter + Border, Border) + mm * m_zoom; }

QPointF PageView::toMm(const QPointF &px) const { return (px - QPointF(Gutter + Border, Border)) / m_zoom; }

QSize PageView::sizeHint() const
{
    const QSizeF page = m_sketch->pageSize() * m_zoom;
    // Rounding up keeps the last partial pixel of the paper inside the widget.
    return QSize(qCeil(page.width()) + Gutter + 2 * Border, qCeil(page.height()) + 2 * Border);
}

void PageView::rebuild()
{
    if (m_drag == Drag::None) {
        m_sketch.emplace(m_model.design());
    } else {
        // A drag draws from a copy with the dragged box swapped in, so the model changes only when
        // the mouse is released.
        report::Design shown = m_model.design();
        (*report::bandItems(shown, m_dragged.band))[m_dragged.index].rect = m_dragRect;
        m_sketch.emplace(shown);
    }
    setFixedSize(sizeHint());
    update();
}

void PageView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRectF paper(toView({0, 0}), m_sketch->pageSize() * m_zoom);
    // The shadow is the paper offset by 3 px, painted before the paper covers all of it but its
    // edges.
    painter.fillRect(paper.translated(3, 3), QColor(0, 0, 0, 60));
    painter.fillRect(paper, Paper);
    paintBands(painter);
    painter.setPen(QPen(Margin, 1, Qt::DashLine));
    const QRectF printable = m_sketch->printableArea();
    painter.drawRect(QRectF(toView(printable.topLeft()), printable.size() * m_zoom));
    paintOutlines(painter);
    paintItems(painter);

    if (m_model.selectedItem()) {
        const QRectF r = m_sketch->itemRect(m_model.selection());
        painter.setPen(QPen(Chosen, 1.5));
        painter.setBrush(Qt::NoBrush);
        // The outline lies 1 px outside the item's box, so it stays visible over the item's own
        // frame.
        painter.drawRect(QRectF(toView(r.topLeft()), r.size() * m_zoom).adjusted(-1, -1, 1, 1));
        painter.fillRect(handle(r), Chosen);
    }
}

void PageView::paintBands(QPainter &painter) const
{
    const double paperRight = toView({m_sketch->pageSize().width(), 0}).x();
    QFont font = painter.font();
    font.setPointSizeF(8.5);
    painter.setFont(font);
    int i = 0;
    for (const DesignSketch::BandArea &b : m_sketch->bands()) {
        const QPointF top = toView(b.area.topLeft());
        const double height = b.area.height() * m_zoom;
        // A band's strip is highlighted only when the band itself (index -1) is chosen, not one of
        // its items.
        const bool chosen = m_model.selection() == ItemRef{b.band, -1};
        // The strip is at least 1 px tall, so a band of zero height still shows.
        const QRectF strip(4, top.y(), Gutter + Border - 10, qMax(height, 1.0));
        painter.fillRect(strip, chosen ? Chosen.lighter(170) : Strips[i++ % 2]);
        painter.setPen(QColor(0x40, 0x40, 0x40));
        painter.drawText(strip.adjusted(4, 0, -2, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                         report::bandTitle(b.band));
        painter.setPen(QPen(Outline, 1, Qt::DashLine));
        painter.drawLine(QPointF(strip.right(), top.y() + height), QPointF(paperRight, top.y() + height));
    }
}

void PageView::paintItems(QPainter &painter) const
{
    // The renderer measures in the device's dots per mm; the page's scale is ours.
    const double deviceScale = logicalDpiX() / 25.4;
    painter.save();
    painter.translate(toView({0, 0}));
    // At 96 dpi the device has about 3.78 dots per mm. At a zoom of 4 the scale is about 1.058, so
    // the renderer's device millimetres land on the view's millimetres.
    painter.scale(m_zoom / deviceScale, m_zoom / deviceScale);
    report::PageRenderer::paint(painter, m_sketch->page());
    painter.restore();
}

void PageView::paintOutlines(QPainter &painter) const
{
    // boxes that draw nothing of their own (an empty text, no frame) are still found
    painter.setPen(QPen(Outline, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    for (const report::PlacedItem &p : m_sketch->page().items) {
        // Lines are left out, since their own stroke marks them.
        if (p.item.kind != report::ItemKind::Line)
            painter.drawRect(QRectF(toView(p.item.rect.topLeft()), p.item.rect.size() * m_zoom));
    }
}

QRectF PageView::handle(const QRectF &itemMm) const
{
    const QPointF corner = toView(itemMm.bottomRight());
    // The handle is an 8 px square centred on the bottom-right corner, and it stays the same pixel
    // size at every zoom.
    return QRectF(corner - QPointF(4, 4), QSizeF(8, 8));
}

void PageView::tell(const QString &problem)
{
    if (!problem.isEmpty())
        dialogs::warning(problem, {}, window());
}

void PageView::mousePressEvent(QMouseEvent *event)
{
    setFocus();
    if (event->button() != Qt::LeftButton)
        return;
    const QPointF mm = toMm(event->position());
    // The handle is tested before the item hit, with a further 2 px around it. A press on the
    // handle therefore resizes even when another item lies under it. The 3 px hit slack is turned
    // into mm.
    if (m_model.selectedItem() && handle(m_sketch->itemRect(m_model.selection())).adjusted(-2, -2, 2, 2).contains(event->position())) {
        m_drag = Drag::Resize;
    } else if (const auto hit = m_sketch->itemAt(mm, 3 / m_zoom)) {
        m_model.select(*hit);
        m_drag = Drag::Move;
    } else {
        const auto band = m_sketch->bandAt(mm);
        // A press on empty space chooses the band under it, or the page band, and starts no drag.
        m_model.select(ItemRef{band.value_or(report::BandRef{}), -1});
        return;
    }
    m_dragged = m_model.selection();
    m_pressMm = mm;
    m_startRect = m_dragRect = m_model.selectedItem()->rect;
}

void PageView::mouseMoveEvent(QMouseEvent *event)
{
    if (m_drag == Drag::None)
        return;
    // Each move measures from the press point and applies that distance to the starting box.
    // Snapping therefore never builds up over many small moves.
    const QPointF delta = toMm(event->position()) - m_pressMm;
    const QSizeF band = m_model.bandSize(m_dragged.band);
    QRectF r = m_startRect;
    if (m_drag == Drag::Move) {
        // The position itself is snapped, not the distance: a start at x 10 moved by 3.3 becomes
        // 13.3, which snaps to 13.5.
        r.moveTo(DesignModel::snap(r.x() + delta.x()), DesignModel::snap(r.y() + delta.y()));
        r = DesignModel::keepInside(r, band, m_startRect);
    } else {
        // the far corner stays on the band unless it already stood past it
        const double widest = qMax(band.width() - r.x(), m_startRect.width());
        const double tallest = qMax(band.height() - r.y(), m_startRect.height());
        r.setWidth(qBound(0.0, DesignModel::snap(r.width() + delta.x()), widest));
        r.setHeight(qBound(0.0, DesignModel::snap(r.height() + delta.y()), tallest));
    }
    // Motion that rounds to the same box causes no relayout.
    if (r != m_dragRect) {
        m_dragRect = r;
        rebuild();
    }
}

void PageView::mouseReleaseEvent(QMouseEvent *)
{
    if (m_drag == Drag::None)
        return;
    // The drag is ended before the rebuild, so the sketch shows the model's design again. If the
    // step is refused, the item snaps back to where it was.
    m_drag = Drag::None;
    const QRectF r = m_dragRect;
    rebuild();
    // A click without movement adds no undo step.
    if (r != m_startRect)
        tell(m_model.setItemRect(m_dragged, r));
}

void PageView::keyPressEvent(QKeyEvent *event)
{
    const report::Item *item = m_model.selectedItem();
    QPointF step;
    switch (event->key()) {
    case Qt::Key_Left: step = {-DesignModel::Snap, 0}; break;
    case Qt::Key_Right: step = {DesignModel::Snap, 0}; break;
    case Qt::Key_Up: step = {0, -DesignModel::Snap}; break;
    case Qt::Key_Down: step = {0, DesignModel::Snap}; break;
    case Qt::Key_Delete:
        // With nothing chosen, removeSelected takes no step and returns an empty text, so nothing
        // is shown.
        tell(m_model.removeSelected());
        return;
    default:
        // Keys not handled here go on to the base class.
        QWidget::keyPressEvent(event);
        return;
    }
    if (!item)
        return;
    // The current box is passed as from, so an item already past the band's edge is never pushed
    // further out.
    const QRectF moved = DesignModel::keepInside(item->rect.translated(step), m_model.bandSize(m_model.selection().band),
                                                 item->rect);
    // At the edge the clamped box equals the current one, so no step is taken.
    if (moved != item->rect)
        tell(m_model.setItemRect(m_model.selection(), moved));
}

} // namespace designer
