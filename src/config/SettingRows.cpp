/*
 * Holds the tool's one table of settings rows, the two lists of setting names, and the helpers
 * that read, show and delete those values through a SettingsStore. The window walks settingRows()
 * to build its edits and buttons, readAtStart() to fill them, and shownText() to turn stored flags
 * into words. It calls removeValues() for each delete.
 */
#include "SettingRows.h"

#include "platform/SettingsNames.h"
#include "platform/SettingsStore.h"

namespace config {

using namespace setting;

const QList<SettingRow> &settingRows()
{
    // Each row gives its label, its edits by objectName with the setting each one shows, its Sil
    // button's objectName and the settings that button deletes. The database row's delete covers
    // five names though its edit shows one, and the last two rows go to the right column.
    static const QList<SettingRow> rows = {
        {QStringLiteral("ArkaPlan Resim Yolu ve Adı :"), {{"sEdit2", ResimYolu}}, "sBitBtn2", {ResimYolu}},
        {QStringLiteral("ArkaPlan Resim Göster Aktiflik"), {{"sEdit13", ResimGoster}}, "sBitBtn14", {ResimGoster}},
        {QStringLiteral("Fiş Yazıcısı"), {{"sEdit3", FisYazicisi}}, "sBitBtn3", {FisYazicisi}},
        {QStringLiteral("Fiş Tasarımı yolu ve Adı"), {{"sEdit4", FisTasarim}}, "sBitBtn4", {FisTasarim}},
        {QStringLiteral("Barkod Yazıcısı"), {{"sEdit5", BarkodYazicisi}}, "sBitBtn5", {BarkodYazicisi}},
        {QStringLiteral("Barkod Tasarımı yolu ve Adı"), {{"sEdit6", BarkodTasarim}}, "sBitBtn6", {BarkodTasarim}},
        {QStringLiteral("Fatura Yazıcısı"), {{"sEdit7", FaturaYazicisi}}, "sBitBtn7", {FaturaYazicisi}},
        {QStringLiteral("Fatura Tasarımı yolu ve Adı"), {{"sEdit8", FaturaTasarim}}, "sBitBtn8", {FaturaTasarim}},
        {QStringLiteral("Fiş Iade Yazıcısı"), {{"sEdit9", FisiadeYazicisi}}, "sBitBtn9", {FisiadeYazicisi}},
        {QStringLiteral("Fiş Iade Tasarımı yolu ve Adı"), {{"sEdit10", FisiadeTasarim}}, "sBitBtn10", {FisiadeTasarim}},
        {QStringLiteral("POS Satış ArkaPlan Rengi"), {{"sEdit11", POSArkaPlanRengi}}, "sBitBtn12", {POSArkaPlanRengi}},
        {QStringLiteral("Terazi Aktiflik ve PORT"),
         {{"sEdit14", DensiTeraziAktiflik}, {"sEdit12", DensiTeraziPort}},
         "sBitBtn13",
         {DensiTeraziPort, DensiTeraziAktiflik}},
        // a CAS scale is set in DORNIKA too, though never read (see its README)
        {QStringLiteral("CAS Terazi Aktiflik ve PORT"),
         {{"sEdit18", CESTeraziAktiflik}, {"sEdit19", CESTeraziPort}},
         "sBitBtn18",
         {CESTeraziPort, CESTeraziAktiflik}},
        {QStringLiteral("Son Oluşturulan Normal Barkod"), {{"sEdit15", SonOlusanBarkod}}, "sBitBtn15", {SonOlusanBarkod}},
        {QStringLiteral("Son Oluşturulan Terazi Barkod"), {{"sEdit16", SonOlusanBarkod2}}, "sBitBtn16", {SonOlusanBarkod2}},
        {QStringLiteral("VERİTABANI :"),
         {{"sEdit1", veritabani}},
         "sBitBtn1",
         {veritabani, veritabaniDB, veritabaniPassword, veritabaniServer, veritabaniUser},
         true,
         true},
        {QStringLiteral("TEMA :"), {{"sEdit17", TEMA}}, "sBitBtn17", {TEMA}, false, true},
    };
    // The table is built once, at the first call, and lives to the end of the program, so callers
    // may keep references into it.
    return rows;
}

// Exactly the settings the table's edits show, so every edit finds its value in readAtStart's
// result.
const QList<QLatin1StringView> &valuesReadAtStart()
{
    static const QList<QLatin1StringView> names = {
        ResimGoster,    ResimYolu,      FisYazicisi,      FisTasarim,          BarkodYazicisi,  BarkodTasarim,
        FaturaYazicisi, FaturaTasarim,  FisiadeYazicisi,  FisiadeTasarim,      POSArkaPlanRengi, DensiTeraziPort,
        DensiTeraziAktiflik, SonOlusanBarkod, SonOlusanBarkod2, veritabani, TEMA, CESTeraziPort, CESTeraziAktiflik,
    };
    return names;
}

const QList<QLatin1StringView> &factoryResetValues()
{
    static const QList<QLatin1StringView> names = {
        ResimGoster,     ResimYolu,        FisYazicisi,      FisTasarim,       BarkodYazicisi,
        BarkodTasarim,   FaturaYazicisi,   FaturaTasarim,    FisiadeYazicisi,  FisiadeTasarim,
        POSArkaPlanRengi, DensiTeraziPort, DensiTeraziAktiflik, SonOlusanBarkod, SonOlusanBarkod2,
        veritabani,      veritabaniDB,     veritabaniPassword, veritabaniServer, veritabaniUser,
        TEMA,
    };
    return names;
}

QString shownText(QLatin1StringView name, const QString &stored)
{
    // flags compare exactly, with case
    if (name == ResimGoster) {
        if (stored == QLatin1String("Evet"))
            return QStringLiteral("Resim Açık");
        if (stored == QStringLiteral("Hayır"))
            return QStringLiteral("Resim Kapalı");
        return {};
    }
    if (name == DensiTeraziAktiflik || name == CESTeraziAktiflik) {
        if (stored == QLatin1String("1"))
            return QStringLiteral("Aktif");
        if (stored == QLatin1String("0"))
            return QStringLiteral("Pasif");
        return {};
    }
    // Every other setting is shown exactly as stored, and an empty value gives an empty edit.
    return stored;
}

QHash<QString, QString> readAtStart(const SettingsStore &store)
{
    QHash<QString, QString> values;
    // One read per name, with whatever it returns stored under that name as a QString, so a later
    // lookup by the same setting name finds it.
    for (const QLatin1StringView name : valuesReadAtStart())
        values.insert(name, store.read(name));
    return values;
}

bool removeValues(SettingsStore &store, const QList<QLatin1StringView> &names)
{
    bool all = true;
    // The remove comes first in the expression, so a failure earlier in the list never
    // short-circuits the later removes; all stays false once any remove fails.
    for (const QLatin1StringView name : names)
        all = store.remove(name) && all;
    return all;
}

} // namespace config
