/*
 * Builds sales invoice numbers from the highest stored header key.
 */
#include "InvoiceDraft.h"

#include "db/Connection.h"

namespace invoices {

QString salesInvoiceNumber(qint64 n)
{
    return QStringLiteral("QVN") + QStringLiteral("%1").arg(n, 9, 10, QLatin1Char('0'));
}

QString nextSalesInvoiceNumber(db::Connection &connection)
{
    const QVariant last = connection.scalar(QStringLiteral("SELECT MAX([no]) FROM [Fatura]"));
    // An empty Fatura gives a NULL maximum, treated as 0, so the first number is QVN000000001.
    return salesInvoiceNumber((last.isNull() ? 0 : last.toLongLong()) + 1);
}

} // namespace invoices
