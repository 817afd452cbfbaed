#pragma once

#include "accounts/AccountJournal.h"
#include "db/Filter.h"

#include <QString>
#include <QVariantList>

namespace db {
class Connection;
}

namespace invoices {

// An invoice is its number, kind and customer together: two suppliers may use
// one number, and every kind shares the numbers. Its header (`Fatura`), its
// lines (`FaturayaAitUrunler`) and its row of the account journal are found
// by this key and no other way.
struct InvoiceKey {
    QString belgeNo;
    QString faturaTipi;
    int cariNo = 0;

    // the invoice's rows of `Fatura` or `FaturayaAitUrunler`
    db::Filter filter() const;
    // filter() for one of those tables as SQL, its values appended to params
    QString where(db::Connection &connection, const QString &table, QVariantList &params) const;
    // its "FATURA" row of the journal: `SatisNo` the number, `islemTipi` the kind
    accounts::JournalKey journalRow() const;
};

} // namespace invoices
