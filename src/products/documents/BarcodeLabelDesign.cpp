/*
 * Supplies the built-in barcode label design: the generic label design over one source name,
 * printing the product's name, sale price and barcode fields.
 */
#include "BarcodeLabelDesign.h"

#include "report/LabelDesign.h"

namespace products {

const QString &BarcodeLabelDesign::sourceName()
{
    static const QString name = QStringLiteral("frxDBDatasetURUNLER");
    return name;
}

report::Design BarcodeLabelDesign::builtIn()
{
    return report::builtInLabelDesign(
        sourceName(), {QStringLiteral("UrunAdi"), QStringLiteral("BirimSatisFiyati"), QStringLiteral("SeriNumarasi")});
}

} // namespace products
