#include "SalesStatements.h"

#include "db/Connection.h"
#include "db/Query.h"

namespace products {

QString ProductStatement::marginText() const
{
    if (purchasePrice.isZero())
        return QString();
    if (!sold)
        return QStringLiteral("0%");
    const Money margin = *((salePrice - purchasePrice) * 100).dividedBy(purchasePrice, Rounding::TowardZero);
    return QString::number(margin.wholePart()) + QLatin1Char('%');
}

namespace {

// " AND <column> >= ? AND <column> < ?" for a range of days, its dates appended
QString rangeSql(const QString &column, const StatementRange &range, QVariantList &params)
{
    if (range.all)
        return QString();
    params << range.from << range.to.addDays(1);
    return QStringLiteral(" AND %1 >= ? AND %1 < ?").arg(column);
}

} // namespace

SalesStatements::SalesStatements(db::Connection &connection) : m_connection(connection) {}

ProductStatement SalesStatements::product(int urunNo, const StatementRange &range)
{
    ProductStatement out;
    {
        db::Query prices = m_connection.query(
            QStringLiteral("SELECT [BirimSatisFiyati], [BirimAlisFiyati] FROM [Urunler] WHERE [UrunNo] = ?"), {urunNo});
        if (prices.next()) {
            out.salePrice = prices.money(0);
            out.purchasePrice = prices.money(1);
        }
    }

    QVariantList params{urunNo};
    const QString day = m_connection.dialect().dateOf(QStringLiteral("s.[SatisTarihi]"));
    const QString sql = QStringLiteral("SELECT %1, SUM(l.[BirimAdedi]) FROM [SatilanUrunler] l "
                                       "JOIN [Satislar] s ON s.[SatisNo] = l.[SatisNo] WHERE l.[UrunNo] = ?")
                            .arg(day)
                        + rangeSql(QStringLiteral("s.[SatisTarihi]"), range, params)
                        + QStringLiteral(" GROUP BY %1 ORDER BY %1").arg(day);
    db::Query q = m_connection.query(sql, params);
    while (q.next()) {
        out.sold = true;
        const Quantity quantity = q.money(1);
        out.total += quantity;
        if (quantity > Quantity())
            out.days.append({q.raw(0).toDate(), quantity});
    }
    out.revenue = out.salePrice.times(out.total);
    out.profit = (out.salePrice - out.purchasePrice).times(out.total);
    return out;
}

GroupStatement SalesStatements::group(int kategoriNo, const StatementRange &range)
{
    if (range.all) {
        // over all sales the per-product sums kept beside the lines answer, one row per product
        db::Query q = m_connection.query(
            QStringLiteral("SELECT t.[UrunNo], t.[BirimAdedi], t.[UrunSatisTutari], t.[UrunAdi], u.[BirimSatisFiyati], "
                           "u.[BirimAlisFiyati] FROM [Urunler] u JOIN [SatilanUrunToplamlari] t ON t.[UrunNo] = u.[UrunNo] "
                           "WHERE u.[KategoriNo] = ? ORDER BY u.[UrunNo]"),
            {kategoriNo});
        return groupOfRows(q);
    }
    // The cheaper walk: the range's own day rows when they are few against
    // the group's products (see kDayRowsPerTenProducts), else the group's
    // products. The products are counted on their group's index and the day
    // rows only up to the count that decides, so the choice costs a small part of either
    // walk and leaves the page cache to it.
    const bool server = m_connection.engine() == db::Connection::Engine::SqlServer;
    // Statements over a range read the same day rows, products and last lines
    // again: 32 MB of pages (SQLite keeps 2 MB) hold a month of a large shop.
    // A year's walk touches more (every product's day rows, some 90 MB at
    // 100,000 products), so the file is also mapped: pages beyond the cache
    // are read in place from the system's file cache instead of being copied
    // in again on every walk, and the mapping is not the program's own memory.
    // Asked for here, not at the opening, so that a till which never shows a
    // statement keeps its small memory; the pages are taken only as read.
    if (!server) {
        m_connection.exec(QStringLiteral("PRAGMA cache_size=-32768"));
        m_connection.exec(QStringLiteral("PRAGMA mmap_size=2147418112"));
    }
    const qint64 products =
        m_connection.scalar(QStringLiteral("SELECT COUNT(*) FROM [Urunler] WHERE [KategoriNo] = ?"), {kategoriNo})
            .toLongLong();
    const qint64 enough = products * kDayRowsPerTenProducts / 10;
    const QString from = range.from.toString(Qt::ISODate);
    const QString to = range.to.toString(Qt::ISODate);
    const qint64 dayRows =
        (server ? m_connection.scalar(QStringLiteral("SELECT COUNT(*) FROM (SELECT TOP (?) 1 AS [x] FROM "
                                                     "[SatilanUrunGunlukToplamlari] WHERE [Gun] >= ? AND [Gun] <= ?) [t]"),
                                      {enough + 1, from, to})
                : m_connection.scalar(QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM [SatilanUrunGunlukToplamlari] "
                                                     "WHERE [Gun] >= ? AND [Gun] <= ? LIMIT ?)"),
                                      {from, to, enough + 1}))
            .toLongLong();
    if (dayRows * 10 < products * kDayRowsPerTenProducts)
        return groupByDays(kategoriNo, range, dayRows); // a product a row at most
    return groupByProducts(kategoriNo, range, products);
}

GroupStatement SalesStatements::groupByDays(int kategoriNo, const StatementRange &range, qsizetype products)
{
    // the day rows of the range summed per product, read from the index by
    // day; the name is that of the range's last line
    db::Query q = m_connection.query(
        QStringLiteral("SELECT g.[UrunNo], g.[adet], g.[tutar], n.[UrunAdi], u.[BirimSatisFiyati], u.[BirimAlisFiyati] "
                       "FROM (SELECT d.[UrunNo] AS [UrunNo], SUM(d.[BirimAdedi]) AS [adet], "
                       "SUM(d.[UrunSatisTutari]) AS [tutar], MAX(d.[SonUrunSatisNo]) AS [son] "
                       "FROM [SatilanUrunGunlukToplamlari] d WHERE d.[Gun] >= ? AND d.[Gun] <= ? GROUP BY d.[UrunNo]) g "
                       "JOIN [Urunler] u ON u.[UrunNo] = g.[UrunNo] "
                       "LEFT JOIN [SatilanUrunler] n ON n.[UrunSatisNo] = g.[son] "
                       "WHERE u.[KategoriNo] = ? ORDER BY g.[UrunNo]"),
        {range.from.toString(Qt::ISODate), range.to.toString(Qt::ISODate), kategoriNo});
    return groupOfRows(q, products);
}

GroupStatement SalesStatements::groupByProducts(int kategoriNo, const StatementRange &range, qsizetype products)
{
    // A product whose sold days all lie in the range reads its sums over
    // all sales, one row found by its number. Any other product's range is
    // the running sums through its last day less those before its first: at
    // most two rows per product, whatever the lines or days; a product
    // without a day in the range is left at the first, and the second is not
    // looked for when the product's day before the last one says where it
    // is, or that there is none. The name is the range's last line's: the
    // last line up to its end when that came after its start, else (a line
    // dated back) the range's days are read for it.
    const bool server = m_connection.engine() == db::Connection::Engine::SqlServer;
    const auto lastDay = [server](const char *days) {
        return QStringLiteral("(SELECT %1x.[Gun] FROM [SatilanUrunGunlukToplamlari] x WHERE x.[UrunNo] = u.[UrunNo] "
                              "AND %2 ORDER BY x.[Gun] DESC%3)")
            .arg(server ? QStringLiteral("TOP 1 ") : QString(), QLatin1String(days),
                 server ? QString() : QStringLiteral(" LIMIT 1"));
    };
    const QString from = range.from.toString(Qt::ISODate);
    const QString to = range.to.toString(Qt::ISODate);
    // t is found only for a product wholly in the range; b and a are not looked for then
    const QString sql = QStringLiteral(
                            "SELECT u.[UrunNo], CASE WHEN t.[UrunNo] IS NOT NULL THEN t.[BirimAdedi] "
                            "ELSE b.[BirikenBirimAdedi] - coalesce(a.[BirikenBirimAdedi], 0) END, "
                            "CASE WHEN t.[UrunNo] IS NOT NULL THEN t.[UrunSatisTutari] "
                            "ELSE b.[BirikenUrunSatisTutari] - coalesce(a.[BirikenUrunSatisTutari], 0) END, CASE "
                            "WHEN t.[UrunNo] IS NOT NULL THEN t.[UrunAdi] "
                            "WHEN a.[BirikenSonUrunSatisNo] IS NULL OR b.[BirikenSonUrunSatisNo] > a.[BirikenSonUrunSatisNo] "
                            "THEN b.[BirikenSonUrunAdi] ELSE (SELECT l.[UrunAdi] FROM [SatilanUrunler] l WHERE l.[UrunSatisNo] = "
                            "(SELECT MAX(x.[SonUrunSatisNo]) FROM [SatilanUrunGunlukToplamlari] x "
                            "WHERE x.[UrunNo] = u.[UrunNo] AND x.[Gun] >= ? AND x.[Gun] <= ?)) END, "
                            "u.[BirimSatisFiyati], u.[BirimAlisFiyati] FROM [Urunler] u "
                            "LEFT JOIN [SatilanUrunToplamlari] t ON t.[UrunNo] = u.[UrunNo] AND t.[IlkGun] >= ? AND t.[SonGun] <= ? "
                            "LEFT JOIN [SatilanUrunGunlukToplamlari] b ON b.[UrunNo] = u.[UrunNo] AND b.[Gun] = "
                            "CASE WHEN t.[UrunNo] IS NULL THEN %1 END "
                            "LEFT JOIN [SatilanUrunGunlukToplamlari] a ON a.[UrunNo] = u.[UrunNo] AND a.[Gun] = "
                            "CASE WHEN b.[OncekiGun] < ? THEN b.[OncekiGun] WHEN b.[OncekiGun] IS NOT NULL THEN %2 END "
                            "WHERE u.[KategoriNo] = ? AND (t.[UrunNo] IS NOT NULL OR b.[UrunNo] IS NOT NULL) "
                            "ORDER BY u.[UrunNo]")
                            .arg(lastDay("x.[Gun] >= ? AND x.[Gun] <= ?"), lastDay("x.[Gun] < ?"));
    db::Query q = m_connection.query(sql, {from, to, from, to, from, to, from, from, kategoriNo});
    return groupOfRows(q, products);
}

GroupStatement groupOfRows(db::Query &rows, qsizetype products)
{
    GroupStatement out;
    out.products.reserve(products);
    while (rows.next()) {
        const Quantity quantity = rows.money(1);
        out.total += quantity;
        out.revenue += rows.money(2);
        out.profit += rows.money(4).times(quantity) - rows.money(5).times(quantity);
        if (quantity > Quantity())
            out.products.append({rows.integer(0), rows.text(3), quantity});
    }
    return out;
}

} // namespace products
