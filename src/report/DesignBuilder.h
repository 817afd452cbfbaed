#pragma once

#include "Design.h"

#include <functional>

namespace report {

// The text that shows a field of a bound source: [Source."Field"]
QString fieldText(const QString &source, QAnyStringView field);
// The sum of a source's field over the band's rows, to put in brackets: SUM(<Source."Field">)
QString sumOf(const QString &source, QAnyStringView field);

// Proxy for the item just added to a band; each setter returns it again so
// the look reads in one line:
//   band.text(0, 0, 30, 5, "Toplam :").bold().right();
class ItemBuilder
{
public:
    ItemBuilder(std::function<QList<Item> &()> items, qsizetype index) : m_items(std::move(items)), m_index(index) {}

    ItemBuilder &name(const QString &name) { item().name = name; return *this; }
    ItemBuilder &font(const QString &family) { item().font.family = family; return *this; }
    ItemBuilder &size(double points) { item().font.size = points; return *this; }
    // A size given in screen pixels of a 96 dpi design (13 px is about 10 pt).
    ItemBuilder &pixels(double px) { item().font.size = px * 72.0 / 96.0; return *this; }
    ItemBuilder &bold(bool on = true) { item().font.bold = on; return *this; }
    ItemBuilder &italic(bool on = true) { item().font.italic = on; return *this; }
    ItemBuilder &colour(const QColor &c) { item().font.colour = c; return *this; }
    ItemBuilder &align(HAlign a) { item().align = a; return *this; }
    ItemBuilder &centre() { return align(HAlign::Centre); }
    ItemBuilder &right() { return align(HAlign::Right); }
    ItemBuilder &valign(VAlign a) { item().valign = a; return *this; }
    ItemBuilder &wrap(bool on = true) { item().wordWrap = on; return *this; }
    // Wrap and let the band grow with the text.
    ItemBuilder &grow(bool on = true) { item().wordWrap = item().canGrow = on; return *this; }
    ItemBuilder &format(const QString &format) { item().format = format; return *this; }
    ItemBuilder &money() { return format(QStringLiteral("%2.2n")); }
    ItemBuilder &blankWhenZero(bool on = true) { item().blankWhenZero = on; return *this; }
    ItemBuilder &fill(const QColor &c) { item().fill = c; return *this; }
    ItemBuilder &frame(int sides = FrameAll, double width = 0.2, const QColor &c = Qt::black)
    {
        item().frame = {sides, width, c};
        return *this;
    }
    ItemBuilder &lineWidth(double mm) { item().lineWidth = mm; return *this; }
    ItemBuilder &keepAspect(bool on = true) { item().keepAspect = on; return *this; }
    ItemBuilder &showText(bool on = true) { item().showText = on; return *this; }

private:
    Item &item() { return m_items()[m_index]; }
    std::function<QList<Item> &()> m_items;
    qsizetype m_index;
};

// Adds items to one band (or to the page); positions and sizes in mm from the
// band's top-left corner.
class BandBuilder
{
public:
    explicit BandBuilder(std::function<QList<Item> &()> items) : m_items(std::move(items)) {}

    ItemBuilder text(double x, double y, double w, double h, const QString &text);
    // The text "[source."field"]".
    ItemBuilder field(double x, double y, double w, double h, const QString &source, const QString &field);
    ItemBuilder line(double x1, double y1, double x2, double y2);
    ItemBuilder picture(double x, double y, double w, double h, const QImage &image);
    // Code 128 of the text (normally a field), readable text under the bars.
    ItemBuilder barcode(double x, double y, double w, double h, const QString &text);

private:
    ItemBuilder add(ItemKind kind, const QRectF &rect, const QString &text);
    std::function<QList<Item> &()> m_items;
};

// Builds a design in code (the built-in designs of the windows):
//
//   DesignBuilder b(PageSetup::a4Portrait(10));
//   b.title(12).field(0, 0, 190, 8, "frxDBDatasetAyarlar", "magazaAdi").centre().bold().size(14);
//   b.pageHeader(6).text(0, 0, 40, 6, "Barkod").bold().frame();
//   b.groupHeader("[frxDBDatasetURUNLER.\"GrupAdi\"]", 6).text(0, 0, 100, 6, "Grup Adı : [frxDBDatasetURUNLER.\"GrupAdi\"]");
//   auto row = b.data("frxDBDatasetURUNLER", 5);
//   row.text(0, 0, 10, 5, "[Line#]").frame();
//   row.field(10, 0, 40, 5, "frxDBDatasetURUNLER", "BirimSatisFiyati").money().right().frame();
//   b.summary(8).text(0, 0, 190, 8, "[SUM(<frxDBDatasetURUNLER.\"BirimSatisFiyati\">)]").money().right();
//   b.pageFooter(6).text(0, 0, 190, 6, "[Page#]").right();
//   report::Design design = b.design();
//
// The builder must outlive the band and item builders it hands out.
class DesignBuilder
{
public:
    explicit DesignBuilder(const PageSetup &page);
    DesignBuilder(const DesignBuilder &) = delete;
    DesignBuilder &operator=(const DesignBuilder &) = delete;

    DesignBuilder &printer(const QString &name) { m_design.printer = name; return *this; }

    BandBuilder page();                    // items on the page itself
    BandBuilder title(double height);
    BandBuilder pageHeader(double height);
    // A new, innermost group and its header.
    BandBuilder groupHeader(const QString &condition, double height);
    // The footer of the group added last.
    BandBuilder groupFooter(double height);
    BandBuilder data(const QString &source, double height);
    BandBuilder summary(double height);
    BandBuilder pageFooter(double height);

    const Design &design() const { return m_design; }

private:
    BandBuilder band(std::optional<Band> &band, double height);
    Design m_design;
};

} // namespace report
