#pragma once

#include "report/Design.h"

namespace shell {

// The built-in design of `frxReportodemesigelenMusteri`: the customers whose
// payment is due, one A4 portrait list over the sources "frxDBDatasetAyarlar"
// (the shop) and "frxDBDatasetMusteriler" (the customers), with the sum of
// their current balances.
report::Design paymentsDueDesign();

} // namespace shell
