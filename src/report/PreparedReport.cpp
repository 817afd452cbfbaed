/*
 * Looks items up on a prepared page. named() returns copies of every item with the given name, in
 * placing order, and texts() returns the text of each text item.
 */
#include "PreparedReport.h"

namespace report {

QList<PlacedItem> PreparedPage::named(const QString &name) const
{
    QList<PlacedItem> out;
    for (const PlacedItem &p : items) {
        if (p.item.name == name)
            out.append(p);
    }
    return out;
}

QStringList PreparedPage::texts() const
{
    QStringList out;
    for (const PlacedItem &p : items) {
        if (p.item.kind == ItemKind::Text)
            out.append(p.item.text);
    }
    return out;
}

} // namespace report
