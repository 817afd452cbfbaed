#include "DrawnPicture.h"

#include <QMouseEvent>
#include <QPainter>

namespace sales {

DrawnPicture::DrawnPicture(const QString &name, Painter painter, QWidget *parent)
    : QWidget(parent), m_painter(std::move(painter))
{
    setObjectName(name);
}

void DrawnPicture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    m_painter(p, QRectF(rect()));
}

void DrawnPicture::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    else
        QWidget::mouseReleaseEvent(event);
}

} // namespace sales
