#include "InvoiceDraft.h"

#include "accounts/AccountJournal.h"
#include "db/Connection.h"
#include "products/Product.h"

namespace invoices {

const QStringList &invoiceKinds()
{
    static const QStringList kinds{accounts::invoice::AlisFaturasi, accounts::invoice::AlisIadeFaturasi,
                                   accounts::invoice::SatisFaturasi, accounts::invoice::SatisIadeFaturasi};
    return kinds;
}

bool isSalesKind(const QString &faturaTipi)
{
    return faturaTipi == accounts::invoice::SatisFaturasi || faturaTipi == accounts::invoice::SatisIadeFaturasi;
}

Money kindPrice(const QString &faturaTipi, const products::Product &product)
{
    return isSalesKind(faturaTipi) ? product.satisFiyati : product.alisFiyati;
}

QString salesInvoiceNumber(qint64 n)
{
    return QStringLiteral("QVN") + QStringLiteral("%1").arg(n, 9, 10, QLatin1Char('0'));
}

QString nextSalesInvoiceNumber(db::Connection &connection)
{
    const QVariant last = connection.scalar(QStringLiteral("SELECT MAX([no]) FROM [Fatura]"));
    return salesInvoiceNumber((last.isNull() ? 0 : last.toLongLong()) + 1);
}

} // namespace invoices
