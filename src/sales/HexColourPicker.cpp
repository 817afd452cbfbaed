/*
 * A colour picker showing a hexagon of hexagonal cells addressed by axial coordinates (q, r), with
 * an intensity slider in a strip along the bottom. A cell's hue comes from its angle around the
 * centre, its saturation from its ring distance and its brightness from the slider. Painting,
 * hit-testing and the tooltip all place cells through cellSize and middle, so they agree after a
 * resize. A chosen colour is outlined only when it equals some cell's colour exactly, and
 * colorChanged fires only when the selected colour changes.
 */
#include "HexColourPicker.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSlider>
#include <QToolTip>
#include <QtMath>

namespace sales {

namespace {

constexpr int kSliderHeight = 28;
const double kSqrt3 = std::sqrt(3.0);

// Cube distance with the third coordinate s = -q - r, which is the number of steps from the centre
// cell: (2, -1) lies in ring 2.
int hexDistance(int q, int r) { return qMax(qAbs(q), qMax(qAbs(r), qAbs(-q - r))); }

} // namespace

HexColourPicker::HexColourPicker(QWidget *parent) : QWidget(parent), m_intensity(new QSlider(Qt::Horizontal, this))
{
    setMinimumSize(93, 85);
    setMouseTracking(true);
    m_intensity->setObjectName(QStringLiteral("Intensity"));
    m_intensity->setRange(0, 100);
    m_intensity->setValue(100);
    connect(m_intensity, &QSlider::valueChanged, this, [this] {
        // the chosen cell stays chosen, in its new shade
        if (m_hasCell && cellColour(m_selectedQ, m_selectedR) != m_selected) {
            m_selected = cellColour(m_selectedQ, m_selectedR);
            Q_EMIT colorChanged(m_selected);
        }
        update();
    });
}

void HexColourPicker::setIntensityText(const QString &text)
{
    m_intensityText = text;
    update();
}

int HexColourPicker::intensity() const { return m_intensity->value(); }
void HexColourPicker::setIntensity(int percent) { m_intensity->setValue(percent); }

void HexColourPicker::setSelectedColor(const QColor &colour)
{
    const QColor c = colour.toRgb();
    m_hasCell = false;
    // Matches by exact RGB equality, and the outer condition ends the search after the inner
    // break, so the first match in q-then-r order wins. With no match the colour is still kept,
    // but no cell is outlined.
    for (int q = -Rings; q <= Rings && !m_hasCell; ++q) {
        for (int r = -Rings; r <= Rings; ++r) {
            if (hexDistance(q, r) <= Rings && cellColour(q, r) == c) {
                m_selectedQ = q;
                m_selectedR = r;
                m_hasCell = true;
                break;
            }
        }
    }
    // Choosing the same colour again only repaints and emits nothing.
    if (c == m_selected)
        return update();
    m_selected = c;
    update();
    Q_EMIT colorChanged(c);
}

QString HexColourPicker::hint(const QColor &colour) const
{
    QString text = m_hintFormat;
    // "%hex" becomes six upper-case digits without the "#"; carriage returns in the format become
    // line breaks.
    text.replace(QLatin1String("%hex"), colour.name().mid(1).toUpper());
    text.replace(QLatin1String("%r"), QString::number(colour.red()));
    text.replace(QLatin1String("%g"), QString::number(colour.green()));
    text.replace(QLatin1String("%b"), QString::number(colour.blue()));
    return text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

QColor HexColourPicker::cellColour(int q, int r) const
{
    const int d = hexDistance(q, r);
    // Maps the slider percent to an HSV value: 50 gives qRound(127.5) = 128.
    const int value = qRound(255.0 * intensity() / 100);
    if (d == 0)
        return QColor::fromHsv(0, 0, value).toRgb();
    // Gives the cell's offset at unit size. y is negated for atan2 because screen y grows
    // downward, so hue runs counterclockwise: cell (1, -1) sits at x ≈ 0.87, y = -1.5, about 60
    // degrees.
    const double x = kSqrt3 * (q + r / 2.0);
    const double y = 1.5 * r;
    double degrees = qRadiansToDegrees(std::atan2(-y, x));
    if (degrees < 0)
        degrees += 360;
    const int hue = qRound(degrees) % 360;
    // The outer ring reaches full saturation; ring 1 gets 255 / Rings.
    return QColor::fromHsv(hue, qRound(255.0 * d / Rings), value).toRgb();
}

double HexColourPicker::cellSize() const
{
    // the hexagon (2 * Rings + 1 cells across) fits above the intensity control
    const double across = (2 * Rings + 1) * kSqrt3;
    // A cell of corner radius s is sqrt(3)·s wide. Rows are 1.5·s apart, so 2·Rings row gaps plus
    // one cell's height of 2·s give 3·Rings + 2. The floor of 1 keeps sizes positive on a tiny
    // widget.
    const double down = (3 * Rings + 2);
    return qMax(1.0, qMin(width() / across, (height() - kSliderHeight) / down));
}

QPointF HexColourPicker::middle() const { return QPointF(width() / 2.0, (height() - kSliderHeight) / 2.0); }

QPointF HexColourPicker::cellCentre(int q, int r) const
{
    const double s = cellSize();
    return middle() + QPointF(s * kSqrt3 * (q + r / 2.0), s * 1.5 * r);
}

bool HexColourPicker::cellAt(const QPointF &point, int &q, int &r) const
{
    const double s = cellSize();
    const QPointF p = point - middle();
    // Inverts cellCentre's mapping into fractional axial coordinates.
    const double fq = (kSqrt3 / 3 * p.x() - p.y() / 3) / s;
    const double fr = (2.0 / 3 * p.y()) / s;
    // round in cube coordinates
    const double fs = -fq - fr;
    int rq = qRound(fq), rr = qRound(fr), rs = qRound(fs);
    const double dq = qAbs(rq - fq), dr = qAbs(rr - fr), ds = qAbs(rs - fs);
    // The component with the largest rounding error is rebuilt from the other two so q + r + s
    // stays 0; rounding each component alone can miss the cell near corners.
    if (dq > dr && dq > ds)
        rq = -rr - rs;
    else if (dr > ds)
        rr = -rq - rs;
    q = rq;
    r = rr;
    return hexDistance(q, r) <= Rings;
}

void HexColourPicker::resizeEvent(QResizeEvent *)
{
    // The slider starts 8 pixels past the label's text width, fills the rest of the bottom strip,
    // and is inset 4 pixels from the strip's top.
    m_intensity->setGeometry(fontMetrics().horizontalAdvance(m_intensityText) + 8, height() - kSliderHeight + 4,
                             width() - fontMetrics().horizontalAdvance(m_intensityText) - 8, kSliderHeight - 6);
}

void HexColourPicker::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = cellSize();
    const auto hexagon = [s](const QPointF &c, double scale) {
        QPainterPath path;
        for (int i = 0; i < 6; ++i) {
            // Corners at -30 + 60·i degrees put a point at the top and bottom, matching
            // cellCentre's row spacing; a scale below 1 leaves thin gaps between cells.
            const double a = qDegreesToRadians(60.0 * i - 30);
            const QPointF corner = c + QPointF(std::cos(a), std::sin(a)) * s * scale;
            i == 0 ? path.moveTo(corner) : path.lineTo(corner);
        }
        path.closeSubpath();
        return path;
    };
    for (int q = -Rings; q <= Rings; ++q) {
        for (int r = -Rings; r <= Rings; ++r) {
            if (hexDistance(q, r) > Rings)
                continue;
            p.fillPath(hexagon(cellCentre(q, r), 0.98), cellColour(q, r));
        }
    }
    // Draws two nested outlines around the chosen cell, black outside and white inside.
    if (m_hasCell) {
        p.setPen(QPen(Qt::black, 2));
        p.drawPath(hexagon(cellCentre(m_selectedQ, m_selectedR), 0.9));
        p.setPen(QPen(Qt::white, 1));
        p.drawPath(hexagon(cellCentre(m_selectedQ, m_selectedR), 0.75));
    }
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(QRect(0, height() - kSliderHeight, width(), kSliderHeight), Qt::AlignLeft | Qt::AlignVCenter,
               m_intensityText);
}

void HexColourPicker::mousePressEvent(QMouseEvent *event)
{
    int q, r;
    if (event->button() == Qt::LeftButton && cellAt(event->position(), q, r))
        setSelectedColor(cellColour(q, r));
    // The press is passed on whether or not a cell was hit.
    QWidget::mousePressEvent(event);
}

bool HexColourPicker::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        int q, r;
        if (cellAt(help->pos(), q, r) && !m_hintFormat.isEmpty())
            QToolTip::showText(help->globalPos(), hint(cellColour(q, r)), this);
        else
            QToolTip::hideText();
        // Tooltip events are always consumed; outside the hexagon, or with no format set, any
        // shown tooltip is hidden.
        return true;
    }
    return QWidget::event(event);
}

} // namespace sales
