#pragma once

#include "core/Money.h"

#include <QString>
#include <optional>

namespace sales {

// A label scale prints 13 digits starting with "2": the product's 7-digit
// barcode, whole kilograms (2 digits), grams (3 digits) and a check digit,
// which is not read.
struct WeighedBarcode {
    QString productBarcode;  // the first 7 digits
    Quantity weight;         // kilograms
};

// nullopt for any other code (wrong length, not starting with "2", or
// anything but digits before the check digit)
std::optional<WeighedBarcode> decodeWeighedBarcode(QStringView code);

} // namespace sales
