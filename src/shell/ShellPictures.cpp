#include "ShellPictures.h"

#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>
#include <memory>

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

// Each picture is read once: the main window's picture and its tool icons
// are drawn afresh on every paint.
QSvgRenderer &rendererOf(const QString &name)
{
    static QHash<QString, std::shared_ptr<QSvgRenderer>> read;
    std::shared_ptr<QSvgRenderer> &renderer = read[name];
    if (!renderer)
        renderer = std::make_shared<QSvgRenderer>(resourcePath(name));
    return *renderer;
}

} // namespace

void paint(QPainter &painter, const QString &name, const QRect &area)
{
    QSvgRenderer &renderer = rendererOf(name);
    QSizeF natural = renderer.defaultSize();
    if (natural.isEmpty())
        return;
    natural.scale(area.size(), Qt::KeepAspectRatio);
    const QRectF target(area.x() + (area.width() - natural.width()) / 2.0,
                        area.y() + (area.height() - natural.height()) / 2.0, natural.width(), natural.height());
    renderer.render(&painter, target);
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

QSize naturalSize(const QString &name)
{
    return rendererOf(name).defaultSize();
}

} // namespace shellpictures
