/*
 * Reverses a whole sale, or one of its lines, across stock, Satislar, SatilanUrunler, the
 * satisHareketleri split row and the customer's account journal. readSale, readLine and readSplit
 * load the rows; takeOff and handedBack work out how a refund is divided among debt, card and
 * cash. saleRefund and lineRefund only read, while cancelSale and returnLine write inside a
 * db::Transaction. For the last line, returnLine calls cancelSale while its own transaction is
 * still open. Any row not found ends in gone(), which throws Error before a commit.
 */
#include "SaleReversal.h"

#include "accounts/AccountJournal.h"

#include "core/Error.h"
#include "core/Kurus.h"
#include "db/Connection.h"
#include "db/Transaction.h"
#include "products/Stock.h"

#include <algorithm>

namespace records {

namespace {

// Wraps a Money value into a QVariant so it can be bound as a query parameter.
QVariant money(Money m) { return QVariant::fromValue(m); }

[[noreturn]] void gone()
{
    throw Error(QStringLiteral("Kayıt bulunamadı; başka bir işlemle silinmiş olabilir."));
}

} // namespace

SaleReversal::SaleReversal(db::Connection &connection, const core::Clock &clock)
    : m_connection(connection), m_clock(clock)
{
}

accounts::AccountJournal SaleReversal::journal() const
{
    // a reversal deletes or lowers rows and stamps none
    return accounts::AccountJournal(m_connection, [](core::StampWording) { return core::RecordStamp(); }, m_clock);
}

SaleReversal::Sale SaleReversal::readSale(int satisNo)
{
    db::Query q = m_connection.query(
        QStringLiteral("SELECT [MusteriNo], [ToplamTutar] FROM [Satislar] WHERE [SatisNo] = ?"), {satisNo});
    if (!q.next())
        gone();
    // Column 0 is MusteriNo and column 1 is ToplamTutar.
    return Sale{satisNo, q.integer(0), q.money(1)};
}

void SaleReversal::cancelSale(int satisNo)
{
    db::Transaction tx(m_connection);
    // The sale is read inside the transaction, so a sale that is already gone throws before
    // anything is written.
    const Sale sale = readSale(satisNo);
    db::Query lines = m_connection.query(
        QStringLiteral("SELECT [UrunNo], [BirimAdedi], [barkod] FROM [SatilanUrunler] WHERE [SatisNo] = ? ORDER BY [UrunSatisNo]"),
        {satisNo});
    products::Stock stock(tx);
    // Each line's BirimAdedi goes back to stock, unless isStoredAmountLine marks the line as sold
    // by amount.
    while (lines.next())
        if (!products::Stock::isStoredAmountLine(lines.integer(0), lines.raw(2)))
            stock.add(lines.integer(0), lines.money(1));
    m_connection.exec(QStringLiteral("DELETE FROM [SatilanUrunler] WHERE [SatisNo] = ?"), {satisNo});
    // satisHareketleri's satisNo is bound as text here, just as readSplit binds it.
    m_connection.exec(QStringLiteral("DELETE FROM [satisHareketleri] WHERE [satisNo] = ?"), {QString::number(satisNo)});
    // A musteriNo of 0 means the sale has no customer, so no journal rows are touched.
    if (sale.musteriNo != 0)
        journal().cancelSale(sale.musteriNo, satisNo);
    // Satislar is deleted last. Zero rows deleted means the sale vanished meanwhile, and gone()
    // throws, so the transaction is never committed.
    if (m_connection.exec(QStringLiteral("DELETE FROM [Satislar] WHERE [SatisNo] = ?"), {satisNo}) == 0)
        gone();
    tx.commit();
}

SaleReversal::Line SaleReversal::readLine(int urunSatisNo)
{
    Line l;
    {
        db::Query q = m_connection.query(QStringLiteral("SELECT [SatisNo], [UrunNo], [BirimAdedi], [UrunSatisTutari], "
                                                        "[BirimAlisFiyati], [barkod] FROM [SatilanUrunler] "
                                                        "WHERE [UrunSatisNo] = ?"),
                                         {urunSatisNo});
        if (!q.next())
            gone();
        l.satisNo = q.integer(0);
        l.urunNo = q.integer(1);
        l.quantity = q.money(2);
        l.amount = q.money(3);
        // Cost is the unit purchase price times the quantity; for example, 4.50 × 2 = 9.00.
        l.cost = q.money(4).times(l.quantity);
        l.amountLine = products::Stock::isStoredAmountLine(l.urunNo, q.raw(5));
    }
    // The LEFT JOIN with GROUP BY returns, in one row, the sale's discount, the number of lines
    // still on it, their summed amounts and the sale total. A sale whose lines are all gone still
    // gives a row, with a count of 0.
    db::Query sale = m_connection.query(
        QStringLiteral("SELECT [s].[Kazanc], COUNT([l].[UrunSatisNo]), SUM([l].[UrunSatisTutari]), [s].[ToplamTutar] "
                       "FROM [Satislar] [s] LEFT JOIN [SatilanUrunler] [l] ON [l].[SatisNo] = [s].[SatisNo] "
                       "WHERE [s].[SatisNo] = ? GROUP BY [s].[SatisNo], [s].[Kazanc], [s].[ToplamTutar]"),
        {l.satisNo});
    if (!sale.next())
        gone();
    const Money discount = sale.money(0);
    const Money lines = sale.money(2);
    // The line counts as last when it is the only line still on the sale.
    l.last = sale.integer(1) <= 1;
    if (l.last) {
        // what the cancellation gives back
        l.discountShare = discount;
        l.refund = sale.money(3);
        return l;
    }
    if (lines > Money() && l.amount > Money())
        l.discountShare = std::clamp(kurus::quotient(static_cast<__int128>(discount.raw()) * l.amount.raw(), lines.raw()),
                                     std::min(discount, Money()), std::max(discount, Money()));
    l.refund = l.amount - l.discountShare;
    return l;
}

std::optional<SaleReversal::Split> SaleReversal::readSplit(int satisNo)
{
    db::Query q = m_connection.query(QStringLiteral("SELECT [no], [borc], [kart], [nakit], [indirim] "
                                                    "FROM [satisHareketleri] WHERE [satisNo] = ? ORDER BY [no]"),
                                     {QString::number(satisNo)});
    if (!q.next())
        return std::nullopt;
    return Split{q.integer(0), q.money(1), q.money(2), q.money(3), q.money(4)};
}

SaleReversal::Refund SaleReversal::takeOff(Money amount, const std::optional<Split> &split)
{
    Refund taken;
    // A negative amount takes nothing off.
    Money left = std::max(amount, Money());
    if (split) {
        // The parts are taken in the order debt, card, cash, and each takes at most its held
        // amount, floored at 0. For example, an amount of 50 against borc 30, kart 10 and nakit
        // 100 gives debt 30, card 10 and cash 10. With no split, every part stays 0.
        for (const auto &[part, held] : {std::pair{&taken.debt, split->borc}, std::pair{&taken.card, split->kart},
                                         std::pair{&taken.cash, split->nakit}}) {
            *part = std::clamp(left, Money(), std::max(held, Money()));
            left -= *part;
        }
    }
    return taken;
}

namespace {

// what the customer gets back: the split's parts taken, and in cash what no part held
SaleReversal::Refund handedBack(Money amount, SaleReversal::Refund taken)
{
    // Whatever takeOff could not place is added to cash. For example, an amount of 50 against
    // split parts taking 20 adds 30 to cash.
    taken.cash += amount - taken.total();
    return taken;
}

} // namespace

SaleReversal::Refund SaleReversal::saleRefund(int satisNo)
{
    const Sale sale = readSale(satisNo);
    // This only reads, with no transaction, and uses the same takeOff and handedBack path that
    // cancelSale's refund is shown by.
    return handedBack(sale.toplamTutar, takeOff(sale.toplamTutar, readSplit(satisNo)));
}

SaleReversal::Refund SaleReversal::lineRefund(int urunSatisNo)
{
    const Line line = readLine(urunSatisNo);
    return handedBack(line.refund, takeOff(line.refund, readSplit(line.satisNo)));
}

SaleReversal::LineReturned SaleReversal::returnLine(int urunSatisNo)
{
    db::Transaction tx(m_connection);
    const Line line = readLine(urunSatisNo);
    const int satisNo = line.satisNo;
    const Sale sale = readSale(satisNo);
    // done starts with the refund worked out by readLine and a fromDebt of 0.
    LineReturned done{satisNo, line.refund, Money(), false};

    if (line.last) {
        // nothing of the sale is left: no sale of minus its discount stays behind
        if (const std::optional<Split> split = readSplit(satisNo))
            done.fromDebt = split->borc;
        // cancelSale runs while this transaction is open, and its lines, split and journal rows go
        // with the sale.
        cancelSale(satisNo);
        done.saleDeleted = true;
        tx.commit();
        return done;
    }

    if (!line.amountLine)
        products::Stock(tx).add(line.urunNo, line.quantity);
    // COALESCE keeps a NULL column from turning the result into NULL; each column is lowered by
    // the line's refund, discount share and cost.
    m_connection.exec(QStringLiteral("UPDATE [Satislar] SET [ToplamTutar] = COALESCE([ToplamTutar], 0) - ?, "
                                     "[Kazanc] = COALESCE([Kazanc], 0) - ?, "
                                     "[AlisFiyati] = COALESCE([AlisFiyati], 0) - ? WHERE [SatisNo] = ?"),
                      {money(done.refund), money(line.discountShare), money(line.cost), satisNo});

    // the split row: the refund comes off debt first, then card, then cash
    if (const std::optional<Split> split = readSplit(satisNo)) {
        // The same takeOff rules as lineRefund are used, so what is booked matches what was shown.
        // The split's indirim also goes down by the line's discount share.
        const Refund taken = takeOff(done.refund, split);
        done.fromDebt = taken.debt;
        m_connection.updateByKey(QStringLiteral("satisHareketleri"), split->no,
                                 {{QStringLiteral("borc"), money(split->borc - taken.debt)},
                                  {QStringLiteral("kart"), money(split->kart - taken.card)},
                                  {QStringLiteral("nakit"), money(split->nakit - taken.cash)},
                                  {QStringLiteral("indirim"), money(split->indirim - line.discountShare)}});
    }
    // The journal is reduced only by what came off borc. The card and cash parts never move the
    // customer's balance.
    if (sale.musteriNo != 0 && !done.fromDebt.isZero())
        journal().reduceSale(sale.musteriNo, satisNo, done.fromDebt);

    // The line is deleted last. Zero rows deleted means it was removed meanwhile, so gone() throws
    // before the commit.
    if (m_connection.exec(QStringLiteral("DELETE FROM [SatilanUrunler] WHERE [UrunSatisNo] = ?"), {urunSatisNo}) == 0)
        gone();
    tx.commit();
    return done;
}

} // namespace records
