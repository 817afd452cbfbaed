#include "Product.h"

#include "db/DataSet.h"

namespace products {

Product currentProduct(db::DataSet &rows)
{
    Product p;
    p.urunNo = rows.integer(QStringLiteral("UrunNo"));
    p.urunAdi = rows.text(QStringLiteral("UrunAdi"));
    p.seriNumarasi = rows.text(QStringLiteral("SeriNumarasi"));
    p.satisFiyati = rows.money(QStringLiteral("BirimSatisFiyati"));
    p.alisFiyati = rows.money(QStringLiteral("BirimAlisFiyati"));
    p.kategoriNo = rows.integer(QStringLiteral("KategoriNo"));
    p.urunBirim = rows.text(QStringLiteral("UrunBirim"));
    p.kdv = rows.integer(QStringLiteral("KDV"));
    return p;
}

} // namespace products
