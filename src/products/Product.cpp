/*
 * Reads products from `Urunler` into Product values, either from a data set's current row or by a
 * single query on the barcode, the key or the name.
 */
#include "Product.h"

#include "db/Connection.h"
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

namespace {

// The column is quoted as a name and the value is bound as a parameter; ORDER BY makes the first
// of several matches the one with the lowest `UrunNo`.
std::optional<Product> firstProduct(db::Connection &connection, const QString &column, const QVariant &value)
{
    db::Query q = connection.query(
        QStringLiteral("SELECT [UrunNo], [UrunAdi], [SeriNumarasi], [BirimSatisFiyati], [BirimAlisFiyati], "
                       "[KategoriNo], [UrunBirim], [KDV] FROM [Urunler] WHERE %1 = ? ORDER BY [UrunNo]")
            .arg(db::Connection::quoteName(column)),
        {value});
    if (!q.next())
        return std::nullopt;
    // The values follow the SELECT's columns 0 to 7, which match the order of Product's fields, so
    // sale price comes before purchase price.
    return Product{q.integer(0), q.text(1), q.text(2), q.money(3), q.money(4), q.integer(5), q.text(6), q.integer(7)};
}

} // namespace

std::optional<Product> productByBarcode(db::Connection &connection, const QString &barcode)
{
    return firstProduct(connection, QStringLiteral("SeriNumarasi"), barcode);
}

std::optional<Product> productByKey(db::Connection &connection, int urunNo)
{
    return firstProduct(connection, QStringLiteral("UrunNo"), urunNo);
}

std::optional<Product> productByName(db::Connection &connection, const QString &urunAdi)
{
    return firstProduct(connection, QStringLiteral("UrunAdi"), urunAdi);
}

} // namespace products
