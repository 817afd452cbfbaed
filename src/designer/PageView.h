#pragma once

#include "DesignSketch.h"
#include "ItemRef.h"

#include <QWidget>
#include <optional>

namespace designer {

class DesignModel;

// The page as it will print, to scale: the engine's renderer draws the items
// (their texts as written), the view adds the paper, the margins, the bands
// as labelled strips at the left and the chosen item's box. An item is
// chosen by a click, moved by dragging it and resized by dragging its
// bottom-right corner, both in steps of 0,5 mm; the arrow keys move the
// chosen item by 0,5 mm and Delete removes it.
class PageView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int Gutter = 130;   // px at the left for the bands' names
    static constexpr int Border = 16;    // px around the paper

    explicit PageView(DesignModel &model, QWidget *parent = nullptr);

    double zoom() const { return m_zoom; }   // px per mm
    void setZoom(double pxPerMm);

    // between the view's pixels and the sketch page's millimetres
    QPointF toView(const QPointF &mm) const;
    QPointF toMm(const QPointF &px) const;

    const DesignSketch &sketch() const { return *m_sketch; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    enum class Drag { None, Move, Resize };

    void rebuild();
    void paintBands(QPainter &painter) const;
    void paintItems(QPainter &painter) const;
    void paintOutlines(QPainter &painter) const;
    QRectF handle(const QRectF &itemMm) const;   // the resize corner, in view px
    void tell(const QString &problem);

    DesignModel &m_model;
    std::optional<DesignSketch> m_sketch;
    double m_zoom = 4;
    Drag m_drag = Drag::None;
    ItemRef m_dragged;
    QPointF m_pressMm;
    QRectF m_startRect;   // the item's rect in its band when the drag began
    QRectF m_dragRect;
};

} // namespace designer
