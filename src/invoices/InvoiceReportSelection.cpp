/*
 * Turns the invoice reports window's conditions into one filter and puts it on the shared header
 * table. Any earlier filter on the header and line tables is dropped first. A report is refused
 * when either table holds no row at all.
 */
#include "InvoiceReportSelection.h"

#include "db/ShopData.h"

namespace invoices {

db::Filter InvoiceReportConditions::filter() const
{
    // The kind is always a condition. Each other condition is joined with &= only when it is
    // given, so a kind alone matches every invoice of that kind.
    db::Filter f = db::eq(QStringLiteral("FaturaTipi"), faturaTipi);
    if (!cariAdi.isEmpty())
        f &= db::eq(QStringLiteral("CariAdi"), cariAdi);
    if (!belgeNo.isEmpty())
        f &= db::eq(QStringLiteral("belgeNo"), belgeNo);
    // whole days: the record date of a saved invoice may carry a time of day
    if (kayitTarihi)
        f &= db::daysBetween(QStringLiteral("tarih"), kayitTarihi->from, kayitTarihi->to);
    if (belgeTarihi)
        f &= db::momentsBetween(QStringLiteral("Belgetarihi"), QStringLiteral("BelgeSaat"), belgeTarihi->from,
                                belgeTarihi->to);
    return f;
}

void InvoiceReportSelection::clear()
{
    m_shop.tableFatura.clearFilter();
    m_shop.tableFaturayaAitUrunler.clearFilter();
}

std::optional<QString> InvoiceReportSelection::select(const InvoiceReportConditions &conditions)
{
    // Clearing first means a refused selection leaves both tables unfiltered rather than still
    // holding the previous report's filter.
    clear();
    if (m_shop.tableFatura.isEmpty() || m_shop.tableFaturayaAitUrunler.isEmpty())
        return QStringLiteral("Fatura Verisi Bulunmamaktadır.");
    m_shop.tableFatura.setFilter(conditions.filter());
    return std::nullopt;
}

} // namespace invoices
