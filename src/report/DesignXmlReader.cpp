/*
 * Turns design XML into a Design in one forward pass of a QXmlStreamReader, failing with an Error
 * that carries the stream's current line. read() first runs a raw byte scan for start tags crowded
 * with attributes. It then walks the root's children, handing bands to readBand, groups to
 * readGroup and item lists to readItems. Each element's attributes go through an Attributes object
 * that takes them one by one and rejects any left over. Running counts of items, text characters
 * and picture dots are kept across the whole file, so the DesignCheck totals stop the read as soon
 * as one is passed.
 */
#include "DesignXmlReader.h"

#include "DesignCheck.h"
#include "DesignTexts.h"
#include "DesignXmlNames.h"
#include "TextTemplate.h"
#include "core/Error.h"

#include <QBuffer>
#include <QByteArrayView>
#include <QImageReader>

namespace report {

namespace {
// millimetres and points a design may use
constexpr double MaxLength = 10000;
// These bounds are far wider than DesignCheck's, so a file may hold values that DesignCheck's own
// limits refuse; x and y may even be negative, down to -MaxLength.
constexpr double MaxPage = 5000;
constexpr double MaxMargin = 1000;
constexpr double MaxFontSize = 500;
constexpr double MaxLineWidth = 100;

// The line of the first element with more than max attributes, or 0. The
// stream reader checks each attribute against every one before it, so one
// start tag of a few hundred thousand would hold it for minutes: they are
// counted here first, in one pass. An attribute is a "=" outside quotes in a
// tag; comments, CDATA, processing instructions and declarations are skipped.
qint64 crowdedElement(QByteArrayView xml, int max)
{
    qint64 line = 1;
    qsizetype at = 0;
    // Moves past the next end marker, counting the newlines crossed; an unterminated comment or
    // section runs to the end of the input.
    const auto skipPast = [&](QByteArrayView end) {
        const qsizetype found = xml.indexOf(end, at);
        const qsizetype next = found < 0 ? xml.size() : found + end.size();
        line += xml.sliced(at, next - at).count('\n');
        at = next;
    };
    while (at < xml.size()) {
        const qsizetype open = xml.indexOf('<', at);
        if (open < 0)
            break;
        // Newlines between tags are counted in one go, so the line reported stays in step with the
        // text.
        line += xml.sliced(at, open - at).count('\n');
        at = open;
        const QByteArrayView rest = xml.sliced(at);
        if (rest.startsWith("<!--")) {
            skipPast("-->");
        } else if (rest.startsWith("<![CDATA[")) {
            skipPast("]]>");
        } else if (rest.startsWith("<?")) {
            skipPast("?>");
        } else if (rest.startsWith("<!")) {
            skipPast(">");
        } else {
            // Counts '=' outside quotes until the closing '>'; a quoted '>' or '=' does not count.
            // For <a x="1=2" y='3'> the count is 2, and end tags count none.
            int attributes = 0;
            char quote = 0;
            for (++at; at < xml.size(); ++at) {
                const char c = xml[at];
                if (c == '\n')
                    ++line;
                if (quote) {
                    quote = c == quote ? 0 : quote;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '=' && ++attributes > max) {
                    return line;
                } else if (c == '>') {
                    break;
                }
            }
        }
    }
    return 0;
}

} // namespace

// The attributes of one element, taken one by one; whatever is left over was
// not understood.
class DesignXmlReader::Attributes
{
public:
    // Copies the current start element's attributes, so it must be built while the stream still
    // sits on that element, before its children are read.
    explicit Attributes(const DesignXmlReader &reader) : m_reader(reader)
    {
        for (const QXmlStreamAttribute &a : reader.m_xml.attributes())
            m_values.insert(a.name().toString(), a.value().toString());
    }

    std::optional<QString> take(const char *name)
    {
        const auto it = m_values.find(QLatin1String(name));
        if (it == m_values.end())
            return std::nullopt;
        // The length bound applies to each value as it is taken; an attribute that is never taken
        // is caught only by done().
        if (it->size() > DesignCheck::MaxTextLength)
            m_reader.fail(QStringLiteral("\"%1\": %2").arg(QLatin1String(name), DesignCheck::tooLong(it->size())));
        QString value = *it;
        m_values.erase(it);
        return value;
    }
    QString text(const char *name, const QString &fallback = {}) { return take(name).value_or(fallback); }

    // A number within what a page can hold: NaN, infinities and absurd sizes
    // would make the layout loop or allocate without end.
    double number(const char *name, double fallback, double min, double max)
    {
        const auto v = take(name);
        if (!v)
            return fallback;
        bool ok = false;
        const double d = v->toDouble(&ok);
        if (!ok || !qIsFinite(d))
            m_reader.fail(QStringLiteral("\"%1\" bir sayı değil: %2").arg(QLatin1String(name), *v));
        // Bounds are inclusive: width="5000" on a page passes, while "5000.1" fails.
        if (d < min || d > max)
            m_reader.fail(QStringLiteral("\"%1\" %2 ile %3 arasında olmalı: %4")
                              .arg(QLatin1String(name)).arg(min).arg(max).arg(*v));
        return d;
    }

    bool flag(const char *name, bool fallback)
    {
        const auto v = take(name);
        if (!v)
            return fallback;
        // Only lower-case "true" and "false" are accepted; "True" or "1" fail.
        if (*v != u"true" && *v != u"false")
            m_reader.fail(QStringLiteral("\"%1\" true ya da false olmalı: %2").arg(QLatin1String(name), *v));
        return *v == u"true";
    }

    QColor colour(const char *name, const QColor &fallback)
    {
        const auto v = take(name);
        if (!v)
            return fallback;
        // fromString takes colour names and hex forms such as #ff0000; anything invalid fails.
        const QColor c = QColor::fromString(*v);
        if (!c.isValid())
            m_reader.fail(QStringLiteral("\"%1\" bir renk değil: %2").arg(QLatin1String(name), *v));
        return c;
    }

    template <typename T, std::size_t N>
    T word(const char *name, const std::array<std::pair<T, QLatin1String>, N> &table, T fallback)
    {
        const auto v = take(name);
        if (!v)
            return fallback;
        // A linear search over the table; a word not in it fails, which throws.
        for (const auto &[value, w] : table) {
            if (w == *v)
                return value;
        }
        m_reader.fail(QStringLiteral("\"%1\" değeri bilinmiyor: %2").arg(QLatin1String(name), *v));
    }

    void done() const
    {
        // QMap keeps its keys sorted, so the unknown attribute reported is the alphabetically
        // first one, not the first in the file.
        if (!m_values.isEmpty())
            m_reader.fail(QStringLiteral("bilinmeyen nitelik: %1").arg(m_values.firstKey()));
    }

private:
    const DesignXmlReader &m_reader;
    QMap<QString, QString> m_values;
};

DesignXmlReader::DesignXmlReader(const QByteArray &xml) : m_bytes(xml), m_xml(xml) {}

void DesignXmlReader::fail(const QString &what) const
{
    // Throws, so no caller continues after fail(); every reader error is prefixed with the
    // stream's current line.
    throw Error(QStringLiteral("satır %1: %2").arg(m_xml.lineNumber()).arg(what));
}

Design DesignXmlReader::read()
{
    Design design;
    // Runs on the raw bytes before the stream reader sees any start tag, since the reader's own
    // attribute handling is the slow part.
    if (const qint64 line = crowdedElement(m_bytes, MaxAttributes))
        throw Error(QStringLiteral("satır %1: bir öğede çok fazla nitelik var (en çok %2)").arg(line).arg(MaxAttributes));
    // The first start element must be the root; on a stream error, its message is reported
    // instead.
    if (!m_xml.readNextStartElement() || m_xml.name() != xmlnames::Root)
        fail(m_xml.hasError() ? m_xml.errorString() : QStringLiteral("DORNIKA rapor tasarımı değil"));
    Attributes root(*this);
    if (root.text("version") != xmlnames::Version)
        fail(QStringLiteral("desteklenmeyen tasarım sürümü"));
    // A missing printer attribute keeps the Design's default.
    design.printer = root.text("printer", design.printer);
    root.done();

    bool sawPage = false;
    while (m_xml.readNextStartElement()) {
        const auto name = m_xml.name();
        // Rejects a second occurrence of an optional band before reading it.
        auto once = [&](auto &slot) {
            if (slot)
                fail(QStringLiteral("<%1> iki kez var").arg(name.toString()));
            slot = readBand();
        };
        // A second <page> is read again into the same setup.
        if (name == u"page") {
            readPage(design.page);
            sawPage = true;
        } else if (name == xmlnames::PageItems) {
            Attributes(*this).done();
            design.pageItems = readItems();
        } else if (name == xmlnames::ReportTitle) {
            once(design.reportTitle);
        } else if (name == xmlnames::PageHeader) {
            once(design.pageHeader);
        } else if (name == xmlnames::GroupElement) {
            // Checked before appending, so the eleventh group fails while ten are accepted.
            if (design.groups.size() == DesignCheck::MaxGroups)
                fail(DesignCheck::tooManyGroups());
            design.groups.append(readGroup());
        } else if (name == xmlnames::Data) {
            if (design.data)
                fail(QStringLiteral("<data> iki kez var"));
            DataBand data;
            // readBand also takes the source attribute, which is required here.
            data.band = readBand(&data.source);
            design.data = data;
        } else if (name == xmlnames::Summary) {
            once(design.summary);
        } else if (name == xmlnames::PageFooter) {
            once(design.pageFooter);
        } else {
            fail(QStringLiteral("bilinmeyen öğe: <%1>").arg(name.toString()));
        }
    }
    // readNextStartElement also returns false on a stream error, so the end of the loop needs this
    // check.
    if (m_xml.hasError())
        fail(m_xml.errorString());
    if (!sawPage)
        fail(QStringLiteral("<page> yok"));
    // Every text is parsed only after the whole tree is read. A template error throws from
    // TextTemplate rather than through fail(), so it carries no line prefix.
    checkTexts(design);
    return design;
}

void DesignXmlReader::readPage(PageSetup &page)
{
    Attributes a(*this);
    page.name = a.text("name");
    // Width and height default to the values page already holds; margins default to 0.
    page.width = a.number("width", page.width, 0, MaxPage);
    page.height = a.number("height", page.height, 0, MaxPage);
    page.margins = {a.number("left", 0, 0, MaxMargin), a.number("top", 0, 0, MaxMargin),
                    a.number("right", 0, 0, MaxMargin), a.number("bottom", 0, 0, MaxMargin)};
    page.endless = a.flag("endless", false);
    a.done();
    // number() allows 0, but a page of zero width or height is refused here.
    if (page.width <= 0 || page.height <= 0)
        fail(QStringLiteral("sayfa ölçüsü geçersiz"));
    // Anything inside <page> is skipped unread.
    m_xml.skipCurrentElement();
}

Band DesignXmlReader::readBand(QString *source)
{
    Attributes a(*this);
    Band band;
    // A band without a height attribute gets height 0.
    band.height = a.number("height", 0, 0, MaxLength);
    if (source) {
        *source = a.text("source");
        if (source->isEmpty())
            fail(QStringLiteral("<data> için source gerekli"));
    }
    a.done();
    band.items = readItems();
    return band;
}

Group DesignXmlReader::readGroup()
{
    Attributes a(*this);
    Group group;
    group.condition = a.text("condition");
    a.done();
    // Conditions add to the same running character total as item texts; the total is compared only
    // where readItem adds to it.
    m_texts += group.condition.size();
    if (group.condition.isEmpty())
        fail(QStringLiteral("<group> için condition gerekli"));
    // Only header and footer children are allowed; a repeated one replaces the earlier one.
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() == xmlnames::GroupHeader)
            group.header = readBand();
        else if (m_xml.name() == xmlnames::GroupFooter)
            group.footer = readBand();
        else
            fail(QStringLiteral("bilinmeyen öğe: <%1>").arg(m_xml.name().toString()));
    }
    return group;
}

QList<Item> DesignXmlReader::readItems()
{
    QList<Item> items;
    while (m_xml.readNextStartElement()) {
        std::optional<ItemKind> kind;
        // The element name is matched against the table's words; an unmatched name fails.
        for (const auto &[k, w] : xmlnames::ItemKinds) {
            if (m_xml.name() == w)
                kind = k;
        }
        if (!kind)
            fail(QStringLiteral("bilinmeyen öğe: <%1>").arg(m_xml.name().toString()));
        items.append(readItem(*kind));
    }
    return items;
}

Item DesignXmlReader::readItem(ItemKind kind)
{
    // Counted across the whole file before the item's attributes are read, so the 1001st item
    // fails at once.
    if (++m_items > DesignCheck::MaxItems)
        fail(DesignCheck::tooManyItems());
    Item item;
    item.kind = kind;
    Attributes a(*this);
    item.name = a.text("name");
    item.rect = QRectF(a.number("x", 0, -MaxLength, MaxLength), a.number("y", 0, -MaxLength, MaxLength),
                       a.number("width", 0, 0, MaxLength), a.number("height", 0, 0, MaxLength));
    item.font.family = a.text("font", item.font.family);
    item.font.size = a.number("size", item.font.size, 1, MaxFontSize);
    item.font.bold = a.flag("bold", item.font.bold);
    item.font.italic = a.flag("italic", item.font.italic);
    item.font.colour = a.colour("colour", item.font.colour);
    item.align = a.word("align", xmlnames::HAligns, item.align);
    item.valign = a.word("valign", xmlnames::VAligns, item.valign);
    item.wordWrap = a.flag("wrap", item.wordWrap);
    item.canGrow = a.flag("grow", item.canGrow);
    item.format = a.text("format");
    item.blankWhenZero = a.flag("blank-zero", item.blankWhenZero);
    // Fill defaults to an invalid QColor, unlike the other colours, which keep Item's defaults.
    item.fill = a.colour("fill", QColor());
    // Once present, frame replaces the default sides. Its words are separated by spaces and ORed
    // in, so "left top" sets two sides and an empty value leaves none.
    if (const auto sides = a.take("frame")) {
        item.frame.sides = NoFrame;
        for (const QString &w : sides->split(u' ', Qt::SkipEmptyParts)) {
            const int before = item.frame.sides;
            if (w == u"all")
                item.frame.sides = FrameAll;
            for (const auto &[side, name] : xmlnames::FrameSides) {
                if (name == w)
                    item.frame.sides |= side;
            }
            // A word that adds no new side fails like an unknown one, so "left left" or "all left"
            // is refused.
            if (before == item.frame.sides && w != u"all")
                fail(QStringLiteral("\"frame\" değeri bilinmiyor: %1").arg(w));
        }
    }
    item.frame.width = a.number("frame-width", item.frame.width, 0, MaxLineWidth);
    item.frame.colour = a.colour("frame-colour", item.frame.colour);
    item.lineWidth = a.number("line-width", item.lineWidth, 0, MaxLineWidth);
    item.keepAspect = a.flag("keep-aspect", item.keepAspect);
    item.showText = a.flag("show-text", item.showText);
    a.done();
    // Any child element inside an item is an error; the content is the item's text or its base64
    // picture.
    const QString content = m_xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
    if (m_xml.hasError())
        fail(m_xml.errorString());
    if (kind != ItemKind::Picture) {
        // Picture content is exempt from the text bounds; pictures are bounded by dots below.
        if (content.size() > DesignCheck::MaxTextLength)
            fail(DesignCheck::tooLong(content.size()));
        if ((m_texts += content.size()) > DesignCheck::MaxTextsLength)
            fail(DesignCheck::textsTooLong());
    }
    if (kind == ItemKind::Picture) {
        // Whitespace around the base64 is trimmed; empty content leaves the item without a
        // picture.
        QByteArray png = QByteArray::fromBase64(content.trimmed().toLatin1());
        if (!png.isEmpty()) {
            QBuffer buffer(&png);
            QImageReader picture(&buffer);
            // the size its header gives is looked at before anything is decoded
            if (const QString huge = DesignCheck::pictureProblem(picture.size()); !huge.isEmpty())
                fail(huge);
            // An unknown size comes back negative and counts as 0 here; the sum runs over every
            // picture in the file.
            if ((m_pixels += qint64(qMax(0, picture.size().width())) * qMax(0, picture.size().height()))
                > DesignCheck::MaxPicturePixels)
                fail(DesignCheck::picturesTooLarge());
            if (!picture.read(&item.picture))
                fail(QStringLiteral("resim okunamadı"));
        }
        if (!item.picture.isNull())
            item.picture = item.picture.convertToFormat(QImage::Format_ARGB32);
    } else {
        item.text = content;
    }
    return item;
}

void DesignXmlReader::checkTexts(const Design &design) const
{
    // Only parse's throwing matters here; the parsed result is discarded.
    for (const QString &text : designTexts(design))
        TextTemplate::parse(text);
}

} // namespace report
