#pragma once

#include <QString>

namespace report {

class DesignBuilder;

// The 80 mm receipt roll's printable width and type size, shared by the
// receipt, its copy and the return receipt.
inline constexpr double kRollWidth = 73.5; // 80 mm less the margins
inline constexpr double kRollPoints = 8;

// The sold lines' table of a receipt on the roll: the column titles under a
// rule, then a row per line of lines (name, quantity, unit price, amount; the
// objects named for their columns).
void addReceiptLineTable(DesignBuilder &builder, const QString &lines);

} // namespace report
