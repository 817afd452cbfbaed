/*
 * Draws the badge into a transparent 123 × 58 pixel image: a red rounded rectangle with a white
 * 3-pixel outline and two bold, centred lines of text, one in each half.
 */
#include "LabelBadge.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace report {

QImage labelBadge()
{
    QImage image(123, 58, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // The 1.5 inset keeps the whole outline inside the image, because the pen is centred on the
    // path: 1.5 + 120 + 1.5 = 123 wide and 1.5 + 55 + 1.5 = 58 high.
    shape.addRoundedRect(QRectF(1.5, 1.5, 120, 55), 12, 12);
    p.fillPath(shape, QColor(206, 17, 38));
    p.setPen(QPen(Qt::white, 3));
    p.drawPath(shape);
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPixelSize(19);
    p.setFont(font);
    p.drawText(QRectF(0, 3, 123, 26), Qt::AlignCenter, QStringLiteral("YERLİ"));
    p.drawText(QRectF(0, 27, 123, 26), Qt::AlignCenter, QStringLiteral("ÜRETİM"));
    return image;
}

} // namespace report
