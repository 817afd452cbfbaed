/*
 * Checks a design against the bounds in DesignCheck and, when columns are given, against the
 * sources and fields a document offers, returning the first problem as a Turkish message or an
 * empty string. problem() builds a fresh Checker for each call. run() tries the whole-design
 * amounts first, then the page, the data band's source, each group condition, and finally every
 * band with its items, stopping at the first non-empty result. Band and item checks share text()
 * and source(), which parse templates and look names up in the lower-cased column map. The static
 * message helpers at the end are reused by the XML reader.
 */
#include "DesignCheck.h"

#include "DesignBands.h"
#include "TextTemplate.h"
#include "core/Error.h"

#include <QImage>
#include <QLocale>

namespace report {

namespace {

QString mm(double value) { return QString::number(value, 'g', 6).replace(u'.', u','); }

// "100.000"
QString count(qint64 value) { return QLocale(QLocale::Turkish, QLocale::Turkey).toString(value); }

class Checker
{
public:
    // Keys are lower-cased once here so that every later lookup, done with toLower() too, ignores
    // case. Two source names that differ only in case end up as one key holding one of their
    // column lists.
    Checker(const Design &design, const QHash<QString, QStringList> &columns) : m_design(design)
    {
        for (auto it = columns.cbegin(); it != columns.cend(); ++it)
            m_columns.insert(it.key().toLower(), it.value());
    }

    // Cheap totals come before per-item work, so an oversized design is refused without walking it
    // field by field. The order also decides which message a design with several problems gets.
    QString run()
    {
        if (QString p = amounts(); !p.isEmpty())
            return p;
        if (QString p = page(); !p.isEmpty())
            return p;
        if (m_design.data) {
            // The data band's source is checked as a bare name, since it is an attribute rather
            // than a [field] inside a text.
            if (QString p = source(m_design.data->source, bandTitle({BandKind::Data, -1})); !p.isEmpty())
                return p;
        }
        for (int g = 0; g < m_design.groups.size(); ++g) {
            // Group conditions are checked as texts because they may hold [fields]; their title is
            // taken from the group's header band.
            if (QString p = text(m_design.groups.at(g).condition,
                                 QStringLiteral("\"%1\" bandının koşul").arg(bandTitle({BandKind::GroupHeader, g}))); !p.isEmpty())
                return p;
        }
        for (const BandRef &band : designBands(m_design)) {
            if (QString p = this->band(band); !p.isEmpty())
                return p;
        }
        return {};
    }

private:
    const Design &m_design;
    QHash<QString, QStringList> m_columns;   // by lower-case source name

    // how much the design holds, before anything is looked at item by item
    QString amounts() const
    {
        // Groups and the three design-level strings are checked one by one first. Items, text
        // characters and picture dots are then summed over every band designBands yields, the
        // page's own band included, and compared with their totals.
        if (m_design.groups.size() > DesignCheck::MaxGroups)
            return DesignCheck::tooManyGroups();
        for (const QString &text : {m_design.printer, m_design.page.name, m_design.data ? m_design.data->source : QString()}) {
            if (text.size() > DesignCheck::MaxTextLength)
                return QStringLiteral("Tasarım: ") + DesignCheck::tooLong(text.size());
        }
        qsizetype items = 0;
        qint64 texts = 0;
        qint64 pixels = 0;
        for (const BandRef &band : designBands(m_design)) {
            for (const Item &item : *bandItems(m_design, band)) {
                // The text of every item counts here, line and picture items included; group
                // conditions are added below.
                texts += item.text.size();
                // Widths and heights are multiplied in 64 bits; a 576 × 576 logo adds 331776 dots
                // towards the 16000000 total.
                pixels += qint64(item.picture.width()) * item.picture.height();
            }
            items += bandItems(m_design, band)->size();
        }
        for (const Group &group : m_design.groups)
            texts += group.condition.size();
        if (items > DesignCheck::MaxItems)
            return DesignCheck::tooManyItems();
        if (texts > DesignCheck::MaxTextsLength)
            return DesignCheck::textsTooLong();
        if (pixels > DesignCheck::MaxPicturePixels)
            return DesignCheck::picturesTooLarge();
        return {};
    }

    QString page() const
    {
        const PageSetup &p = m_design.page;
        // Written as a negated range so that a NaN width or height, for which every comparison is
        // false, is rejected as well.
        if (!(p.width >= DesignCheck::MinPage && p.width <= DesignCheck::MaxPage && p.height >= DesignCheck::MinPage
              && p.height <= DesignCheck::MaxPage))
            return QStringLiteral("Sayfa ölçüsü %1 ile %2 mm arasında olmalıdır.")
                .arg(mm(DesignCheck::MinPage), mm(DesignCheck::MaxPage));
        const Margins &m = p.margins;
        // Negative margins are refused outright. Otherwise at least MinPage mm must remain across
        // and down: a 33 mm high page with 15 mm top and 14 mm bottom margins keeps 4 mm and is
        // refused.
        const bool positive = m.left >= 0 && m.top >= 0 && m.right >= 0 && m.bottom >= 0;
        if (!positive || p.printableWidth() < DesignCheck::MinPage
            || p.height - m.top - m.bottom < DesignCheck::MinPage)
            return QStringLiteral("Kenar boşlukları sayfaya sığmıyor: içeride en az %1 mm yer kalmalıdır.")
                .arg(mm(DesignCheck::MinPage));
        return {};
    }

    // On an endless page the band limit is MaxPage rather than the page's printable height.
    double tallest() const { return DesignCheck::tallestBand(m_design.page); }

    QString band(const BandRef &ref) const
    {
        const QString title = bandTitle(ref);
        const double height = bandHeight(m_design, ref);
        // The page's own band is exempt from the height bound; the negated form again rejects NaN
        // heights.
        if (ref.kind != BandKind::Page && !(height >= 0 && height <= tallest()))
            return QStringLiteral("\"%1\" bandının yüksekliği 0 ile %2 mm arasında olmalıdır.").arg(title, mm(tallest()));
        const QList<Item> &items = *bandItems(m_design, ref);
        for (int i = 0; i < items.size(); ++i) {
            // Each item's label names both the band and the item so the message points to it; the
            // first failing item ends the walk.
            if (QString p = item(items.at(i), height, QStringLiteral("\"%1\" bandındaki \"%2\"").arg(title, itemTitle(items.at(i), i)));
                !p.isEmpty())
                return p;
        }
        return {};
    }

    QString item(const Item &item, double bandHeight, const QString &who) const
    {
        const QRectF &r = item.rect;
        const PageSetup &p = m_design.page;
        // Only the item's origin has to lie inside the band: x up to the printable width, y up to
        // the band's height. Its far edges are bounded below by the whole page, not by the band.
        if (!(r.x() >= 0 && r.y() >= 0 && r.x() <= p.printableWidth() && r.y() <= bandHeight))
            return who + QStringLiteral(" öğesinin yeri bandın dışında.");
        // For an endless page the item height bound is MaxPage instead of the page height.
        const double maxHeight = p.endless ? DesignCheck::MaxPage : p.height;
        if (!(r.width() >= 0 && r.height() >= 0 && r.width() <= p.width && r.height() <= maxHeight))
            return who + QStringLiteral(" öğesinin ölçüsü sayfadan büyük.");
        if (!(item.font.size >= DesignCheck::MinFont && item.font.size <= DesignCheck::MaxFont))
            return who + QStringLiteral(" öğesinin yazı boyutu %1 ile %2 arasında olmalıdır.")
                             .arg(mm(DesignCheck::MinFont), mm(DesignCheck::MaxFont));
        const bool widths = item.lineWidth >= 0 && item.lineWidth <= DesignCheck::MaxLineWidth
                            && item.frame.width >= 0 && item.frame.width <= DesignCheck::MaxLineWidth;
        if (!widths)
            return who + QStringLiteral(" öğesinin çizgi kalınlığı 0 ile %1 mm arasında olmalıdır.")
                             .arg(mm(DesignCheck::MaxLineWidth));
        // Items without a picture pass here, since a null image's size is 0 × 0.
        if (const QString p = DesignCheck::pictureProblem(item.picture.size()); !p.isEmpty())
            return who + QStringLiteral(" öğesi: ") + p;
        for (const QString *text : {&item.text, &item.name, &item.font.family, &item.format}) {
            if (text->size() > DesignCheck::MaxTextLength)
                return who + QStringLiteral(" öğesi: ") + DesignCheck::tooLong(text->size());
        }
        // Only text and barcode items are parsed for [fields].
        if (item.kind == ItemKind::Text || item.kind == ItemKind::Barcode)
            return text(item.text, who + QStringLiteral(" öğesinin"));
        return {};
    }

    QString text(const QString &text, const QString &who) const
    {
        // Repeats the length check because group conditions reach text() without one of their own.
        if (text.size() > DesignCheck::MaxTextLength)
            return QStringLiteral("%1 metni: %2").arg(who, DesignCheck::tooLong(text.size()));
        QList<FieldRef> fields;
        try {
            // Parsing happens even with no columns, so a text that cannot be read is reported
            // whatever the caller passed.
            fields = TextTemplate::parse(text).fields();
        } catch (const Error &e) {
            return QStringLiteral("%1 metni okunamadı: %2").arg(who, e.message());
        }
        if (m_columns.isEmpty())
            return {};
        for (const FieldRef &f : std::as_const(fields)) {
            if (QString p = source(f.source, who); !p.isEmpty())
                return p;
            // source() has just returned empty while m_columns is non-empty, so the lower-cased
            // name is a key and this lookup finds it. Field names are then compared without case.
            const QStringList &columns = *m_columns.constFind(f.source.toLower());
            if (!columns.contains(f.field, Qt::CaseInsensitive))
                return QStringLiteral("%1 metnindeki %2.\"%3\" alanı bu belgenin verilerinde yok.").arg(who, f.source, f.field);
        }
        return {};
    }

    QString source(const QString &name, const QString &who) const
    {
        // With no column map every source is accepted; otherwise names match without case, so
        // "urunler" matches "Urunler".
        if (m_columns.isEmpty() || m_columns.contains(name.toLower()))
            return {};
        return QStringLiteral("%1: \"%2\" veri kaynağı bu belgede yok.").arg(who, name);
    }
};

} // namespace

QString DesignCheck::problem(const Design &design, const QHash<QString, QStringList> &columns)
{
    // A Checker lives for one call only and holds a reference to design, which must outlive run().
    return Checker(design, columns).run();
}

QString DesignCheck::pictureProblem(const QSize &pixels)
{
    // Each side is bounded on its own: 4000 × 4000 passes, while 4001 × 1 is refused.
    if (pixels.width() > MaxPictureSide || pixels.height() > MaxPictureSide)
        return QStringLiteral("Resim çok büyük: %1 × %2 nokta (en çok %3 × %3).")
            .arg(pixels.width())
            .arg(pixels.height())
            .arg(MaxPictureSide);
    return {};
}

double DesignCheck::tallestBand(const PageSetup &page)
{
    // For a 33 mm page with 3.3 mm top and 2.7 mm bottom margins this gives 27 mm.
    return page.endless ? MaxPage : page.height - page.margins.top - page.margins.bottom;
}

QString DesignCheck::tooManyItems()
{
    return QStringLiteral("Tasarımda çok fazla öğe var (en çok %1).").arg(count(MaxItems));
}

QString DesignCheck::tooManyGroups()
{
    // The bound is printed without count()'s grouping.
    return QStringLiteral("Tasarımda çok fazla grup var (en çok %1).").arg(MaxGroups);
}

QString DesignCheck::tooLong(qsizetype length)
{
    return QStringLiteral("Yazı çok uzun: %1 karakter (en çok %2).").arg(count(length), count(MaxTextLength));
}

QString DesignCheck::textsTooLong()
{
    return QStringLiteral("Tasarımdaki yazılar toplamda çok uzun (en çok %1 karakter).").arg(count(MaxTextsLength));
}

QString DesignCheck::picturesTooLarge()
{
    return QStringLiteral("Tasarımdaki resimler toplamda çok büyük (en çok %1 nokta).").arg(count(MaxPicturePixels));
}

} // namespace report
