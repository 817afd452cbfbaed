#pragma once

#include "report/Design.h"

#include <QString>

namespace products {

// The built-in design of the barcode label (`frxReportbarkod`): the product's
// name, its sale price and its barcode as bars, read from the product table
// under the source "frxDBDatasetURUNLER".
struct BarcodeLabelDesign {
    static report::Design builtIn();
    static const QString &sourceName();
};

} // namespace products
