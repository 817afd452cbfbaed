/*
 * Records a return of every line of this station's open sale inside one db::Transaction.
 * returnedLines reads the lines joined to their current products and builds each `Uruniade` row.
 * record then adds the customer, the dates and the writer's stamp to each row. It raises stock for
 * lines that have a product, credits the customer's account when one is given, and empties the
 * open sale. One frozen clock reading dates every row and the journal entry of a return alike.
 */
#include "SaleReturn.h"

#include "OpenSale.h"

#include "accounts/AccountJournal.h"
#include "accounts/Customers.h"
#include "core/Error.h"
#include "core/TurkishText.h"
#include "db/Connection.h"
#include "db/Transaction.h"
#include "products/ProductRecord.h"
#include "products/Stock.h"

#include <QDateTime>
#include <QList>

namespace sales {

namespace {

// Wraps a Money so it can sit in a QVariantMap row as an amount, price or quantity field.
QVariant money(Money m) { return QVariant::fromValue(m); }

// One open-sale line, already shaped for the returns table, with the stock change it causes.
struct Returned {
    QVariantMap row;  // the `Uruniade` row, without customer, dates and stamp
    Quantity quantity;
    int stockOf = 0;  // the product whose stock goes up; 0: none
};

// the open sale's lines as the open sale lists them, each with its product as it is now
QList<Returned> returnedLines(db::Connection &c)
{
    // The LEFT JOIN keeps lines whose product is gone from `Urunler`, whose column 6 is then null.
    // Only this station's lines are read, newest line number first.
    db::Query q = c.query(QStringLiteral(
        "SELECT [g].[UrunNo], [g].[SeriNumarasi], [g].[UrunAdi], [g].[BirimAdedi], [g].[BirimSatisFiyati], "
        "[g].[UrunSatisTutari], [u].[UrunNo], [u].[UrunAdi], [u].[SeriNumarasi], [u].[KategoriNo], [u].[GrupAdi], "
        "[u].[BirimSatisFiyati] FROM [GeciciSatilanUrunler] [g] "
        "LEFT JOIN [Urunler] [u] ON [u].[UrunNo] = [g].[UrunNo] "
        "WHERE [g].[Istasyon] = ? ORDER BY [g].[UrunSatisNo] DESC"),
        {c.station()});
    QList<Returned> lines;
    while (q.next()) {
        // The quantity is stored as text and parsed with trtext's Turkish number rules. One
        // unparsable quantity throws out of record before any row is written or any stock changed.
        const auto quantity = trtext::parseAmount(q.text(3));
        if (!quantity)
            throw Error(QStringLiteral("'%1' satırının miktarı (%2) bir sayı değildir.").arg(q.text(2), q.text(3)));
        Returned r;
        r.quantity = *quantity;
        // A line counts as a product only when its product still exists and Stock::isAmountLine
        // does not take its number and serial for a sell-by-amount line. Otherwise it goes to the
        // general group and moves no stock.
        const bool product = !q.isNull(6) && !products::Stock::isAmountLine(q.integer(0), q.text(1));
        if (product) {
            // The product's current selling price is used, not the price on the line, and the
            // amount is recomputed from it with lineAmount. A price change since the sale
            // therefore shows in the return row.
            const Money price = q.money(11);
            r.stockOf = q.integer(6);
            // A null category number or group name stays a null variant rather than becoming 0 or
            // an empty string.
            r.row = {{QStringLiteral("UrunAdi"), q.text(7)},
                     {QStringLiteral("SeriNumarasi"), q.text(8)},
                     {QStringLiteral("KategoriNo"), q.isNull(9) ? QVariant() : QVariant(q.integer(9))},
                     {QStringLiteral("KategoriAdi"), q.isNull(10) ? QVariant() : QVariant(q.text(10))},
                     {QStringLiteral("Tutar"), money(lineAmount(price, *quantity))},
                     {QStringLiteral("fiyat"), money(price)}};
        } else {
            // Without a product, the line's own name, serial, unit price and amount are kept as
            // they were sold.
            r.row = {{QStringLiteral("UrunAdi"), q.text(2)},
                     {QStringLiteral("SeriNumarasi"), q.text(1)},
                     {QStringLiteral("KategoriNo"), products::kGenelGroup},
                     {QStringLiteral("KategoriAdi"), QString(products::kGenelGroupName)},
                     {QStringLiteral("Tutar"), money(q.money(5))},
                     {QStringLiteral("fiyat"), money(q.money(4))}};
        }
        // UrunNo comes from the open sale's own number and is written as text for both kinds of
        // line. An amount line or a deleted product therefore still carries its number.
        r.row.insert(QStringLiteral("UrunNo"), QString::number(q.integer(0)));
        r.row.insert(QStringLiteral("AlisAdedi"), money(*quantity));
        lines << r;
    }
    return lines;
}

} // namespace

SaleReturn::SaleReturn(db::Connection &connection, core::RecordStamp stamp, const core::Clock &clock)
    : m_connection(connection), m_stamp(std::move(stamp)), m_clock(clock)
{
}

bool SaleReturn::record(Money amount, int musteriNo)
{
    db::Connection &c = m_connection;
    // The transaction is opened before the lines are read. The read, stock, inserts, journal and
    // deletion therefore succeed or fail together, and the early false return leaves nothing
    // written.
    db::Transaction tx(c);
    const QList<Returned> lines = returnedLines(c);
    if (lines.isEmpty())
        return false;

    QString customerName;
    if (musteriNo != 0) {
        // A customer number that no longer resolves to a name throws before any stock or row is
        // touched.
        const std::optional<QString> name = accounts::Customers(c, {}).name(musteriNo);
        if (!name)
            throw Error(QStringLiteral("Cari/Müşteri bulunamadı; silinmiş olabilir."));
        customerName = *name;
    }

    // Every at.now() below returns the same moment, so Tarih and DetayliTarih agree across all
    // rows.
    const core::FixedClock at(m_clock.now());
    products::Stock stock(tx);
    for (const Returned &line : lines) {
        // stockOf 0 marks an amount line or a deleted product, and neither moves stock.
        if (line.stockOf != 0)
            stock.add(line.stockOf, line.quantity);
        QVariantMap row = line.row;
        // Without a customer, the row has no MusteriNo or MusteriAdi keys at all.
        if (musteriNo != 0) {
            row.insert(QStringLiteral("MusteriNo"), QString::number(musteriNo));
            row.insert(QStringLiteral("MusteriAdi"), customerName);
        }
        row.insert(QStringLiteral("Tarih"), at.now().date());
        row.insert(QStringLiteral("DetayliTarih"), at.now());
        row.insert(QStringLiteral("deger"), 1);
        m_stamp.putOn(row);
        c.insert(QStringLiteral("Uruniade"), row);
    }
    if (musteriNo != 0)
        accounts::AccountJournal(c, [this](core::StampWording) { return m_stamp; }, at).postReturn(musteriNo, amount);
    // The open sale is emptied after all inserts and the posting, and before the commit, so it
    // vanishes only together with the recorded return.
    deleteOpenSaleRows(c);
    tx.commit();
    return true;
}

} // namespace sales
