#pragma once

#include "SalesScreenLink.h"

namespace products {

// A window that takes a picked product's barcode into its barcode box and
// then looks it up, as if the user had typed it and moved on: the product
// record window (`TFormUrunKayit`) and the product editor's add tab.
class BarcodeReceiver
{
public:
    virtual ~BarcodeReceiver() = default;
    virtual void receivePickedBarcode(const QString &barcode) = 0;
};

// An invoice window (`FormFatura`, `FormFaturaDuzenle`) taking a picked product
// as a line. The window owns its working lines (`GeciciFatura`) and their
// totals, so it adds the line itself:
//  - no line carries the product's barcode yet (`Barkod` = `SeriNumarasi`):
//    append one with `Miktar` 1 at the given price (its `UrunNo`, `UrunAdi`,
//    `Birim` and `KDV` from the product) and add it to the totals;
//  - a line carries it: count that line's `Miktar` up by one;
// then bring its totals labels up to date and give its grid the focus.
class InvoiceLineTarget
{
public:
    virtual ~InvoiceLineTarget() = default;
    // price: `BirimAlisFiyati` for the purchase kinds, `BirimSatisFiyati` for the sales kinds
    virtual void addPickedProduct(const PickedProduct &product, Money price) = 0;
};

} // namespace products
