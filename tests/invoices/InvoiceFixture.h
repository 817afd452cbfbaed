/*
 * Gives invoice tests a shop whose products are added by barcode with purchase price, sale price,
 * VAT and stock, and read back by barcode. Both helpers go through db(), which reaches the
 * connection of the ShopFixture member.
 */
#pragma once

#include "ShopBuilders.h"
#include "ShopFixture.h"

#include "products/Product.h"

// A shop for the invoice tests: products by barcode with their prices and VAT.
struct InvoiceFixture {
    db::Connection &db() { return *shop.connection; }

    // The stock text is written to both stock fields and the unit is always "Adet". VAT defaults
    // to 18 and stock to "0" when not given.
    int addProduct(const QString &name, const QString &barcode, const char *purchase, const char *sale, int kdv = 18,
                   const char *stock = "0")
    {
        return testshop::addProduct(db(), name,
                                    {{QStringLiteral("SeriNumarasi"), barcode},
                                     {QStringLiteral("BirimAlisFiyati"), QVariant::fromValue(testshop::m(purchase))},
                                     {QStringLiteral("BirimSatisFiyati"), QVariant::fromValue(testshop::m(sale))},
                                     {QStringLiteral("KDV"), kdv},
                                     {QStringLiteral("UrunBirim"), QStringLiteral("Adet")},
                                     {QStringLiteral("StoktakiBirimMiktari"), QVariant::fromValue(testshop::m(stock))},
                                     {QStringLiteral("StoktakiBirimMiktari2"), QVariant::fromValue(testshop::m(stock))}});
    }
    products::Product product(const QString &barcode) { return *products::productByBarcode(db(), barcode); }

    ShopFixture shop;
};
