#pragma once

#include "report/Design.h"

namespace products {

// The built-in design of the A4 product list (`frxReportuRUNLER`), over the
// sources "frxDBDatasetAyarlar" (the shop) and "frxDBDatasetURUNLER" (the
// shared product table as it stands: its filter and its order). A group header
// starts wherever `GrupAdi` differs from the row before; the footer sums the
// stock's purchase and sale values and counts the products.
report::Design productListDesign();
const QString &productListSource(); // "frxDBDatasetURUNLER"

} // namespace products
