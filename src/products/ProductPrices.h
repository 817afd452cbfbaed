#pragma once

#include "core/Money.h"

namespace db {
class Connection;
}

namespace products {

// A purchase invoice's prices become the product's: its purchase price, its
// sale price and its VAT rate, by `UrunNo`, inside the caller's transaction.
// False when the product is not there (deleted meanwhile); nothing is made.
bool setPurchasePrice(db::Connection &connection, int urunNo, Money purchase, Money sale, int kdv);

} // namespace products
