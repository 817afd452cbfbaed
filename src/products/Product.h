#pragma once

#include "core/Money.h"

#include <QString>

#include <optional>

namespace db {
class Connection;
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
    QString urunBirim{};
    int kdv = 0;
};

// The product at the current row of a data set over `Urunler`.
Product currentProduct(db::DataSet &rows);

// The product whose barcode (`SeriNumarasi`) is exactly this text, the first
// by `UrunNo` when several carry it; nullopt when none does.
std::optional<Product> productByBarcode(db::Connection &connection, const QString &barcode);
// the product with this key; nullopt when there is none (it was deleted)
std::optional<Product> productByKey(db::Connection &connection, int urunNo);
// the first product, by `UrunNo`, whose name is exactly this text
std::optional<Product> productByName(db::Connection &connection, const QString &urunAdi);

} // namespace products
