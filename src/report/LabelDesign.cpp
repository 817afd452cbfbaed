/*
 * Builds the built-in barcode label on a custom 78 × 33 mm page with the given margins. The name,
 * the price as money, the barcode and the badge picture are all placed on the one page band.
 */
#include "LabelDesign.h"

#include "DesignBuilder.h"
#include "LabelBadge.h"

namespace report {

Design builtInLabelDesign(const QString &source, const LabelColumns &columns)
{
    PageSetup page = PageSetup::custom(78, 33, {2.5, 3.3, 3.3, 2.7});
    page.name = QStringLiteral("barkod");
    DesignBuilder b(page);
    b.printer(QStringLiteral("Default"));
    BandBuilder label = b.page();
    // Each field's name joins its source and column, so a prepared page's named() can find it.
    label.field(2, 0, 68, 8, source, columns.name).name(source + columns.name).pixels(13).bold();
    label.field(31, 8, 39, 14, source, columns.price)
        .name(source + columns.price)
        .money()
        .pixels(36)
        .bold()
        .centre();
    // The bars come from the text of the barcode column.
    label.barcode(6, 9, 20.9, 14.9, fieldText(source, columns.barcode))
        .name(QStringLiteral("BarCode1"))
        .size(9)
        .centre();
    label.picture(53, 19, 27, 8, labelBadge()).name(QStringLiteral("Picture1"));
    return b.design();
}

} // namespace report
