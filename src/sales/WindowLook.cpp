#include "WindowLook.h"

#include <QPainterPath>
#include <QRegion>
#include <QWidget>

namespace sales {

QFont designFont(int pixels, bool bold)
{
    QFont f;
    f.setFamilies({QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"),
                   QStringLiteral("DejaVu Sans")});
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

void setRoundedRegion(QWidget *widget, const QRect &area, int ellipseWidth, int ellipseHeight)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(area), ellipseWidth / 2.0, ellipseHeight / 2.0);
    widget->setMask(QRegion(path.toFillPolygon().toPolygon()));
}

void setWindowColour(QWidget *window, const QColor &colour)
{
    QPalette p = window->palette();
    p.setColor(QPalette::Window, colour);
    window->setPalette(p);
    window->setAutoFillBackground(true);
}

} // namespace sales
