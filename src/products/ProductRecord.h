#pragma once

#include "core/Money.h"
#include "db/Schema.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

namespace db {
class Connection;
}

// The product row (`Urunler`) as the product windows read and write it.
namespace products {

using db::kGenelGroup;
using db::kGenelGroupName;
using db::kWeighedGroup;

// A stored product as the product window shows it: numbers as their shortest
// text with a decimal comma ("12,5"), so the boxes hold what was stored.
struct StoredProduct {
    int urunNo = 0;
    QString urunAdi;
    QString stoktakiBirimMiktari;   // the first stock field, as text
    std::optional<Money> stock;     // the same; nullopt when it holds no value
    QString birimAlisFiyati;
    QString birimSatisFiyati;
    QString barkodFiyat2;
    QDateTime sonKullanmaTarihi;    // invalid when the field holds no value
    std::optional<int> kategoriNo;  // nullopt when the field holds no value
    QString grupAdi;
    QString urunBirim;
    QString kdv;                    // empty when the field holds no value
    QString hizliButonNo;
};

// The product whose barcode (`SeriNumarasi`) is exactly this text; the first
// by `UrunNo` when several carry it.
std::optional<StoredProduct> findProductByBarcode(db::Connection &connection, const QString &barcode);

// a product as the boxes that choose one show it
struct ProductTitle {
    int urunNo = 0;
    QString urunAdi;
    QString urunAciklamasi;
};
// every product by name in Turkish order, equal names by number
QList<ProductTitle> productTitles(db::Connection &connection);
// nullopt when the product is gone
std::optional<ProductTitle> productTitle(db::Connection &connection, int urunNo);

// a stock quantity as the lists show it: "38,75", "1.250,00", "36,417" (what
// is stored, two decimals at least, thousands points, no leading zeros);
// empty for no value
QString stockText(const QVariant &value);

// `terazifiyat`: the sale price in kuruş as whole digits (12 and 12,00 and
// 12,0 all give "1200"; 12,5 gives "1250"), read by the scale product file.
QString scalePrice(Money salePrice);

// `KDVtutariAlis` / `KDVtutariSatis`: a price with its VAT added,
// price + price × rate / 100. Despite the column names these are gross prices.
Money grossPrice(Money price, Money vatPercent);

} // namespace products
