#pragma once

#include <QFont>
#include <QMap>
#include <QString>

#include <functional>

namespace sales {

// The largest whole size from `full` down to `least` at which a text fits,
// `least` when none does (`full` when that is smaller still). `need(size)` is
// the room the text takes at a size over the room it has. Widths grow about
// in step with the size, so one measure at full size guesses the answer and a
// step or two around the guess settle it: every size measured is a font
// loaded, which costs more than the rest of the measuring.
int largestFitting(int full, int least, const std::function<double(int size)> &need);

// The largest type, from a full size down to MinPixels, in which a text fits
// a width (the total shrinks rather than be cut off). A text measured again
// and again (the total after every scan) starts from the size it got last;
// font objects are kept per size, since a new one looks its glyphs up anew.
class FittedFont
{
public:
    static constexpr int MinPixels = 12;

    QFont fit(const QFont &base, int fullPixels, const QString &text, int width);

private:
    const QFont &at(int pixels);
    bool fits(int pixels, const QString &text, int width);

    QFont m_base; // the family and style, its size aside
    QMap<int, QFont> m_sizes;
    int m_last = 0;
};

} // namespace sales
