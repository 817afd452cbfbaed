#pragma once

#include <QLatin1StringView>
#include <QString>

// The value names of the settings store, spelled as the program has always
// spelled them. Names are case-insensitive in the store.
namespace setting {

#define DORNIKA_SETTING(name) inline constexpr QLatin1StringView name{#name}

// key "Software\QOVA\DORNIKA"
DORNIKA_SETTING(veritabani);
DORNIKA_SETTING(veritabaniServer);
DORNIKA_SETTING(veritabaniDB);
DORNIKA_SETTING(veritabaniUser);
DORNIKA_SETTING(veritabaniPassword);
DORNIKA_SETTING(TEMA);
DORNIKA_SETTING(ResimGoster);
DORNIKA_SETTING(ResimYolu);
DORNIKA_SETTING(FisYazicisi);
DORNIKA_SETTING(FisTasarim);
DORNIKA_SETTING(BarkodYazicisi);
DORNIKA_SETTING(BarkodTasarim);
DORNIKA_SETTING(FaturaYazicisi);
DORNIKA_SETTING(FaturaTasarim);
DORNIKA_SETTING(FisiadeYazicisi);
DORNIKA_SETTING(FisiadeTasarim);
DORNIKA_SETTING(POSArkaPlanRengi);
DORNIKA_SETTING(DensiTeraziAktiflik);
DORNIKA_SETTING(DensiTeraziPort);
DORNIKA_SETTING(DensiTeraziHizi);
DORNIKA_SETTING(CESTeraziAktiflik);
DORNIKA_SETTING(CESTeraziPort);
DORNIKA_SETTING(CESTeraziHizi);
DORNIKA_SETTING(TEMTeraziAktiflik);
DORNIKA_SETTING(TEMTeraziPort);
DORNIKA_SETTING(TEMTeraziHizi);
DORNIKA_SETTING(SonOlusanBarkod);
DORNIKA_SETTING(SonOlusanBarkod2);
DORNIKA_SETTING(GunSonuTarih);
DORNIKA_SETTING(GunSonuSaat);
DORNIKA_SETTING(Sifre);
// this till's name on a shop database shared by several tills; empty: the computer's name
DORNIKA_SETTING(Istasyon);
// the computer's boot under which this program last held its till's name: a
// claim left by that boot is known to be over after a restart (written by the
// program, not by the user)
DORNIKA_SETTING(IstasyonAcilisi);

// account slots: Y (manager) and K1..K5 (cashiers)
#define DORNIKA_SLOT_SETTINGS(prefix)            \
    DORNIKA_SETTING(prefix##KullaniciAdi);       \
    DORNIKA_SETTING(prefix##Sifre);              \
    DORNIKA_SETTING(prefix##KullaniciTipi);      \
    DORNIKA_SETTING(prefix##GuvenlikSorusu);     \
    DORNIKA_SETTING(prefix##GuvenlikCevabi);     \
    DORNIKA_SETTING(prefix##Aktif);              \
    DORNIKA_SETTING(prefix##PcAdi);              \
    DORNIKA_SETTING(prefix##PcKullaniciAdi)

DORNIKA_SLOT_SETTINGS(Y);
DORNIKA_SLOT_SETTINGS(K1);
DORNIKA_SLOT_SETTINGS(K2);
DORNIKA_SLOT_SETTINGS(K3);
DORNIKA_SLOT_SETTINGS(K4);
DORNIKA_SLOT_SETTINGS(K5);

#undef DORNIKA_SLOT_SETTINGS

// key "Software\System": the undo record of the bulk price change
DORNIKA_SETTING(SystemStartOptions2);
DORNIKA_SETTING(SystemStartOptions3);
// the changed group's KategoriNo, so the undo finds it after a rename
DORNIKA_SETTING(SystemStartOptions4);

#undef DORNIKA_SETTING

// A slot value by prefix ("Y", "K1".."K5") and suffix ("KullaniciAdi", "Aktif", ...).
inline QString slotValue(const QString &prefix, QLatin1StringView suffix)
{
    return prefix + suffix;
}

// Default texts that readers apply to an empty value.
inline QString defaultThemeName() { return QString::fromUtf8("KOYUMAVİ.asz"); }
inline QString firstBarcode() { return QStringLiteral("72000001"); }
inline QString firstWeighedBarcode() { return QStringLiteral("2700001"); }

// The settings window's printer and design boxes show "BOŞ" until something is
// chosen; stored or read, it means no value (the default printer, the built-in design).
inline QString noPrintingChoice() { return QString::fromUtf8("BOŞ"); }
inline QString printingValue(const QString &text) { return text == noPrintingChoice() ? QString() : text; }

} // namespace setting
