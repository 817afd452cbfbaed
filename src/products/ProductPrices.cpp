/*
 * Writes a product's purchase price, sale price and VAT in one UPDATE by UrunNo, succeeding only
 * when exactly one row changed.
 */
#include "ProductPrices.h"

#include "db/Connection.h"

namespace products {

bool setPurchasePrice(db::Connection &connection, int urunNo, Money purchase, Money sale, int kdv)
{
    return connection.exec(QStringLiteral("UPDATE [Urunler] SET [BirimAlisFiyati] = ?, [BirimSatisFiyati] = ?, [KDV] = ? "
                                          "WHERE [UrunNo] = ?"),
                           {QVariant::fromValue(purchase), QVariant::fromValue(sale), kdv, urunNo})
           == 1;
}

} // namespace products
