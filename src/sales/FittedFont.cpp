/*
 * Finds the largest font size at which a text fits a width while measuring few sizes. FittedFont
 * keeps one QFont per pixel size and starts each fit from its last answer.
 */
#include "FittedFont.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace sales {

int largestFitting(int full, int least, const std::function<double(int size)> &need)
{
    if (full <= least)
        return full;
    const double atFull = need(full);
    if (atFull <= 1)
        return full;
    // The guess scales the full size down by the overflow: need 1.6 at full 40 gives 25. Zero room
    // makes need infinite, so the search starts at least.
    int size = std::isfinite(atFull) ? std::clamp(int(full / atFull), least, full - 1) : least;
    if (need(size) <= 1) {
        while (size + 1 < full && need(size + 1) <= 1)
            ++size;
        return size;
    }
    // Steps down until a size fits; reaching least returns least even if it still overflows.
    while (size > least && need(--size) > 1) {
    }
    return size;
}

const QFont &FittedFont::at(int pixels)
{
    auto found = m_sizes.find(pixels);
    if (found == m_sizes.end()) {
        QFont f = m_base;
        f.setPixelSize(pixels);
        found = m_sizes.insert(pixels, f);
    }
    return *found;
}

bool FittedFont::fits(int pixels, const QString &text, int width)
{
    return QFontMetrics(at(pixels)).horizontalAdvance(text) <= width;
}

QFont FittedFont::fit(const QFont &base, int fullPixels, const QString &text, int width)
{
    // With its size pinned to 1, the base compares equal across calls that differ only in size, so
    // only a new family or style empties the cache.
    QFont style = base;
    style.setPixelSize(1);
    if (style != m_base) {
        m_base = style;
        m_sizes.clear();
        m_last = 0;
    }
    const int full = qMax(MinPixels, fullPixels);
    int size = m_last > 0 ? qBound(MinPixels, m_last, full) : full;
    if (fits(size, text, width)) {
        while (size < full && fits(size + 1, text, width))
            ++size;
    } else {
        while (size > MinPixels && !fits(size - 1, text, width))
            --size;
        // The loop stops one above the first fitting size: from 30 with 27 fitting, it stops at 28
        // and gives 27.
        size = qMax(MinPixels, size - 1);
    }
    m_last = size;
    return at(size);
}

} // namespace sales
