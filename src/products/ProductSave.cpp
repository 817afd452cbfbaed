/*
 * Checks a product entry and writes it as one `Urunler` row in a transaction. save runs
 * checkEntries first, which refuses in a fixed order and fills Numbers with the parsed amounts,
 * dates and VAT. Only after that does it open the transaction. Inside it, a barcode another
 * product carries is refused. Otherwise the shared table either appends a row or is narrowed to
 * the loaded `UrunNo` and edited, writeFields sets the columns, and post writes them. Stock then
 * sets or moves the stock in the same transaction before the commit, and SaveOutcome carries
 * either the refusal or what was saved.
 */
#include "ProductSave.h"

#include "Stock.h"

#include "ProductRecord.h"

#include "core/Error.h"
#include "core/TurkishText.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/Transaction.h"

namespace products {

namespace {

// Counts characters of the typed text, not digits, and applies only when
// SaveOptions::limitPriceLength is set.
constexpr int kMaxPriceLength = 10;

Refusal refuse(const char *message, EntryField focus)
{
    return Refusal{QString::fromUtf8(message), focus};
}

// a box that may stay empty: nullopt when it is; false when it holds no amount
bool readAmount(const QString &text, std::optional<Money> &value)
{
    if (text.trimmed().isEmpty()) {
        value.reset();
        return true;
    }
    value = trtext::parseAmount(text);
    return value.has_value();
}

// An update whose loaded stock is known changes the stock by the difference;
// nullopt: the stock is written as it stands.
std::optional<Money> stockChange(const ProductEntry &e, const std::optional<Money> &typed)
{
    // The change is typed minus loaded: loaded 40 and typed 35 give -5. An unchanged stock gives
    // 0, which still has a value and so takes the add path in save.
    if (!e.loadedStock || !typed)
        return std::nullopt;
    return *typed - *e.loadedStock;
}

} // namespace

// The emptiness and length checks all run before any parsing, so the first empty box is reported
// before a malformed one. numbers is only fully filled when nullopt is returned.
std::optional<Refusal> ProductSave::checkEntries(const ProductEntry &e, Numbers &n) const
{
    if (e.seriNumarasi.size() < 3)
        return refuse("Lütfen Geçerli Bir BARKOD No Giriniz. En az üç basamaklı olmalı, Örn. ( 100 )",
                      EntryField::Barcode);
    if (e.urunAdi.isEmpty())
        return refuse("Lütfen Stok Adını Giriniz.", EntryField::Name);
    if (e.birimAlisFiyati.isEmpty())
        return refuse("Birim Alış Fiyatı Boş Bırakılamaz.", EntryField::Name);
    if (m_options.limitPriceLength && e.birimAlisFiyati.size() > kMaxPriceLength)
        return refuse("UYARI ! Birim Alış Fiyatı 10 basamaktan büyük olmamalı..", EntryField::Name);
    if (e.birimSatisFiyati.isEmpty())
        return refuse("Birim Satış Fiyatı Boş Bırakılamaz.", EntryField::Name);
    if (m_options.limitPriceLength && e.birimSatisFiyati.size() > kMaxPriceLength)
        return refuse("UYARI ! Birim Satış Fiyatı 10 basamaktan büyük olmamalı..", EntryField::Name);
    if (e.kdv.isEmpty())
        return refuse("Lütfen KDV Oranını Seçiniz.", EntryField::Vat);
    // An empty date text gives a null expiry; a text that does not parse is refused with today's
    // date shown as the example.
    if (m_options.expiryFromText) {
        const QString text = e.sonKullanmaTarihiText.trimmed();
        const std::optional<QDate> date = text.isEmpty() ? std::nullopt : trtext::parseDate(text);
        if (!text.isEmpty() && !date)
            return Refusal{QStringLiteral("Lütfen Geçerli Bir Tarih Giriniz. Örneğin : ")
                               + trtext::formatDate(QDate::currentDate()),
                           EntryField::ExpiryDate};
        // The parsed day is stored at midnight.
        n.expiry = date ? QVariant(QDateTime(*date, QTime(0, 0))) : QVariant();
    } else {
        n.expiry = e.sonKullanmaTarihi;
    }
    if (!e.kategoriNo)
        return refuse("Lütfen Stok Grubunu Seçiniz.", EntryField::Group);

    // the boxes take digits and one comma, but other windows write into them too
    std::optional<Money> value = trtext::parseAmount(e.birimAlisFiyati);
    if (!value)
        return refuse("Lütfen Geçerli Bir Birim Alış Fiyatı Giriniz.", EntryField::PurchasePrice);
    n.purchase = *value;
    if (!(value = trtext::parseAmount(e.birimSatisFiyati)))
        return refuse("Lütfen Geçerli Bir Birim Satış Fiyatı Giriniz.", EntryField::SalePrice);
    n.sale = *value;
    if (!readAmount(e.stoktakiBirimMiktari, n.stock))
        return refuse("Lütfen Geçerli Bir Stok Miktarı Giriniz.", EntryField::Stock);
    if (!readAmount(e.birimFiyati2, n.secondPrice))
        return refuse("Lütfen Geçerli Bir Birim Fiyatı 2 Giriniz.", EntryField::SecondPrice);
    // The VAT text is read as a plain percentage (18 means 18 %) for the gross prices.
    if (!(value = trtext::parseAmount(e.kdv)))
        return refuse("Lütfen KDV Oranını Seçiniz.", EntryField::Vat);
    n.vat = *value;
    return std::nullopt;
}

// A new product passes urunNo 0, so every row carrying the barcode counts unless its own key is 0.
bool ProductSave::barcodeTakenByAnother(const QString &barcode, int urunNo)
{
    return m_table.connection()
               .scalar(QStringLiteral("SELECT COUNT(*) FROM [Urunler] WHERE [SeriNumarasi] = ? AND [UrunNo] <> ?"),
                       {barcode, urunNo})
               .toInt()
           > 0;
}

// Writes into the table's current row, which the caller has already opened for appending or
// editing.
void ProductSave::writeFields(const ProductEntry &e, const Numbers &n, bool inserting)
{
    db::DataSet &t = m_table;
    t.setText(QStringLiteral("SeriNumarasi"), e.seriNumarasi);
    t.setText(QStringLiteral("UrunAdi"), e.urunAdi);
    t.setText(QStringLiteral("UrunAciklamasi"), e.urunAciklamasi);
    // checkEntries refuses an entry without a group, so kategoriNo always holds a value here.
    t.setValue(QStringLiteral("KategoriNo"), *e.kategoriNo);
    t.setText(QStringLiteral("GrupAdi"), e.grupAdi);
    t.setValue(QStringLiteral("UreticiNo"), 0);
    t.setValue(QStringLiteral("SonKullanmaTarihi"), n.expiry);
    t.setValue(QStringLiteral("BirimAlisFiyati"), QVariant::fromValue(n.purchase));
    t.setValue(QStringLiteral("BarkodFiyat2"), n.secondPrice ? QVariant::fromValue(*n.secondPrice) : QVariant());
    t.setValue(QStringLiteral("BirimSatisFiyati"), QVariant::fromValue(n.sale));
    // An update with an empty unit leaves the stored unit as it was.
    if (inserting || !e.urunBirim.isEmpty())
        t.setText(QStringLiteral("UrunBirim"), e.urunBirim);
    t.setValue(QStringLiteral("terazifiyat"), scalePrice(n.sale));
    t.setText(QStringLiteral("KDV"), e.kdv);
    // The price plus its VAT: a purchase of 100 at 18 % gives 118.
    t.setValue(QStringLiteral("KDVtutariAlis"), QVariant::fromValue(grossPrice(n.purchase, n.vat)));
    t.setValue(QStringLiteral("KDVtutariSatis"), QVariant::fromValue(grossPrice(n.sale, n.vat)));
}

SaveOutcome ProductSave::save(const ProductEntry &entry)
{
    SaveOutcome out;
    Numbers numbers;
    // A refusal from the checks returns before the transaction is opened.
    if ((out.refused = checkEntries(entry, numbers)))
        return out;

    // The barcode check and the writes share this transaction, and the commit happens only at the
    // end.
    db::Transaction tx(m_table.connection());
    if (barcodeTakenByAnother(entry.seriNumarasi, entry.urunNo)) {
        out.refused = refuse("Bu BARKOD No Başka Bir Stokta Kayıtlı. Lütfen Farklı Bir BARKOD No Giriniz.",
                             EntryField::Barcode);
        return out;
    }
    const bool inserting = entry.urunNo == 0;
    SavedProduct &saved = out.saved;
    if (inserting) {
        auto editing = m_table.appending();
        writeFields(entry, numbers, true);
        m_table.post();
        // The key comes from the insert just posted and is needed to write the stock.
        saved.urunNo = m_table.lastInsertId();
        // An empty stock box on a new product stores 10.
        saved.stock = numbers.stock.value_or(Money::fromInt(10));
        Stock(tx).set(saved.urunNo, *saved.stock);
    } else {
        auto narrowed = m_table.narrow(db::eq(QStringLiteral("UrunNo"), entry.urunNo));
        // The row was removed after it was loaded; throwing here leaves nothing written for this
        // save.
        if (m_table.isEmpty())
            throw Error(QStringLiteral("Güncellenecek stok bulunamadı; başka bir işlemle silinmiş olabilir."));
        auto editing = m_table.editing();
        writeFields(entry, numbers, false);
        m_table.post();
        // A change needs both a loaded and a typed stock. Without a loaded stock the typed value
        // is set as it stands. An empty box touches no stock, and saved.stock stays nullopt.
        if (const std::optional<Money> change = stockChange(entry, numbers.stock))
            Stock(tx).add(entry.urunNo, *change);
        else if (numbers.stock)
            Stock(tx).set(entry.urunNo, *numbers.stock);
        saved.urunNo = entry.urunNo;
        saved.stock = numbers.stock;
        // Read back from the narrowed row for the quick-button caption; a new product leaves it
        // empty.
        saved.hizliButonNo = m_table.text(QStringLiteral("HizliButonNo"));
    }
    // Committed only after the stock is written, so the row and its stock go in together.
    tx.commit();
    saved.inserted = inserting;
    saved.seriNumarasi = entry.seriNumarasi;
    saved.urunAdi = entry.urunAdi;
    saved.birimSatisFiyati = numbers.sale;
    return out;
}

} // namespace products
