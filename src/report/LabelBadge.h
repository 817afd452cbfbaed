#pragma once

#include <QImage>

namespace report {

// The red "YERLİ ÜRETİM" badge at the lower right of the built-in barcode labels.
QImage labelBadge();

} // namespace report
