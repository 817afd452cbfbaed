#pragma once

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

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Painter m_painter;
};

} // namespace sales
