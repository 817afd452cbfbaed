#pragma once

#include "report/DesignBands.h"

namespace designer {

// What is chosen in the designer: an item of a band (index >= 0), or the band
// itself (index -1; the page's own "band" stands for the page and its size).
struct ItemRef {
    report::BandRef band;
    int index = -1;

    bool isItem() const { return index >= 0; }
    bool operator==(const ItemRef &) const = default;
};

} // namespace designer
