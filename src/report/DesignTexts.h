#pragma once

#include "Design.h"

#include <QStringList>

namespace report {

// Every text of a design that may hold [expressions]: text and barcode items
// of the page and all bands, and the group conditions.
QStringList designTexts(const Design &design);

// The source names a design reads (the data band's first), each once, as
// first written. Throws Error for a text that cannot be read.
QStringList designSources(const Design &design);

} // namespace report
