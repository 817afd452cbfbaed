#pragma once

#include "DesignBuilder.h"

#include <QList>
#include <QString>
#include <optional>

// The pieces the built-in lists, statements and reports are made of, as data:
// a band of placed texts (a title, a summary), the column titles of a table,
// its data band of cells, and a row of totals under the columns.
namespace report {

// How a text looks. Every field's default is an item's own, so a default
// look changes nothing.
struct Look {
    double size = 10;                 // points
    bool bold = false;
    QColor colour = Qt::black;
    std::optional<HAlign> align{};    // unset: the column's own, else left
    VAlign valign = VAlign::Top;
    bool wrap = false;
    bool grow = false;                // wraps, and the band grows with the text
    int frame = NoFrame;              // FrameSide flags
    QColor fill{};                    // invalid: none
    QString format{};
    bool blankWhenZero = false;
};

// A text at a place in a band (mm from the band's top-left).
struct PlacedText {
    double x = 0, y = 0, width = 0, height = 0;
    QString text{};
    Look look{};
    QString name{};
};

// One column of a table: its title, its cell (usually fieldText()) and what
// is the column's own in the cell's look, over the table's look.
struct Column {
    QString title{};
    QString text{};
    QString name{};                   // the cell's
    double x = 0, width = 0;
    HAlign align = HAlign::Left;      // the cell's, and the title's unless the titles' look sets one
    QString format{};                 // "" : the table's
    bool blankWhenZero = false;
    bool grow = false;
    std::optional<int> frame{};       // unset: the table's
    QString titleName{};

    // a field of the source, the cell named for it
    static Column field(const QString &title, const QString &source, const QString &field, double x, double width);
    // the same as an amount: money, at the right
    static Column money(const QString &title, const QString &source, const QString &field, double x, double width);
};

// sets the item's look: size, weight, colour, alignment (align, else left), wrap, frame, fill, format
void applyLook(ItemBuilder item, const Look &look, HAlign align = HAlign::Left);

void addTexts(BandBuilder &band, const QList<PlacedText> &texts);
// the report title band, height high, of the texts given
BandBuilder addTitleBand(DesignBuilder &builder, double height, const QList<PlacedText> &texts);
// the summary band, height high, of the texts given
BandBuilder addSummaryBand(DesignBuilder &builder, double height, const QList<PlacedText> &texts);
// the page footer band, height high, of the texts given
BandBuilder addPageFooterBand(DesignBuilder &builder, double height, const QList<PlacedText> &texts);

// The columns' titles side by side from top, height high, each as wide as its column.
void addColumnTitles(BandBuilder &band, double top, double height, const QList<Column> &columns, const Look &look);
// The data band over source, height high: a cell per column.
BandBuilder addColumnCells(DesignBuilder &builder, const QString &source, double height, const QList<Column> &columns,
                           const Look &look);

// A row of totals from top, height high: the caption at the right of its own
// box, then each total as money at the right of its column (a Column's text
// and name are the total's; its title is not used).
void addTotalsRow(BandBuilder &band, double top, double height, const PlacedText &caption, const QList<Column> &totals,
                  const Look &look);

// A plain list on its page: the title centred in 12 pt bold ("Baslik"), the
// columns' titles in 8 pt bold, centred and wrapped, in the page header, a
// data band of their cells (the text centred, amounts at the right), each
// framed when framed is, and the page footer of the date and the page number.
struct PlainList {
    QString title;
    double width;                     // the printable width
    QString source;
    QList<Column> columns;
    double cellPoints;
    bool framed;
};
void addPlainList(DesignBuilder &builder, const PlainList &list);

// "[expression]": a text of one expression, such as sumOf()
QString bracketed(const QString &expression);

} // namespace report
