#pragma once

#include <QString>

// The large shop the benchmarks run on: 100,000 products, 5,000 customers,
// 200,000 sales with 1,000,000 sold lines. Made once and kept beside the
// benchmark programs (it takes a while); the same seed gives the same shop.
namespace largeshop {

struct Size {
    int products = 100000;
    int customers = 5000;
    int sales = 200000;
    int linesPerSale = 5;
};

// Creates the shop database at path unless it is there already; returns path.
QString ensure(const QString &path, const Size &size = Size());

// a barcode that exists in the large shop (i from 0 to products-1)
QString barcodeOf(int i);
// the default place: $DORNIKA_LARGE_SHOP, else large-shop.db in the working directory
QString defaultPath();

} // namespace largeshop
