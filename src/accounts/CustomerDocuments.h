#pragma once

#include "db/Filter.h"
#include "report/Report.h"

#include <QString>

class QWidget;

namespace db {
class Connection;
class DataSet;
} // namespace db

namespace platform {
class SheetExport;
}

namespace accounts {

// The customer list's printed documents (their designs in documents/) and
// its spreadsheet export. Each
// document reads its rows itself, so no shared table is left narrowed, and
// picks one customer's rows by `MusteriNo`.
class CustomerDocuments
{
public:
    explicit CustomerDocuments(db::Connection &connection);

    // Each prepares its document and returns an empty text, or returns the
    // message to show when there is nothing to print (and prepares nothing).
    // The customer list: the customers the list shows (its filter and search),
    // by group and then by name, so that each group comes once with its sum.
    QString prepareCustomerList(const db::Filter &filter, const db::Search &search);
    // one customer's collections and payments (`Finans`)
    QString prepareFinance(int musteriNo);
    // one customer's returned items (`Uruniade`)
    QString prepareReturns(int musteriNo);
    // one customer's sold lines (`SatilanUrunler`)
    QString prepareSales(int musteriNo);

    const report::Report &report() const { return m_report; }
    // the preview of the prepared document, through the main window's report output
    void preview(QWidget *parent) const;

    // "Cari Listesi Excel": title, column titles, one row per customer in the
    // list's order, then "TOPLAM :" and the total of the balances as text.
    static void exportList(db::DataSet &list, platform::SheetExport &sheet);

private:
    void prepare(report::Design design, db::DataSet &rows, const QString &source, db::DataSet *customer);
    db::Connection &m_connection;
    report::Report m_report;
};

} // namespace accounts
