#pragma once

#include "products/Product.h"

class QWidget;

namespace frame {
class MainWindowServices;
}

namespace products {

// The product a pick hands over, read from the picked row of `Urunler`.
using PickedProduct = Product;

// A window that chooses a product through the picker ("Ürün/Stok Listesi").
// The picker hands the double-clicked product to productPicked() and closes;
// what the product is for (a line of the sale, a quick button, a barcode box,
// an invoice line) is the target's. productPickerClosed() follows every
// opening once, picked or not, also when another picker takes its place. A
// target that is a QObject closes the picker when it is destroyed.
class ProductPickTarget
{
public:
    virtual ~ProductPickTarget() = default;
    virtual void productPicked(const PickedProduct &product) = 0;
    virtual void productPickerClosed() {}
};

// Opens the product picker for target; one picker is open at a time, so any
// other closes first. over: the window the picker belongs to and closes with;
// nullptr: the main window's, held above the sales screen (as that screen's
// child it would take no input while the screen is blocked).
void openProductPicker(frame::MainWindowServices &main, ProductPickTarget &target, QWidget *over = nullptr);

} // namespace products
