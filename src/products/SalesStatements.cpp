#include "SalesStatements.h"

#include "db/Connection.h"
#include "db/Query.h"

#include <limits>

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

std::unique_ptr<GroupStatementReader> SalesStatements::groupReader(int kategoriNo, const StatementRange &range)
{
    return std::make_unique<GroupStatementReader>(m_connection, kategoriNo, range, walkFor(kategoriNo, range));
}

GroupStatement SalesStatements::group(int kategoriNo, const StatementRange &range)
{
    return groupReader(kategoriNo, range)->readAll();
}

GroupStatement SalesStatements::groupByDays(int kategoriNo, const StatementRange &range)
{
    return GroupStatementReader(m_connection, kategoriNo, range, GroupWalk::Days).readAll();
}

GroupStatement SalesStatements::groupByProducts(int kategoriNo, const StatementRange &range)
{
    return GroupStatementReader(m_connection, kategoriNo, range, GroupWalk::Products).readAll();
}

GroupWalk SalesStatements::walkFor(int kategoriNo, const StatementRange &range)
{
    if (range.all)
        return GroupWalk::AllSales; // the per-product sums kept beside the lines, one row per product
    // The day rows and the group's products are counted on their indexes,
    // each only up to the count that decides, so the choice costs a small
    // part of either walk and leaves the page cache to it.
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
    // rows counted up to a bound, on the index that finds them
    const auto countUpTo = [this, server](const QString &table, const QString &where, QVariantList params,
                                          qint64 bound) {
        const QString sql = server ? QStringLiteral("SELECT COUNT(*) FROM (SELECT TOP (?) 1 AS [x] FROM %1 WHERE %2) [t]")
                                   : QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM %1 WHERE %2 LIMIT ?)");
        if (server)
            params.prepend(bound);
        else
            params.append(bound);
        return m_connection.scalar(sql.arg(table, where), params).toLongLong();
    };
    const qint64 dayRows = countUpTo(QStringLiteral("[SatilanUrunGunlukToplamlari]"),
                                     QStringLiteral("[Gun] >= ? AND [Gun] <= ?"),
                                     {range.from.toString(Qt::ISODate), range.to.toString(Qt::ISODate)}, kDayWalkRows + 1);
    if (dayRows > kDayWalkRows)
        return GroupWalk::Products;
    // as many products as make the day rows win, at most
    const qint64 enough = dayRows * 10 / kDayRowsPerTenProducts + 1;
    const qint64 products = countUpTo(QStringLiteral("[Urunler]"), QStringLiteral("[KategoriNo] = ?"), {kategoriNo}, enough);
    return dayRows * 10 < products * kDayRowsPerTenProducts ? GroupWalk::Days : GroupWalk::Products;
}

GroupStatementReader::GroupStatementReader(db::Connection &connection, int kategoriNo, const StatementRange &range,
                                           GroupWalk walk, int keysPerSpan)
    : m_connection(connection), m_kategoriNo(kategoriNo), m_range(range), m_walk(walk),
      m_keysPerSpan(qMax(1, keysPerSpan))
{
}

GroupStatementReader::Walk GroupStatementReader::walkSql(qint64 after, qint64 through, bool names) const
{
    const QString from = m_range.from.toString(Qt::ISODate);
    const QString to = m_range.to.toString(Qt::ISODate);
    switch (m_walk) {
    case GroupWalk::AllSales:
        return {QStringLiteral("SELECT u.[UrunNo] AS [UrunNo], t.[BirimAdedi] AS [adet], t.[UrunSatisTutari] AS [tutar], "
                               "%1 AS [ad], u.[BirimSatisFiyati] AS [fiyat], u.[BirimAlisFiyati] AS [alis] "
                               "FROM [Urunler] u JOIN [SatilanUrunToplamlari] t ON t.[UrunNo] = u.[UrunNo] "
                               "WHERE u.[KategoriNo] = ? AND u.[UrunNo] > ? AND u.[UrunNo] <= ?")
                    .arg(names ? QStringLiteral("t.[UrunAdi]") : QStringLiteral("NULL")),
                {m_kategoriNo, after, through}};
    case GroupWalk::Days:
        // The range's day rows summed per product, read from the index by
        // day (the keys bound only as a filter: + keeps them off the index),
        // with the range's last line (son) and the product's last day in it.
        return {QStringLiteral(
                    "SELECT g.[UrunNo] AS [UrunNo], g.[adet] AS [adet], g.[tutar] AS [tutar], NULL AS [ad], "
                    "u.[BirimSatisFiyati] AS [fiyat], u.[BirimAlisFiyati] AS [alis], g.[son] AS [son], g.[sonGun] AS [sonGun] "
                    "FROM (SELECT d.[UrunNo] AS [UrunNo], SUM(d.[BirimAdedi]) AS [adet], "
                    "SUM(d.[UrunSatisTutari]) AS [tutar], MAX(d.[SonUrunSatisNo]) AS [son], MAX(d.[Gun]) AS [sonGun] "
                    "FROM [SatilanUrunGunlukToplamlari] d WHERE d.[Gun] >= ? AND d.[Gun] <= ? "
                    "AND +d.[UrunNo] > ? AND +d.[UrunNo] <= ? GROUP BY d.[UrunNo]) g "
                    "JOIN [Urunler] u ON u.[UrunNo] = g.[UrunNo] WHERE u.[KategoriNo] = ?"),
                {from, to, after, through, m_kategoriNo}};
    case GroupWalk::Products:
        break;
    }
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
    const QString name = QStringLiteral(
        "CASE WHEN t.[UrunNo] IS NOT NULL THEN t.[UrunAdi] "
        "WHEN a.[BirikenSonUrunSatisNo] IS NULL OR b.[BirikenSonUrunSatisNo] > a.[BirikenSonUrunSatisNo] "
        "THEN b.[BirikenSonUrunAdi] ELSE (SELECT l.[UrunAdi] FROM [SatilanUrunler] l WHERE l.[UrunSatisNo] = "
        "(SELECT MAX(x.[SonUrunSatisNo]) FROM [SatilanUrunGunlukToplamlari] x "
        "WHERE x.[UrunNo] = u.[UrunNo] AND x.[Gun] >= ? AND x.[Gun] <= ?)) END");
    // t is found only for a product wholly in the range; b and a are not looked for then
    const QString sql = QStringLiteral(
                            "SELECT u.[UrunNo] AS [UrunNo], CASE WHEN t.[UrunNo] IS NOT NULL THEN t.[BirimAdedi] "
                            "ELSE b.[BirikenBirimAdedi] - coalesce(a.[BirikenBirimAdedi], 0) END AS [adet], "
                            "CASE WHEN t.[UrunNo] IS NOT NULL THEN t.[UrunSatisTutari] "
                            "ELSE b.[BirikenUrunSatisTutari] - coalesce(a.[BirikenUrunSatisTutari], 0) END AS [tutar], "
                            "%3 AS [ad], u.[BirimSatisFiyati] AS [fiyat], u.[BirimAlisFiyati] AS [alis] FROM [Urunler] u "
                            "LEFT JOIN [SatilanUrunToplamlari] t ON t.[UrunNo] = u.[UrunNo] AND t.[IlkGun] >= ? AND t.[SonGun] <= ? "
                            "LEFT JOIN [SatilanUrunGunlukToplamlari] b ON b.[UrunNo] = u.[UrunNo] AND b.[Gun] = "
                            "CASE WHEN t.[UrunNo] IS NULL THEN %1 END "
                            "LEFT JOIN [SatilanUrunGunlukToplamlari] a ON a.[UrunNo] = u.[UrunNo] AND a.[Gun] = "
                            "CASE WHEN b.[OncekiGun] < ? THEN b.[OncekiGun] WHEN b.[OncekiGun] IS NOT NULL THEN %2 END "
                            "WHERE u.[KategoriNo] = ? AND u.[UrunNo] > ? AND u.[UrunNo] <= ? "
                            "AND (t.[UrunNo] IS NOT NULL OR b.[UrunNo] IS NOT NULL)")
                            .arg(lastDay("x.[Gun] >= ? AND x.[Gun] <= ?"), lastDay("x.[Gun] < ?"),
                                 names ? name : QStringLiteral("NULL"));
    QVariantList params;
    if (names)
        params << from << to;
    params << from << to << from << to << from << from << m_kategoriNo << after << through;
    return {sql, params};
}

namespace {
constexpr qint64 kLastKey = std::numeric_limits<qint64>::max();
}

QList<GroupStatement::Product> GroupStatementReader::nextPage(int count)
{
    QList<GroupStatement::Product> page;
    if (m_listEnded || count <= 0)
        return page;
    const bool days = m_walk == GroupWalk::Days;
    Walk w = walkSql(m_lastRead, kLastKey, true);
    // The day walk's rows come grouped by key already: on the file a second
    // sort of them all, for the first page too, is left out. The server
    // needs the order for its page.
    const QString order = days && m_connection.engine() == db::Connection::Engine::SQLite
                              ? QString()
                              : QStringLiteral(" ORDER BY w.[UrunNo]");
    QString sql;
    if (days) {
        // The day rows are grouped for a page whatever its size: the first
        // one also sums them all (before the products sold are picked out),
        // and no span groups them again. A name is the range's last line's:
        // the running last line of the product's last day in the range is
        // it, unless a line dated before the range came after every line in
        // it (then looked up).
        sql = QStringLiteral("SELECT w.[UrunNo], w.[adet], CASE WHEN z.[BirikenSonUrunSatisNo] = w.[son] "
                             "THEN z.[BirikenSonUrunAdi] ELSE (SELECT l.[UrunAdi] FROM [SatilanUrunler] l "
                             "WHERE l.[UrunSatisNo] = w.[son]) END, w.[toplamAdet], w.[toplamTutar], w.[toplamKar] "
                             "FROM (SELECT v.[UrunNo] AS [UrunNo], v.[adet] AS [adet], v.[son] AS [son], "
                             "v.[sonGun] AS [sonGun], SUM(v.[adet]) OVER () AS [toplamAdet], "
                             "SUM(v.[tutar]) OVER () AS [toplamTutar], SUM(%1) OVER () AS [toplamKar] FROM (%2) v) w "
                             "JOIN [SatilanUrunGunlukToplamlari] z ON z.[UrunNo] = w.[UrunNo] AND z.[Gun] = w.[sonGun] "
                             "WHERE w.[adet] > 0%3")
                  .arg(profitSql(QStringLiteral("v")), w.sql, order);
    } else {
        sql = QStringLiteral("SELECT w.[UrunNo], w.[adet], w.[ad] FROM (%1) w WHERE w.[adet] > 0%2").arg(w.sql, order);
    }
    const bool first = m_lastRead < 0;
    w.params << 0 << count;
    db::Query q = m_connection.query(m_connection.dialect().pageSql(sql), w.params);
    page.reserve(count);
    while (q.next()) {
        if (days && first && page.isEmpty() && m_spansSummed == 0) {
            m_totals = {q.money(3), q.money(4), q.money(5)};
            m_spansFound = true;
            m_spanCount = 1;
            m_spansSummed = 1;
        }
        page.append({q.integer(0), q.text(2), q.money(1)});
        m_lastRead = page.last().urunNo;
    }
    m_listEnded = page.size() < count;
    return page;
}

void GroupStatementReader::findSpans()
{
    m_spansFound = true;
    if (m_walk == GroupWalk::Days) {
        // the range's day rows are few: one span sums them all
        m_firstKey = std::numeric_limits<qint64>::min() + 1;
        m_spanWidth = kLastKey;
        m_spanCount = 1;
        return;
    }
    // spans of so many keys: a span of a group spread thin over the keys
    // holds fewer products and is found as quickly on its index
    const QVariant first = m_connection.scalar(QStringLiteral("SELECT MIN([UrunNo]) FROM [Urunler] WHERE [KategoriNo] = ?"),
                                               {m_kategoriNo});
    if (!first.isValid() || first.isNull()) {
        m_spanCount = 0;
        return;
    }
    const QVariant last = m_connection.scalar(QStringLiteral("SELECT MAX([UrunNo]) FROM [Urunler] WHERE [KategoriNo] = ?"),
                                              {m_kategoriNo});
    m_firstKey = first.toLongLong();
    m_spanWidth = m_keysPerSpan;
    m_spanCount = int((last.toLongLong() - m_firstKey + m_spanWidth) / m_spanWidth);
}

int GroupStatementReader::spanCount()
{
    if (!m_spansFound)
        findSpans();
    return m_spanCount;
}

QString GroupStatementReader::profitSql(const QString &rows) const
{
    // each product's profit rounded as Money::times rounds it
    const db::Dialect &d = m_connection.dialect();
    const QString quantity = QStringLiteral("coalesce(%1.[adet], 0)").arg(rows);
    return d.moneyTimes(QStringLiteral("coalesce(%1.[fiyat], 0)").arg(rows), quantity) + QStringLiteral(" - ")
           + d.moneyTimes(QStringLiteral("coalesce(%1.[alis], 0)").arg(rows), quantity);
}

bool GroupStatementReader::sumNextSpan()
{
    if (m_spansSummed >= spanCount())
        return false;
    const qint64 after = m_firstKey - 1 + m_spansSummed * m_spanWidth;
    const qint64 through = m_spansSummed + 1 == m_spanCount ? kLastKey : after + m_spanWidth;
    Walk w = walkSql(after, through, false);
    const QString sums =
        QStringLiteral("SELECT SUM(w.[adet]), SUM(w.[tutar]), SUM(%1) FROM (%2) w").arg(profitSql(QStringLiteral("w")), w.sql);
    db::Query q = m_connection.query(sums, w.params);
    if (q.next()) {
        m_totals.total += q.money(0);
        m_totals.revenue += q.money(1);
        m_totals.profit += q.money(2);
    }
    ++m_spansSummed;
    return true;
}

GroupStatement GroupStatementReader::readAll()
{
    GroupStatement out;
    while (!m_listEnded)
        out.products.append(nextPage(4096));
    while (sumNextSpan()) {
    }
    out.total = m_totals.total;
    out.revenue = m_totals.revenue;
    out.profit = m_totals.profit;
    return out;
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
