#pragma once

#include <QHash>
#include <QRect>
#include <QString>

namespace sales {

// Geometry of the sales screen's controls by name. The layout starts from the
// design scaled to the screen and assigns, rule after rule, the place each
// control takes on a screen of any size; a rule reads what earlier rules
// assigned (or the scaled design where nothing was assigned yet).
class ScreenGeometry
{
public:
    QRect rect(const QString &name) const { return m_rects.value(name); }
    void setRect(const QString &name, const QRect &r) { m_rects.insert(name, r); }
    bool contains(const QString &name) const { return m_rects.contains(name); }
    const QHash<QString, QRect> &all() const { return m_rects; }

    int left(const QString &n) const { return rect(n).x(); }
    int top(const QString &n) const { return rect(n).y(); }
    int width(const QString &n) const { return rect(n).width(); }
    int height(const QString &n) const { return rect(n).height(); }
    int right(const QString &n) const { return left(n) + width(n); }   // left plus width
    int bottom(const QString &n) const { return top(n) + height(n); }  // top plus height

    // each value rounded to the nearest integer, a half to the even neighbour
    void place(const QString &name, double left, double top, double width, double height);

private:
    QHash<QString, QRect> m_rects;
};

int roundHalfEven(double value);

// Sizes that are not a control's rectangle.
struct LayoutFigures {
    int panelLeft = 0;      // P: where the quick-button panels start
    int panelHeight = 0;    // R
    int workWidth = 0;      // A: the work area left of the panels
    int tabHeight = 0;      // one row of page tabs
    int tabFontPoints = 0;
    int gridTitlePoints = 0;
    int gridCellPoints = 0;
    int quickFontPoints = 0;
    bool tabIcons = false;
};

// Lays the screen out for a W x H screen; clockHeight is the height of the
// clock label `Label15` as scaled.
LayoutFigures layOutSalesScreen(ScreenGeometry &g, int screenWidth, int screenHeight, int clockHeight);

// The place of quick button `index` (0..31, 8 rows of 4) on a page.
QRect quickButtonRect(int index, int panelWidth, int pageHeight);

// the cart grid's five column widths as shares of its width (percent)
inline constexpr double CartColumnShares[] = {16, 37, 11, 14, 16};

} // namespace sales
