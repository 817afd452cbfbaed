#include "WindowLook.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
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

namespace {

class OpaqueCorners : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *field = static_cast<QWidget *>(watched);
        // The style sheet's polish (at the first show, and for a sheet of the
        // field's own, like the barcode field's colour) clears the attribute:
        // the field handles the event first, then is made opaque again.
        if (event->type() == QEvent::StyleChange || event->type() == QEvent::Polish) {
            static_cast<QObject *>(field)->event(event);
            field->setAttribute(Qt::WA_OpaquePaintEvent);
            return true;
        }
        if (event->type() == QEvent::Paint) {
            if (const QWidget *under = field->parentWidget()) {
                QPainter p(field);
                p.fillRect(static_cast<QPaintEvent *>(event)->rect(), under->palette().brush(under->backgroundRole()));
            }
        }
        return false;
    }
};

} // namespace

void paintCornersOpaque(QWidget *field)
{
    field->installEventFilter(new OpaqueCorners(field));
    field->setAttribute(Qt::WA_OpaquePaintEvent);
}

void setWindowColour(QWidget *window, const QColor &colour)
{
    QPalette p = window->palette();
    p.setColor(QPalette::Window, colour);
    window->setPalette(p);
    window->setAutoFillBackground(true);
}

} // namespace sales
