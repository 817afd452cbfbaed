/*
 * Keeps the customer journal `cariHareketleri` and each customer's stored balance
 * `Musteriler.ToplamBorc` in step. The writing verbs open a db::Transaction, move the balance by a
 * delta through moveBalance, insert, update or delete journal rows, then commit. Rows are found
 * through keyWhere and matching, and removeRows reuses the same WHERE for its delete, so the rows
 * summed are the rows deleted. Collections and payments also write a `Finans` row, and its number
 * becomes the journal row's `SatisNo`. Invoices pass through invoiceRow first. Calls such as edit
 * inside reduceSale and remove inside deleteFinans join the caller's open transaction.
 */
#include "AccountJournal.h"

#include "core/Error.h"
#include "core/TurkishText.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QDateTime>

namespace accounts {

namespace {

const QString kJournal = QStringLiteral("cariHareketleri");
const QString kFinans = QStringLiteral("Finans");

QVariant money(Money m) { return QVariant::fromValue(m); }
// Empty text is bound as a null QVariant instead of an empty string.
QVariant textOrNull(const QString &text) { return text.isEmpty() ? QVariant() : QVariant(text); }

// A matched journal row: its key `no` and both sides. effect is its contribution to the balance;
// for example, `Borc` 100 and `Alacak` 30 give 70.
struct Found {
    int no = 0;
    Money borc;
    Money alacak;
    Money effect() const { return borc - alacak; }
};

// Parameters are appended in placeholder order. `MusteriNo` is bound as text, the same form
// insertJournalRow writes. `islemTipi` narrows the match only when the key carries one, so a key
// without it matches rows of any `islemTipi`.
QString keyWhere(const JournalKey &key, QVariantList &params)
{
    QString where = QStringLiteral("[HareketTipi] = ? AND [MusteriNo] = ? AND [SatisNo] = ?");
    params << key.hareketTipi << QString::number(key.musteriNo) << key.satisNo;
    if (!key.islemTipi.isEmpty()) {
        where += QStringLiteral(" AND [islemTipi] = ?");
        params << key.islemTipi;
    }
    return where;
}

// Ordering by `no` makes first() the lowest-numbered match, which is the row editRow, reduceSale
// and reduceInvoice act on.
QList<Found> matching(db::Connection &connection, const JournalKey &key)
{
    QVariantList params;
    const QString where = keyWhere(key, params);
    db::Query q = connection.query(
        QStringLiteral("SELECT [no], [Borc], [Alacak] FROM [cariHareketleri] WHERE %1 ORDER BY [no]").arg(where), params);
    QList<Found> rows;
    while (q.next())
        rows << Found{q.integer(0), q.money(1), q.money(2)};
    return rows;
}

// Used when a row that should be there is gone; the throw leaves before any commit in the calling
// method.
[[noreturn]] void notFound()
{
    throw Error(QStringLiteral("Kayıt bulunamadı; başka bir işlemle silinmiş olabilir."));
}

// An invoice's row is found by its kind too: without it a key would match the
// rows of every kind that shares the number.
const JournalKey &invoiceRow(const JournalKey &row)
{
    if (row.hareketTipi != kind::Fatura || row.islemTipi.isEmpty())
        throw Error(QStringLiteral("Faturanın cari hareketi, fatura türü olmadan bulunamaz."));
    return row;
}

} // namespace

AccountJournal::AccountJournal(db::Connection &connection, core::StampSource stamps, const core::Clock &clock)
    : m_connection(connection), m_stamps(std::move(stamps)), m_clock(clock)
{
}

// With no stamp source, no stamp columns are added.
void AccountJournal::putStamp(QVariantMap &values, core::StampWording wording) const
{
    if (m_stamps)
        m_stamps(wording).putOn(values);
}

// A plain read that locks nothing; the value can be stale by the time a caller uses it.
Money AccountJournal::balance(int musteriNo)
{
    db::Query q = m_connection.query(QStringLiteral("SELECT [ToplamBorc] FROM [Musteriler] WHERE [MusteriNo] = ?"),
                                     {musteriNo});
    if (!q.next())
        throw Error(QStringLiteral("Cari/Müşteri bulunamadı; silinmiş olabilir."));
    return q.money(0);
}

// With Refuse, a missing customer throws instead of giving nullopt, so the dereference always has
// a value.
AccountJournal::Moved AccountJournal::moveBalance(int musteriNo, Money delta)
{
    return *moveBalance(musteriNo, delta, Absent::Refuse);
}

// exec returns the number of rows updated, and 0 means there is no customer with that number.
// COALESCE lets a customer with a null balance start from 0.
std::optional<AccountJournal::Moved> AccountJournal::moveBalance(int musteriNo, Money delta, Absent absent)
{
    // Changing first locks the customer's row for this transaction, so the
    // balance read back is this operation's own and the one before it is exact.
    const int changed = m_connection.exec(
        QStringLiteral("UPDATE [Musteriler] SET [ToplamBorc] = COALESCE([ToplamBorc], 0) + ? WHERE [MusteriNo] = ?"),
        {money(delta), musteriNo});
    if (changed == 0) {
        if (absent == Absent::Skip)
            return std::nullopt;
        throw Error(QStringLiteral("Cari/Müşteri bulunamadı; silinmiş olabilir."));
    }
    db::Query q = m_connection.query(
        QStringLiteral("SELECT [ToplamBorc], [AdiSoyadi] FROM [Musteriler] WHERE [MusteriNo] = ?"), {musteriNo});
    q.next();
    // The balance read back already includes delta, so subtracting it gives the balance before.
    // For example, reading 170 after a delta of 70 gives 100.
    return Moved{q.money(0) - delta, q.text(1)};
}

namespace {

// A side left as nullopt is not put in the map, so that column is not written at all. `Bakiye` is
// the balance before this row, not after it.
int insertJournalRow(db::Connection &connection, const JournalRow &row, Money before, const QString &name,
                     const QDateTime &at, const core::RecordStamp &stamp)
{
    QVariantMap v;
    v.insert(QStringLiteral("Tarih"), at.date());
    v.insert(QStringLiteral("DetayliTarih"), at);
    v.insert(QStringLiteral("HareketTipi"), row.hareketTipi);
    v.insert(QStringLiteral("islemTipi"), textOrNull(row.islemTipi));
    if (row.borc)
        v.insert(QStringLiteral("Borc"), money(*row.borc));
    if (row.alacak)
        v.insert(QStringLiteral("Alacak"), money(*row.alacak));
    v.insert(QStringLiteral("Bakiye"), money(before));
    v.insert(QStringLiteral("SatisNo"), textOrNull(row.satisNo));
    v.insert(QStringLiteral("Aciklama"), textOrNull(row.aciklama));
    v.insert(QStringLiteral("MusteriAdi"), textOrNull(name));
    v.insert(QStringLiteral("MusteriNo"), QString::number(row.musteriNo));
    stamp.putOn(v);
    return connection.insert(kJournal, v);
}

} // namespace

// The balance moves first, which locks the customer's row, then the row is inserted with the
// balance before it. For example, `Borc` 50 with no `Alacak` moves the balance by +50.
int AccountJournal::write(const JournalRow &row)
{
    db::Transaction tx(m_connection);
    const Moved moved = moveBalance(row.musteriNo, row.borc.value_or(Money()) - row.alacak.value_or(Money()));
    const int no = insertJournalRow(m_connection, row, moved.before, moved.name, m_clock.now(),
                                    m_stamps ? m_stamps(row.stamp) : core::RecordStamp());
    tx.commit();
    return no;
}

void AccountJournal::edit(const JournalKey &key, const Change &change)
{
    editRow(key, change, Absent::Refuse);
}

// The delta is the new effect minus the old. For example, an old row with `Borc` 100 edited to
// `Borc` 80 gives (80 − 0) − 100 = −20. Only the first matching row is changed. When the customer
// is gone and absent is Skip, moved is empty, so `Bakiye` and `MusteriAdi` stay as they were.
void AccountJournal::editRow(const JournalKey &key, const Change &change, Absent absent)
{
    db::Transaction tx(m_connection);
    const QList<Found> rows = matching(m_connection, key);
    if (rows.isEmpty())
        notFound();
    const Found &row = rows.first();
    const std::optional<Moved> moved =
        moveBalance(key.musteriNo, (change.borc - change.alacak) - row.effect(), absent);
    const QDateTime at = m_clock.now();
    QVariantMap v = change.fields;
    v.insert(QStringLiteral("Borc"), money(change.borc));
    v.insert(QStringLiteral("Alacak"), money(change.alacak));
    v.insert(QStringLiteral("DetayliTarih"), at);
    if (change.restate) {
        v.insert(QStringLiteral("Tarih"), at.date());
        if (moved) {
            v.insert(QStringLiteral("Bakiye"), money(moved->before));
            v.insert(QStringLiteral("MusteriAdi"), textOrNull(moved->name));
        }
        putStamp(v, *change.restate);
    }
    // The row can vanish between matching and this update; 0 updated rows is treated as not found.
    if (m_connection.updateByKey(kJournal, row.no, v) == 0)
        notFound();
    tx.commit();
}

int AccountJournal::remove(const JournalKey &key)
{
    return removeRows(key, Absent::Refuse);
}

// The effects of all matched rows are summed, the same WHERE deletes them, and the balance moves
// by minus that sum. For example, rows with effects 70 and −20 sum to 50, which moves the balance
// by −50.
int AccountJournal::removeRows(const JournalKey &key, Absent absent)
{
    db::Transaction tx(m_connection);
    const QList<Found> rows = matching(m_connection, key);
    if (rows.isEmpty()) {
        tx.commit(); // nothing to undo; a rollback would undo the caller's work too
        return 0;
    }
    Money effect;
    for (const Found &row : rows)
        effect += row.effect();
    QVariantList params;
    const QString where = keyWhere(key, params);
    const int deleted = m_connection.exec(QStringLiteral("DELETE FROM [cariHareketleri] WHERE %1").arg(where), params);
    moveBalance(key.musteriNo, -effect, absent);
    tx.commit();
    return deleted;
}

void AccountJournal::adjustBalance(int musteriNo, Money delta)
{
    db::Transaction tx(m_connection);
    moveBalance(musteriNo, delta);
    tx.commit();
}

// -- POS Satış ---------------------------------------------------------------

int AccountJournal::postSale(int musteriNo, int satisNo, Money onAccount, const QString &aciklama)
{
    // The initializer follows JournalRow's field order: customer, kind, `islemTipi`, `Borc`,
    // `Alacak`, `SatisNo`, `Aciklama`, stamp. Here `Alacak` is an explicit zero, not nullopt, so
    // it is written.
    return write({musteriNo, kind::PosSatis, QStringLiteral("Borç"), onAccount, Money(), QString::number(satisNo),
                  aciklama, core::StampWording::Kullanici});
}

QString AccountJournal::saleDescription(int satisNo, const QString &note)
{
    const QString text = QString::number(satisNo) + QStringLiteral(" nolu fişe ait ürünler.");
    // The note part is added only when a note is given.
    return note.isEmpty() ? text : text + QStringLiteral(" NOT: ") + note;
}

QString AccountJournal::splitSaleDescription(int satisNo, Money cash, Money card, Money debt, const QString &note)
{
    QString text = QString::number(satisNo) + QStringLiteral(" nolu fişe ait ürünler, Bölünmüş Ödeme")
                   + QStringLiteral(", NAKİT:") + trtext::formatCurrency(cash) + QStringLiteral(", KART:")
                   + trtext::formatCurrency(card) + QStringLiteral(", BORÇ:") + trtext::formatCurrency(debt);
    if (!note.isEmpty())
        text += QStringLiteral(", Not: ") + note;
    return text;
}

// The key has no `islemTipi`, so it matches sale rows of any `islemTipi`. edit then finds the same
// first row, since both queries order by `no` inside one transaction. For example, `Borc` 120
// reduced by 20 becomes 100 and moves the balance by −20. There is no restate, so `Tarih` and
// `Bakiye` stay and only `DetayliTarih` renews.
bool AccountJournal::reduceSale(int musteriNo, int satisNo, Money amount)
{
    const JournalKey key{musteriNo, kind::PosSatis, QString::number(satisNo), QString()};
    db::Transaction tx(m_connection);
    const QList<Found> rows = matching(m_connection, key);
    if (rows.isEmpty()) {
        tx.commit(); // nothing to undo; a rollback would undo the caller's work too
        return false;
    }
    edit(key, {rows.first().borc - amount, rows.first().alacak, {}, std::nullopt});
    tx.commit();
    return true;
}

int AccountJournal::cancelSale(int musteriNo, int satisNo)
{
    return remove({musteriNo, kind::PosSatis, QString::number(satisNo), QString()});
}

// -- POS İade ----------------------------------------------------------------

int AccountJournal::postReturn(int musteriNo, Money total)
{
    // Only the `Alacak` side is set, so a return lowers the balance by its total. No `SatisNo` or
    // `Aciklama` is written.
    return write({musteriNo, kind::PosIade, QStringLiteral("İade"), std::nullopt, total, QString(), QString(),
                  core::StampWording::Kasiyer});
}

// -- Tahsilat and Ödeme --------------------------------------------------------

JournalKey AccountJournal::finansKey(int musteriNo, int finansNo, const QString &hareketTipi) const
{
    // The `Finans` number serves as the journal row's `SatisNo`, as postFinans writes it.
    return {musteriNo, hareketTipi, QString::number(finansNo), QString()};
}

// A single clock read supplies the `Finans` row's `Tarih` and `saat` and the journal row's dates.
// The `Finans` row is inserted first so its number can be set as the journal row's `SatisNo`; row
// is taken by value for that. `deger` 1 marks the row as the open day's, which closeDay clears.
AccountJournal::Posted AccountJournal::postFinans(int musteriNo, const QVariantMap &finans, JournalRow row)
{
    db::Transaction tx(m_connection);
    const Moved moved = moveBalance(musteriNo, row.borc.value_or(Money()) - row.alacak.value_or(Money()));
    const QDateTime at = m_clock.now();
    QVariantMap v = finans;
    v.insert(QStringLiteral("MusteriNo"), musteriNo);
    v.insert(QStringLiteral("Tarih"), at.date());
    v.insert(QStringLiteral("saat"), at);
    v.insert(QStringLiteral("MusteriAdi"), textOrNull(moved.name));
    v.insert(QStringLiteral("Aciklama"), textOrNull(row.aciklama));
    v.insert(QStringLiteral("bakiye"), money(moved.before));
    v.insert(QStringLiteral("deger"), 1);
    putStamp(v, core::StampWording::Kullanici);
    Posted posted;
    posted.finansNo = m_connection.insert(kFinans, v);
    row.satisNo = QString::number(posted.finansNo);
    posted.journalNo = insertJournalRow(m_connection, row, moved.before, moved.name, at,
                                        m_stamps ? m_stamps(row.stamp) : core::RecordStamp());
    tx.commit();
    return posted;
}

AccountJournal::Posted AccountJournal::postCollection(const Collection &c)
{
    QVariantMap finans{{QStringLiteral("islemTipi"), textOrNull(c.type)},
                       {QStringLiteral("TahsilatMiktari"), money(c.amount)}};
    // The discount is stored in `indirim` only for the "POS SATIŞ" group. The journal credit
    // includes it either way: an amount of 90 with a discount of 10 gives `Alacak` 100 and
    // `TahsilatMiktari` 90.
    if (c.posSatisGroup && c.discount)
        finans.insert(QStringLiteral("indirim"), money(*c.discount));
    const Money credit = c.amount + c.discount.value_or(Money());
    return postFinans(c.musteriNo, finans,
                      {c.musteriNo, kind::Tahsilat, c.type, std::nullopt, credit, QString(),
                       collectionDescription(c.discount, c.description), core::StampWording::Kullanici});
}

AccountJournal::Posted AccountJournal::postPayment(int musteriNo, Money amount, const QString &type,
                                                   const QString &description)
{
    const QVariantMap finans{{QStringLiteral("islemTipi"), textOrNull(type)},
                             {QStringLiteral("OdemeMiktari"), money(amount)}};
    return postFinans(musteriNo, finans,
                      {musteriNo, kind::Odeme, type, amount, std::nullopt, QString(), description,
                       core::StampWording::Kullanici});
}

QString AccountJournal::collectionDescription(std::optional<Money> discount, const QString &description)
{
    // With no discount, the description passes through unchanged.
    if (!discount)
        return description;
    return QStringLiteral("İndirim:") + trtext::formatCurrency(*discount) + QStringLiteral("TL ") + description;
}

// The `Finans` row and the journal row are updated in one transaction; the `Finans` row gets
// `Tarih` and `saat` of now.
void AccountJournal::editFinans(int musteriNo, int finansNo, const QString &hareketTipi, Money amount,
                                const QString &type, const QString &description)
{
    const bool collection = hareketTipi == kind::Tahsilat;
    const QVariantMap common{{QStringLiteral("islemTipi"), textOrNull(type)},
                             {QStringLiteral("Aciklama"), textOrNull(description)}};
    const QDateTime at = m_clock.now();
    QVariantMap finans = common;
    finans.insert(QStringLiteral("Tarih"), at.date());
    finans.insert(QStringLiteral("saat"), at);
    db::Transaction tx(m_connection);
    // the shown amount of a discounted collection is the journal's side, the
    // discount included; the Finans row keeps the amount without it. The
    // discount is the one kept in `indirim`; one typed under another group is
    // not kept there, but stands between the two rows' amounts.
    Money discount;
    if (collection) {
        db::Query q = m_connection.query(
            QStringLiteral("SELECT [indirim], [TahsilatMiktari] FROM [Finans] WHERE [FinansNo] = ? AND [MusteriNo] = ?"),
            {finansNo, musteriNo});
        // When no `Finans` row matches, the discount stays 0, and the update below finds nothing
        // and throws.
        if (q.next()) {
            if (!q.isNull(0)) {
                discount = q.money(0);
            } else {
                // With no `indirim`, the discount is the gap between the journal's `Alacak` and
                // `TahsilatMiktari`. For example, 100 and 90 give 10.
                const QList<Found> rows = matching(m_connection, finansKey(musteriNo, finansNo, hareketTipi));
                if (!rows.isEmpty() && rows.first().alacak > q.money(1))
                    discount = rows.first().alacak - q.money(1);
            }
        }
    }
    // With a stored discount of 10 and a shown amount of 100, `TahsilatMiktari` becomes 90 while
    // the journal's `Alacak` becomes 100. For a payment, `TahsilatMiktari` is written as 0.
    finans.insert(QStringLiteral("TahsilatMiktari"), money(collection ? amount - discount : Money()));
    if (!collection)
        finans.insert(QStringLiteral("OdemeMiktari"), money(amount));
    // The extra `MusteriNo` condition keeps the update from touching a `FinansNo` that belongs to
    // another customer.
    if (m_connection.updateByKey(kFinans, finansNo, finans, db::eq(QStringLiteral("MusteriNo"), musteriNo)) == 0)
        notFound();
    // the amount moves to its side, the other side becomes 0
    edit(finansKey(musteriNo, finansNo, hareketTipi),
         {collection ? Money() : amount, collection ? amount : Money(), common, std::nullopt});
    tx.commit();
}

void AccountJournal::editCollection(int musteriNo, int finansNo, Money amount, const QString &type,
                                    const QString &description)
{
    editFinans(musteriNo, finansNo, kind::Tahsilat, amount, type, description);
}

void AccountJournal::editPayment(int musteriNo, int finansNo, Money amount, const QString &type,
                                 const QString &description)
{
    editFinans(musteriNo, finansNo, kind::Odeme, amount, type, description);
}

// remove returns 0 without throwing when no journal row matches, so only a missing `Finans` row
// raises notFound.
void AccountJournal::deleteFinans(int musteriNo, int finansNo, const QString &hareketTipi)
{
    db::Transaction tx(m_connection);
    remove(finansKey(musteriNo, finansNo, hareketTipi));
    if (m_connection.exec(QStringLiteral("DELETE FROM [Finans] WHERE [FinansNo] = ? AND [MusteriNo] = ?"),
                          {finansNo, musteriNo})
        == 0)
        notFound();
    tx.commit();
}

void AccountJournal::deleteCollection(int musteriNo, int finansNo)
{
    deleteFinans(musteriNo, finansNo, kind::Tahsilat);
}

void AccountJournal::deletePayment(int musteriNo, int finansNo)
{
    deleteFinans(musteriNo, finansNo, kind::Odeme);
}

// Opens no transaction of its own; it runs in whatever transaction the caller holds on connection.
void AccountJournal::closeDay(db::Connection &connection)
{
    connection.exec(QStringLiteral("UPDATE [Finans] SET [deger] = 0 WHERE [deger] = 1"));
}

// -- FATURA ------------------------------------------------------------------

QString AccountJournal::invoiceDescription(const QString &belgeNo)
{
    return belgeNo + QStringLiteral(" nolu Faturaya ait ürünler");
}

// For example, Debit with a total of 500 gives `Borc` 500 and `Alacak` 0, which raises the balance
// by 500.
int AccountJournal::postInvoice(const JournalKey &key, Side side, Money total)
{
    const JournalKey &row = invoiceRow(key);
    const bool debit = side == Side::Debit;
    return write({row.musteriNo, row.hareketTipi, row.islemTipi, debit ? total : Money(), debit ? Money() : total,
                  row.satisNo, invoiceDescription(row.satisNo), core::StampWording::Kasiyer});
}

void AccountJournal::editInvoice(const JournalKey &key, Side side, Money total)
{
    const JournalKey &row = invoiceRow(key);
    const bool debit = side == Side::Debit;
    // Skip lets an invoice of a deleted customer still be edited without moving any balance.
    // restate renews `Tarih`, `Bakiye` and the stamp in the Kasiyer wording.
    editRow(row,
            {debit ? total : Money(), debit ? Money() : total,
             {{QStringLiteral("Aciklama"), invoiceDescription(row.satisNo)}}, core::StampWording::Kasiyer},
            Absent::Skip);
}

// The line amount goes to the opposite side. For example, a Debit invoice with `Borc` 500 losing a
// line of 50 gets `Alacak` +50, so its effect becomes 450 and the balance moves by −50.
void AccountJournal::reduceInvoice(const JournalKey &key, Side side, Money lineAmount)
{
    const JournalKey &row = invoiceRow(key);
    const bool debit = side == Side::Debit;
    db::Transaction tx(m_connection);
    const QList<Found> rows = matching(m_connection, row);
    if (rows.isEmpty())
        notFound();
    const Found &found = rows.first();
    editRow(row, {debit ? found.borc : found.borc + lineAmount, debit ? found.alacak + lineAmount : found.alacak, {},
                  std::nullopt},
            Absent::Skip);
    tx.commit();
}

// Unlike remove for other kinds, Skip lets the rows go even when the customer no longer exists.
int AccountJournal::deleteInvoice(const JournalKey &row)
{
    return removeRows(invoiceRow(row), Absent::Skip);
}

} // namespace accounts
