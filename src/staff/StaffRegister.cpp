/*
 * Reads and writes the `Personel` table for the staff pages. `save` appends one member row as
 * entered. `names` feeds the member pickers, and `numberOf` resolves a typed name to its `no`.
 * `exists` lets the payment and document saves refuse a member deleted after being picked, and
 * `goneMessage` is the text they show when that happens.
 */
#include "StaffRegister.h"

#include "core/TurkishText.h"
#include "db/Connection.h"
#include "db/DataSet.h"

namespace staff {

// Appends the row through a freshly opened `Personel` data set and returns what `appendRow`
// returns. Both dates become `formatDate` text, and today's date plus the administrator stamp mark
// the record.
int StaffRegister::save(const StaffMember &m, const QDate &today)
{
    db::DataSet personel(m_connection, QStringLiteral("Personel"));
    personel.open();
    return personel.appendRow({
        {QStringLiteral("AdiSoyadi"), m.adiSoyadi},
        {QStringLiteral("tel1"), m.tel1},
        {QStringLiteral("tel2"), m.tel2},
        {QStringLiteral("mail"), m.mail},
        {QStringLiteral("cinsiyet"), m.cinsiyet},
        {QStringLiteral("DogumTarihi"), trtext::formatDate(m.dogumTarihi)},
        {QStringLiteral("adres"), m.adres},
        {QStringLiteral("TcNo"), m.tcNo},
        {QStringLiteral("adres2"), m.adres2},
        {QStringLiteral("VergiNo"), m.vergiNo},
        {QStringLiteral("CalismaSaatleri"), m.calismaSaatleri},
        {QStringLiteral("OdemeAraligi"), m.odemeAraligi},
        {QStringLiteral("BaslamaTarihi"), trtext::formatDate(m.baslamaTarihi)},
        {QStringLiteral("SGKno"), m.sgkNo},
        {QStringLiteral("KayitTarihi"), trtext::formatDate(today)},
        {QStringLiteral("Kayiteden"), kStaffRecorder},
        {QStringLiteral("KayitedenNo"), kStaffRecorderNo},
    });
}

// One entry per row, ordered by `AdiSoyadi`; each pairs the row key with the name. The pickers
// store that key as item data.
QList<StaffName> StaffRegister::names()
{
    db::DataSet personel(m_connection, QStringLiteral("Personel"));
    personel.setOrder(QStringLiteral("AdiSoyadi"));
    personel.open();
    QList<StaffName> out;
    for (personel.first(); !personel.eof(); personel.next())
        out << StaffName{personel.currentKey(), personel.text(QStringLiteral("AdiSoyadi"))};
    return out;
}

QString StaffRegister::numberOf(const QString &name)
{
    // An empty name returns empty text without querying.
    if (name.isEmpty())
        return QString();
    db::DataSet personel(m_connection, QStringLiteral("Personel"));
    // A whole-field match on the name, ordered by `no`. When names are duplicated, the first row
    // in that order supplies the number.
    personel.setSearch({QStringLiteral("AdiSoyadi"), db::Match::Whole, name});
    personel.setOrder(QStringLiteral("no"));
    personel.open();
    // No matching row gives empty text, which the callers treat as "nobody".
    return personel.first() ? QString::number(personel.currentKey()) : QString();
}

bool StaffRegister::exists(const QString &no)
{
    // Text that is not an integer, including empty text, is false without a query. Otherwise the
    // result is true only when `SELECT 1` returns a value.
    bool number = false;
    const int key = no.toInt(&number);
    return number && m_connection.scalar(QStringLiteral("SELECT 1 FROM [Personel] WHERE [no] = ?"), {key}).isValid();
}

const QString &StaffRegister::goneMessage()
{
    static const QString text = QStringLiteral("Seçilen Personel Kayıtlardan Silinmiş. Lütfen Personel Seçiniz.");
    return text;
}

} // namespace staff
