#include "ProductRecord.h"

#include "db/DataSet.h"

namespace products {

std::optional<StoredProduct> findProductByBarcode(db::DataSet &tableUrunler, const QString &barcode)
{
    auto narrowed = tableUrunler.narrow(db::eq(QStringLiteral("SeriNumarasi"), barcode));
    if (!tableUrunler.first())
        return std::nullopt;
    StoredProduct p;
    p.urunNo = tableUrunler.currentKey();
    p.urunAdi = tableUrunler.text(QStringLiteral("UrunAdi"));
    p.stoktakiBirimMiktari = tableUrunler.text(QStringLiteral("StoktakiBirimMiktari"));
    p.birimAlisFiyati = tableUrunler.text(QStringLiteral("BirimAlisFiyati"));
    p.birimSatisFiyati = tableUrunler.text(QStringLiteral("BirimSatisFiyati"));
    p.barkodFiyat2 = tableUrunler.text(QStringLiteral("BarkodFiyat2"));
    if (!tableUrunler.isNull(QStringLiteral("SonKullanmaTarihi")))
        p.sonKullanmaTarihi = tableUrunler.dateTime(QStringLiteral("SonKullanmaTarihi"));
    if (!tableUrunler.isNull(QStringLiteral("KategoriNo")))
        p.kategoriNo = tableUrunler.integer(QStringLiteral("KategoriNo"));
    p.grupAdi = tableUrunler.text(QStringLiteral("GrupAdi"));
    p.urunBirim = tableUrunler.text(QStringLiteral("UrunBirim"));
    p.kdv = tableUrunler.text(QStringLiteral("KDV"));
    p.hizliButonNo = tableUrunler.text(QStringLiteral("HizliButonNo"));
    return p;
}

QString scalePrice(Money salePrice)
{
    return QString::number(salePrice.roundedToCents().raw() / (Money::Scale / 100));
}

Money grossPrice(Money price, Money vatPercent)
{
    return price + price.percent(vatPercent);
}

} // namespace products
