/*
 * Finds the first product or customer whose name contains the typed text. It opens a db::DataSet
 * on the table with a Contains search ordered by the name column, then reads its first row.
 */
#include "KeyboardSearch.h"

#include "db/DataSet.h"

namespace sales {

namespace {

// the first row of the table whose name column contains the text; false when none
bool findFirst(db::DataSet &rows, const QString &column, const QString &text)
{
    // An empty text returns before the data set is opened, so no query runs.
    if (text.isEmpty())
        return false;
    rows.setSearch(db::Search{column, db::Match::Contains, text});
    rows.setOrder(column);
    rows.open();
    return rows.first();
}

} // namespace

std::optional<products::Product> firstProductNamed(db::Connection &connection, const QString &text)
{
    db::DataSet rows(connection, QStringLiteral("Urunler"));
    if (!findFirst(rows, QStringLiteral("UrunAdi"), text))
        return std::nullopt;
    return products::currentProduct(rows);
}

std::optional<accounts::PickedCustomer> firstCustomerNamed(db::Connection &connection, const QString &text)
{
    db::DataSet rows(connection, QStringLiteral("Musteriler"));
    if (!findFirst(rows, QStringLiteral("AdiSoyadi"), text))
        return std::nullopt;
    // The pick carries number, name and total debt from that first row.
    return accounts::PickedCustomer{rows.integer(QStringLiteral("MusteriNo")), rows.text(QStringLiteral("AdiSoyadi")),
                                    rows.money(QStringLiteral("ToplamBorc"))};
}

} // namespace sales
