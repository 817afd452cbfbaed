/*
 * Supplies the tool's fonts, its built-in style sheet and the theme tab's picture. The last two
 * are read from the library's Qt resources, which ensureResources registers before the first read
 * of either.
 */
#include "ConfigLook.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

// resources of a static library are registered by hand, once
static void initConfigResources()
{
    Q_INIT_RESOURCE(config);
}

namespace config::look {

namespace {
void ensureResources()
{
    // A function-local static is initialised only once, even with threads, so the resources are
    // registered on the first call alone.
    static const bool registered = (initConfigResources(), true);
    Q_UNUSED(registered);
}
} // namespace

QFont font(int pixels)
{
    QFont f;
    f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    f.setPixelSize(pixels);
    return f;
}

QString builtIn()
{
    ensureResources();
    QFile file(QStringLiteral(":/config/look.qss"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QPixmap themePicture(const QSize &size)
{
    ensureResources();
    QSvgRenderer renderer(QStringLiteral(":/config/pictures/themes.svg"));
    QSizeF natural = renderer.defaultSize();
    if (natural.isEmpty() || size.isEmpty())
        return {};
    // Scaling keeps the picture's proportions: a default size of 1800×900 fitted into 900×500
    // gives a 900×450 pixmap.
    natural.scale(size, Qt::KeepAspectRatio);
    QPixmap pm(natural.toSize());
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    renderer.render(&p);
    return pm;
}

} // namespace config::look
