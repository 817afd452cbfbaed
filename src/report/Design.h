#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <optional>

// A report design: one page with bands and items, all lengths in millimetres.
// It is plain data: it can be built in code (DesignBuilder), saved and loaded
// (DesignFile), and holds nothing that runs.
namespace report {

struct Margins {
    double left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const Margins &) const = default;
};

struct PageSetup {
    QString name;
    double width = 210;   // mm, as printed (A4 landscape is 297 × 210)
    double height = 297;
    Margins margins;
    // A roll: the page is as long as its content and ends after the last band.
    bool endless = false;

    static PageSetup a4Portrait(double margin = 10);
    static PageSetup a4Landscape(double margin = 10);
    static PageSetup custom(double width, double height, Margins margins = {});
    static PageSetup roll(double width, Margins margins = {});

    double printableWidth() const { return width - margins.left - margins.right; }

    bool operator==(const PageSetup &) const = default;
};

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Centre, Bottom };

struct Font {
    QString family = QStringLiteral("Arial");  // mapped to an installed look-alike when drawn
    double size = 10;                           // points
    bool bold = false;
    bool italic = false;
    QColor colour = Qt::black;

    bool operator==(const Font &) const = default;
};

// Which sides of an item's box get a line.
enum FrameSide { NoFrame = 0, FrameLeft = 1, FrameTop = 2, FrameRight = 4, FrameBottom = 8, FrameAll = 15 };

struct Frame {
    int sides = NoFrame;
    double width = 0.2;   // mm
    QColor colour = Qt::black;

    bool operator==(const Frame &) const = default;
};

enum class ItemKind { Text, Line, Picture, Barcode };

// One thing drawn on the page. The fields that matter depend on the kind:
//   Text:    text (literal parts and [expressions]), font, alignment, wrap,
//            grow, format, blankWhenZero, fill, frame
//   Line:    from rect's top-left to its bottom-right corner, lineWidth, font.colour
//   Picture: picture, keepAspect, frame
//   Barcode: text (normally one [Source."Field"]), font of the readable text,
//            showText; Code 128 bars fill the box above the text
struct Item {
    ItemKind kind = ItemKind::Text;
    QString name;
    QRectF rect;                  // mm, from the band's (or printable area's) top-left
    QString text;
    Font font;
    HAlign align = HAlign::Left;
    VAlign valign = VAlign::Top;
    bool wordWrap = false;
    bool canGrow = false;         // a wrapped text taller than its box makes the band taller
    QString format;               // "%2.2n", "dd.mm.yyyy", ... applied to each expression
    bool blankWhenZero = false;   // an expression worth zero (or the zero date) prints nothing
    QColor fill;                  // invalid: transparent
    Frame frame;
    double lineWidth = 0.2;       // mm, lines
    QImage picture;               // kept as ARGB32, so designs compare after a save and load
    bool keepAspect = true;
    bool showText = true;         // barcodes

    bool operator==(const Item &) const = default;
};

struct Band {
    double height = 0;
    QList<Item> items;

    bool operator==(const Band &) const = default;
};

// A group starts wherever the condition's value differs from the previous
// row's (rows are taken in the source's order, not sorted).
struct Group {
    QString condition;            // an expression, e.g. [Urunler."GrupAdi"]
    Band header;
    Band footer;

    bool operator==(const Group &) const = default;
};

struct DataBand {
    QString source;               // name the source is bound under, any case
    Band band;

    bool operator==(const DataBand &) const = default;
};

struct Design {
    PageSetup page;
    QString printer = QStringLiteral("Default");
    // Items standing on the page itself, placed from the printable area's
    // top-left on every page; without bands they are the whole report.
    QList<Item> pageItems;
    std::optional<Band> reportTitle;
    std::optional<Band> pageHeader;
    QList<Group> groups;          // outermost first; used only with a data band
    std::optional<DataBand> data;
    std::optional<Band> summary;
    std::optional<Band> pageFooter;

    bool hasBands() const;
    bool operator==(const Design &) const = default;
};

} // namespace report
