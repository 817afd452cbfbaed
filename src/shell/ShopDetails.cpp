/*
 * Reads, checks and writes the shop's details in the first row of the ayarlar data set, as a list
 * of texts indexed like the fixed fields() list of column and label pairs. load() and save() both
 * position on the first row. firstTooLong() compares each text with the width its column has in
 * the schema, and save() relies on that check having passed.
 */
#include "ShopDetails.h"

#include "db/DataSet.h"

namespace shell {

const QList<ShopDetails::Field> &ShopDetails::fields()
{
    static const QList<Field> all = {
        {QStringLiteral("magazaAdi"), QStringLiteral("Mağaza Adı")},
        {QStringLiteral("magazaNumarasi"), QStringLiteral("Telefon No")},
        {QStringLiteral("kisiAdi"), QStringLiteral("Kişi Adı")},
        {QStringLiteral("slogan"), QStringLiteral("Slogan")},
        {QStringLiteral("magazaAdresi"), QStringLiteral("Adres")},
        {QStringLiteral("EpostaAdresi"), QStringLiteral("E-Posta")},
        {QStringLiteral("InternetAdresi"), QStringLiteral("Web")},
        {QStringLiteral("notlar"), QStringLiteral("Not")},
        {QStringLiteral("VergiNo"), QStringLiteral("Vergi No")},
        {QStringLiteral("VergiDairesi"), QStringLiteral("Vergi Dairesi")},
        {QStringLiteral("TicaretSicilNo"), QStringLiteral("Ticaret Sicil No")},
    };
    return all;
}

QStringList ShopDetails::load()
{
    QStringList texts;
    // first() both tells whether a row exists and moves onto it, so text() below reads that row.
    const bool hasRow = m_ayarlar.first();
    for (const Field &f : fields())
        texts << (hasRow ? m_ayarlar.text(f.column) : QString());
    return texts;
}

int ShopDetails::width(int field) const
{
    return m_ayarlar.schema().column(fields().at(field).column).width;
}

int ShopDetails::firstTooLong(const QStringList &texts) const
{
    for (int i = 0; i < fields().size() && i < texts.size(); ++i) {
        if (texts.at(i).size() > width(i))
            return i;
    }
    return -1;
}

void ShopDetails::save(const QStringList &texts)
{
    // An existing first row is edited in place; with no row, append() creates the single row.
    if (m_ayarlar.first())
        m_ayarlar.edit();
    else
        m_ayarlar.append();
    try {
        // texts.value(i) gives an empty string past the list's end, so a short list clears the
        // remaining columns.
        for (int i = 0; i < fields().size(); ++i)
            m_ayarlar.setText(fields().at(i).column, texts.value(i));
        m_ayarlar.post();
    } catch (...) {
        // a refused write leaves the shared table browsing, as it was
        m_ayarlar.cancel();
        throw;
    }
}

} // namespace shell
