/*
 * Turns an invoice's number, kind and customer into the row filter and the journal key that find
 * it.
 */
#include "InvoiceKey.h"

#include "db/Connection.h"

namespace invoices {

db::Filter InvoiceKey::filter() const
{
    return db::eq(QStringLiteral("belgeNo"), belgeNo) && db::eq(QStringLiteral("FaturaTipi"), faturaTipi)
           && db::eq(QStringLiteral("CariNo"), cariNo);
}

QString InvoiceKey::where(db::Connection &connection, const QString &table, QVariantList &params) const
{
    return filter().toSql(connection, connection.table(table), params);
}

accounts::JournalKey InvoiceKey::journalRow() const
{
    // The journal row's type is always the Fatura kind.
    return {cariNo, accounts::kind::Fatura, belgeNo, faturaTipi};
}

} // namespace invoices
