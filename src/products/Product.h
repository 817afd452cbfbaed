#pragma once

#include "core/Money.h"

#include <QString>

namespace db {
class DataSet;
}

namespace products {

// A product as the sales screen, the pickers and the keyboards take it from
// its row of `Urunler`: what a sale line or an invoice line needs of it.
struct Product {
    int urunNo = 0;
    QString urunAdi;
    QString seriNumarasi;   // the barcode
    Money satisFiyati;      // BirimSatisFiyati
    Money alisFiyati;       // BirimAlisFiyati
    int kategoriNo = 0;     // db::kWeighedGroup: weighed goods
    QString urunBirim;
    int kdv = 0;
};

// The product at the current row of a data set over `Urunler`.
Product currentProduct(db::DataSet &rows);

} // namespace products
