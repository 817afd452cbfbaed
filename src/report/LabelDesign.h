#pragma once

#include "Design.h"

#include <QString>

namespace report {

// The columns of a source the built-in barcode label reads.
struct LabelColumns {
    QString name;
    QString price;
    QString barcode;
};

// The built-in barcode label: a 78 × 33 mm sticker with the product's name,
// its price as money, its barcode as bars and the badge. Its objects are
// named for the source and column they show.
Design builtInLabelDesign(const QString &source, const LabelColumns &columns);

} // namespace report
