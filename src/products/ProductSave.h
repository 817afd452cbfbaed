#pragma once

#include "core/Money.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

namespace db {
class DataSet;
}

namespace products {

// What the product window hands to a save, as the user entered it.
struct ProductEntry {
    int urunNo = 0;                   // the loaded product's key; 0 for a new product
    QString seriNumarasi;
    QString urunAdi;
    QString urunAciklamasi;
    std::optional<int> kategoriNo;    // the chosen group's key; nullopt when none is chosen
    QString grupAdi;                  // the chosen group's name
    QString urunBirim;                // may be empty
    QString kdv;                      // the VAT list's text; empty when no rate is chosen
    QString stoktakiBirimMiktari;
    // an update: the stock as the product was loaded (or last saved). The
    // stock then moves by what the user changed, so a sale on another till
    // since the load is kept. nullopt: the box's value is written as it stands.
    std::optional<Money> loadedStock;
    QString birimAlisFiyati;
    QString birimSatisFiyati;
    QString birimFiyati2;
    QDateTime sonKullanmaTarihi;
    // the add tab's hidden text date ("dd.MM.yyyy"), read in place of
    // sonKullanmaTarihi when the save's options say so; empty: no date
    QString sonKullanmaTarihiText;
};

// Where a window's save differs from the product record window's.
struct SaveOptions {
    bool limitPriceLength = true; // prices of more than 10 characters refused
    bool expiryFromText = false;  // the expiry date from ProductEntry::sonKullanmaTarihiText
};

// The entry a refused save sends the user back to.
enum class EntryField { Barcode, Name, Vat, Group, Stock, PurchasePrice, SalePrice, SecondPrice, ExpiryDate };

struct Refusal {
    QString message;
    EntryField focus;
};

struct SavedProduct {
    int urunNo = 0;
    bool inserted = false;
    QString seriNumarasi;
    QString urunAdi;
    Money birimSatisFiyati;
    QString hizliButonNo;   // as stored, for the quick-button caption
    std::optional<Money> stock; // what the stock box stands for now; nullopt: left empty on an update
};

struct SaveOutcome {
    std::optional<Refusal> refused;   // set: nothing was written
    SavedProduct saved;
};

// The product save of the product windows: checks the entries in a fixed
// order and writes one row of `Urunler` through the shared product table,
// inserting a new product or updating the loaded one by its `UrunNo`.
//
// New product: an empty stock gives 10 in both stock fields. Update: an empty
// or unchanged stock, or an empty unit, keeps the stored value; a changed
// stock moves both stock fields by the change; `UreticiNo` always becomes 0. Both
// write the derived columns `terazifiyat`, `KDVtutariAlis`, `KDVtutariSatis`.
// The stock is written through Stock, in the save's transaction.
// A barcode that another product carries is refused. An update whose row has
// gone is an Error and inserts nothing. Nothing is left pending on the table
// when a write fails.
class ProductSave
{
public:
    explicit ProductSave(db::DataSet &tableUrunler, SaveOptions options = {})
        : m_table(tableUrunler), m_options(options)
    {
    }

    SaveOutcome save(const ProductEntry &entry);

private:
    struct Numbers {
        std::optional<Money> stock; // nullopt: the box was empty
        Money purchase;
        Money sale;
        std::optional<Money> secondPrice;
        Money vat;
        QVariant expiry; // null: no date
    };
    std::optional<Refusal> checkEntries(const ProductEntry &entry, Numbers &numbers) const;
    bool barcodeTakenByAnother(const QString &barcode, int urunNo);
    void writeFields(const ProductEntry &entry, const Numbers &numbers, bool inserting);

    db::DataSet &m_table;
    SaveOptions m_options;
};

} // namespace products
