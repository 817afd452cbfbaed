/*
 * Draws the sales screen's pictures with QPainter: banknotes, coins, the total's backdrop, a logo
 * and 64-pixel icons. All text goes through centredText, which lays out at one fixed pixel size
 * and scales the painter to fit the rectangle. centredTextInk repeats the same arithmetic without
 * painting, so banknoteParts can report where a note's value ink lands. banknote and banknoteParts
 * both go through noteBody and noteAreas, so the reported circle and value match what is drawn at
 * the same rectangle. Each icon is painted into a transparent pixmap by drawnIcon.
 */
#include "SalesPictures.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPixmap>

namespace sales::pictures {

namespace {

// Each listed lira value has its own fill; any other value gets the default one.
QColor noteColour(int lira)
{
    switch (lira) {
    case 200: return QColor(0xC9, 0x8B, 0xB9);
    case 100: return QColor(0x4F, 0xA3, 0xD1);
    case 50: return QColor(0xE0, 0x9A, 0x3C);
    case 20: return QColor(0x4C, 0xAF, 0x7A);
    case 10: return QColor(0xD9, 0x5B, 0x5B);
    default: return QColor(0xB4, 0x8E, 0x62);
    }
}

// The single pixel size all text is laid out at before the painter scales it.
constexpr qreal kDrawnPixels = 64;

QFont drawnFont(const QFont &base, bool bold)
{
    QFont f = base;
    // The first family found on the system is used, and the second is the fallback.
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    f.setBold(bold);
    f.setPixelSize(int(kDrawnPixels));
    return f;
}

// the scale from the drawn type size that makes text as large as heightShare
// of the height allows, smaller where the width is short
qreal textScale(const QFont &f, const QRectF &r, const QString &text, qreal heightShare)
{
    const qreal width = QFontMetricsF(f).horizontalAdvance(text);
    // Target size is heightShare of the height, truncated and at least 6 pixels. For a 100x40 rect
    // at share 0.5 that gives 20 pixels. If the text's advance at 64 pixels is 160, the width cap
    // is 100 * 0.92 * 64 / 160 = 36.8, so 20 stays and the scale is 20/64 = 0.3125.
    qreal pixels = qMax<qreal>(6, int(r.height() * heightShare));
    // Empty text has zero advance and skips the width cap. The 6-pixel floor is applied after the
    // cap as well.
    if (width > 0)
        pixels = qMax<qreal>(6, qMin(pixels, r.width() * 0.92 * kDrawnPixels / width));
    return pixels / kDrawnPixels;
}

// Text as large as heightShare of the height allows, smaller where the width
// is short. Drawn from one type size and scaled: the pictures come in many
// sizes, and a font at each size is a font looked up and loaded anew.
void centredText(QPainter &p, const QRectF &r, const QString &text, qreal heightShare, bool bold = true)
{
    const QFont f = drawnFont(p.font(), bold);
    const qreal scale = textScale(f, r, text, heightShare);
    // save/restore leaves the caller's font and transform as they were; the pen set by the caller
    // is used.
    p.save();
    p.setFont(f);
    // Scaling about the centre keeps the text centred. The layout rect is divided by the scale so
    // that, once scaled, it covers r exactly.
    p.translate(r.center());
    p.scale(scale, scale);
    p.drawText(QRectF(-r.width() / 2 / scale, -r.height() / 2 / scale, r.width() / scale, r.height() / scale),
               Qt::AlignCenter, text);
    p.restore();
}

// the ink centredText leaves
QRectF centredTextInk(const QFont &base, const QRectF &r, const QString &text, qreal heightShare)
{
    // Always bold, matching the bold default of centredText used by the note's value.
    const QFont f = drawnFont(base, true);
    const qreal scale = textScale(f, r, text, heightShare);
    const QFontMetricsF m(f);
    // The tight bounds are relative to the baseline origin, hence the shift below before scaling.
    const QRectF ink = m.tightBoundingRect(text);
    // laid out centred on the advance and the line's height, then scaled about the centre
    const QPointF origin(-m.horizontalAdvance(text) / 2, -m.height() / 2 + m.ascent());
    const QRectF drawn = ink.translated(origin);
    // The scaled ink offset is added to r's centre, where centredText's translate puts the origin.
    return QRectF(r.center() + drawn.topLeft() * scale, drawn.size() * scale);
}

// A note's value takes half of its value area's height.
constexpr qreal kNoteTextShare = 0.5;

QIcon drawnIcon(const std::function<void(QPainter &, const QRectF &)> &draw)
{
    // Fixed 64x64 canvas, transparent so only the drawn shapes show.
    QPixmap pm(64, 64);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p, QRectF(0, 0, 64, 64));
    return QIcon(pm);
}

} // namespace

namespace {

// Insets 2 pixels at the sides and 3 at top and bottom.
QRectF noteBody(const QRectF &area) { return area.adjusted(2, 3, -2, -3); }

// the circle at the left, no wider than a third of the note, and the value to its right
std::pair<QRectF, QRectF> noteAreas(const QRectF &r)
{
    // For a 120x50 body, d = min(27.5, 36) = 27.5. The circle starts 7.2 in, the gap is max(3,
    // 3.6) = 3.6, and the value spans from 38.3 to the right edge over the full height.
    const qreal d = qMin(r.height() * 0.55, r.width() * 0.3);
    const QRectF circle(r.left() + r.width() * 0.06, r.center().y() - d / 2, d, d);
    const qreal gap = qMax<qreal>(3, r.width() * 0.03);
    return {circle, QRectF(QPointF(circle.right() + gap, r.top()), r.bottomRight())};
}

} // namespace

NoteParts banknoteParts(const QRectF &area, int lira)
{
    const auto [circle, text] = noteAreas(noteBody(area));
    // Measured from a default QFont because there is no painter here; drawnFont replaces its
    // family, weight and size in any case.
    return {circle, centredTextInk(QFont(), text, QString::number(lira), kNoteTextShare)};
}

void banknote(QPainter &p, const QRectF &area, int lira)
{
    const QRectF r = noteBody(area);
    const QColor c = noteColour(lira);
    // The outer outline is darker than the fill, and a lighter inner frame sits 4 pixels inside.
    p.setPen(QPen(c.darker(150), 1.5));
    p.setBrush(c);
    p.drawRoundedRect(r, 4, 4);
    p.setPen(QPen(c.lighter(140), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(4, 4, -4, -4), 3, 3);
    p.setBrush(c.lighter(125));
    p.setPen(Qt::NoPen);
    // r is already the body, as in banknoteParts, which passes noteBody(area).
    const auto [circle, text] = noteAreas(r);
    p.drawEllipse(circle);
    p.setPen(Qt::white);
    centredText(p, text, QString::number(lira), kNoteTextShare);
}

void coin(QPainter &p, const QRectF &area, const QString &value, bool lira)
{
    // The coin's diameter is the smaller side less 4, centred in the area.
    const qreal d = qMin(area.width(), area.height()) - 4;
    const QRectF r(area.center().x() - d / 2, area.center().y() - d / 2, d, d);
    // The gradient's focal point lies 30% in from the top-left, so the face is lightest there.
    QRadialGradient g(r.center(), d / 2, r.topLeft() + QPointF(d * 0.3, d * 0.3));
    const QColor face = lira ? QColor(0xD8, 0xC0, 0x6A) : QColor(0xC8, 0xC8, 0xC0);
    g.setColorAt(0, face.lighter(140));
    g.setColorAt(1, face.darker(120));
    p.setPen(QPen(face.darker(160), 1.5));
    p.setBrush(g);
    p.drawEllipse(r);
    p.setPen(QColor(0x40, 0x38, 0x20));
    // The value moves up by 12% of the diameter. The unit label fills the lower part at a smaller
    // share and is not bold.
    centredText(p, r.adjusted(0, -d * 0.12, 0, -d * 0.12), value, 0.36);
    centredText(p, r.adjusted(0, d * 0.3, 0, 0), lira ? QStringLiteral("TL") : QStringLiteral("Kr"), 0.16, false);
}

void totalBackdrop(QPainter &p, const QRectF &r)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0x1E, 0x2A, 0x38));
    g.setColorAt(1, QColor(0x0B, 0x12, 0x1B));
    p.setPen(QPen(QColor(0x5B, 0x6B, 0x7D), 2));
    p.setBrush(g);
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 10, 10);
    p.setPen(QColor(0x8F, 0xA3, 0xB8));
    QFont f = p.font();
    // Label size is 13% of the height and at least 8 pixels. This font, pen and brush stay set on
    // the painter afterwards.
    f.setPixelSize(qMax(8, int(r.height() * 0.13)));
    f.setBold(true);
    p.setFont(f);
    p.drawText(r.adjusted(14, 8, -14, -8), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("TOPLAM"));
}

void logo(QPainter &p, const QRectF &r)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1F, 0x4E, 0x79));
    p.drawRoundedRect(r.adjusted(3, 3, -3, -3), 10, 10);
    p.setPen(Qt::white);
    // The logo text is kept to 26% of the inset height, so it is usually limited by the width.
    centredText(p, r.adjusted(6, 6, -6, -6), QStringLiteral("DORNIKA"), 0.26);
}

QIcon numberPad()
{
    return drawnIcon([](QPainter &p, const QRectF &r) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x2F, 0x4F, 0x6F));
        // Three columns of four rows of keys, each inset from its cell.
        const qreal cell = r.width() / 3;
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 3; ++col)
                p.drawRoundedRect(QRectF(col * cell + 4, row * r.height() / 4 + 3, cell - 8, r.height() / 4 - 6), 3, 3);
    });
}

QIcon keyboard()
{
    return drawnIcon([](QPainter &p, const QRectF &r) {
        p.setPen(QPen(QColor(0x2F, 0x4F, 0x6F), 3));
        p.setBrush(Qt::NoBrush);
        // The body is inset 14 pixels top and bottom, with two rows of six 6-pixel keys at a
        // 9-pixel pitch and a bar for the space key.
        const QRectF body = r.adjusted(2, 14, -2, -14);
        p.drawRoundedRect(body, 5, 5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x2F, 0x4F, 0x6F));
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 6; ++col)
                p.drawRect(QRectF(body.left() + 6 + col * 9, body.top() + 6 + row * 9, 6, 6));
        p.drawRect(QRectF(body.left() + 15, body.bottom() - 11, body.width() - 30, 5));
    });
}

QIcon pageTab(int page)
{
    static const QColor colours[] = {QColor(0x2E, 0x86, 0xC1), QColor(0x28, 0xB4, 0x63), QColor(0xF3, 0x9C, 0x12),
                                     QColor(0xC0, 0x39, 0x2B), QColor(0x8E, 0x44, 0xAD), QColor(0x16, 0xA0, 0x85)};
    // The page is raised to at least 1 and wrapped modulo 6: page 0 and page 1 share the first
    // colour, and so do page 7 and page 1.
    const QColor c = colours[(qMax(1, page) - 1) % 6];
    return drawnIcon([c](QPainter &p, const QRectF &r) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white); // a plate keeps the squares visible on a chosen tab
        p.drawRoundedRect(r, 10, 10);
        p.setBrush(c);
        // Four squares in a 2x2 grid, each inset 4 pixels in its half.
        const qreal cell = r.width() / 2;
        for (int i = 0; i < 4; ++i)
            p.drawRoundedRect(QRectF((i % 2) * cell + 4, (i / 2) * cell + 4, cell - 8, cell - 8), 5, 5);
    });
}

QIcon closeKey()
{
    return drawnIcon([](QPainter &p, const QRectF &r) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xC0, 0x39, 0x2B));
        p.drawEllipse(r.adjusted(4, 4, -4, -4));
        p.setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap));
        // Inset 21 pixels, so the cross spans the middle 22 pixels corner to corner.
        const QRectF cross = r.adjusted(21, 21, -21, -21);
        p.drawLine(cross.topLeft(), cross.bottomRight());
        p.drawLine(cross.topRight(), cross.bottomLeft());
    });
}

} // namespace sales::pictures
