#pragma once

#include "core/Money.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace db {
class Connection;
}
namespace platform {
class SheetExport;
}

namespace accounts {

struct StatementRow {
    QDateTime detayliTarih;
    QString hareketTipi;
    QString islemTipi;
    QString aciklama;
    QString satisNo;
    Money alacak;
    Money borc;
    Money bakiye;
};

// A customer's journal rows in the order of `no`, with the statement's three figures
struct Statement {
    QList<StatementRow> rows;
    Money alacak;  // sum of `Alacak`
    Money borc;    // sum of `Borc`
    Money balance; // sum of `Borc` - sum of `Alacak`: the balance, or a range's net movement
};

// The account statement's rows and totals, always by the customer's key:
// two customers with one name never share rows.
class AccountStatement
{
public:
    explicit AccountStatement(db::Connection &connection) : m_connection(connection) {}

    Statement whole(int musteriNo);
    Statement range(int musteriNo, const QDate &from, const QDate &to);

    // the rows as shown, the name on top, the three figures under the last row
    static void exportTo(const Statement &statement, const QString &name, platform::SheetExport &sheet);

private:
    Statement read(const QString &where, const QVariantList &params);
    db::Connection &m_connection;
};

} // namespace accounts
