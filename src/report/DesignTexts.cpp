/*
 * Gathers a design's template texts and the source names they read. designSources walks
 * designTexts' output after the data band's source, so the first spelling met wins when names
 * differ only in case. Parse errors propagate to the caller.
 */
#include "DesignTexts.h"

#include "TextTemplate.h"

namespace report {

QStringList designTexts(const Design &design)
{
    QStringList texts;
    auto collect = [&texts](const QList<Item> &items) {
        for (const Item &i : items) {
            // Line and picture items are left out; only these two kinds carry templates.
            if (i.kind == ItemKind::Text || i.kind == ItemKind::Barcode)
                texts.append(i.text);
        }
    };
    collect(design.pageItems);
    for (const auto *band : {&design.reportTitle, &design.pageHeader, &design.summary, &design.pageFooter}) {
        if (*band)
            collect((*band)->items);
    }
    for (const Group &g : design.groups) {
        texts.append(g.condition);
        collect(g.header.items);
        collect(g.footer.items);
    }
    if (design.data)
        collect(design.data->band.items);
    return texts;
}

QStringList designSources(const Design &design)
{
    QStringList names;
    auto add = [&names](const QString &name) {
        if (!names.contains(name, Qt::CaseInsensitive))
            names.append(name);
    };
    if (design.data)
        add(design.data->source);
    for (const QString &text : designTexts(design)) {
        for (const FieldRef &ref : TextTemplate::parse(text).fields())
            add(ref.source);
    }
    return names;
}

} // namespace report
