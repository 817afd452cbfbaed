/*
 * Reads products from Urunler by plain queries on the caller's connection: titles in Turkish name
 * order, one title by UrunNo, a full product by barcode, and two price helpers.
 * findProductByBarcode converts each column by the table schema's type, in SELECT order.
 */
#include "ProductRecord.h"

#include "core/TurkishText.h"
#include "db/Connection.h"
#include "db/Field.h"

namespace products {

QString stockText(const QVariant &value)
{
    // A null stock gives an empty text rather than zero.
    if (value.isNull())
        return QString();
    // a weighed stock keeps its third and fourth decimals: what is stored, not rounded
    return trtext::formatStored(value.value<Money>());
}

QList<ProductTitle> productTitles(db::Connection &connection)
{
    db::Query q = connection.query(QStringLiteral("SELECT [UrunNo], [UrunAdi], [UrunAciklamasi] FROM [Urunler] ORDER BY ")
                                   + connection.turkishOrder(QStringLiteral("[UrunAdi]")) + QStringLiteral(", [UrunNo]"));
    QList<ProductTitle> out;
    while (q.next())
        out << ProductTitle{q.integer(0), q.text(1), q.text(2)};
    return out;
}

std::optional<ProductTitle> productTitle(db::Connection &connection, int urunNo)
{
    db::Query q = connection.query(
        QStringLiteral("SELECT [UrunAdi], [UrunAciklamasi] FROM [Urunler] WHERE [UrunNo] = ?"), {urunNo});
    if (!q.next())
        return std::nullopt;
    return ProductTitle{urunNo, q.text(0), q.text(1)};
}

std::optional<StoredProduct> findProductByBarcode(db::Connection &connection, const QString &barcode)
{
    // a plain read: no shared cursor moves and no filter is left behind
    const db::TableSchema schema = connection.table(QStringLiteral("Urunler"));
    // Products sharing a barcode yield the one with the lowest UrunNo.
    db::Query q = connection.query(
        QStringLiteral("SELECT [UrunNo], [UrunAdi], [StoktakiBirimMiktari], [BirimAlisFiyati], [BirimSatisFiyati], "
                       "[BarkodFiyat2], [SonKullanmaTarihi], [KategoriNo], [GrupAdi], [UrunBirim], [KDV], [HizliButonNo] "
                       "FROM [Urunler] WHERE [SeriNumarasi] = ? ORDER BY [UrunNo]"),
        {barcode});
    if (!q.next())
        return std::nullopt;
    int column = 0;
    // Each call advances column, so the reads below must follow the SELECT's column order.
    auto next = [&](const QString &name) {
        const db::ColumnType type = schema.column(name).type;
        return db::Field(name, type, connection.fromSql(q.raw(column++), type));
    };
    StoredProduct p;
    p.urunNo = next(QStringLiteral("UrunNo")).toInt();
    p.urunAdi = next(QStringLiteral("UrunAdi")).toText();
    // A null stock leaves both the text and the Money at their defaults.
    if (const db::Field f = next(QStringLiteral("StoktakiBirimMiktari")); !f.isNull()) {
        p.stoktakiBirimMiktari = f.toText();
        p.stock = f.toMoney();
    }
    p.birimAlisFiyati = next(QStringLiteral("BirimAlisFiyati")).toText();
    p.birimSatisFiyati = next(QStringLiteral("BirimSatisFiyati")).toText();
    p.barkodFiyat2 = next(QStringLiteral("BarkodFiyat2")).toText();
    if (const db::Field f = next(QStringLiteral("SonKullanmaTarihi")); !f.isNull())
        p.sonKullanmaTarihi = f.toDateTime();
    if (const db::Field f = next(QStringLiteral("KategoriNo")); !f.isNull())
        p.kategoriNo = f.toInt();
    p.grupAdi = next(QStringLiteral("GrupAdi")).toText();
    p.urunBirim = next(QStringLiteral("UrunBirim")).toText();
    p.kdv = next(QStringLiteral("KDV")).toText();
    p.hizliButonNo = next(QStringLiteral("HizliButonNo")).toText();
    return p;
}

QString scalePrice(Money salePrice)
{
    // Rounds to cents and gives whole cents as text; example, if Scale is 10000: 12.50 is raw
    // 125000, divided by 100 gives "1250".
    return QString::number(salePrice.roundedToCents().raw() / (Money::Scale / 100));
}

Money grossPrice(Money price, Money vatPercent)
{
    // Example: price 100 at a VAT of 18 gives 118.
    return price + price.percent(vatPercent);
}

} // namespace products
