#pragma once

#include "ProductPicker.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace frame {
class MainWindowServices;
}

namespace products {

class ProductEntryFields;
class TFormSatisFiyatiHesabi;
struct SavedProduct;
struct StoredProduct;

// "ÜRÜN EKLE", the product editor's second tab: the product record window's
// form inside the editor, its controls named with a "2". It adds a product,
// or changes the one its barcode lookup found, and offers the label.
//
// Where it differs from the record window: prices longer than 10 characters
// are accepted; the expiry date is kept in a hidden text that always holds
// the date the picker shows, so a product is saved with the date on screen;
// a new product's label is previewed and then printed unless it was printed
// from the preview, a changed one's printed at once. The found product is kept by its UrunNo, so
// a barcode retyped after the lookup changes that product's barcode and
// never another product.
class ProductAddTab : public QWidget, public ProductPickTarget
{
    Q_OBJECT
public:
    // editor: owns the picker and the calculator; "KAPAT" closes it
    ProductAddTab(frame::MainWindowServices &main, QWidget *editor, QWidget *parent);
    ~ProductAddTab() override;

    // a picked barcode, or the list tab's "Düzenle (F12)": into the barcode
    // box, then the name box, which looks it up
    void receivePickedBarcode(const QString &barcode);
    // the product picker's pick: its barcode, as above
    void productPicked(const PickedProduct &product) override;

    QLineEdit *SeriNumarasi2;
    QLineEdit *UrunAdi2;
    QComboBox *ComboKDV2;
    QComboBox *ComboKategoriler2;  // item data: the group's KategoriNo
    QComboBox *ComboUrunBirim2;
    QLineEdit *stoktakiBirimMiktari2;
    QLineEdit *birimAlisFiyati2;
    QLineEdit *birimSatisFiyati2;
    QDateEdit *SonKullanma;
    QLineEdit *birimFiyati2;
    QPushButton *kaydet2;
    QPushButton *Temizle2;
    QPushButton *Button32;         // "KAPAT": closes the editor
    QPushButton *BitBtn22;         // "7": weighed-product barcode
    QPushButton *BitBtn32;         // "8": normal barcode
    QPushButton *BitBtn12;         // the product picker
    QPushButton *buttonSatisFiyatiHesabi2;

    // -- hidden state --------------------------------------------------------
    QString sonKullanmaTarihi2;    // the expiry date saved ("dd.MM.yyyy"): the picker's
    bool yeniUrun = true;          // the next save inserts
    bool barkodUrun = false;       // the next save updates the found product
    bool barkodArandi = false;     // the barcode text was looked up since it last changed
    bool fiyatHesabiAcildi = false; // a calculator opened here is open

public Q_SLOTS:
    void SeriNumarasi2KeyDown(int key);
    void SeriNumarasi2Change();
    void UrunAdi2Enter();
    void ComboKategoriler2Change();
    void SonKullanmaChange();
    void kaydet2Click();
    void Temizle2Click();
    void BitBtn22Click();
    void BitBtn32Click();
    void BitBtn12Click();
    void Button32Click();
    void buttonSatisFiyatiHesabiClick();

private:
    void buildControls();
    void fillLists();
    void resetExpiryDate();
    void load(const StoredProduct &product);
    void printLabel(const SavedProduct &saved);

    frame::MainWindowServices &m_main;
    QPointer<QWidget> m_editor;
    QPointer<TFormSatisFiyatiHesabi> m_calculator;
    std::unique_ptr<ProductEntryFields> m_fields; // dropped before the controls it watches
    int m_foundUrunNo = 0; // the product the lookup found, updated by the next save
};

} // namespace products
