#include "FreePlace.h"

#include "DesignModel.h"

#include <algorithm>
#include <cmath>

namespace designer {

namespace {

// the area a box takes on the page: a line's too
QRectF footprint(const QRectF &rect)
{
    QRectF r = rect.normalized();
    r.setWidth(qMax(r.width(), DesignModel::Snap));
    r.setHeight(qMax(r.height(), DesignModel::Snap));
    return r;
}

// on the designer's grid, never above or left of the edge it follows
double snapUp(double mm) { return std::ceil(mm / DesignModel::Snap - 1e-9) * DesignModel::Snap; }

} // namespace

FreePlace FreePlace::find(const QList<report::Item> &items, const QSizeF &size, const QSizeF &band, double growTo)
{
    QList<QRectF> taken;
    for (const report::Item &item : items)
        taken << footprint(item.rect);
    const QSizeF own = footprint(QRectF(QPointF(), size)).size();
    const auto isFree = [&](const QPointF &at) {
        const QRectF r(at, own);
        return std::none_of(taken.begin(), taken.end(), [&r](const QRectF &t) { return t.intersects(r); });
    };
    // inside the band; an item wider or taller than the band stands at its edge
    const auto fits = [&](const QPointF &at, double height) {
        return (at.x() == 0 || at.x() + size.width() <= band.width())
            && (at.y() == 0 || at.y() + size.height() <= height);
    };

    double lowest = 0;
    for (const QRectF &t : taken)
        lowest = qMax(lowest, t.bottom());
    const QPointF under(0, snapUp(lowest));
    if (fits(under, band.height()))
        return {under, band.height()};

    QList<double> xs{0}, ys{0};
    for (const QRectF &t : taken) {
        xs << snapUp(t.right());
        ys << snapUp(t.bottom());
    }
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    for (double y : ys)
        for (double x : xs)
            if (fits({x, y}, band.height()) && isFree({x, y}))
                return {{x, y}, band.height()};

    if (under.y() + size.height() <= growTo)
        return {under, under.y() + size.height()};
    return {{0, 0}, band.height()};
}

} // namespace designer
