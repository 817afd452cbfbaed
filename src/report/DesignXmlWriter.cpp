/*
 * Serialises a Design into indented XML in memory: write() runs a one-shot Writer whose
 * QXmlStreamWriter writes through a QBuffer into the caller's byte array. The root carries the
 * format version and printer. The page, page items and bands follow in a fixed order, and each
 * band holds its items. An item always gets its kind as element name and its rectangle, but its
 * other attributes only when they differ from a default-constructed Item.
 */
#include "DesignXmlWriter.h"

#include "DesignXmlNames.h"

#include <QBuffer>
#include <QXmlStreamWriter>

namespace report {

namespace {

// Up to ten significant digits with no trailing zeros, so 297.0 is written as 297 and 0.1 as 0.1.
QString number(double v) { return QString::number(v, 'g', 10); }
QString flag(bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }
// Opaque colours become #rrggbb; any other alpha gives #aarrggbb, with the alpha first.
QString colour(const QColor &c) { return c.name(c.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb); }

// Looks a value up in one of the name tables by linear scan; a value missing from the table yields
// an empty string.
template <typename T, std::size_t N>
QString word(const std::array<std::pair<T, QLatin1String>, N> &table, T value)
{
    for (const auto &[v, w] : table) {
        if (v == value)
            return w;
    }
    return {};
}

class Writer
{
public:
    // m_buffer is declared before m_xml, so the buffer already exists when the stream writer is
    // given its address.
    explicit Writer(QByteArray &out) : m_buffer(&out), m_xml(&m_buffer)
    {
        m_buffer.open(QIODevice::WriteOnly);
        m_xml.setAutoFormatting(true);
        m_xml.setAutoFormattingIndent(2);
    }

    // Elements follow a fixed order: page, page items only when there are any, report title, page
    // header, one group element per group with its header and footer, the data band, summary and
    // page footer.
    void design(const Design &d)
    {
        m_xml.writeStartDocument();
        m_xml.writeStartElement(xmlnames::Root);
        m_xml.writeAttribute(QStringLiteral("version"), xmlnames::Version);
        m_xml.writeAttribute(QStringLiteral("printer"), d.printer);
        page(d.page);
        if (!d.pageItems.isEmpty()) {
            m_xml.writeStartElement(xmlnames::PageItems);
            items(d.pageItems);
            m_xml.writeEndElement();
        }
        band(xmlnames::ReportTitle, d.reportTitle);
        band(xmlnames::PageHeader, d.pageHeader);
        for (const Group &g : d.groups) {
            m_xml.writeStartElement(xmlnames::GroupElement);
            m_xml.writeAttribute(QStringLiteral("condition"), g.condition);
            band(xmlnames::GroupHeader, g.header);
            band(xmlnames::GroupFooter, g.footer);
            m_xml.writeEndElement();
        }
        // The data band is the only one written with a source attribute.
        if (d.data)
            band(xmlnames::Data, d.data->band, d.data->source);
        band(xmlnames::Summary, d.summary);
        band(xmlnames::PageFooter, d.pageFooter);
        m_xml.writeEndElement();
        m_xml.writeEndDocument();
    }

private:
    QBuffer m_buffer;
    QXmlStreamWriter m_xml;

    void attribute(const char *name, const QString &value) { m_xml.writeAttribute(QLatin1String(name), value); }

    void page(const PageSetup &p)
    {
        m_xml.writeStartElement(QStringLiteral("page"));
        if (!p.name.isEmpty())
            attribute("name", p.name);
        attribute("width", number(p.width));
        attribute("height", number(p.height));
        attribute("left", number(p.margins.left));
        attribute("top", number(p.margins.top));
        attribute("right", number(p.margins.right));
        attribute("bottom", number(p.margins.bottom));
        if (p.endless)
            attribute("endless", flag(true));
        m_xml.writeEndElement();
    }

    // An absent band writes nothing, not even an empty element.
    void band(QLatin1String element, const std::optional<Band> &b)
    {
        if (b)
            band(element, *b);
    }

    void band(QLatin1String element, const Band &b, const QString &source = {})
    {
        m_xml.writeStartElement(element);
        if (!source.isEmpty())
            attribute("source", source);
        attribute("height", number(b.height));
        items(b.items);
        m_xml.writeEndElement();
    }

    void items(const QList<Item> &list)
    {
        for (const Item &i : list)
            item(i);
    }

    // d is a default-constructed Item, the reference each optional attribute is compared with, so
    // a value equal to its default stays out of the file.
    void item(const Item &i)
    {
        const Item d;
        m_xml.writeStartElement(word(xmlnames::ItemKinds, i.kind));
        if (!i.name.isEmpty())
            attribute("name", i.name);
        attribute("x", number(i.rect.x()));
        attribute("y", number(i.rect.y()));
        attribute("width", number(i.rect.width()));
        attribute("height", number(i.rect.height()));
        if (i.font.family != d.font.family) attribute("font", i.font.family);
        if (i.font.size != d.font.size) attribute("size", number(i.font.size));
        if (i.font.bold != d.font.bold) attribute("bold", flag(i.font.bold));
        if (i.font.italic != d.font.italic) attribute("italic", flag(i.font.italic));
        if (i.font.colour != d.font.colour) attribute("colour", colour(i.font.colour));
        if (i.align != d.align) attribute("align", word(xmlnames::HAligns, i.align));
        if (i.valign != d.valign) attribute("valign", word(xmlnames::VAligns, i.valign));
        if (i.wordWrap != d.wordWrap) attribute("wrap", flag(i.wordWrap));
        if (i.canGrow != d.canGrow) attribute("grow", flag(i.canGrow));
        if (i.format != d.format) attribute("format", i.format);
        if (i.blankWhenZero != d.blankWhenZero) attribute("blank-zero", flag(i.blankWhenZero));
        // Fill is written whenever the colour is valid rather than compared with the default.
        if (i.fill.isValid()) attribute("fill", colour(i.fill));
        if (i.frame.sides != d.frame.sides) attribute("frame", frameSides(i.frame.sides));
        if (i.frame.width != d.frame.width) attribute("frame-width", number(i.frame.width));
        if (i.frame.colour != d.frame.colour) attribute("frame-colour", colour(i.frame.colour));
        if (i.lineWidth != d.lineWidth) attribute("line-width", number(i.lineWidth));
        if (i.keepAspect != d.keepAspect) attribute("keep-aspect", flag(i.keepAspect));
        if (i.showText != d.showText) attribute("show-text", flag(i.showText));
        // A picture's content is its PNG bytes as base64, and a null image gives empty text; other
        // kinds write their text only when it is not empty.
        if (i.kind == ItemKind::Picture)
            m_xml.writeCharacters(QString::fromLatin1(png(i.picture).toBase64()));
        else if (!i.text.isEmpty())
            m_xml.writeCharacters(i.text);
        m_xml.writeEndElement();
    }

    // FrameAll becomes the single word all. Otherwise the words of each set side are joined by
    // spaces in table order, and no sides gives an empty string.
    static QString frameSides(int sides)
    {
        if (sides == FrameAll)
            return QStringLiteral("all");
        QStringList words;
        for (const auto &[side, w] : xmlnames::FrameSides) {
            if (sides & side)
                words.append(w);
        }
        return words.join(u' ');
    }

    // Encodes the image as PNG in memory; a null image is not saved, so the result is empty.
    static QByteArray png(const QImage &image)
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!image.isNull())
            image.save(&buffer, "PNG");
        return bytes;
    }
};

} // namespace

// The temporary Writer lives only for this statement, and by its end the XML is in out.
QByteArray DesignXmlWriter::write(const Design &design)
{
    QByteArray out;
    Writer(out).design(design);
    return out;
}

} // namespace report
