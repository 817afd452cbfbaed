#pragma once

#include "db/Filter.h"

#include <QDate>

namespace db {
class DataSet;
class ShopData;
}

namespace platform {
class SheetExport;
}

namespace report {
class Report;
}

// What the product editor does with its lists, without its widgets.
namespace products {

// "Ürünü Sil" refuses a product while its first stock field is above zero.
bool stockForbidsDeletion(db::DataSet &products);

// the products with at most ten in stock
db::Filter lowStockFilter();
// the products whose expiry date falls up to the whole day of today + 30
// days, those already past included; a product without a date is not one
db::Filter nearExpiryFilter(const QDate &today);

// The A4 product list over the shared product table as it stands, prepared.
void prepareProductList(db::ShopData &shop, report::Report &report);

// Row 1 the headings, then one row per listed product; the list's current row
// ends on the last product.
void exportProducts(db::DataSet &products, platform::SheetExport &sheet);

} // namespace products
