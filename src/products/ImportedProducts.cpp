/*
 * Writes one row of an imported sheet into `Urunler` inside the caller's transaction, either over
 * a stored product or as a new one, and then sets its counted stock through Stock. Both paths
 * write the name, prices and VAT that commonColumns builds; the insert also adds the barcode, the
 * general group and the unit "Adet".
 */
#include "ImportedProducts.h"

#include "Stock.h"

#include "db/Connection.h"
#include "db/Schema.h"
#include "db/Transaction.h"

#include <QVariantMap>

namespace products {

namespace {

// The columns both paths write; the two Money prices are wrapped with QVariant::fromValue.
QVariantMap commonColumns(const ImportedProduct &p)
{
    return {
        {QStringLiteral("UrunAdi"), p.urunAdi},
        {QStringLiteral("BirimAlisFiyati"), QVariant::fromValue(p.birimAlisFiyati)},
        {QStringLiteral("BirimSatisFiyati"), QVariant::fromValue(p.birimSatisFiyati)},
        {QStringLiteral("KDV"), p.kdv},
    };
}

} // namespace

// The row's own statement goes first: when it fails, nothing of the row was written.
void updateImported(db::Transaction &tx, int urunNo, const ImportedProduct &product)
{
    tx.connection().updateByKey(QStringLiteral("Urunler"), urunNo, commonColumns(product));
    Stock(tx).set(urunNo, product.stock);
}

void insertImported(db::Transaction &tx, const ImportedProduct &product)
{
    QVariantMap row = commonColumns(product);
    row.insert(QStringLiteral("SeriNumarasi"), product.seriNumarasi);
    row.insert(QStringLiteral("KategoriNo"), db::kGenelGroup);
    row.insert(QStringLiteral("GrupAdi"), QString(db::kGenelGroupName));
    row.insert(QStringLiteral("UrunBirim"), QStringLiteral("Adet"));
    // The stock is set on the key that insert returns, so it is written only once the product row
    // exists.
    Stock(tx).set(tx.connection().insert(QStringLiteral("Urunler"), row), product.stock);
}

} // namespace products
