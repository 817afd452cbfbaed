/*
 * Reads and writes Musteriler rows by MusteriNo. Writes go through detailValues(), which maps
 * CustomerDetails to columns, stores empty texts and an invalid due date as NULL, and puts m_stamp
 * on. add() inserts with a zero balance, and update() edits the one row through a data set.
 * remove() and setBlacklisted() each use a single statement and throw an Error through gone() when
 * no row matched.
 */
#include "Customers.h"

#include "core/Error.h"
#include "core/Money.h"
#include "db/Connection.h"
#include "db/DataSet.h"

namespace accounts {

namespace {

const QString kTable = QStringLiteral("Musteriler");

[[noreturn]] void gone()
{
    // Thrown whenever the key matches no row, from update(), remove() and setBlacklisted().
    throw Error(QStringLiteral("Cari/Müşteri bulunamadı; silinmiş olabilir."));
}

// An empty text is stored as NULL, not as an empty string.
QVariant textOrNull(const QString &text) { return text.isEmpty() ? QVariant() : QVariant(text); }

// the columns the record window writes, new and edit alike
QVariantMap detailValues(const CustomerDetails &d, const core::RecordStamp &stamp)
{
    QVariantMap v{{QStringLiteral("AdiSoyadi"), textOrNull(d.adiSoyadi)},
                  {QStringLiteral("FaturaAdresi"), textOrNull(d.faturaAdresi)},
                  {QStringLiteral("TelefonNumarasi"), textOrNull(d.telefonNumarasi)},
                  {QStringLiteral("MusteriTipi"), textOrNull(d.musteriTipi)},
                  {QStringLiteral("MusteriGrubAdi"), textOrNull(d.musteriGrubAdi)},
                  {QStringLiteral("MusteriGrupNo"), d.musteriGrupNo},
                  {QStringLiteral("VergiNo"), textOrNull(d.vergiNo)},
                  {QStringLiteral("mail"), textOrNull(d.mail)},
                  {QStringLiteral("OdemeTarihi"), d.odemeTarihi.isValid() ? QVariant(d.odemeTarihi) : QVariant()}};
    // The stamp writes its own columns into the same map, so they are posted together with the
    // details.
    stamp.putOn(v);
    return v;
}

} // namespace

Customers::Customers(db::Connection &connection, core::RecordStamp stamp)
    : m_connection(connection), m_stamp(std::move(stamp))
{
}

int Customers::add(const CustomerDetails &details)
{
    QVariantMap v = detailValues(details, m_stamp);
    // ToplamBorc is set only on insert; update() never touches it.
    v.insert(QStringLiteral("ToplamBorc"), QVariant::fromValue(Money()));
    return m_connection.insert(kTable, v);
}

void Customers::update(int musteriNo, const CustomerDetails &details)
{
    db::DataSet row(m_connection, kTable);
    row.setFilter(db::eq(QStringLiteral("MusteriNo"), musteriNo));
    if (row.isEmpty())
        gone();
    row.edit();
    const QVariantMap v = detailValues(details, m_stamp);
    // Every mapped column is written, NULLs included, so a field cleared in the window is cleared
    // in the row.
    for (auto it = v.begin(); it != v.end(); ++it)
        row.setValue(it.key(), it.value());
    row.post();
}

std::optional<CustomerDetails> Customers::load(int musteriNo)
{
    db::DataSet row(m_connection, kTable);
    row.setFilter(db::eq(QStringLiteral("MusteriNo"), musteriNo));
    if (row.isEmpty())
        return std::nullopt;
    CustomerDetails d;
    d.adiSoyadi = row.text(QStringLiteral("AdiSoyadi"));
    d.faturaAdresi = row.text(QStringLiteral("FaturaAdresi"));
    d.telefonNumarasi = row.text(QStringLiteral("TelefonNumarasi"));
    d.musteriTipi = row.text(QStringLiteral("MusteriTipi"));
    d.musteriGrubAdi = row.text(QStringLiteral("MusteriGrubAdi"));
    d.musteriGrupNo = row.integer(QStringLiteral("MusteriGrupNo"));
    d.vergiNo = row.text(QStringLiteral("VergiNo"));
    d.mail = row.text(QStringLiteral("mail"));
    // A NULL due date converts to an invalid QDate, matching the "none" meaning in
    // CustomerDetails.
    d.odemeTarihi = row.field(QStringLiteral("OdemeTarihi")).toDate();
    return d;
}

QList<CustomerName> Customers::names()
{
    db::Query q = m_connection.query(QStringLiteral("SELECT [MusteriNo], [AdiSoyadi] FROM [Musteriler] ORDER BY [MusteriNo]"));
    QList<CustomerName> out;
    while (q.next())
        out << CustomerName{q.integer(0), q.text(1)};
    return out;
}

QList<CustomerName> Customers::namesInTurkishOrder()
{
    // The connection supplies the Turkish ordering expression for the name; MusteriNo breaks ties
    // between equal names.
    db::Query q = m_connection.query(QStringLiteral("SELECT [MusteriNo], [AdiSoyadi] FROM [Musteriler] ORDER BY %1, [MusteriNo]")
                                         .arg(m_connection.turkishOrder(QStringLiteral("[AdiSoyadi]"))));
    QList<CustomerName> out;
    while (q.next())
        out << CustomerName{q.integer(0), q.text(1)};
    return out;
}

std::optional<QString> Customers::name(int musteriNo)
{
    db::Query q = m_connection.query(QStringLiteral("SELECT [AdiSoyadi] FROM [Musteriler] WHERE [MusteriNo] = ?"), {musteriNo});
    if (!q.next())
        return std::nullopt;
    return q.text(0);
}

std::optional<CustomerBalance> Customers::balance(int musteriNo)
{
    db::Query q = m_connection.query(
        QStringLiteral("SELECT [AdiSoyadi], [ToplamBorc] FROM [Musteriler] WHERE [MusteriNo] = ?"), {musteriNo});
    if (!q.next())
        return std::nullopt;
    return CustomerBalance{q.text(0), q.money(1)};
}

bool Customers::any()
{
    // EXISTS can stop at the first row instead of counting the whole table.
    return m_connection.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM [Musteriler])")).toInt() != 0;
}

QList<int> Customers::keysNamed(const QString &adiSoyadi)
{
    // Exact comparison: a name shared by two customers returns both keys, lowest first.
    db::Query q = m_connection.query(
        QStringLiteral("SELECT [MusteriNo] FROM [Musteriler] WHERE [AdiSoyadi] = ? ORDER BY [MusteriNo]"), {adiSoyadi});
    QList<int> out;
    while (q.next())
        out << q.integer(0);
    return out;
}

Customers::Removal Customers::remove(int musteriNo)
{
    // the balance is tested by the delete itself: a posting from another
    // station after the list was read cannot slip past it
    if (m_connection.exec(QStringLiteral("DELETE FROM [Musteriler] WHERE [MusteriNo] = ? "
                                         "AND COALESCE([ToplamBorc], 0) = 0"),
                          {musteriNo})
        > 0)
        return Removal::Removed;
    // Nothing was deleted, so the row is either gone or its balance is not 0. Re-reading the
    // balance tells which, and an invalid result is taken as no row.
    const QVariant balance =
        m_connection.scalar(QStringLiteral("SELECT COALESCE([ToplamBorc], 0) FROM [Musteriler] WHERE [MusteriNo] = ?"),
                            {musteriNo});
    if (!balance.isValid())
        gone();
    const Money m = m_connection.fromSql(balance, db::ColumnType::Money).value<Money>();
    // The sign picks the refusal: ToplamBorc -150 gives IsOwed, and 150 gives Owes.
    return m.isNegative() ? Removal::IsOwed : Removal::Owes;
}

QString Customers::refusal(Removal removal)
{
    switch (removal) {
    case Removal::Owes:
        return QStringLiteral("Bu Müşterinin Borcu Olduğundan Kayıtlardan Silmenize İzin Verilmedi.");
    case Removal::IsOwed:
        return QStringLiteral("Bu Müşterinin Aktif Tahsilat/Ödemesi Olduğundan Kayıtlardan Silmenize İzin Verilmedi.");
    case Removal::Removed:
        break;
    }
    // Removed has no refusal, so it returns an empty text.
    return QString();
}

void Customers::setBlacklisted(int musteriNo, bool blacklisted)
{
    // exec returns the number of rows changed, and 0 means no such customer. The flag is stored as
    // the text "1" or "0", which isBlacklisted() compares against.
    if (m_connection.exec(QStringLiteral("UPDATE [Musteriler] SET [BabaAdi] = ? WHERE [MusteriNo] = ?"),
                          {blacklisted ? QStringLiteral("1") : QStringLiteral("0"), musteriNo})
        == 0)
        gone();
}

} // namespace accounts
