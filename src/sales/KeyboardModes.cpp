/*
 * Holds the fixed table of keyboard modes, one KeyboardModeRow per KeyboardMode, and looks a row
 * up by its mode. The table is a function-local static built once on first use. The references
 * both functions return therefore stay valid for the rest of the program, which the keyboard
 * Session relies on when it keeps a row for the life of a keyboard.
 */
#include "KeyboardModes.h"

namespace sales {

const QList<KeyboardModeRow> &keyboardModes()
{
    using M = KeyboardMode;
    // Every NearLeft row uses the digit pad, which showKeyboard counts on when it casts that
    // keyboard to TFormKlavye2. Only MusteriAdi opens with a SearchCustomers change and only
    // UrunAdi with SearchProducts. carpan alone waits, writing its text only at KAPAT.
    static const QList<KeyboardModeRow> rows{
        // mode                     box                    pad           target                  change                     close               disables place
        {M::UrunAdi,             "UrunAdi",             Pad::Letters, "urunAdi",              OnChange::SearchProducts,  OnClose::AddByName, false, Place::Stay},
        {M::MusteriAdi,          "MusteriAdi",          Pad::Letters, "comboMusteriAdi",      OnChange::SearchCustomers, OnClose::OnAccount, false, Place::Stay},
        {M::DiyalogNot,          "DiyalogNot",          Pad::Letters, "sEdit1",               OnChange::Copy,            OnClose::Nothing,   true,  Place::NearTop},
        {M::urunListesi,         "urunListesi",         Pad::Letters, "urunAdi",              OnChange::Copy,            OnClose::Nothing,   true,  Place::NearTop},
        {M::MusteriListesi,      "MusteriListesi",      Pad::Letters, "musteriAdi",           OnChange::Copy,            OnClose::Nothing,   true,  Place::NearTop},
        {M::UrunEkleUrunAdi,     "UrunEkleUrunAdi",     Pad::Letters, "urunAdi",              OnChange::Copy,            OnClose::Nothing,   true,  Place::NearTop},
        {M::barkod,              "barkod",              Pad::Digits,  "seriNumarasi",         OnChange::Copy,            OnClose::Enter,     false, Place::Stay},
        {M::indirim,             "indirim",             Pad::Digits,  "indirim",              OnChange::Copy,            OnClose::Nothing,   false, Place::Stay},
        {M::alinanpara,          "alinanpara",          Pad::Amount,  "alinanPara",           OnChange::Copy,            OnClose::Nothing,   false, Place::Stay},
        {M::carpan,              "carpan",              Pad::Digits,  "Edit2",                OnChange::Wait,            OnClose::WriteText, false, Place::Stay},
        {M::YeniUrunbarkod,      "YeniUrunbarkod",      Pad::Digits,  "seriNumarasi",         OnChange::Copy,            OnClose::Enter,     true,  Place::NearLeft},
        {M::YeniUrunStokMiktari, "YeniUrunStokMiktari", Pad::Digits,  "stoktakiBirimMiktari", OnChange::Copy,            OnClose::Nothing,   true,  Place::NearLeft},
        {M::YeniUrunAlisFiyati,  "YeniUrunAlisFiyati",  Pad::Digits,  "birimAlisFiyati",      OnChange::Copy,            OnClose::Nothing,   true,  Place::NearLeft},
        {M::YeniUrunSatisFiyati, "YeniUrunSatisFiyati", Pad::Digits,  "birimSatisFiyati",     OnChange::Copy,            OnClose::Nothing,   true,  Place::NearLeft},
        {M::YeniUrunBirimFiyat2, "YeniUrunBirimFiyat2", Pad::Digits,  "birimFiyati2",         OnChange::Copy,            OnClose::Nothing,   true,  Place::NearLeft},
    };
    return rows;
}

// This is a linear search of the rows; the first row whose mode matches is returned.
const KeyboardModeRow &keyboardMode(KeyboardMode mode)
{
    for (const KeyboardModeRow &row : keyboardModes()) {
        if (row.mode == mode)
            return row;
    }
    // Reaching here means a KeyboardMode has no row above. Q_UNREACHABLE offers no fallback row,
    // so any new mode needs its row added to the table.
    Q_UNREACHABLE();
}

} // namespace sales
