#include "ShellPictures.h"

#include <QHash>
#include <QIconEngine>
#include <QImageReader>
#include <QPaintDevice>
#include <QPainter>

// resources of a static library are registered by hand, once
static void initShellResources()
{
    Q_INIT_RESOURCE(shell);
}

namespace shellpictures {

namespace {

QString resourcePath(const QString &name)
{
    static const bool registered = (initShellResources(), true);
    Q_UNUSED(registered);
    return QStringLiteral(":/shell/pictures/") + name + QStringLiteral(".svg");
}

// The pictures are drawn by Qt's SVG image reader, a plugin loaded with the
// first picture: the main window and its icons come after the first screen,
// whose start is then spared the SVG library. Each picture is drawn once per
// size in device pixels: the main window's picture and its tool icons are
// painted afresh on every paint.
QImage drawn(const QString &name, const QSize &pixels)
{
    static QHash<QString, QImage> done;
    const QString key = name + QLatin1Char('@') + QString::number(pixels.width()) + QLatin1Char('x')
                        + QString::number(pixels.height());
    auto it = done.constFind(key);
    if (it != done.constEnd())
        return it.value();
    QImageReader reader(resourcePath(name));
    reader.setScaledSize(pixels);
    return done.insert(key, reader.read()).value();
}

} // namespace

QSize naturalSize(const QString &name)
{
    static QHash<QString, QSize> sizes;
    auto it = sizes.find(name);
    if (it == sizes.end())
        it = sizes.insert(name, QImageReader(resourcePath(name)).size());
    return it.value();
}

void paint(QPainter &painter, const QString &name, const QRect &area)
{
    QSizeF natural = naturalSize(name);
    if (natural.isEmpty() || area.isEmpty())
        return;
    natural.scale(area.size(), Qt::KeepAspectRatio);
    const QRectF target(area.x() + (area.width() - natural.width()) / 2.0,
                        area.y() + (area.height() - natural.height()) / 2.0, natural.width(), natural.height());
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QSize pixels = (target.size() * ratio).toSize();
    if (pixels.isEmpty())
        return;
    painter.drawImage(target, drawn(name, pixels));
}

namespace {

// draws the SVG afresh at whatever size a button asks for
class SvgIconEngine : public QIconEngine
{
public:
    explicit SvgIconEngine(QString name) : m_name(std::move(name)) {}
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        painter->save();
        if (mode == QIcon::Disabled)
            painter->setOpacity(0.35);
        shellpictures::paint(*painter, m_name, rect);
        painter->restore();
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pm(size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        paint(&p, QRect(QPoint(0, 0), size), mode, state);
        return pm;
    }
    QIconEngine *clone() const override { return new SvgIconEngine(m_name); }

private:
    QString m_name;
};

} // namespace

QPixmap render(const QString &name, const QSize &size)
{
    if (size.isEmpty())
        return {};
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p, name, QRect(QPoint(0, 0), size));
    return pm;
}

QIcon icon(const QString &name)
{
    return QIcon(new SvgIconEngine(name));
}

} // namespace shellpictures
