/*
 * Builds a Design in code. DesignBuilder creates or replaces a band and returns a BandBuilder,
 * which appends items and returns an ItemBuilder for the new item. Both builders hold a function
 * that fetches the item list afresh on each call, and ItemBuilder keeps only an index into it.
 * Because of this, later appends that reallocate a list do not leave them holding a stale
 * reference.
 */
#include "DesignBuilder.h"

namespace report {

ItemBuilder BandBuilder::add(ItemKind kind, const QRectF &rect, const QString &text)
{
    Item item;
    item.kind = kind;
    item.rect = rect;
    item.text = text;
    QList<Item> &items = m_items();
    items.append(item);
    // The new item is the last one, so its index is size - 1. ItemBuilder refetches the list
    // through the same function on every setter.
    return ItemBuilder(m_items, items.size() - 1);
}

ItemBuilder BandBuilder::text(double x, double y, double w, double h, const QString &text)
{
    return add(ItemKind::Text, QRectF(x, y, w, h), text);
}

QString fieldText(const QString &source, QAnyStringView field)
{
    // A source S and field Ad give [S."Ad"].
    return QStringLiteral("[%1.\"%2\"]").arg(source, field.toString());
}

QString sumOf(const QString &source, QAnyStringView field)
{
    // The result has no outer brackets: SUM(<S."Ad">). Callers wrap it, as bracketed() does, to
    // make it an expression in a text.
    return QStringLiteral("SUM(<%1.\"%2\">)").arg(source, field.toString());
}

ItemBuilder BandBuilder::field(double x, double y, double w, double h, const QString &source, const QString &field)
{
    return text(x, y, w, h, fieldText(source, field));
}

ItemBuilder BandBuilder::line(double x1, double y1, double x2, double y2)
{
    // QRectF built from two points is not normalised. A line drawn leftwards or upwards therefore
    // keeps a negative width or height, which preserves which way the line runs.
    return add(ItemKind::Line, QRectF(QPointF(x1, y1), QPointF(x2, y2)), QString());
}

ItemBuilder BandBuilder::picture(double x, double y, double w, double h, const QImage &image)
{
    ItemBuilder b = add(ItemKind::Picture, QRectF(x, y, w, h), QString());
    // Converting to ARGB32 keeps the stored picture in one format, so designs still compare equal
    // after a save and load.
    m_items().last().picture = image.convertToFormat(QImage::Format_ARGB32);
    return b;
}

ItemBuilder BandBuilder::barcode(double x, double y, double w, double h, const QString &text)
{
    ItemBuilder b = add(ItemKind::Barcode, QRectF(x, y, w, h), text);
    // Barcodes start centred. The builder's setters can still change the alignment afterwards.
    m_items().last().align = HAlign::Centre;
    return b;
}

DesignBuilder::DesignBuilder(const PageSetup &page)
{
    m_design.page = page;
}

BandBuilder DesignBuilder::band(std::optional<Band> &band, double height)
{
    // Calling the same band method twice replaces the band and drops the items already added to
    // it.
    band = Band{height, {}};
    // The lambda refers to the optional inside m_design, which is why the DesignBuilder must
    // outlive the band builders it returns.
    return BandBuilder([&band]() -> QList<Item> & { return band->items; });
}

BandBuilder DesignBuilder::page()
{
    return BandBuilder([this]() -> QList<Item> & { return m_design.pageItems; });
}

BandBuilder DesignBuilder::title(double height) { return band(m_design.reportTitle, height); }
BandBuilder DesignBuilder::pageHeader(double height) { return band(m_design.pageHeader, height); }
BandBuilder DesignBuilder::summary(double height) { return band(m_design.summary, height); }
BandBuilder DesignBuilder::pageFooter(double height) { return band(m_design.pageFooter, height); }

BandBuilder DesignBuilder::groupHeader(const QString &condition, double height)
{
    // Each call appends a new innermost group whose footer starts empty with height zero.
    m_design.groups.append(Group{condition, Band{height, {}}, Band{}});
    const qsizetype index = m_design.groups.size() - 1;
    // The lambda captures the index, not a reference to the group, so appending further groups
    // cannot leave it pointing into freed storage.
    return BandBuilder([this, index]() -> QList<Item> & { return m_design.groups[index].header.items; });
}

BandBuilder DesignBuilder::groupFooter(double height)
{
    // Asking for a footer before any header creates a group with an empty condition to hold it.
    if (m_design.groups.isEmpty())
        m_design.groups.append(Group{});
    const qsizetype index = m_design.groups.size() - 1;
    // Only the height is set, so calling groupFooter again keeps the items already in the footer.
    m_design.groups[index].footer.height = height;
    return BandBuilder([this, index]() -> QList<Item> & { return m_design.groups[index].footer.items; });
}

BandBuilder DesignBuilder::data(const QString &source, double height)
{
    // A second data() call replaces the data band, including its source and its items.
    m_design.data = DataBand{source, Band{height, {}}};
    return BandBuilder([this]() -> QList<Item> & { return m_design.data->band.items; });
}

} // namespace report
