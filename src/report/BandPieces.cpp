/*
 * Helpers that place report items on bands through the design builders: free texts at coordinates,
 * column titles, data cells, totals rows and a whole plain list. All styling goes through
 * applyLook, and columns carry their own format, alignment, frame and flags, which addCells merges
 * over a shared look. addPlainList chains the others into a title band, a page header of column
 * titles, a data band over the list's source and a page footer with date, time and page number.
 */
#include "BandPieces.h"

namespace report {

Column Column::field(const QString &title, const QString &source, const QString &field, double x, double width)
{
    Column c;
    c.title = title;
    c.text = fieldText(source, field);
    c.name = field;
    c.x = x;
    c.width = width;
    return c;
}

Column Column::money(const QString &title, const QString &source, const QString &field, double x, double width)
{
    // A money column is a field column that is right-aligned and given the money format.
    Column c = Column::field(title, source, field, x, width);
    c.align = HAlign::Right;
    c.format = QStringLiteral("%2.2n");
    return c;
}

void applyLook(ItemBuilder item, const Look &look, HAlign align)
{
    // The look's own alignment wins; the align argument is only the fallback, which is how a
    // column's alignment applies when the look names none. Growing text is always wrapped.
    item.size(look.size).bold(look.bold).colour(look.colour).align(look.align.value_or(align)).valign(look.valign);
    item.wrap(look.wrap || look.grow);
    if (look.grow)
        item.grow();
    if (look.frame != NoFrame)
        item.frame(look.frame);
    if (look.fill.isValid())
        item.fill(look.fill);
    if (!look.format.isEmpty())
        item.format(look.format);
    if (look.blankWhenZero)
        item.blankWhenZero();
}

void addTexts(BandBuilder &band, const QList<PlacedText> &texts)
{
    for (const PlacedText &t : texts) {
        ItemBuilder item = band.text(t.x, t.y, t.width, t.height, t.text);
        applyLook(item, t.look);
        if (!t.name.isEmpty())
            item.name(t.name);
    }
}

BandBuilder addTitleBand(DesignBuilder &builder, double height, const QList<PlacedText> &texts)
{
    BandBuilder band = builder.title(height);
    addTexts(band, texts);
    return band;
}

BandBuilder addSummaryBand(DesignBuilder &builder, double height, const QList<PlacedText> &texts)
{
    BandBuilder band = builder.summary(height);
    addTexts(band, texts);
    return band;
}

BandBuilder addPageFooterBand(DesignBuilder &builder, double height, const QList<PlacedText> &texts)
{
    BandBuilder band = builder.pageFooter(height);
    addTexts(band, texts);
    return band;
}

void addColumnTitles(BandBuilder &band, double top, double height, const QList<Column> &columns, const Look &look)
{
    for (const Column &c : columns) {
        ItemBuilder item = band.text(c.x, top, c.width, height, c.title);
        applyLook(item, look, c.align);
        if (!c.titleName.isEmpty())
            item.name(c.titleName);
    }
}

namespace {

void addCells(BandBuilder &band, double top, double height, const QList<Column> &columns, const Look &look)
{
    for (const Column &c : columns) {
        Look own = look;
        // For each column, a non-empty format replaces the look's, blank-when-zero and grow are on
        // if either side sets them, and the column's frame, if set, replaces the look's.
        if (!c.format.isEmpty())
            own.format = c.format;
        own.blankWhenZero = own.blankWhenZero || c.blankWhenZero;
        own.grow = own.grow || c.grow;
        own.frame = c.frame.value_or(look.frame);
        ItemBuilder item = band.text(c.x, top, c.width, height, c.text);
        applyLook(item, own, c.align);
        if (!c.name.isEmpty())
            item.name(c.name);
    }
}

} // namespace

BandBuilder addColumnCells(DesignBuilder &builder, const QString &source, double height, const QList<Column> &columns,
                           const Look &look)
{
    BandBuilder band = builder.data(source, height);
    addCells(band, 0, height, columns, look);
    return band;
}

void addTotalsRow(BandBuilder &band, double top, double height, const PlacedText &caption, const QList<Column> &totals,
                  const Look &look)
{
    // The caption keeps its own x and width but takes the row's top and height.
    PlacedText placed = caption;
    placed.y = top;
    placed.height = height;
    addTexts(band, {placed});
    QList<Column> amounts = totals;
    for (Column &c : amounts) {
        // Totals are always right-aligned and fall back to the money format when they have none.
        c.align = HAlign::Right;
        if (c.format.isEmpty())
            c.format = QStringLiteral("%2.2n");
    }
    addCells(band, top, height, amounts, look);
}

void addPlainList(DesignBuilder &b, const PlainList &list)
{
    const int frame = list.framed ? FrameAll : NoFrame;
    addTitleBand(b, 10, {{0, 0, list.width, 8, list.title, {.size = 12, .bold = true, .align = HAlign::Centre},
                          QStringLiteral("Baslik")}});
    QList<Column> columns = list.columns;
    for (Column &c : columns) {
        // Columns without a format are centred; formatted ones such as money columns keep their
        // right alignment.
        if (c.format.isEmpty())
            c.align = HAlign::Centre;
    }
    BandBuilder header = b.pageHeader(9);
    addColumnTitles(header, 0, 8, columns, {.size = 8, .bold = true, .align = HAlign::Centre, .wrap = true, .frame = frame});
    addColumnCells(b, list.source, 5, columns, {.size = list.cellPoints, .grow = true, .frame = frame});
    // The footer splits into halves: date and time on the left, the page number right-aligned. For
    // a 190 mm list, the second text starts at 95 mm.
    const double half = list.width / 2;
    addPageFooterBand(b, 6, {{0, 1, half, 5, QStringLiteral("[Date] [Time]"), {.size = list.cellPoints}},
                             {half, 1, half, 5, QStringLiteral("* [Page#]"), {.size = list.cellPoints, .align = HAlign::Right}}});
}

QString bracketed(const QString &expression)
{
    // For example, "Date" becomes "[Date]", the same form as the date, time and page texts written
    // above.
    return QStringLiteral("[%1]").arg(expression);
}

} // namespace report
