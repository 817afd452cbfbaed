/*
 * Moves an open sale's lines between this till's rows of GeciciSatilanUrunler and the three hold
 * tables. heldRows turns open-sale rows into the all-text Alan1..Alan9 form, and recalledLines
 * turns them back, recomputing amounts. park, recall and exchange wrap their reads, deletes and
 * inserts in one db::Transaction and commit only at the end. Every public method resolves its
 * table through table(), so a slot outside 1..3 throws before any query runs.
 */
#include "HoldSlots.h"

#include "OpenSale.h"

#include "core/Error.h"
#include "core/TurkishText.h"
#include "db/Connection.h"
#include "db/Transaction.h"

#include <QDateTime>
#include <QList>
#include <QStringList>

namespace sales {

namespace {

const QString kLines = QStringLiteral("GeciciSatilanUrunler");
const QString kDateTime = QStringLiteral("dd.MM.yyyy HH:mm:ss");

// a line's time as the fixed date-time text; text that is no date-time stays as it is
QString dateTimeText(const QString &text)
{
    // QDateTime::fromString is invalid unless the text fits kDateTime exactly, so a description
    // that is not such a time passes through unchanged both ways.
    const QDateTime at = QDateTime::fromString(text, kDateTime);
    return at.isValid() ? trtext::formatDateTime(at) : text;
}

QString amountText(Money m) { return trtext::formatShort(m); }

// the open sale's lines as a slot holds them, in the order the open sale lists them (newest first)
QList<QVariantMap> heldRows(db::Connection &c)
{
    db::Query q = c.query(QStringLiteral(
        "SELECT [UrunNo], [SeriNumarasi], [SatisNo], [UrunAdi], [BirimAdedi], [UrunAciklamasi], [BirimSatisFiyati], "
        "[UrunSatisTutari], [AlisFiyati] FROM [GeciciSatilanUrunler] WHERE [Istasyon] = ? ORDER BY [UrunSatisNo] DESC"),
        {c.station()});
    QList<QVariantMap> held;
    while (q.next()) {
        // Keys follow the SELECT order: UrunNo and SatisNo become decimal text, the three money
        // columns go through formatShort, and Istasyon ties the row to this till so occupied() and
        // the per-station deletes find it.
        held << QVariantMap{{QStringLiteral("Alan1"), QString::number(q.integer(0))},
                            {QStringLiteral("Alan2"), q.text(1)},
                            {QStringLiteral("Alan3"), QString::number(q.integer(2))},
                            {QStringLiteral("Alan4"), q.text(3)},
                            {QStringLiteral("Alan5"), q.text(4)},
                            {QStringLiteral("Alan6"), dateTimeText(q.text(5))},
                            {QStringLiteral("Alan7"), amountText(q.money(6))},
                            {QStringLiteral("Alan8"), amountText(q.money(7))},
                            {QStringLiteral("Alan9"), amountText(q.money(8))},
                            {QStringLiteral("Istasyon"), c.station()}};
    }
    return held;
}

// a slot's rows as open-sale lines, in stored order, each amount recomputed
QList<QVariantMap> recalledLines(db::Connection &c, const QString &store)
{
    // store must come quoted by the caller, since it is pasted into the SQL text; rows come back
    // ordered by Kimlik.
    db::Query q = c.query(
        QStringLiteral("SELECT [Alan1], [Alan2], [Alan3], [Alan4], [Alan5], [Alan6], [Alan7], [Alan8], [Alan9] FROM %1 "
                       "WHERE [Istasyon] = ? ORDER BY [Kimlik]")
            .arg(store),
        {c.station()});
    QList<QVariantMap> lines;
    while (q.next()) {
        // When Alan5 doesn't parse, the stored Alan8 amount is kept. Otherwise price × quantity
        // replaces it: a quantity of 2 at a unit price of 1.50 gives 3.00, whatever Alan8 held. An
        // unparsable price counts as zero.
        const auto quantity = trtext::parseAmount(q.text(4));
        const Money price = trtext::parseAmountOrZero(q.text(6)).value_or(Money());
        // the line-posting rule: the amount follows quantity and price
        const Money amount = quantity ? lineAmount(price, *quantity) : trtext::parseAmountOrZero(q.text(7)).value_or(Money());
        // toInt yields 0 for text that is not a whole number.
        lines << QVariantMap{{QStringLiteral("UrunNo"), q.text(0).toInt()},
                             {QStringLiteral("SeriNumarasi"), q.text(1)},
                             {QStringLiteral("SatisNo"), q.text(2).toInt()},
                             {QStringLiteral("UrunAdi"), q.text(3)},
                             {QStringLiteral("BirimAdedi"), q.text(4)},
                             {QStringLiteral("UrunAciklamasi"), dateTimeText(q.text(5))},
                             {QStringLiteral("BirimSatisFiyati"), QVariant::fromValue(price)},
                             {QStringLiteral("UrunSatisTutari"), QVariant::fromValue(amount)},
                             {QStringLiteral("AlisFiyati"),
                              QVariant::fromValue(trtext::parseAmountOrZero(q.text(8)).value_or(Money()))},
                             {QStringLiteral("Istasyon"), c.station()}};
    }
    return lines;
}

} // namespace

HoldSlots::HoldSlots(db::Connection &connection) : m_connection(connection) {}

QString HoldSlots::table(int slot)
{
    switch (slot) {
    case 1: return QStringLiteral("Tablo3");
    case 2: return QStringLiteral("Tablo2");
    case 3: return QStringLiteral("Tablo4");
    default: throw Error(QStringLiteral("Bekleme yeri %1 yok.").arg(slot));
    }
}

bool HoldSlots::occupied(int slot)
{
    // Any row of this station makes the slot occupied; only the validity of the scalar is tested,
    // never its value.
    return m_connection
        .scalar(QStringLiteral("SELECT 1 FROM %1 WHERE [Istasyon] = ?").arg(db::Connection::quoteName(table(slot))),
                {m_connection.station()})
        .isValid();
}

bool HoldSlots::allFree()
{
    for (int slot = 1; slot <= Count; ++slot)
        if (occupied(slot))
            return false;
    return true;
}

Money HoldSlots::total(int slot)
{
    db::Query q = m_connection.query(
        QStringLiteral("SELECT [Alan8] FROM %1 WHERE [Istasyon] = ?").arg(db::Connection::quoteName(table(slot))),
        {m_connection.station()});
    Money sum;
    // A row whose Alan8 text doesn't parse adds zero instead of failing the sum.
    while (q.next())
        sum += trtext::parseAmountOrZero(q.text(0)).value_or(Money());
    return sum;
}

bool HoldSlots::park(int slot)
{
    const QString store = table(slot);
    // The occupied check runs inside the transaction, in the same unit of work as the inserts.
    db::Transaction tx(m_connection);
    if (occupied(slot))
        throw Error(QStringLiteral("%1. bekleme yerinde bekleyen bir satış var.").arg(slot));
    const QList<QVariantMap> held = heldRows(m_connection);
    // Returns before commit with nothing inserted, so the slot stays free.
    if (held.isEmpty())
        return false;
    for (const QVariantMap &row : held)
        m_connection.insert(store, row);
    // The open sale is emptied only after every held row is written.
    deleteOpenSaleRows(m_connection);
    tx.commit();
    return true;
}

void HoldSlots::recall(int slot)
{
    const QString store = db::Connection::quoteName(table(slot));
    db::Transaction tx(m_connection);
    // The slot is read before the open sale's lines are deleted. Only GeciciSatilanUrunler rows
    // go, so the open sale's payment rows remain.
    const QList<QVariantMap> lines = recalledLines(m_connection, store);
    m_connection.exec(QStringLiteral("DELETE FROM [GeciciSatilanUrunler] WHERE [Istasyon] = ?"), {m_connection.station()});
    for (const QVariantMap &line : lines)
        m_connection.insert(kLines, line);
    m_connection.exec(QStringLiteral("DELETE FROM %1 WHERE [Istasyon] = ?").arg(store), {m_connection.station()});
    tx.commit();
}

void HoldSlots::exchange(int slot)
{
    const QString store = table(slot);
    db::Transaction tx(m_connection);
    // Both sides are read before anything is written. Reading the slot after inserting the held
    // rows would pick them up again, and reading the open sale after deleteOpenSaleRows would find
    // nothing.
    const QList<QVariantMap> lines = recalledLines(m_connection, db::Connection::quoteName(store));
    const QList<QVariantMap> held = heldRows(m_connection);
    m_connection.exec(QStringLiteral("DELETE FROM %1 WHERE [Istasyon] = ?").arg(db::Connection::quoteName(store)),
                      {m_connection.station()});
    for (const QVariantMap &row : held)
        m_connection.insert(store, row);
    deleteOpenSaleRows(m_connection);
    for (const QVariantMap &line : lines)
        m_connection.insert(kLines, line);
    tx.commit();
}

void HoldSlots::emptyAll()
{
    // One transaction clears this station's rows from all three tables; other tills' slots are
    // untouched.
    db::Transaction tx(m_connection);
    for (int slot = 1; slot <= Count; ++slot)
        m_connection.exec(QStringLiteral("DELETE FROM %1 WHERE [Istasyon] = ?").arg(db::Connection::quoteName(table(slot))),
                          {m_connection.station()});
    tx.commit();
}

} // namespace sales
