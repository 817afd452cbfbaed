#pragma once

#include "ProductPicker.h"

#include "core/Money.h"

#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>

class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace frame {
class MainWindowServices;
class WorkingWindow;
}

namespace products {

class ProductEntryFields;
struct SavedProduct;
struct StoredProduct;
class TFormSatisFiyatiHesabi;

// "Stok Ekle/Düzenle": the small window in which a product is created or
// changed. A barcode that belongs to a stored product loads it (update mode,
// "GÜNCELLE"); otherwise the user fills in a new product ("KAYDET"). It hands
// out in-store barcodes and opens the product picker.
//
// One exists at a time (`urunKayitAcik`: current()). While it is open it holds
// the one-window claim (`acikFormVar`) and the sales screen is disabled.
class TFormUrunKayit : public QWidget, public products::ProductPickTarget
{
    Q_OBJECT
public:
    // -- openers -----------------------------------------------------------
    // Main menu "Stok Ekle" (`MenuYeniUrun`); the command makes the menu's tests.
    static TFormUrunKayit *openFromMainMenu(frame::MainWindowServices &main);
    // The sales screen's "ÜRÜN EKLE" button: rounded corners, the barcode box focused.
    static TFormUrunKayit *openFromSalesScreen(frame::MainWindowServices &main);
    // The sales screen's note of a barcode that is not stored: the window
    // opens with that barcode in its barcode box.
    static TFormUrunKayit *openForUnknownBarcode(frame::MainWindowServices &main, const QString &barcode);
    // The product editor's "Seçili Ürünü Düzenle(F12)": maximised, no group
    // chosen until a product is loaded; closing maximises the editor again.
    static TFormUrunKayit *openFromEditor(frame::MainWindowServices &main, QWidget *editor);
    // the open window, nullptr when none
    static TFormUrunKayit *current();

    ~TFormUrunKayit() override;

    // the product picker's pick: the barcode goes into the barcode box and is looked up
    void productPicked(const PickedProduct &product) override;

    // -- controls ----------------------------------------------------------
    QLineEdit *seriNumarasi;
    QLineEdit *urunAdi;
    QComboBox *ComboKDV;
    QComboBox *ComboKategoriler;   // item data: the group's KategoriNo
    QComboBox *ComboUrunBirim;
    QLineEdit *stoktakiBirimMiktari;
    QLineEdit *birimAlisFiyati;
    QLineEdit *birimSatisFiyati;
    QDateTimeEdit *SonKullanmaTarihim;
    QLineEdit *birimFiyati2;
    QPushButton *kaydet;
    QPushButton *Temizle;
    QPushButton *Button3;
    QPushButton *BitBtn2;          // "7": weighed-product barcode
    QPushButton *BitBtn3;          // "8": normal barcode
    QPushButton *BitBtn1;          // the product picker
    QPushButton *BitBtn18;         // on-screen keyboard for the name
    QPushButton *buttonSatisFiyatiHesabi2;
    QPushButton *BitBtn7, *BitBtn5, *BitBtn20, *BitBtn4, *BitBtn6; // keypads

    // -- hidden state --------------------------------------------------------
    int UrunNoGizli = 0;     // the loaded product's UrunNo; 0 in new-product mode
    std::optional<Money> m_loadedStock; // the stock as loaded or last saved: a save moves the stock by the change
    bool yeniUrun = true;    // new-product mode
    bool gelenUrun = false;  // opened from the product editor, nothing loaded yet
    bool gelengeldi = false; // opened from the product editor

public Q_SLOTS:
    void kaydetClick();
    void TemizleClick();
    void Button3Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void buttonSatisFiyatiHesabiClick();
    void ComboKategorilerChange();
    // Enter in the barcode box; the numeric keypad calls it with Qt::Key_Return
    void seriNumarasiKeyDown(int key);
    void seriNumarasiChange();
    void UrunAdiEnter();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    TFormUrunKayit(frame::MainWindowServices &main, QWidget *owner);
    static TFormUrunKayit *create(frame::MainWindowServices &main, QWidget *owner);
    static TFormUrunKayit *createOverSalesScreen(frame::MainWindowServices &main);
    void buildControls();
    void load(const products::StoredProduct &product);
    void resetExpiryDate();
    // Yes to the label question: a new product's label is printed, a changed
    // product's label previewed
    void printLabel(const products::SavedProduct &saved);

    frame::MainWindowServices &m_main;
    frame::WorkingWindow *m_duties = nullptr;
    QPointer<QWidget> m_editor;
    QPointer<TFormSatisFiyatiHesabi> m_calculator; // closed with this window
    std::unique_ptr<products::ProductEntryFields> m_fields; // dropped before the controls it watches
    bool m_lookupDone = false; // the barcode text was looked up since it last changed
};

} // namespace products
