#pragma once

#include <QColor>
#include <QWidget>

class QSlider;

namespace sales {

// A hexagon of colour cells: white in the middle, the hues around it, fuller
// towards the rim; the intensity control below darkens them all. A click
// picks a cell; hovering one shows its hint.
class HexColourPicker : public QWidget
{
    Q_OBJECT
public:
    static constexpr int Rings = 6;  // cells from the middle to a corner

    explicit HexColourPicker(QWidget *parent = nullptr);

    QColor selectedColor() const { return m_selected; }
    void setSelectedColor(const QColor &colour);
    // "%r", "%g", "%b" and "%hex" stand for the cell's colour; "\r" breaks the line
    void setHintFormat(const QString &format) { m_hintFormat = format; }
    QString hint(const QColor &colour) const;
    void setIntensityText(const QString &text);
    int intensity() const;  // 0..100
    void setIntensity(int percent);

    // the colour of the cell at axial place (q, r) at the current intensity
    QColor cellColour(int q, int r) const;
    // the middle of that cell in the widget
    QPointF cellCentre(int q, int r) const;

Q_SIGNALS:
    void colorChanged(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool cellAt(const QPointF &point, int &q, int &r) const;
    double cellSize() const;
    QPointF middle() const;

    QSlider *m_intensity;
    QString m_intensityText = QStringLiteral("Intensity");
    QString m_hintFormat;
    QColor m_selected = Qt::white;
    int m_selectedQ = 0, m_selectedR = 0;
    bool m_hasCell = true;
};

} // namespace sales
