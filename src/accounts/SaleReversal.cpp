/*
 * Undoes sales, each call inside one database transaction: cancelSale removes a whole sale and
 * returnLine takes back one sold line. Both add counted goods back to stock and lower or cancel
 * the customer's journal entry through an AccountJournal that stamps nothing. Both throw Error
 * before commit() when a row they need no longer exists.
 */
#include "SaleReversal.h"

#include "AccountJournal.h"

#include "core/Error.h"
#include "db/Connection.h"
#include "db/Transaction.h"
#include "products/Stock.h"

#include <algorithm>

namespace accounts {

namespace {

QVariant money(Money m) { return QVariant::fromValue(m); }

// Thrown when a row read or deleted here no longer exists, so the transaction never reaches its
// commit.
[[noreturn]] void gone()
{
    throw Error(QStringLiteral("Kayıt bulunamadı; başka bir işlemle silinmiş olabilir."));
}

} // namespace

SaleReversal::SaleReversal(db::Connection &connection, const core::Clock &clock)
    : m_connection(connection), m_clock(clock)
{
}

AccountJournal SaleReversal::journal() const
{
    // a reversal deletes or lowers rows and stamps none
    return AccountJournal(m_connection, [](core::StampWording) { return core::RecordStamp(); }, m_clock);
}

// Reads the sale's customer number and total; a missing sale row throws via gone().
SaleReversal::Sale SaleReversal::readSale(int satisNo)
{
    db::Query q = m_connection.query(
        QStringLiteral("SELECT [MusteriNo], [ToplamTutar] FROM [Satislar] WHERE [SatisNo] = ?"), {satisNo});
    if (!q.next())
        gone();
    return Sale{satisNo, q.integer(0), q.money(1)};
}

void SaleReversal::cancelSale(int satisNo)
{
    db::Transaction tx(m_connection);
    const Sale sale = readSale(satisNo);
    db::Query lines = m_connection.query(
        QStringLiteral("SELECT [UrunNo], [BirimAdedi], [barkod] FROM [SatilanUrunler] WHERE [SatisNo] = ? ORDER BY [UrunSatisNo]"),
        {satisNo});
    products::Stock stock(tx);
    // Lines that isStoredAmountLine marks are skipped; every other line adds its quantity back to
    // stock.
    while (lines.next())
        if (!products::Stock::isStoredAmountLine(lines.integer(0), lines.raw(2)))
            stock.add(lines.integer(0), lines.money(1));
    m_connection.exec(QStringLiteral("DELETE FROM [SatilanUrunler] WHERE [SatisNo] = ?"), {satisNo});
    m_connection.exec(QStringLiteral("DELETE FROM [satisHareketleri] WHERE [satisNo] = ?"), {QString::number(satisNo)});
    // Lines and payment rows are deleted before the sale row. A musteriNo of 0 skips the journal.
    if (sale.musteriNo != 0)
        journal().cancelSale(sale.musteriNo, satisNo);
    // Deleting the sale last also checks that it exists: 0 affected rows means it vanished after
    // readSale, and the throw abandons all the work.
    if (m_connection.exec(QStringLiteral("DELETE FROM [Satislar] WHERE [SatisNo] = ?"), {satisNo}) == 0)
        gone();
    tx.commit();
}

SaleReversal::LineReturned SaleReversal::returnLine(int urunSatisNo)
{
    db::Transaction tx(m_connection);
    db::Query line = m_connection.query(QStringLiteral("SELECT [SatisNo], [UrunNo], [BirimAdedi], [UrunSatisTutari], "
                                                       "[BirimAlisFiyati], [barkod] FROM [SatilanUrunler] WHERE [UrunSatisNo] = ?"),
                                        {urunSatisNo});
    if (!line.next())
        gone();
    const int satisNo = line.integer(0);
    const int urunNo = line.integer(1);
    const Money quantity = line.money(2);
    const Money amount = line.money(3);
    // Cost is the unit purchase price times the quantity, for example 2.50 × 3 = 7.50. The update
    // below subtracts it from AlisFiyati and subtracts the line amount from ToplamTutar, with
    // COALESCE counting an empty value as 0.
    const Money cost = line.money(4).times(quantity);
    const bool amountLine = products::Stock::isStoredAmountLine(urunNo, line.raw(5));
    const Sale sale = readSale(satisNo);

    if (!amountLine)
        products::Stock(tx).add(urunNo, quantity);

    m_connection.exec(QStringLiteral("UPDATE [Satislar] SET [ToplamTutar] = COALESCE([ToplamTutar], 0) - ?, "
                                     "[AlisFiyati] = COALESCE([AlisFiyati], 0) - ? WHERE [SatisNo] = ?"),
                      {money(amount), money(cost), satisNo});
    // The total is read back after the update because it decides whether the sale row is deleted.
    const Money total = readSale(satisNo).toplamTutar;

    // the split row: the line amount comes off debt first, then card, then cash
    LineReturned done{satisNo, Money(), false};
    db::Query split = m_connection.query(QStringLiteral("SELECT [no], [borc], [kart], [nakit] FROM [satisHareketleri] "
                                                        "WHERE [satisNo] = ? ORDER BY [no]"),
                                         {QString::number(satisNo)});
    if (split.next()) {
        const int no = split.integer(0);
        Money parts[3] = {split.money(1), split.money(2), split.money(3)};
        // Worked example for an amount of 50 over borc 30, kart 40 and nakit 10: 30 comes off debt
        // and 20 off card, leaving 0, 20 and 10. A negative amount takes nothing, and a negative
        // part gives nothing. Only the first row by no is split.
        Money left = std::max(amount, Money());
        for (Money &part : parts) {
            const Money taken = std::clamp(left, Money(), std::max(part, Money()));
            part -= taken;
            left -= taken;
        }
        // fromDebt is how much the borc column dropped from the value read. It is the only part
        // that reduces the customer's journal.
        done.fromDebt = split.money(1) - parts[0];
        m_connection.updateByKey(QStringLiteral("satisHareketleri"), no,
                                 {{QStringLiteral("borc"), money(parts[0])},
                                  {QStringLiteral("kart"), money(parts[1])},
                                  {QStringLiteral("nakit"), money(parts[2])}});
    }
    if (sale.musteriNo != 0 && !done.fromDebt.isZero())
        journal().reduceSale(sale.musteriNo, satisNo, done.fromDebt);

    // A sale whose total falls to exactly zero is deleted. The line is deleted next in any case,
    // and 0 rows there means it was already gone.
    if (total.isZero()) {
        m_connection.exec(QStringLiteral("DELETE FROM [Satislar] WHERE [SatisNo] = ?"), {satisNo});
        done.saleDeleted = true;
    }
    if (m_connection.exec(QStringLiteral("DELETE FROM [SatilanUrunler] WHERE [UrunSatisNo] = ?"), {urunSatisNo}) == 0)
        gone();
    tx.commit();
    return done;
}

} // namespace accounts
