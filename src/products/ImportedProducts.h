#pragma once

#include "core/Money.h"

#include <QString>

namespace db {
class Transaction;
}

namespace products {

// A product as a row of an imported sheet brings it.
struct ImportedProduct {
    QString urunAdi;
    QString seriNumarasi;
    Money birimAlisFiyati;
    Money birimSatisFiyati;
    Quantity stock;   // counted: both stock fields become it
    int kdv = 0;
};

// The sheet's row over a stored product (by `UrunNo`): its name, prices, VAT
// and counted stock; the barcode, group and unit stay.
void updateImported(db::Transaction &tx, int urunNo, const ImportedProduct &product);
// The sheet's row as a new product of the general group, counted in "Adet".
void insertImported(db::Transaction &tx, const ImportedProduct &product);

} // namespace products
