/*
 * A widget that hands its whole rectangle to a caller-supplied drawing function on each paint.
 * After keepDrawn it draws once into an image and only copies that image on later paints, until
 * the size, pixel format, background brush or font changes. A left-button release inside it emits
 * clicked.
 */
#include "DrawnPicture.h"

#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>

namespace sales {

DrawnPicture::DrawnPicture(const QString &name, Painter painter, QWidget *parent)
    : QWidget(parent), m_painter(std::move(painter))
{
    setObjectName(name);
}

void DrawnPicture::keepDrawn()
{
    m_keep = true;
    // the kept drawing holds the background too: nothing under it is painted
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DrawnPicture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (!m_keep) {
        p.setRenderHint(QPainter::Antialiasing);
        m_painter(p, QRectF(rect()));
        return;
    }
    const QWidget *under = parentWidget() ? parentWidget() : this;
    const QBrush background = under->palette().brush(under->backgroundRole());
    const qreal ratio = devicePixelRatioF();
    // in the window's own pixel format, so showing it again is a copy
    const QPaintDevice *target = p.paintEngine() ? p.paintEngine()->paintDevice() : nullptr;
    const QImage::Format format = target && target->devType() == QInternal::Image
                                      ? static_cast<const QImage *>(target)->format()
                                      : QImage::Format_ARGB32_Premultiplied;
    // Size is compared in device pixels, so a change of screen scale also redraws.
    if (m_kept.size() != size() * ratio || m_kept.format() != format || m_keptOn != background || m_keptFont != font()) {
        m_kept = QImage(size() * ratio, format);
        m_kept.setDevicePixelRatio(ratio);
        QPainter k(&m_kept);
        k.setFont(font());
        k.fillRect(rect(), background);
        k.setRenderHint(QPainter::Antialiasing);
        m_painter(k, QRectF(rect()));
        m_keptOn = background;
        m_keptFont = font();
    }
    p.setCompositionMode(QPainter::CompositionMode_Source); // opaque: a plain copy
    p.drawImage(0, 0, m_kept);
}

void DrawnPicture::mouseReleaseEvent(QMouseEvent *event)
{
    // A release outside the widget is not a click and goes to the base class.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    else
        QWidget::mouseReleaseEvent(event);
}

} // namespace sales
