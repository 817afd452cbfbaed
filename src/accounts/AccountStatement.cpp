/*
 * Reads a customer's journal rows in `no` order into a Statement with `Alacak` and `Borc` totals,
 * and writes a Statement into a sheet. whole and range share read, which takes a WHERE fragment
 * with its parameters and sums the rows as it goes. Each then sets the balance to `Borc` minus
 * `Alacak` of the rows read. exportTo lays out a fixed grid: the name in row 1, headers in row 2
 * and rows from row 4, with totals below them.
 */
#include "AccountStatement.h"

#include "db/Connection.h"
#include "db/Query.h"
#include "platform/SheetExport.h"

#include <QStringList>

namespace accounts {

// where is spliced into the SQL text and params are bound to its placeholders in order.
Statement AccountStatement::read(const QString &where, const QVariantList &params)
{
    db::Query q = m_connection.query(
        QStringLiteral("SELECT [DetayliTarih], [HareketTipi], [islemTipi], [Aciklama], [SatisNo], [Alacak], [Borc], "
                       "[Bakiye] FROM [cariHareketleri] WHERE ")
            + where + QStringLiteral(" ORDER BY [no]"),
        params);
    Statement s;
    while (q.next()) {
        // The initializer follows the SELECT's column order, so the two must change together.
        StatementRow r{q.dateTime(0), q.text(1), q.text(2), q.text(3), q.text(4), q.money(5), q.money(6), q.money(7)};
        s.alacak += r.alacak;
        s.borc += r.borc;
        s.rows << r;
    }
    return s;
}

Statement AccountStatement::whole(int musteriNo)
{
    // The sum, not the last row's stored `Bakiye`: an edit or a delete of an
    // earlier row leaves the later rows' `Bakiye` as it was written.
    Statement s = read(QStringLiteral("[MusteriNo] = ?"), {QString::number(musteriNo)});
    s.balance = s.borc - s.alacak;
    return s;
}

Statement AccountStatement::range(int musteriNo, const QDate &from, const QDate &to)
{
    Statement s = read(QStringLiteral("[MusteriNo] = ? AND [Tarih] >= ? AND [Tarih] <= ?"),
                       {QString::number(musteriNo), from, to});
    // Covers only the rows dated within from..to, both ends included, so this is the period's net
    // movement, not the customer's balance at to. For example, `Borc` 300 and `Alacak` 120 give
    // 180.
    s.balance = s.borc - s.alacak;
    return s;
}

void AccountStatement::exportTo(const Statement &statement, const QString &name, platform::SheetExport &sheet)
{
    sheet.text(1, 3, QStringLiteral("Müşteri Adı :"));
    sheet.text(1, 4, name);
    const QStringList headers{QStringLiteral("Detaylı Tarih"), QStringLiteral("Hareket Tipi"),
                              QStringLiteral("İşlem Tipi"),    QStringLiteral("Açıklama"),
                              QStringLiteral("Alınan(Borç)"),  QStringLiteral("Verilen(Alacak)"),
                              QStringLiteral("Güncel Bakiye")};
    // Sheet columns start at 1, so header c goes to column c + 1.
    for (int c = 0; c < headers.size(); ++c)
        sheet.text(2, c + 1, headers.at(c));
    int row = 4; // row 3 stays empty
    for (const StatementRow &r : statement.rows) {
        sheet.date(row, 1, r.detayliTarih);
        sheet.text(row, 2, r.hareketTipi);
        sheet.text(row, 3, r.islemTipi);
        sheet.text(row, 4, r.aciklama);
        sheet.number(row, 5, r.alacak);
        sheet.number(row, 6, r.borc);
        sheet.number(row, 7, r.bakiye);
        ++row;
    }
    // The totals row sits right below the last data row, in the row after it.
    sheet.text(row, 4, QStringLiteral("TOPLAM :"));
    sheet.amount(row, 5, statement.alacak);
    sheet.amount(row, 6, statement.borc);
    sheet.amount(row, 7, statement.balance);
}

} // namespace accounts
