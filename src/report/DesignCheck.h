#pragma once

#include "Design.h"

#include <QHash>
#include <QString>
#include <QStringList>

class QSize;

namespace report {

// What a design made in the designer or read from a file must keep to before
// it is taken: a page of sensible size with room inside its margins, bands no
// taller than the page, every item starting inside its band and no larger
// than the page, bounded type sizes, line widths and pictures, texts that
// read, and no field that the document's sources lack. How much it holds is
// bounded too (items, groups, text lengths, pictures' dots), so any design
// taken opens and prints at once, in little memory.
class DesignCheck
{
public:
    static constexpr double MinPage = 5;        // mm, also the least printable width and height
    static constexpr double MaxPage = 1000;     // mm
    static constexpr double MinFont = 1;        // points
    static constexpr double MaxFont = 200;
    static constexpr double MaxLineWidth = 10;  // mm
    static constexpr int MaxPictureSide = 4000; // pixels
    // how much a design holds; the built-in designs keep far inside each
    static constexpr int MaxItems = 1000;                  // on the page and in all bands together
    static constexpr int MaxGroups = 10;
    static constexpr int MaxTextLength = 2000;             // characters of any one text, name or condition
    static constexpr qint64 MaxTextsLength = 100000;       // characters of all texts together
    static constexpr qint64 MaxPicturePixels = 16000000;   // dots of all pictures together

    // columns: each source's columns, by source name (any case); empty: fields
    // are not checked. Returns the first fault, in Turkish, or an empty text.
    static QString problem(const Design &design, const QHash<QString, QStringList> &columns);

    // a picture too large to keep in a design (its size in pixels), in
    // Turkish, or an empty text
    static QString pictureProblem(const QSize &pixels);

    // the most a band may be tall: a page's printable height, a roll's any sensible length
    static double tallestBand(const PageSetup &page);

    // The bounds on how much a design holds, each in Turkish, for the design
    // file's reader, which stops at the first one passed.
    static QString tooManyItems();
    static QString tooManyGroups();
    static QString tooLong(qsizetype length);           // one text
    static QString textsTooLong();                      // all texts together
    static QString picturesTooLarge();
};

} // namespace report
