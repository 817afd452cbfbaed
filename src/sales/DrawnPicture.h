#pragma once

#include <QBrush>
#include <QImage>
#include <QWidget>
#include <functional>

namespace sales {

// A picture drawn at whatever size the layout gives it (notes, coins, the
// total's backdrop, the logo); a click on it is signalled.
class DrawnPicture : public QWidget
{
    Q_OBJECT
public:
    using Painter = std::function<void(QPainter &, const QRectF &)>;

    explicit DrawnPicture(const QString &name, Painter painter, QWidget *parent);
    // Keeps the drawing, on the background of the window under it, and shows
    // it again as it is: for a picture under text that changes with every
    // scan (the total's backdrop), whose gradient and title cost more to draw
    // than the scan itself.
    void keepDrawn();

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Painter m_painter;
    bool m_keep = false;
    QImage m_kept;
    QBrush m_keptOn; // the background it was drawn on
    QFont m_keptFont;
};

} // namespace sales
