#pragma once

#include <functional>

class QWidget;

namespace frame {

// The mode a window opens an on-screen keyboard in: which of its fields the
// keys fill and what the keyboard's "KAPAT" does. The letter keyboard
// (`TFormKlavye`) takes the first six, the number pad (`TFormKlavye2`) the rest.
enum class KeyboardMode {
    UrunAdi,          // sales screen: product name, searched as typed
    MusteriAdi,       // sales screen: customer name, searched as typed
    DiyalogNot,       // sale confirmation: the sale note
    urunListesi,      // product picker: its search
    MusteriListesi,   // customer picker: its search
    UrunEkleUrunAdi,  // product record window: the name
    barkod,           // sales screen: barcode
    indirim,          // sales screen: discount
    alinanpara,       // sales screen: money received
    carpan,           // sales screen: multiplier
    YeniUrunbarkod,   // product record window: barcode
    YeniUrunStokMiktari,
    YeniUrunAlisFiyati,
    YeniUrunSatisFiyati,
    YeniUrunBirimFiyat2,
};

// The keyboards belong to the sales screen's folder; program start installs
// the opener so that the product and customer windows can open them too.
// owner: the window whose field the keyboard fills.
using KeyboardOpener = std::function<void(QWidget *owner, KeyboardMode mode)>;
void setKeyboardOpener(KeyboardOpener opener);
bool keyboardsAvailable();
// nothing without an installed opener
void openKeyboard(QWidget *owner, KeyboardMode mode);

} // namespace frame
