/*
 * Writes a product's two stock fields in `Urunler` through the caller's transaction and decides
 * which sale lines are sell-by-amount lines rather than products. `add` and `take` move both
 * fields by the same delta in one UPDATE; `set` overwrites both with a counted value.
 */
#include "Stock.h"

#include "db/Connection.h"
#include "db/Transaction.h"

namespace products {

void Stock::add(int urunNo, Quantity quantity)
{
    // A zero quantity sends no statement at all.
    if (quantity.isZero())
        return;
    const QVariant delta = QVariant::fromValue(quantity);
    // COALESCE lets a null stock count as 0, so a null field plus 2 becomes 2 instead of staying
    // null.
    m_tx.connection().exec(QStringLiteral("UPDATE [Urunler] SET "
                                          "[StoktakiBirimMiktari] = COALESCE([StoktakiBirimMiktari], 0) + ?, "
                                          "[StoktakiBirimMiktari2] = COALESCE([StoktakiBirimMiktari2], 0) + ? "
                                          "WHERE [UrunNo] = ?"),
                           {delta, delta, urunNo});
}

// Selling is adding the negated quantity, so it takes the same zero check and the same SQL.
void Stock::take(int urunNo, Quantity quantity) { add(urunNo, -quantity); }

void Stock::set(int urunNo, Quantity counted)
{
    const QVariant value = QVariant::fromValue(counted);
    m_tx.connection().exec(QStringLiteral("UPDATE [Urunler] SET [StoktakiBirimMiktari] = ?, [StoktakiBirimMiktari2] = ? "
                                          "WHERE [UrunNo] = ?"),
                           {value, value, urunNo});
}

bool Stock::isAmountLine(int urunNo, const QString &barcode)
{
    return urunNo == kAmountLineUrunNo && barcode == kAmountLineBarcode;
}

bool Stock::isStoredAmountLine(int urunNo, const QVariant &barkod)
{
    if (urunNo != kAmountLineUrunNo)
        return false;
    // A null `barkod` with number 999 counts as an amount line; "" with 999 does not, so a real
    // product numbered 999 with no barcode stays a product.
    return barkod.isNull() || barkod.toString() == kAmountLineBarcode;
}

QVariant Stock::storedMark(int urunNo, const QString &barcode)
{
    if (isAmountLine(urunNo, barcode))
        return QString(kAmountLineBarcode);
    // never null: null is how a line stored before the mark reads
    return barcode.isNull() ? QStringLiteral("") : barcode;
}

} // namespace products
