#pragma once

#include "db/Filter.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

namespace db {
class ShopData;
}

namespace invoices {

// What the invoice reports window asks for: one kind, and any of a customer
// name, a document number, a range of record days and a range of document
// moments (date and time together).
struct InvoiceReportConditions {
    QString faturaTipi;      // the stored kind ("Alış Iade Faturası")
    QString cariAdi;         // empty: any customer
    QString belgeNo;         // empty: any number
    struct Days {
        QDate from, to;      // both days whole
    };
    std::optional<Days> kayitTarihi;
    struct Moments {
        QDateTime from, to;  // both ends included
    };
    std::optional<Moments> belgeTarihi;

    // the conditions over `Fatura`, every value bound
    db::Filter filter() const;
};

// The selection of the invoice reports over the shared header table: a
// report's selection stays on `tableFatura` until the next report or
// "Temizle", since the main window's "Fatura Liste Rapor" prints what that
// table holds.
class InvoiceReportSelection
{
public:
    explicit InvoiceReportSelection(db::ShopData &shop) : m_shop(shop) {}

    // Removes the filters of the header and line tables.
    void clear();
    // Narrows `tableFatura` to the conditions. Refuses with "Fatura Verisi
    // Bulunmamaktadır." (returned) while there is no invoice header or no
    // invoice line at all, leaving both tables unfiltered.
    std::optional<QString> select(const InvoiceReportConditions &conditions);

private:
    db::ShopData &m_shop;
};

} // namespace invoices
