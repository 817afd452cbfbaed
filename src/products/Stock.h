#pragma once

#include "core/Money.h"

#include <QLatin1StringView>
#include <QString>
#include <QVariant>

namespace db {
class Transaction;
}

namespace products {

// A sell-by-amount line's `UrunNo` and barcode: a sum rung up under a group,
// with no product of its own behind it.
inline constexpr int kAmountLineUrunNo = 999;
inline constexpr QLatin1StringView kAmountLineBarcode("999");

// The one writer of a product's stock and the one judge of what is not a
// product at all (a sell-by-amount line).
//
// Both stock fields (`StoktakiBirimMiktari`, `StoktakiBirimMiktari2`) move
// together: a sale, return or cancellation moves them by a delta in SQL, inside the caller's transaction, so two tills
// selling the same product never lose each other's change. A product that is
// not there (deleted meanwhile) gets nothing, and no row is made.
class Stock
{
public:
    explicit Stock(db::Transaction &tx) : m_tx(tx) {}

    void add(int urunNo, Quantity quantity);   // returned, cancelled, counted up
    void take(int urunNo, Quantity quantity);  // sold
    // a counted stock: both fields become this (a new product's opening
    // stock, a stock typed over, an imported count)
    void set(int urunNo, Quantity counted);

    // A line of an open sale (`GeciciSatilanUrunler`): its `UrunNo` and
    // barcode both say "999". A real product may carry the number 999.
    static bool isAmountLine(int urunNo, const QString &barcode);

    // A sold line (`SatilanUrunler`): the completion marks amount lines with
    // the barcode "999" in `barkod` and writes every other line's barcode (""
    // when it has none). A line stored before the mark has `barkod` null:
    // there the number 999 alone decides, as it always did.
    static bool isStoredAmountLine(int urunNo, const QVariant &barkod);
    // what the completion writes into `barkod` for a line
    static QVariant storedMark(int urunNo, const QString &barcode);

private:
    db::Transaction &m_tx;
};

} // namespace products
