/*
 * Measures text on one shared 720 dpi monochrome image and converts pixels to millimetres. Because
 * of this, heights do not depend on any screen or printer, and fonts come from one mapping used
 * for both measuring and drawing.
 */
#include "TextMetrics.h"

#include <QFontMetricsF>
#include <QImage>

namespace report {

namespace {

constexpr double MeasureDpi = 720;

// Measuring on a high-resolution image keeps hinting from bending the sizes.
const QImage &measureDevice()
{
    // Built once on first use; the 1x1 image exists only to carry its resolution.
    static const QImage image = [] {
        QImage i(1, 1, QImage::Format_Mono);
        // 720 dots per inch is about 28346 dots per metre, which is the unit QImage takes.
        const int dotsPerMetre = qRound(MeasureDpi / 0.0254);
        i.setDotsPerMeterX(dotsPerMetre);
        i.setDotsPerMeterY(dotsPerMetre);
        return i;
    }();
    return image;
}

double toMm(double px) { return px * 25.4 / MeasureDpi; }
double toPx(double mm) { return mm * MeasureDpi / 25.4; }

} // namespace

QString TextMetrics::mappedFamily(const QString &family)
{
    const QString f = family.trimmed().toLower();
    // Names are compared lower-cased after trimming, and an empty family also maps to the sans
    // face.
    if (f.isEmpty() || f == u"arial" || f == u"ms sans serif" || f == u"microsoft sans serif" || f == u"tahoma"
        || f == u"verdana" || f == u"helvetica" || f == u"segoe ui")
        return QStringLiteral("Liberation Sans");
    if (f == u"times new roman" || f == u"times")
        return QStringLiteral("Liberation Serif");
    if (f == u"courier new" || f == u"courier")
        return QStringLiteral("Liberation Mono");
    return family;
}

QFont TextMetrics::qtFont(const Font &font)
{
    QFont f(mappedFamily(font.family));
    // A size of zero or less falls back to 10 points.
    f.setPointSizeF(font.size > 0 ? font.size : 10);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setKerning(false);   // the same advances on every paint device
    return f;
}

double TextMetrics::lineHeightMm(const Font &font)
{
    return toMm(QFontMetricsF(qtFont(font), &measureDevice()).height());
}

double TextMetrics::textHeightMm(const Font &font, double widthMm, const QString &text, bool wordWrap)
{
    const QFontMetricsF metrics(qtFont(font), &measureDevice());
    // Padding comes off both sides, and a box narrower than 1 mm gets zero width rather than a
    // negative one. For example, a 30 mm box leaves 29 mm.
    const double inner = qMax(0.0, widthMm - 2 * PaddingMm);
    const QRectF bounds = metrics.boundingRect(QRectF(0, 0, toPx(inner), 1e7),
                                               wordWrap ? int(Qt::TextWordWrap) : 0, text);
    // The result is at least one line tall, so empty text still takes a line's height.
    return toMm(qMax(bounds.height(), metrics.height()));
}

int TextMetrics::drawFlags(const Item &item)
{
    int flags = item.wordWrap ? int(Qt::TextWordWrap) : 0;
    switch (item.align) {
    case HAlign::Left: flags |= Qt::AlignLeft; break;
    case HAlign::Centre: flags |= Qt::AlignHCenter; break;
    case HAlign::Right: flags |= Qt::AlignRight; break;
    }
    switch (item.valign) {
    case VAlign::Top: flags |= Qt::AlignTop; break;
    case VAlign::Centre: flags |= Qt::AlignVCenter; break;
    case VAlign::Bottom: flags |= Qt::AlignBottom; break;
    }
    return flags;
}

} // namespace report
