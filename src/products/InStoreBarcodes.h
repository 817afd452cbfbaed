#pragma once

#include <QString>

namespace db {
class Connection;
}

namespace products {

// In-store barcodes handed out by two settings counters, without a check digit:
// normal products from "72000001" on (`SonOlusanBarkod`), weighed products
// from "2700001" on (`SonOlusanBarkod2`).
enum class BarcodeKind { Normal, Weighed };

// The next barcode of a kind: the start value while the counter is empty,
// otherwise the counter plus one; a value some product already carries is
// skipped. The counter is stored at once, used or not, so it never goes
// backwards. Throws Error when the counter holds something that is no number.
QString nextInStoreBarcode(db::Connection &connection, BarcodeKind kind);

} // namespace products
