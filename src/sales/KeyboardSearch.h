#pragma once

#include "accounts/CustomerPick.h"
#include "products/Product.h"

#include <QString>
#include <optional>

namespace db {
class Connection;
}

namespace sales {

// The letter keyboard's searches as the user types: the first row, in Turkish
// name order, whose name contains the text under Turkish case rules. The text
// is bound, its own "%", "_" and "'" matched as typed. None for an empty text.
std::optional<products::Product> firstProductNamed(db::Connection &connection, const QString &text);
std::optional<accounts::PickedCustomer> firstCustomerNamed(db::Connection &connection, const QString &text);

} // namespace sales
