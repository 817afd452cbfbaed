/*
 * Rebuilds the latest sale into in-memory report sources shaped like the temporary tables. The
 * constructor fixes the highest SatisNo. lines() copies that sale's sold products under
 * GeciciSatilanUrunler's columns, and payment() copies a single payment movement under
 * gecicisatisHareketleri's columns. Any column the source lacks comes out empty.
 */
#include "LastSaleRows.h"

#include "db/Connection.h"
#include "db/DataSet.h"
#include "report/MemoryDataSource.h"

namespace sales {

namespace {

// Returns the column names in the table's own order; this list becomes the layout of the data
// source built from it.
QStringList columnsOf(db::Connection &connection, const QString &table)
{
    QStringList names;
    for (const db::Column &c : connection.table(table).columns)
        names.append(c.name);
    return names;
}

// the current row of from under the columns given, each read from the column
// of the same name or of the name renamed gives, else empty
QVariantList rowAs(db::DataSet &from, const QStringList &columns, const QHash<QString, QString> &renamed,
                   const QHash<QString, QVariant> &fixed)
{
    // A fixed value takes precedence over the source row. renamed maps a target column to the
    // source column it is read from; for example, AlisFiyati is filled from BirimAlisFiyati.
    QVariantList row;
    for (const QString &column : columns) {
        const QString source = renamed.value(column, column);
        if (fixed.contains(column))
            row.append(fixed.value(column));
        else if (from.schema().indexOf(source) >= 0)
            row.append(from.value(source));
        else
            row.append(QVariant());
    }
    return row;
}

} // namespace

LastSaleRows::LastSaleRows(db::Connection &connection) : m_connection(connection)
{
    // On an empty Satislar, MAX yields no number and toInt gives 0; in that case payment() adds no
    // row.
    m_satisNo = connection.scalar(QStringLiteral("SELECT MAX([SatisNo]) FROM [Satislar]")).toInt();
}

std::unique_ptr<report::DataSource> LastSaleRows::lines() const
{
    const QStringList columns = columnsOf(m_connection, QStringLiteral("GeciciSatilanUrunler"));
    auto rows = std::make_unique<report::MemoryDataSource>(columns);
    db::DataSet sold(m_connection, QStringLiteral("SatilanUrunler"));
    sold.setFilter(db::eq(QStringLiteral("SatisNo"), m_satisNo));
    sold.setOrder(QStringLiteral("UrunSatisNo"));
    sold.open();
    const QHash<QString, QString> renamed{{QStringLiteral("AlisFiyati"), QStringLiteral("BirimAlisFiyati")},
                                          {QStringLiteral("SeriNumarasi"), QStringLiteral("barkod")}};
    // The loop stops when first or next reports no row, or when the set reaches eof.
    for (bool more = sold.first(); more && !sold.eof(); more = sold.next())
        rows->addRow(rowAs(sold, columns, renamed, {}));
    // The cursor is put back on the first row before the source is handed out.
    rows->first();
    return rows;
}

std::unique_ptr<report::DataSource> LastSaleRows::payment() const
{
    const QStringList columns = columnsOf(m_connection, QStringLiteral("gecicisatisHareketleri"));
    auto rows = std::make_unique<report::MemoryDataSource>(columns);
    db::DataSet paid(m_connection, QStringLiteral("satisHareketleri"));
    paid.setFilter(db::eq(QStringLiteral("satisNo"), QString::number(m_satisNo)));
    paid.setOrder(QStringLiteral("no"), false);
    paid.open();
    // Only the first row of the ordered movements is copied, and only when a sale number exists.
    if (m_satisNo > 0 && paid.first()) {
        db::DataSet sale(m_connection, QStringLiteral("Satislar"));
        sale.open();
        // HareketTipi is taken from the sale's own row in Satislar. SatisNo is forced to the sale
        // number, and no is left empty.
        const QVariant kind = sale.lookup(QStringLiteral("SatisNo"), m_satisNo, QStringLiteral("HareketTipi"));
        rows->addRow(rowAs(paid, columns, {},
                           {{QStringLiteral("HareketTipi"), kind}, {QStringLiteral("SatisNo"), m_satisNo},
                            {QStringLiteral("no"), QVariant()}}));
    }
    rows->first();
    return rows;
}

} // namespace sales
