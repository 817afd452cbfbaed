-- DORNIKA shop database, SQLite.
--
-- Storage: counters are INTEGER keys; money, quantities and stock are INTEGER
-- ten-thousandths (declared MONEY); date-times are text "yyyy-MM-dd HH:mm:ss"
-- (a time of day alone is stored on 1899-12-30); yes/no is 0/1. Text widths are
-- enforced so that an over-long value fails as it would on the server.
-- Names are always quoted: "Birim No" has a blank and "Not" is a reserved word.
-- TR_KEY (a Turkish sort key) and TR_MATCH are functions the program registers on
-- every connection. No table, index or trigger of the file needs them, so plain
-- SQLite tools check, change, dump and restore it: the Turkish order of product
-- and customer names, and of the invoices' customer names, is kept in a key
-- column beside the name ("UrunAdiSira", "AdiSoyadiSira", "CariAdiSira"),
-- indexed plainly, which the program writes and fills at
-- opening for rows that lack it (a name another tool changes loses its key).
CREATE TABLE "ayarlar" (
    "AyarlarNo" INTEGER PRIMARY KEY AUTOINCREMENT,
    "magazaAdi" VARCHAR(50) CHECK (length("magazaAdi") <= 50),
    "magazaAdresi" VARCHAR(50) CHECK (length("magazaAdresi") <= 50),
    "magazaNumarasi" VARCHAR(50) CHECK (length("magazaNumarasi") <= 50),
    "InternetAdresi" VARCHAR(50) CHECK (length("InternetAdresi") <= 50),
    "EpostaAdresi" VARCHAR(50) CHECK (length("EpostaAdresi") <= 50),
    "kisiAdi" VARCHAR(255) CHECK (length("kisiAdi") <= 255),
    "slogan" VARCHAR(255) CHECK (length("slogan") <= 255),
    "notlar" VARCHAR(300) CHECK (length("notlar") <= 300),
    "VergiNo" VARCHAR(255) CHECK (length("VergiNo") <= 255),
    "VergiDairesi" VARCHAR(255) CHECK (length("VergiDairesi") <= 255),
    "TicaretSicilNo" VARCHAR(255) CHECK (length("TicaretSicilNo") <= 255)
);
CREATE TABLE "Urunler" (
    "UrunNo" INTEGER PRIMARY KEY AUTOINCREMENT,
    "UstKategori" INTEGER,
    "UrunAdi" VARCHAR(255) CHECK (length("UrunAdi") <= 255),
    "UrunAciklamasi" VARCHAR(255) CHECK (length("UrunAciklamasi") <= 255),
    "KategoriNo" INTEGER,
    "UreticiNo" INTEGER,
    "SeriNumarasi" VARCHAR(255) CHECK (length("SeriNumarasi") <= 255),
    "SonKullanmaTarihi" DATETIME,
    "BirimAlisFiyati" MONEY,
    "BirimSatisFiyati" MONEY,
    "BarkodFiyat2" MONEY,
    "GrupAdi" VARCHAR(255) CHECK (length("GrupAdi") <= 255),
    "HizliButonNo" VARCHAR(255) CHECK (length("HizliButonNo") <= 255),
    "UrunBirim" VARCHAR(255) CHECK (length("UrunBirim") <= 255),
    "terazifiyat" VARCHAR(255) CHECK (length("terazifiyat") <= 255),
    "KDV" INTEGER,
    "KDVtutariAlis" MONEY,
    "KDVtutariSatis" MONEY,
    "StoktakiBirimMiktari" MONEY,
    "StoktakiBirimMiktari2" MONEY,
    "UrunAdiSira" BLOB
);
CREATE TABLE "Kategoriler" (
    "KategoriNo" INTEGER PRIMARY KEY AUTOINCREMENT,
    "KategoriAdi" VARCHAR(50) CHECK (length("KategoriAdi") <= 50),
    "KategoriKDVorani" MONEY,
    "yetki" VARCHAR(255) CHECK (length("yetki") <= 255),
    "FiyatlaSat" INTEGER,
    "Kar" MONEY
);
CREATE TABLE "UrunBirimleri" (
    "Birim No" INTEGER PRIMARY KEY AUTOINCREMENT,
    "BirimAdi" VARCHAR(50) CHECK (length("BirimAdi") <= 50)
);
CREATE TABLE "Ureticiler" (
    "UreticiNo" INTEGER PRIMARY KEY AUTOINCREMENT,
    "UreticiAdi" VARCHAR(50) CHECK (length("UreticiAdi") <= 50),
    "KisiAdi" VARCHAR(50) CHECK (length("KisiAdi") <= 50),
    "KisiUnvani" VARCHAR(50) CHECK (length("KisiUnvani") <= 50),
    "Adres" VARCHAR(255) CHECK (length("Adres") <= 255),
    "Sehir" VARCHAR(50) CHECK (length("Sehir") <= 50),
    "PostaKodu" VARCHAR(20) CHECK (length("PostaKodu") <= 20),
    "Ulke" VARCHAR(50) CHECK (length("Ulke") <= 50),
    "TelefonNumarasi" VARCHAR(30) CHECK (length("TelefonNumarasi") <= 30),
    "FaksNumarasi" VARCHAR(30) CHECK (length("FaksNumarasi") <= 30),
    "InternetAdresi" VARCHAR(50) CHECK (length("InternetAdresi") <= 50),
    "EpostaAdresi" VARCHAR(50) CHECK (length("EpostaAdresi") <= 50),
    "Notlar" TEXT
);
CREATE TABLE "GeciciSatilanUrunler" (
    "UrunSatisNo" INTEGER PRIMARY KEY AUTOINCREMENT,
    "SatisNo" INTEGER,
    "UrunNo" INTEGER,
    "UrunAdi" VARCHAR(255) CHECK (length("UrunAdi") <= 255),
    "UrunAciklamasi" VARCHAR(255) CHECK (length("UrunAciklamasi") <= 255),
    "BirimSatisFiyati" MONEY,
    "UrunSatisTutari" MONEY,
    "Kazanc" MONEY,
    "MusteriAdi" VARCHAR(255) CHECK (length("MusteriAdi") <= 255),
    "AlisFiyati" MONEY,
    "MasaAdi" VARCHAR(255) CHECK (length("MasaAdi") <= 255),
    "SeriNumarasi" VARCHAR(255) CHECK (length("SeriNumarasi") <= 255),
    "indirim" VARCHAR(255) CHECK (length("indirim") <= 255),
    "ParaUstu" VARCHAR(255) CHECK (length("ParaUstu") <= 255),
    "AlinanPara" VARCHAR(255) CHECK (length("AlinanPara") <= 255),
    "BirimAdedi" VARCHAR(255) CHECK (length("BirimAdedi") <= 255),
    "Istasyon" VARCHAR(255) CHECK (length("Istasyon") <= 255)
);
CREATE TABLE "gecicisatisHareketleri" (
    "no" INTEGER PRIMARY KEY AUTOINCREMENT,
    "indirim" VARCHAR(255) CHECK (length("indirim") <= 255),
    "paraUstu" VARCHAR(255) CHECK (length("paraUstu") <= 255),
    "alinanPara" VARCHAR(255) CHECK (length("alinanPara") <= 255),
    "HareketTipi" VARCHAR(255) CHECK (length("HareketTipi") <= 255),
    "KullaniciAdi" VARCHAR(255) CHECK (length("KullaniciAdi") <= 255),
    "KullaniciTuru" VARCHAR(255) CHECK (length("KullaniciTuru") <= 255),
    "Istasyon" VARCHAR(255) CHECK (length("Istasyon") <= 255),
    "SatisNo" INTEGER
);
CREATE TABLE "Satislar" (
    "SatisNo" INTEGER PRIMARY KEY AUTOINCREMENT,
    "MusteriNo" INTEGER,
    "SatisTarihi" DATETIME,
    "ToplamTutar" MONEY,
    "MusteriAdi" VARCHAR(255) CHECK (length("MusteriAdi") <= 255),
    "Kazanc" MONEY,
    "Birim" INTEGER,
    "AlisFiyati" MONEY,
    "SatisFiyati" MONEY,
    "Nakit" BOOLEAN,
    "HareketTipi" VARCHAR(255) CHECK (length("HareketTipi") <= 255),
    "islemTipi" VARCHAR(255) CHECK (length("islemTipi") <= 255),
    "Kasiyer" VARCHAR(255) CHECK (length("Kasiyer") <= 255),
    "KullaniciAdi" VARCHAR(255) CHECK (length("KullaniciAdi") <= 255),
    "KullaniciTuru" VARCHAR(255) CHECK (length("KullaniciTuru") <= 255),
    "SatisSaati" DATETIME,
    "deger" INTEGER
);
CREATE TABLE "SatilanUrunler" (
    "UrunSatisNo" INTEGER PRIMARY KEY AUTOINCREMENT,
    "SatisNo" INTEGER,
    "UrunNo" INTEGER,
    "UrunAdi" VARCHAR(255) CHECK (length("UrunAdi") <= 255),
    "UrunSatisTutari" MONEY,
    "Kazanc" MONEY,
    "BirimAlisFiyati" MONEY,
    "BirimSatisFiyati" MONEY,
    "SatisTarihi" DATETIME,
    "MusteriNo" INTEGER,
    "MusteriAdi" VARCHAR(255) CHECK (length("MusteriAdi") <= 255),
    "Nakit" BOOLEAN,
    "barkod" VARCHAR(255) CHECK (length("barkod") <= 255),
    "GrupNo" VARCHAR(255) CHECK (length("GrupNo") <= 255),
    "GrupAdi" VARCHAR(255) CHECK (length("GrupAdi") <= 255),
    "BirimAdedi2" MONEY,
    "BirimAdedi" MONEY,
    "DetayliTarih" DATETIME,
    "deger" INTEGER
);
CREATE TABLE "satisHareketleri" (
    "no" INTEGER PRIMARY KEY AUTOINCREMENT,
    "borc" MONEY,
    "kart" MONEY,
    "nakit" MONEY,
    "satisNo" VARCHAR(255) CHECK (length("satisNo") <= 255),
    "tarih" DATETIME,
    "indirim" MONEY,
    "paraUstu" MONEY,
    "alinanPara" MONEY,
    "KullaniciTuru" VARCHAR(255) CHECK (length("KullaniciTuru") <= 255),
    "KullaniciAdi" VARCHAR(255) CHECK (length("KullaniciAdi") <= 255),
    "DetayliTarih" DATETIME,
    "deger" INTEGER
);
CREATE TABLE "Uruniade" (
    "No" INTEGER PRIMARY KEY AUTOINCREMENT,
    "UrunAdi" VARCHAR(255) CHECK (length("UrunAdi") <= 255),
    "KategoriNo" INTEGER,
    "SeriNumarasi" VARCHAR(255) CHECK (length("SeriNumarasi") <= 255),
    "AlisAdedi" MONEY,
    "MusteriNo" VARCHAR(255) CHECK (length("MusteriNo") <= 255),
    "MusteriAdi" VARCHAR(255) CHECK (length("MusteriAdi") <= 255),
    "KategoriAdi" VARCHAR(255) CHECK (length("KategoriAdi") <= 255),
    "UrunNo" VARCHAR(255) CHECK (length("UrunNo") <= 255),
    "Tarih" DATETIME,
    "DetayliTarih" DATETIME,
    "Tutar" MONEY,
    "fiyat" MONEY,
    "KullaniciAdi" VARCHAR(255) CHECK (length("KullaniciAdi") <= 255),
    "KullaniciTuru" VARCHAR(255) CHECK (length("KullaniciTuru") <= 255),
    "deger" INTEGER
);
CREATE TABLE "hizlisatisGruplar" (
    "hizlisatisGrupNo" INTEGER PRIMARY KEY AUTOINCREMENT,
    "hizlisatisGrupAdi" VARCHAR(255) CHECK (length("hizlisatisGrupAdi") <= 255),
    "butonSayisi" VARCHAR(255) CHECK (length("butonSayisi") <= 255)
);
CREATE TABLE "Tablo1" (
    "Kimlik" INTEGER PRIMARY KEY AUTOINCREMENT,
    "Alan1" VARCHAR(255) CHECK (length("Alan1") <= 255),
    "Alan2" VARCHAR(255) CHECK (length("Alan2") <= 255),
    "Alan3" VARCHAR(255) CHECK (length("Alan3") <= 255),
    "Alan4" VARCHAR(255) CHECK (length("Alan4") <= 255),
    "Alan5" VARCHAR(255) CHECK (length("Alan5") <= 255),
    "Alan6" VARCHAR(255) CHECK (length("Alan6") <= 255),
    "Alan7" VARCHAR(255) CHECK (length("Alan7") <= 255),
    "Alan8" VARCHAR(255) CHECK (length("Alan8") <= 255),
    "Alan9" VARCHAR(255) CHECK (length("Alan9") <= 255),
    "Alan10" VARCHAR(255) CHECK (length("Alan10") <= 255)
);
CREATE TABLE "Tablo2" (
    "Kimlik" INTEGER PRIMARY KEY AUTOINCREMENT,
    "Alan1" VARCHAR(255) CHECK (length("Alan1") <= 255),
    "Alan2" VARCHAR(255) CHECK (length("Alan2") <= 255),
    "Alan3" VARCHAR(255) CHECK (length("Alan3") <= 255),
    "Alan4" VARCHAR(255) CHECK (length("Alan4") <= 255),
    "Alan5" VARCHAR(255) CHECK (length("Alan5") <= 255),
    "Alan6" VARCHAR(255) CHECK (length("Alan6") <= 255),
    "Alan7" VARCHAR(255) CHECK (length("Alan7") <= 255),
    "Alan8" VARCHAR(255) CHECK (length("Alan8") <= 255),
    "Alan9" VARCHAR(255) CHECK (length("Alan9") <= 255),
    "Alan10" VARCHAR(255) CHECK (length("Alan10") <= 255),
    "Istasyon" VARCHAR(255) CHECK (length("Istasyon") <= 255)
);
CREATE TABLE "Tablo3" (
    "Kimlik" INTEGER PRIMARY KEY AUTOINCREMENT,
    "Alan1" VARCHAR(255) CHECK (length("Alan1") <= 255),
    "Alan2" VARCHAR(255) CHECK (length("Alan2") <= 255),
    "Alan3" VARCHAR(255) CHECK (length("Alan3") <= 255),
    "Alan4" VARCHAR(255) CHECK (length("Alan4") <= 255),
    "Alan5" VARCHAR(255) CHECK (length("Alan5") <= 255),
    "Alan6" VARCHAR(255) CHECK (length("Alan6") <= 255),
    "Alan7" VARCHAR(255) CHECK (length("Alan7") <= 255),
    "Alan8" VARCHAR(255) CHECK (length("Alan8") <= 255),
    "Alan9" VARCHAR(255) CHECK (length("Alan9") <= 255),
    "Alan10" VARCHAR(255) CHECK (length("Alan10") <= 255),
    "Istasyon" VARCHAR(255) CHECK (length("Istasyon") <= 255)
);
CREATE TABLE "Tablo4" (
    "Kimlik" INTEGER PRIMARY KEY AUTOINCREMENT,
    "Alan1" VARCHAR(255) CHECK (length("Alan1") <= 255),
    "Alan2" VARCHAR(255) CHECK (length("Alan2") <= 255),
    "Alan3" VARCHAR(255) CHECK (length("Alan3") <= 255),
    "Alan4" VARCHAR(255) CHECK (length("Alan4") <= 255),
    "Alan5" VARCHAR(255) CHECK (length("Alan5") <= 255),
    "Alan6" VARCHAR(255) CHECK (length("Alan6") <= 255),
    "Alan7" VARCHAR(255) CHECK (length("Alan7") <= 255),
    "Alan8" VARCHAR(255) CHECK (length("Alan8") <= 255),
    "Alan9" VARCHAR(255) CHECK (length("Alan9") <= 255),
    "Alan10" VARCHAR(255) CHECK (length("Alan10") <= 255),
    "Istasyon" VARCHAR(255) CHECK (length("Istasyon") <= 255)
);
CREATE TABLE "Musteriler" (
    "MusteriNo" INTEGER PRIMARY KEY AUTOINCREMENT,
    "AdiSoyadi" VARCHAR(50) CHECK (length("AdiSoyadi") <= 50),
    "BabaAdi" VARCHAR(50) CHECK (length("BabaAdi") <= 50),
    "SirketAdi" VARCHAR(50) CHECK (length("SirketAdi") <= 50),
    "FaturaAdresi" VARCHAR(255) CHECK (length("FaturaAdresi") <= 255),
    "TelefonNumarasi" VARCHAR(30) CHECK (length("TelefonNumarasi") <= 30),
    "FaksNumarasi" VARCHAR(30) CHECK (length("FaksNumarasi") <= 30),
    "ToplamBorc" MONEY,
    "MusteriTipi" VARCHAR(255) CHECK (length("MusteriTipi") <= 255),
    "MusteriGrubAdi" VARCHAR(255) CHECK (length("MusteriGrubAdi") <= 255),
    "MusteriGrupNo" INTEGER,
    "KullaniciAdi" VARCHAR(255) CHECK (length("KullaniciAdi") <= 255),
    "KullaniciTuru" VARCHAR(255) CHECK (length("KullaniciTuru") <= 255),
    "VergiNo" VARCHAR(255) CHECK (length("VergiNo") <= 255),
    "mail" VARCHAR(255) CHECK (length("mail") <= 255),
    "OdemeTarihi" DATETIME,
    "AdiSoyadiSira" BLOB
);
CREATE TABLE "MusteriGruplari" (
    "MusteriGrupNo" INTEGER PRIMARY KEY AUTOINCREMENT,
    "MusteriGrupAdi" VARCHAR(255) CHECK (length("MusteriGrupAdi") <= 255)
);
CREATE TABLE "cariHareketleri" (
    "no" INTEGER PRIMARY KEY AUTOINCREMENT,
    "Tarih" DATETIME,
    "BelgeNo" VARCHAR(255) CHECK (length("BelgeNo") <= 255),
    "HareketTipi" VARCHAR(255) CHECK (length("HareketTipi") <= 255),
    "Aciklama" VARCHAR(255) CHECK (length("Aciklama") <= 255),
    "Borc" MONEY,
    "Alacak" MONEY,
    "Bakiye" MONEY,
    "islemTipi" VARCHAR(255) CHECK (length("islemTipi") <= 255),
    "MusteriAdi" VARCHAR(255) CHECK (length("MusteriAdi") <= 255),
    "MusteriNo" VARCHAR(255) CHECK (length("MusteriNo") <= 255),
    "SatisNo" VARCHAR(255) CHECK (length("SatisNo") <= 255),
    "DetayliTarih" DATETIME,
    "KullaniciAdi" VARCHAR(255) CHECK (length("KullaniciAdi") <= 255),
    "KullaniciTuru" VARCHAR(255) CHECK (length("KullaniciTuru") <= 255)
);
CREATE TABLE "Finans" (
    "FinansNo" INTEGER PRIMARY KEY AUTOINCREMENT,
    "MusteriNo" INTEGER,
    "Tarih" DATETIME,
    "MusteriAdi" VARCHAR(255) CHECK (length("MusteriAdi") <= 255),
    "islemTipi" VARCHAR(255) CHECK (length("islemTipi") <= 255),
    "TahsilatMiktari" MONEY,
    "OdemeMiktari" MONEY,
    "Aciklama" VARCHAR(255) CHECK (length("Aciklama") <= 255),
    "bakiye" MONEY,
    "KullaniciAdi" VARCHAR(255) CHECK (length("KullaniciAdi") <= 255),
    "KullaniciTuru" VARCHAR(255) CHECK (length("KullaniciTuru") <= 255),
    "saat" DATETIME,
    "indirim" MONEY,
    "deger" INTEGER
);
CREATE TABLE "Odemeler" (
    "OdemeNo" INTEGER PRIMARY KEY AUTOINCREMENT,
    "MusteriNo" INTEGER,
    "OdemeMiktari" MONEY,
    "OdemeTarihi" DATETIME
);
CREATE TABLE "MasrafGiderler" (
    "Kimlik" INTEGER PRIMARY KEY AUTOINCREMENT,
    "Tarih" DATETIME,
    "Miktar" MONEY,
    "GiderOdendi" BOOLEAN,
    "GiderAciklamasi" VARCHAR(255) CHECK (length("GiderAciklamasi") <= 255),
    "GiderAdi" VARCHAR(255) CHECK (length("GiderAdi") <= 255),
    "KullaniciAdi" VARCHAR(255) CHECK (length("KullaniciAdi") <= 255),
    "KullaniciTuru" VARCHAR(255) CHECK (length("KullaniciTuru") <= 255),
    "DetayliTarih" DATETIME,
    "deger" INTEGER,
    "GrupAdi" VARCHAR(255) CHECK (length("GrupAdi") <= 255),
    "GrupNo" INTEGER
);
CREATE TABLE "MasrafGruplari" (
    "no" INTEGER PRIMARY KEY AUTOINCREMENT,
    "GrupAdi" VARCHAR(255) CHECK (length("GrupAdi") <= 255)
);
CREATE TABLE "Personel" (
    "no" INTEGER PRIMARY KEY AUTOINCREMENT,
    "AdiSoyadi" VARCHAR(255) CHECK (length("AdiSoyadi") <= 255),
    "tel1" VARCHAR(255) CHECK (length("tel1") <= 255),
    "tel2" VARCHAR(255) CHECK (length("tel2") <= 255),
    "mail" VARCHAR(255) CHECK (length("mail") <= 255),
    "adres" VARCHAR(255) CHECK (length("adres") <= 255),
    "cinsiyet" VARCHAR(255) CHECK (length("cinsiyet") <= 255),
    "DogumTarihi" VARCHAR(255) CHECK (length("DogumTarihi") <= 255),
    "TcNo" VARCHAR(255) CHECK (length("TcNo") <= 255),
    "SGKno" VARCHAR(255) CHECK (length("SGKno") <= 255),
    "CalismaSaatleri" VARCHAR(255) CHECK (length("CalismaSaatleri") <= 255),
    "OdemeAraligi" VARCHAR(255) CHECK (length("OdemeAraligi") <= 255),
    "BaslamaTarihi" VARCHAR(255) CHECK (length("BaslamaTarihi") <= 255),
    "KayitTarihi" VARCHAR(255) CHECK (length("KayitTarihi") <= 255),
    "Kayiteden" VARCHAR(255) CHECK (length("Kayiteden") <= 255),
    "KayitedenNo" VARCHAR(255) CHECK (length("KayitedenNo") <= 255),
    "adres2" VARCHAR(255) CHECK (length("adres2") <= 255),
    "VergiNo" VARCHAR(255) CHECK (length("VergiNo") <= 255)
);
CREATE TABLE "PersonelOdemeler" (
    "no" INTEGER PRIMARY KEY AUTOINCREMENT,
    "PersonelAdi" VARCHAR(255) CHECK (length("PersonelAdi") <= 255),
    "PersonelNo" VARCHAR(255) CHECK (length("PersonelNo") <= 255),
    "ToplamTutar" MONEY,
    "OdemeTuru" VARCHAR(255) CHECK (length("OdemeTuru") <= 255),
    "HesapNo" VARCHAR(255) CHECK (length("HesapNo") <= 255),
    "OdenenTarih" VARCHAR(255) CHECK (length("OdenenTarih") <= 255),
    "KayitTarihi" VARCHAR(255) CHECK (length("KayitTarihi") <= 255),
    "Not" VARCHAR(255) CHECK (length("Not") <= 255),
    "Kayiteden" VARCHAR(255) CHECK (length("Kayiteden") <= 255),
    "KayitedenNo" VARCHAR(255) CHECK (length("KayitedenNo") <= 255),
    "Vergi" MONEY,
    "NetOdenen" MONEY
);
CREATE TABLE "PersonelDosyalari" (
    "no" INTEGER PRIMARY KEY AUTOINCREMENT,
    "CalisanAdi" VARCHAR(255) CHECK (length("CalisanAdi") <= 255),
    "CalisanNo" VARCHAR(255) CHECK (length("CalisanNo") <= 255),
    "DosyaAdi" VARCHAR(255) CHECK (length("DosyaAdi") <= 255),
    "DosyaAciklamasi" VARCHAR(255) CHECK (length("DosyaAciklamasi") <= 255),
    "DosyaTarihi" VARCHAR(255) CHECK (length("DosyaTarihi") <= 255),
    "DosyaKonumu" VARCHAR(255) CHECK (length("DosyaKonumu") <= 255),
    "DosyaKonumu2" VARCHAR(255) CHECK (length("DosyaKonumu2") <= 255)
);
CREATE TABLE "Fatura" (
    "no" INTEGER PRIMARY KEY AUTOINCREMENT,
    "belgeNo" VARCHAR(255) CHECK (length("belgeNo") <= 255),
    "CariAdi" VARCHAR(255) CHECK (length("CariAdi") <= 255),
    "CariNo" INTEGER,
    "KDV" MONEY,
    "iskonto" MONEY,
    "GenelToplam" MONEY,
    "AraToplam" MONEY,
    "tarih" DATETIME,
    "FaturaTipi" VARCHAR(255) CHECK (length("FaturaTipi") <= 255),
    "iskonto2" VARCHAR(255) CHECK (length("iskonto2") <= 255),
    "KullaniciAdi" VARCHAR(255) CHECK (length("KullaniciAdi") <= 255),
    "KullaniciTuru" VARCHAR(255) CHECK (length("KullaniciTuru") <= 255),
    "yaziile" VARCHAR(255) CHECK (length("yaziile") <= 255),
    "BelgeSaat" DATETIME,
    "Belgetarihi" DATETIME,
    "CariAdiSira" BLOB
);
CREATE TABLE "GeciciFaturahizli" (
    "no" INTEGER PRIMARY KEY AUTOINCREMENT,
    "belgeNo" VARCHAR(255) CHECK (length("belgeNo") <= 255),
    "CariAdi" VARCHAR(255) CHECK (length("CariAdi") <= 255),
    "CariNo" INTEGER,
    "KDV" MONEY,
    "iskonto" MONEY,
    "GenelToplam" MONEY,
    "AraToplam" MONEY,
    "Belgetarihi" DATETIME,
    "tarih" DATETIME,
    "FaturaTipi" VARCHAR(255) CHECK (length("FaturaTipi") <= 255),
    "iskonto2" VARCHAR(255) CHECK (length("iskonto2") <= 255),
    "KullaniciAdi" VARCHAR(255) CHECK (length("KullaniciAdi") <= 255),
    "KullaniciTuru" VARCHAR(255) CHECK (length("KullaniciTuru") <= 255),
    "yaziile" VARCHAR(255) CHECK (length("yaziile") <= 255),
    "BelgeSaat" DATETIME,
    "Istasyon" VARCHAR(255) CHECK (length("Istasyon") <= 255)
);
CREATE TABLE "FaturayaAitUrunler" (
    "no" INTEGER PRIMARY KEY AUTOINCREMENT,
    "belgeNo" VARCHAR(255) CHECK (length("belgeNo") <= 255),
    "CariAdi" VARCHAR(255) CHECK (length("CariAdi") <= 255),
    "Barkod" VARCHAR(255) CHECK (length("Barkod") <= 255),
    "Birim" VARCHAR(255) CHECK (length("Birim") <= 255),
    "iskonto1" VARCHAR(255) CHECK (length("iskonto1") <= 255),
    "iskonto2" VARCHAR(255) CHECK (length("iskonto2") <= 255),
    "tutar" MONEY,
    "fiyat" MONEY,
    "Tarih" DATETIME,
    "FaturaTipi" VARCHAR(255) CHECK (length("FaturaTipi") <= 255),
    "KDVtutar" MONEY,
    "UrunAdi" VARCHAR(255) CHECK (length("UrunAdi") <= 255),
    "UrunNo" VARCHAR(255) CHECK (length("UrunNo") <= 255),
    "KDV" INTEGER,
    "iskontotutar" MONEY,
    "BelgeSaat" DATETIME,
    "Belgetarihi" DATETIME,
    "CariNo" INTEGER,
    "Miktar" MONEY
);
CREATE TABLE "GeciciFatura" (
    "no" INTEGER PRIMARY KEY AUTOINCREMENT,
    "Barkod" VARCHAR(255) CHECK (length("Barkod") <= 255),
    "Birim" VARCHAR(255) CHECK (length("Birim") <= 255),
    "iskonto1" VARCHAR(255) CHECK (length("iskonto1") <= 255),
    "iskonto2" VARCHAR(255) CHECK (length("iskonto2") <= 255),
    "tutar" MONEY,
    "fiyat" MONEY,
    "UrunAdi" VARCHAR(255) CHECK (length("UrunAdi") <= 255),
    "KDV" INTEGER,
    "KDVtutar" MONEY,
    "kdvNet" MONEY,
    "iskontoTutar" MONEY,
    "iskontoNet" MONEY,
    "UrunNo" VARCHAR(255) CHECK (length("UrunNo") <= 255),
    "Miktar" INTEGER,
    "Istasyon" VARCHAR(255) CHECK (length("Istasyon") <= 255)
);
-- the last bulk price change, for its undo: one row, written in the prices'
-- own transaction; an empty Kapsam means nothing to undo
CREATE TABLE "FiyatDegisikligi" (
    "FiyatDegisikligiNo" INTEGER PRIMARY KEY AUTOINCREMENT,
    "Kapsam" VARCHAR(255) CHECK (length("Kapsam") <= 255),
    "Oran" VARCHAR(50) CHECK (length("Oran") <= 50),
    "KategoriNo" INTEGER
);
CREATE TABLE "FiyatDegisikligiUrunleri" (
    "UrunNo" INTEGER PRIMARY KEY,
    "EskiFiyat" MONEY,
    "YeniFiyat" MONEY
);

-- each product's sold lines summed, with the name of its last line; kept by
-- the triggers below, so a statement over all sales reads one row per product
-- and not every line. IlkGun and SonGun bound the days of those lines: widened
-- as lines are written, never narrowed (a line taken away leaves them wider
-- than need be), NULL once a line without a text date is counted. A range of
-- days that holds both reads these sums whole.
CREATE TABLE "SatilanUrunToplamlari" (
    "UrunNo" INTEGER PRIMARY KEY,
    "BirimAdedi" MONEY,
    "UrunSatisTutari" MONEY,
    "SonUrunSatisNo" INTEGER,
    "UrunAdi" VARCHAR(255) CHECK (length("UrunAdi") <= 255),
    "IlkGun" VARCHAR(10),
    "SonGun" VARCHAR(10)
);

-- each product's sold lines summed per day of their date, with the sums
-- running through that day, the last line number of the day and up to it, the
-- name of the latter, and the product's day before; kept by the triggers below,
-- so a range of days reads at most two rows per product (through its end,
-- before its start) and not every line
CREATE TABLE "SatilanUrunGunlukToplamlari" (
    "UrunNo" INTEGER NOT NULL,
    "Gun" VARCHAR(10) NOT NULL,
    "BirimAdedi" MONEY,
    "UrunSatisTutari" MONEY,
    "SonUrunSatisNo" INTEGER,
    "BirikenBirimAdedi" MONEY,
    "BirikenUrunSatisTutari" MONEY,
    "BirikenSonUrunSatisNo" INTEGER,
    "BirikenSonUrunAdi" VARCHAR(255) CHECK (length("BirikenSonUrunAdi") <= 255),
    "OncekiGun" VARCHAR(10),
    PRIMARY KEY ("UrunNo", "Gun")
) WITHOUT ROWID;

-- the sales and their payment splits summed per day of their date (the day
-- is the date's first ten characters; a date that is not text counts on the
-- day ''), kept by the triggers below, so the sales statistics read a row per
-- day and not every sale
CREATE TABLE "SatisGunlukToplamlari" (
    "Gun" VARCHAR(10) NOT NULL PRIMARY KEY,
    "SatisSayisi" INTEGER NOT NULL DEFAULT 0,
    "ToplamTutar" MONEY NOT NULL DEFAULT 0,
    "AlisFiyati" MONEY NOT NULL DEFAULT 0,
    "Kazanc" MONEY NOT NULL DEFAULT 0,
    "Nakit" MONEY NOT NULL DEFAULT 0,
    "Kart" MONEY NOT NULL DEFAULT 0,
    "Borc" MONEY NOT NULL DEFAULT 0
) WITHOUT ROWID;

-- which running program holds each till's name: its computer, that computer's
-- boot, its process and the process's start, when it began and when it last
-- said it still runs (the database's clock, UTC). A till's working rows belong
-- to one program at a time; a row of a program gone is taken over.
CREATE TABLE "IstasyonKilitleri" (
    "Istasyon" VARCHAR(255) NOT NULL PRIMARY KEY CHECK (length("Istasyon") <= 255),
    "Bilgisayar" VARCHAR(255) CHECK (length("Bilgisayar") <= 255),
    "Acilis" VARCHAR(100) CHECK (length("Acilis") <= 100),
    "SurecNo" INTEGER,
    "SurecBaslangici" INTEGER,
    "BaslamaTarihi" DATETIME,
    "SonGorulme" DATETIME
);

-- the last upgrade step the database has taken (one row); the program brings
-- an older database up to date from it at opening
CREATE TABLE "SemaSurumu" (
    "Adim" INTEGER NOT NULL
);

-- lookups the windows make
CREATE INDEX "ix_Urunler_SeriNumarasi" ON "Urunler" ("SeriNumarasi");
-- the names beside their keys: a name search is read from the index, and only
-- the rows found are fetched
CREATE INDEX "ix_Urunler_UrunAdi" ON "Urunler" ("UrunAdiSira", "UrunNo", "UrunAdi");
CREATE INDEX "ix_Urunler_HizliButonNo" ON "Urunler" ("HizliButonNo");
CREATE INDEX "ix_Urunler_KategoriNo" ON "Urunler" ("KategoriNo");
CREATE INDEX "ix_Urunler_StoktakiBirimMiktari2" ON "Urunler" ("StoktakiBirimMiktari2");
CREATE INDEX "ix_Urunler_SonKullanmaTarihi" ON "Urunler" ("SonKullanmaTarihi");
CREATE INDEX "ix_Satislar_SatisTarihi" ON "Satislar" ("SatisTarihi");
CREATE INDEX "ix_Satislar_deger" ON "Satislar" ("deger");
CREATE INDEX "ix_SatilanUrunler_SatisNo" ON "SatilanUrunler" ("SatisNo");
-- covering: a statement over a range of days reads its sums from the index alone
CREATE INDEX "ix_SatilanUrunler_UrunNo" ON "SatilanUrunler" ("UrunNo", "SatisTarihi", "BirimAdedi", "UrunSatisTutari");
CREATE INDEX "ix_SatilanUrunler_deger" ON "SatilanUrunler" ("deger");
-- covering: a statement over a short range sums its day rows from the index alone
CREATE INDEX "ix_SatilanUrunGunlukToplamlari_GunToplam" ON "SatilanUrunGunlukToplamlari" ("Gun", "UrunNo", "BirimAdedi", "UrunSatisTutari", "SonUrunSatisNo");
CREATE INDEX "ix_satisHareketleri_satisNo" ON "satisHareketleri" ("satisNo");
CREATE INDEX "ix_satisHareketleri_deger" ON "satisHareketleri" ("deger");
CREATE INDEX "ix_Uruniade_deger" ON "Uruniade" ("deger");
CREATE INDEX "ix_MasrafGiderler_deger" ON "MasrafGiderler" ("deger");
CREATE INDEX "ix_Finans_MusteriNo" ON "Finans" ("MusteriNo");
CREATE INDEX "ix_Finans_deger" ON "Finans" ("deger");
CREATE INDEX "ix_cariHareketleri_MusteriNo" ON "cariHareketleri" ("MusteriNo");
CREATE INDEX "ix_cariHareketleri_SatisNo" ON "cariHareketleri" ("SatisNo");
CREATE INDEX "ix_Musteriler_AdiSoyadi" ON "Musteriler" ("AdiSoyadiSira", "MusteriNo", "AdiSoyadi");
CREATE INDEX "ix_Musteriler_OdemeTarihi" ON "Musteriler" ("OdemeTarihi");
CREATE INDEX "ix_GeciciSatilanUrunler_SatisNo" ON "GeciciSatilanUrunler" ("SatisNo");
CREATE INDEX "ix_Fatura_belgeNo" ON "Fatura" ("belgeNo");
CREATE INDEX "ix_Fatura_CariAdi" ON "Fatura" ("CariAdiSira", "no", "CariAdi");
-- the invoice reports' ranges of days within a kind, the invoice list's order by a date
CREATE INDEX "ix_Fatura_FaturaTipi_tarih" ON "Fatura" ("FaturaTipi", "tarih");
CREATE INDEX "ix_Fatura_FaturaTipi_Belgetarihi" ON "Fatura" ("FaturaTipi", "Belgetarihi");
CREATE INDEX "ix_Fatura_tarih" ON "Fatura" ("tarih");
CREATE INDEX "ix_Fatura_Belgetarihi" ON "Fatura" ("Belgetarihi");
CREATE INDEX "ix_FaturayaAitUrunler_belgeNo" ON "FaturayaAitUrunler" ("belgeNo");
CREATE INDEX "ix_FaturayaAitUrunler_UrunNo" ON "FaturayaAitUrunler" ("UrunNo");
CREATE INDEX "ix_Odemeler_MusteriNo" ON "Odemeler" ("MusteriNo");

-- a name changed by any tool loses its key, which the program writes again:
-- the keys a program left wrong are found by the index, without reading every
-- name at each opening
CREATE TRIGGER "tr_Urunler_UrunAdi" AFTER UPDATE OF "UrunAdi" ON "Urunler"
    WHEN NEW."UrunAdi" IS NOT OLD."UrunAdi" AND NEW."UrunAdiSira" IS OLD."UrunAdiSira"
BEGIN
    UPDATE "Urunler" SET "UrunAdiSira" = NULL WHERE "UrunNo" = NEW."UrunNo";
END;
CREATE TRIGGER "tr_Musteriler_AdiSoyadi" AFTER UPDATE OF "AdiSoyadi" ON "Musteriler"
    WHEN NEW."AdiSoyadi" IS NOT OLD."AdiSoyadi" AND NEW."AdiSoyadiSira" IS OLD."AdiSoyadiSira"
BEGIN
    UPDATE "Musteriler" SET "AdiSoyadiSira" = NULL WHERE "MusteriNo" = NEW."MusteriNo";
END;
CREATE TRIGGER "tr_Fatura_CariAdi" AFTER UPDATE OF "CariAdi" ON "Fatura"
    WHEN NEW."CariAdi" IS NOT OLD."CariAdi" AND NEW."CariAdiSira" IS OLD."CariAdiSira"
BEGIN
    UPDATE "Fatura" SET "CariAdiSira" = NULL WHERE "no" = NEW."no";
END;

-- the sums of SatilanUrunToplamlari follow every written line
CREATE TRIGGER "tr_SatilanUrunler_ekle" AFTER INSERT ON "SatilanUrunler" WHEN NEW."UrunNo" IS NOT NULL
BEGIN
    INSERT INTO "SatilanUrunToplamlari" ("UrunNo", "BirimAdedi", "UrunSatisTutari", "SonUrunSatisNo", "UrunAdi",
                                         "IlkGun", "SonGun")
        VALUES (NEW."UrunNo", 0, 0, NEW."UrunSatisNo", NEW."UrunAdi",
                CASE WHEN typeof(NEW."SatisTarihi") = 'text' THEN substr(NEW."SatisTarihi", 1, 10) END,
                CASE WHEN typeof(NEW."SatisTarihi") = 'text' THEN substr(NEW."SatisTarihi", 1, 10) END) ON CONFLICT ("UrunNo") DO NOTHING;
    -- min() and max() of a NULL are NULL: an undated line leaves the days unknown
    UPDATE "SatilanUrunToplamlari" SET
        "BirimAdedi" = "BirimAdedi" + coalesce(NEW."BirimAdedi", 0),
        "UrunSatisTutari" = "UrunSatisTutari" + coalesce(NEW."UrunSatisTutari", 0),
        "UrunAdi" = CASE WHEN NEW."UrunSatisNo" >= coalesce("SonUrunSatisNo", 0) THEN NEW."UrunAdi" ELSE "UrunAdi" END,
        "SonUrunSatisNo" = max(coalesce("SonUrunSatisNo", 0), NEW."UrunSatisNo"),
        "IlkGun" = min("IlkGun", CASE WHEN typeof(NEW."SatisTarihi") = 'text' THEN substr(NEW."SatisTarihi", 1, 10) END),
        "SonGun" = max("SonGun", CASE WHEN typeof(NEW."SatisTarihi") = 'text' THEN substr(NEW."SatisTarihi", 1, 10) END)
        WHERE "UrunNo" = NEW."UrunNo";
END;
CREATE TRIGGER "tr_SatilanUrunler_sil" AFTER DELETE ON "SatilanUrunler" WHEN OLD."UrunNo" IS NOT NULL
BEGIN
    UPDATE "SatilanUrunToplamlari" SET
        "BirimAdedi" = "BirimAdedi" - coalesce(OLD."BirimAdedi", 0),
        "UrunSatisTutari" = "UrunSatisTutari" - coalesce(OLD."UrunSatisTutari", 0)
        WHERE "UrunNo" = OLD."UrunNo";
    UPDATE "SatilanUrunToplamlari" SET
        "SonUrunSatisNo" = (SELECT l."UrunSatisNo" FROM "SatilanUrunler" l WHERE l."UrunNo" = OLD."UrunNo"
                            ORDER BY l."UrunSatisNo" DESC LIMIT 1),
        "UrunAdi" = (SELECT l."UrunAdi" FROM "SatilanUrunler" l WHERE l."UrunNo" = OLD."UrunNo"
                     ORDER BY l."UrunSatisNo" DESC LIMIT 1)
        WHERE "UrunNo" = OLD."UrunNo" AND "SonUrunSatisNo" = OLD."UrunSatisNo";
END;
CREATE TRIGGER "tr_SatilanUrunler_degistir"
    AFTER UPDATE OF "UrunNo", "BirimAdedi", "UrunSatisTutari", "UrunAdi", "SatisTarihi" ON "SatilanUrunler"
BEGIN
    UPDATE "SatilanUrunToplamlari" SET
        "BirimAdedi" = "BirimAdedi" - coalesce(OLD."BirimAdedi", 0),
        "UrunSatisTutari" = "UrunSatisTutari" - coalesce(OLD."UrunSatisTutari", 0)
        WHERE "UrunNo" = OLD."UrunNo";
    INSERT INTO "SatilanUrunToplamlari" ("UrunNo", "BirimAdedi", "UrunSatisTutari", "IlkGun", "SonGun")
        SELECT NEW."UrunNo", 0, 0, CASE WHEN typeof(NEW."SatisTarihi") = 'text' THEN substr(NEW."SatisTarihi", 1, 10) END,
               CASE WHEN typeof(NEW."SatisTarihi") = 'text' THEN substr(NEW."SatisTarihi", 1, 10) END
        WHERE NEW."UrunNo" IS NOT NULL ON CONFLICT ("UrunNo") DO NOTHING;
    UPDATE "SatilanUrunToplamlari" SET
        "BirimAdedi" = "BirimAdedi" + coalesce(NEW."BirimAdedi", 0),
        "UrunSatisTutari" = "UrunSatisTutari" + coalesce(NEW."UrunSatisTutari", 0),
        "IlkGun" = min("IlkGun", CASE WHEN typeof(NEW."SatisTarihi") = 'text' THEN substr(NEW."SatisTarihi", 1, 10) END),
        "SonGun" = max("SonGun", CASE WHEN typeof(NEW."SatisTarihi") = 'text' THEN substr(NEW."SatisTarihi", 1, 10) END)
        WHERE "UrunNo" = NEW."UrunNo";
    UPDATE "SatilanUrunToplamlari" SET
        "SonUrunSatisNo" = (SELECT l."UrunSatisNo" FROM "SatilanUrunler" l
                            WHERE l."UrunNo" = "SatilanUrunToplamlari"."UrunNo" ORDER BY l."UrunSatisNo" DESC LIMIT 1),
        "UrunAdi" = (SELECT l."UrunAdi" FROM "SatilanUrunler" l
                     WHERE l."UrunNo" = "SatilanUrunToplamlari"."UrunNo" ORDER BY l."UrunSatisNo" DESC LIMIT 1)
        WHERE "UrunNo" IN (OLD."UrunNo", NEW."UrunNo");
END;

-- the day sums of SatilanUrunGunlukToplamlari follow every written line whose
-- date is text (the day is its first ten characters); a line of today touches
-- one row, one dated back or taken away also the product's later days
CREATE TRIGGER "tr_SatilanUrunler_gun_ekle" AFTER INSERT ON "SatilanUrunler"
    WHEN NEW."UrunNo" IS NOT NULL AND typeof(NEW."SatisTarihi") = 'text'
BEGIN
    INSERT INTO "SatilanUrunGunlukToplamlari" ("UrunNo", "Gun", "BirimAdedi", "UrunSatisTutari",
                                               "BirikenBirimAdedi", "BirikenUrunSatisTutari", "BirikenSonUrunSatisNo",
                                               "BirikenSonUrunAdi", "OncekiGun")
        SELECT NEW."UrunNo", substr(NEW."SatisTarihi", 1, 10), 0, 0, coalesce(p."BirikenBirimAdedi", 0),
               coalesce(p."BirikenUrunSatisTutari", 0), p."BirikenSonUrunSatisNo", p."BirikenSonUrunAdi", p."Gun"
        FROM (SELECT 1) LEFT JOIN (SELECT * FROM "SatilanUrunGunlukToplamlari"
                                   WHERE "UrunNo" = NEW."UrunNo" AND "Gun" < substr(NEW."SatisTarihi", 1, 10)
                                   ORDER BY "Gun" DESC LIMIT 1) p ON 1
        WHERE NOT EXISTS (SELECT 1 FROM "SatilanUrunGunlukToplamlari"
                          WHERE "UrunNo" = NEW."UrunNo" AND "Gun" = substr(NEW."SatisTarihi", 1, 10));
    UPDATE "SatilanUrunGunlukToplamlari" SET "OncekiGun" = substr(NEW."SatisTarihi", 1, 10)
        WHERE "UrunNo" = NEW."UrunNo" AND "Gun" > substr(NEW."SatisTarihi", 1, 10)
          AND ("OncekiGun" IS NULL OR "OncekiGun" < substr(NEW."SatisTarihi", 1, 10));
    UPDATE "SatilanUrunGunlukToplamlari" SET
        "BirimAdedi" = "BirimAdedi" + CASE WHEN "Gun" = substr(NEW."SatisTarihi", 1, 10) THEN coalesce(NEW."BirimAdedi", 0) ELSE 0 END,
        "UrunSatisTutari" = "UrunSatisTutari"
            + CASE WHEN "Gun" = substr(NEW."SatisTarihi", 1, 10) THEN coalesce(NEW."UrunSatisTutari", 0) ELSE 0 END,
        "SonUrunSatisNo" = CASE WHEN "Gun" = substr(NEW."SatisTarihi", 1, 10)
                                THEN max(coalesce("SonUrunSatisNo", 0), NEW."UrunSatisNo") ELSE "SonUrunSatisNo" END,
        "BirikenBirimAdedi" = "BirikenBirimAdedi" + coalesce(NEW."BirimAdedi", 0),
        "BirikenUrunSatisTutari" = "BirikenUrunSatisTutari" + coalesce(NEW."UrunSatisTutari", 0),
        "BirikenSonUrunAdi" = CASE WHEN NEW."UrunSatisNo" >= coalesce("BirikenSonUrunSatisNo", 0)
                                   THEN NEW."UrunAdi" ELSE "BirikenSonUrunAdi" END,
        "BirikenSonUrunSatisNo" = max(coalesce("BirikenSonUrunSatisNo", 0), NEW."UrunSatisNo")
        WHERE "UrunNo" = NEW."UrunNo" AND "Gun" >= substr(NEW."SatisTarihi", 1, 10);
END;
CREATE TRIGGER "tr_SatilanUrunler_gun_sil" AFTER DELETE ON "SatilanUrunler"
    WHEN OLD."UrunNo" IS NOT NULL AND typeof(OLD."SatisTarihi") = 'text'
BEGIN
    UPDATE "SatilanUrunGunlukToplamlari" SET
        "BirimAdedi" = "BirimAdedi" - CASE WHEN "Gun" = substr(OLD."SatisTarihi", 1, 10) THEN coalesce(OLD."BirimAdedi", 0) ELSE 0 END,
        "UrunSatisTutari" = "UrunSatisTutari"
            - CASE WHEN "Gun" = substr(OLD."SatisTarihi", 1, 10) THEN coalesce(OLD."UrunSatisTutari", 0) ELSE 0 END,
        "BirikenBirimAdedi" = "BirikenBirimAdedi" - coalesce(OLD."BirimAdedi", 0),
        "BirikenUrunSatisTutari" = "BirikenUrunSatisTutari" - coalesce(OLD."UrunSatisTutari", 0)
        WHERE "UrunNo" = OLD."UrunNo" AND "Gun" >= substr(OLD."SatisTarihi", 1, 10);
    -- the day's last line again when it was this one; a day left without lines goes
    UPDATE "SatilanUrunGunlukToplamlari" SET
        "SonUrunSatisNo" = (SELECT max(l."UrunSatisNo") FROM "SatilanUrunler" l
                            WHERE l."UrunNo" = OLD."UrunNo" AND l."SatisTarihi" >= substr(OLD."SatisTarihi", 1, 10)
                              AND l."SatisTarihi" < substr(OLD."SatisTarihi", 1, 10) || char(1114111)
                              AND typeof(l."SatisTarihi") = 'text'
                              AND substr(l."SatisTarihi", 1, 10) = substr(OLD."SatisTarihi", 1, 10))
        WHERE "UrunNo" = OLD."UrunNo" AND "Gun" = substr(OLD."SatisTarihi", 1, 10) AND "SonUrunSatisNo" = OLD."UrunSatisNo";
    DELETE FROM "SatilanUrunGunlukToplamlari"
        WHERE "UrunNo" = OLD."UrunNo" AND "Gun" = substr(OLD."SatisTarihi", 1, 10) AND "SonUrunSatisNo" IS NULL;
    UPDATE "SatilanUrunGunlukToplamlari" SET
        "OncekiGun" = (SELECT x."Gun" FROM "SatilanUrunGunlukToplamlari" x
                       WHERE x."UrunNo" = OLD."UrunNo" AND x."Gun" < substr(OLD."SatisTarihi", 1, 10)
                       ORDER BY x."Gun" DESC LIMIT 1)
        WHERE "UrunNo" = OLD."UrunNo" AND "Gun" > substr(OLD."SatisTarihi", 1, 10)
          AND "OncekiGun" = substr(OLD."SatisTarihi", 1, 10)
          AND NOT EXISTS (SELECT 1 FROM "SatilanUrunGunlukToplamlari" y
                          WHERE y."UrunNo" = OLD."UrunNo" AND y."Gun" = substr(OLD."SatisTarihi", 1, 10));
    UPDATE "SatilanUrunGunlukToplamlari" SET
        "BirikenSonUrunSatisNo" = (
            SELECT max(v) FROM (SELECT * FROM (SELECT x."BirikenSonUrunSatisNo" AS v FROM "SatilanUrunGunlukToplamlari" x
                                               WHERE x."UrunNo" = OLD."UrunNo" AND x."Gun" < substr(OLD."SatisTarihi", 1, 10)
                                               ORDER BY x."Gun" DESC LIMIT 1)
                                UNION ALL
                                SELECT x."SonUrunSatisNo" FROM "SatilanUrunGunlukToplamlari" x
                                WHERE x."UrunNo" = OLD."UrunNo" AND x."Gun" >= substr(OLD."SatisTarihi", 1, 10)
                                  AND x."Gun" <= "SatilanUrunGunlukToplamlari"."Gun")),
        "BirikenSonUrunAdi" = (SELECT l."UrunAdi" FROM "SatilanUrunler" l WHERE l."UrunSatisNo" = (
            SELECT max(v) FROM (SELECT * FROM (SELECT x."BirikenSonUrunSatisNo" AS v FROM "SatilanUrunGunlukToplamlari" x
                                               WHERE x."UrunNo" = OLD."UrunNo" AND x."Gun" < substr(OLD."SatisTarihi", 1, 10)
                                               ORDER BY x."Gun" DESC LIMIT 1)
                                UNION ALL
                                SELECT x."SonUrunSatisNo" FROM "SatilanUrunGunlukToplamlari" x
                                WHERE x."UrunNo" = OLD."UrunNo" AND x."Gun" >= substr(OLD."SatisTarihi", 1, 10)
                                  AND x."Gun" <= "SatilanUrunGunlukToplamlari"."Gun")))
        WHERE "UrunNo" = OLD."UrunNo" AND "Gun" >= substr(OLD."SatisTarihi", 1, 10)
          AND "BirikenSonUrunSatisNo" = OLD."UrunSatisNo";
END;
CREATE TRIGGER "tr_SatilanUrunler_gun_degistir"
    AFTER UPDATE OF "UrunNo", "BirimAdedi", "UrunSatisTutari", "SatisTarihi", "UrunAdi" ON "SatilanUrunler"
    WHEN OLD."UrunNo" IS NOT NEW."UrunNo" OR OLD."BirimAdedi" IS NOT NEW."BirimAdedi"
         OR OLD."UrunSatisTutari" IS NOT NEW."UrunSatisTutari" OR OLD."SatisTarihi" IS NOT NEW."SatisTarihi"
         OR OLD."UrunAdi" IS NOT NEW."UrunAdi"
BEGIN
    -- the line as it was taken away, then written as it is
    UPDATE "SatilanUrunGunlukToplamlari" SET
        "BirimAdedi" = "BirimAdedi" - CASE WHEN "Gun" = substr(OLD."SatisTarihi", 1, 10) THEN coalesce(OLD."BirimAdedi", 0) ELSE 0 END,
        "UrunSatisTutari" = "UrunSatisTutari"
            - CASE WHEN "Gun" = substr(OLD."SatisTarihi", 1, 10) THEN coalesce(OLD."UrunSatisTutari", 0) ELSE 0 END,
        "BirikenBirimAdedi" = "BirikenBirimAdedi" - coalesce(OLD."BirimAdedi", 0),
        "BirikenUrunSatisTutari" = "BirikenUrunSatisTutari" - coalesce(OLD."UrunSatisTutari", 0)
        WHERE typeof(OLD."SatisTarihi") = 'text' AND "UrunNo" = OLD."UrunNo" AND "Gun" >= substr(OLD."SatisTarihi", 1, 10);
    -- the day's last line again when it was this one; a day left without lines goes
    UPDATE "SatilanUrunGunlukToplamlari" SET
        "SonUrunSatisNo" = (SELECT max(l."UrunSatisNo") FROM "SatilanUrunler" l
                            WHERE l."UrunNo" = OLD."UrunNo" AND l."SatisTarihi" >= substr(OLD."SatisTarihi", 1, 10)
                              AND l."SatisTarihi" < substr(OLD."SatisTarihi", 1, 10) || char(1114111)
                              AND typeof(l."SatisTarihi") = 'text'
                              AND substr(l."SatisTarihi", 1, 10) = substr(OLD."SatisTarihi", 1, 10))
        WHERE typeof(OLD."SatisTarihi") = 'text' AND "UrunNo" = OLD."UrunNo" AND "Gun" = substr(OLD."SatisTarihi", 1, 10) AND "SonUrunSatisNo" = OLD."UrunSatisNo";
    DELETE FROM "SatilanUrunGunlukToplamlari"
        WHERE typeof(OLD."SatisTarihi") = 'text' AND "UrunNo" = OLD."UrunNo" AND "Gun" = substr(OLD."SatisTarihi", 1, 10) AND "SonUrunSatisNo" IS NULL;
    UPDATE "SatilanUrunGunlukToplamlari" SET
        "OncekiGun" = (SELECT x."Gun" FROM "SatilanUrunGunlukToplamlari" x
                       WHERE x."UrunNo" = OLD."UrunNo" AND x."Gun" < substr(OLD."SatisTarihi", 1, 10)
                       ORDER BY x."Gun" DESC LIMIT 1)
        WHERE typeof(OLD."SatisTarihi") = 'text' AND "UrunNo" = OLD."UrunNo" AND "Gun" > substr(OLD."SatisTarihi", 1, 10)
          AND "OncekiGun" = substr(OLD."SatisTarihi", 1, 10)
          AND NOT EXISTS (SELECT 1 FROM "SatilanUrunGunlukToplamlari" y
                          WHERE y."UrunNo" = OLD."UrunNo" AND y."Gun" = substr(OLD."SatisTarihi", 1, 10));
    UPDATE "SatilanUrunGunlukToplamlari" SET
        "BirikenSonUrunSatisNo" = (
            SELECT max(v) FROM (SELECT * FROM (SELECT x."BirikenSonUrunSatisNo" AS v FROM "SatilanUrunGunlukToplamlari" x
                                               WHERE x."UrunNo" = OLD."UrunNo" AND x."Gun" < substr(OLD."SatisTarihi", 1, 10)
                                               ORDER BY x."Gun" DESC LIMIT 1)
                                UNION ALL
                                SELECT x."SonUrunSatisNo" FROM "SatilanUrunGunlukToplamlari" x
                                WHERE x."UrunNo" = OLD."UrunNo" AND x."Gun" >= substr(OLD."SatisTarihi", 1, 10)
                                  AND x."Gun" <= "SatilanUrunGunlukToplamlari"."Gun")),
        "BirikenSonUrunAdi" = (SELECT l."UrunAdi" FROM "SatilanUrunler" l WHERE l."UrunSatisNo" = (
            SELECT max(v) FROM (SELECT * FROM (SELECT x."BirikenSonUrunSatisNo" AS v FROM "SatilanUrunGunlukToplamlari" x
                                               WHERE x."UrunNo" = OLD."UrunNo" AND x."Gun" < substr(OLD."SatisTarihi", 1, 10)
                                               ORDER BY x."Gun" DESC LIMIT 1)
                                UNION ALL
                                SELECT x."SonUrunSatisNo" FROM "SatilanUrunGunlukToplamlari" x
                                WHERE x."UrunNo" = OLD."UrunNo" AND x."Gun" >= substr(OLD."SatisTarihi", 1, 10)
                                  AND x."Gun" <= "SatilanUrunGunlukToplamlari"."Gun")))
        WHERE typeof(OLD."SatisTarihi") = 'text' AND "UrunNo" = OLD."UrunNo" AND "Gun" >= substr(OLD."SatisTarihi", 1, 10)
          AND "BirikenSonUrunSatisNo" = OLD."UrunSatisNo";
    INSERT INTO "SatilanUrunGunlukToplamlari" ("UrunNo", "Gun", "BirimAdedi", "UrunSatisTutari",
                                               "BirikenBirimAdedi", "BirikenUrunSatisTutari", "BirikenSonUrunSatisNo",
                                               "BirikenSonUrunAdi", "OncekiGun")
        SELECT NEW."UrunNo", substr(NEW."SatisTarihi", 1, 10), 0, 0, coalesce(p."BirikenBirimAdedi", 0),
               coalesce(p."BirikenUrunSatisTutari", 0), p."BirikenSonUrunSatisNo", p."BirikenSonUrunAdi", p."Gun"
        FROM (SELECT 1) LEFT JOIN (SELECT * FROM "SatilanUrunGunlukToplamlari"
                                   WHERE "UrunNo" = NEW."UrunNo" AND "Gun" < substr(NEW."SatisTarihi", 1, 10)
                                   ORDER BY "Gun" DESC LIMIT 1) p ON 1
        WHERE NEW."UrunNo" IS NOT NULL AND typeof(NEW."SatisTarihi") = 'text' AND NOT EXISTS (SELECT 1 FROM "SatilanUrunGunlukToplamlari"
                          WHERE "UrunNo" = NEW."UrunNo" AND "Gun" = substr(NEW."SatisTarihi", 1, 10));
    UPDATE "SatilanUrunGunlukToplamlari" SET "OncekiGun" = substr(NEW."SatisTarihi", 1, 10)
        WHERE typeof(NEW."SatisTarihi") = 'text' AND "UrunNo" = NEW."UrunNo" AND "Gun" > substr(NEW."SatisTarihi", 1, 10)
          AND ("OncekiGun" IS NULL OR "OncekiGun" < substr(NEW."SatisTarihi", 1, 10));
    UPDATE "SatilanUrunGunlukToplamlari" SET
        "BirimAdedi" = "BirimAdedi" + CASE WHEN "Gun" = substr(NEW."SatisTarihi", 1, 10) THEN coalesce(NEW."BirimAdedi", 0) ELSE 0 END,
        "UrunSatisTutari" = "UrunSatisTutari"
            + CASE WHEN "Gun" = substr(NEW."SatisTarihi", 1, 10) THEN coalesce(NEW."UrunSatisTutari", 0) ELSE 0 END,
        "SonUrunSatisNo" = CASE WHEN "Gun" = substr(NEW."SatisTarihi", 1, 10)
                                THEN max(coalesce("SonUrunSatisNo", 0), NEW."UrunSatisNo") ELSE "SonUrunSatisNo" END,
        "BirikenBirimAdedi" = "BirikenBirimAdedi" + coalesce(NEW."BirimAdedi", 0),
        "BirikenUrunSatisTutari" = "BirikenUrunSatisTutari" + coalesce(NEW."UrunSatisTutari", 0),
        "BirikenSonUrunAdi" = CASE WHEN NEW."UrunSatisNo" >= coalesce("BirikenSonUrunSatisNo", 0)
                                   THEN NEW."UrunAdi" ELSE "BirikenSonUrunAdi" END,
        "BirikenSonUrunSatisNo" = max(coalesce("BirikenSonUrunSatisNo", 0), NEW."UrunSatisNo")
        WHERE typeof(NEW."SatisTarihi") = 'text' AND "UrunNo" = NEW."UrunNo" AND "Gun" >= substr(NEW."SatisTarihi", 1, 10);
END;

-- the day sums of SatisGunlukToplamlari follow every written sale and payment
-- split: a row added is added to its day, one taken away taken from it, one
-- changed taken from the day it had and added to the day it has
CREATE TRIGGER "tr_Satislar_gun_ekle" AFTER INSERT ON "Satislar"
BEGIN
    INSERT INTO "SatisGunlukToplamlari" ("Gun") SELECT CASE WHEN typeof(NEW."SatisTarihi") = 'text' THEN substr(NEW."SatisTarihi", 1, 10) ELSE '' END
        WHERE NOT EXISTS (SELECT 1 FROM "SatisGunlukToplamlari" WHERE "Gun" = CASE WHEN typeof(NEW."SatisTarihi") = 'text' THEN substr(NEW."SatisTarihi", 1, 10) ELSE '' END);
    UPDATE "SatisGunlukToplamlari" SET "SatisSayisi" = "SatisSayisi" + 1,
        "ToplamTutar" = "ToplamTutar" + coalesce(NEW."ToplamTutar", 0),
        "AlisFiyati" = "AlisFiyati" + coalesce(NEW."AlisFiyati", 0),
        "Kazanc" = "Kazanc" + coalesce(NEW."Kazanc", 0)
        WHERE "Gun" = CASE WHEN typeof(NEW."SatisTarihi") = 'text' THEN substr(NEW."SatisTarihi", 1, 10) ELSE '' END;
END;
CREATE TRIGGER "tr_Satislar_gun_sil" AFTER DELETE ON "Satislar"
BEGIN
    UPDATE "SatisGunlukToplamlari" SET "SatisSayisi" = "SatisSayisi" - 1,
        "ToplamTutar" = "ToplamTutar" - coalesce(OLD."ToplamTutar", 0),
        "AlisFiyati" = "AlisFiyati" - coalesce(OLD."AlisFiyati", 0),
        "Kazanc" = "Kazanc" - coalesce(OLD."Kazanc", 0)
        WHERE "Gun" = CASE WHEN typeof(OLD."SatisTarihi") = 'text' THEN substr(OLD."SatisTarihi", 1, 10) ELSE '' END;
END;
CREATE TRIGGER "tr_Satislar_gun_degistir"
    AFTER UPDATE OF "SatisTarihi", "ToplamTutar", "AlisFiyati", "Kazanc" ON "Satislar"
BEGIN
    UPDATE "SatisGunlukToplamlari" SET "SatisSayisi" = "SatisSayisi" - 1,
        "ToplamTutar" = "ToplamTutar" - coalesce(OLD."ToplamTutar", 0),
        "AlisFiyati" = "AlisFiyati" - coalesce(OLD."AlisFiyati", 0),
        "Kazanc" = "Kazanc" - coalesce(OLD."Kazanc", 0)
        WHERE "Gun" = CASE WHEN typeof(OLD."SatisTarihi") = 'text' THEN substr(OLD."SatisTarihi", 1, 10) ELSE '' END;
    INSERT INTO "SatisGunlukToplamlari" ("Gun") SELECT CASE WHEN typeof(NEW."SatisTarihi") = 'text' THEN substr(NEW."SatisTarihi", 1, 10) ELSE '' END
        WHERE NOT EXISTS (SELECT 1 FROM "SatisGunlukToplamlari" WHERE "Gun" = CASE WHEN typeof(NEW."SatisTarihi") = 'text' THEN substr(NEW."SatisTarihi", 1, 10) ELSE '' END);
    UPDATE "SatisGunlukToplamlari" SET "SatisSayisi" = "SatisSayisi" + 1,
        "ToplamTutar" = "ToplamTutar" + coalesce(NEW."ToplamTutar", 0),
        "AlisFiyati" = "AlisFiyati" + coalesce(NEW."AlisFiyati", 0),
        "Kazanc" = "Kazanc" + coalesce(NEW."Kazanc", 0)
        WHERE "Gun" = CASE WHEN typeof(NEW."SatisTarihi") = 'text' THEN substr(NEW."SatisTarihi", 1, 10) ELSE '' END;
END;
CREATE TRIGGER "tr_satisHareketleri_gun_ekle" AFTER INSERT ON "satisHareketleri"
BEGIN
    INSERT INTO "SatisGunlukToplamlari" ("Gun") SELECT CASE WHEN typeof(NEW."tarih") = 'text' THEN substr(NEW."tarih", 1, 10) ELSE '' END
        WHERE NOT EXISTS (SELECT 1 FROM "SatisGunlukToplamlari" WHERE "Gun" = CASE WHEN typeof(NEW."tarih") = 'text' THEN substr(NEW."tarih", 1, 10) ELSE '' END);
    UPDATE "SatisGunlukToplamlari" SET "Nakit" = "Nakit" + coalesce(NEW."nakit", 0),
        "Kart" = "Kart" + coalesce(NEW."kart", 0),
        "Borc" = "Borc" + coalesce(NEW."borc", 0)
        WHERE "Gun" = CASE WHEN typeof(NEW."tarih") = 'text' THEN substr(NEW."tarih", 1, 10) ELSE '' END;
END;
CREATE TRIGGER "tr_satisHareketleri_gun_sil" AFTER DELETE ON "satisHareketleri"
BEGIN
    UPDATE "SatisGunlukToplamlari" SET "Nakit" = "Nakit" - coalesce(OLD."nakit", 0),
        "Kart" = "Kart" - coalesce(OLD."kart", 0),
        "Borc" = "Borc" - coalesce(OLD."borc", 0)
        WHERE "Gun" = CASE WHEN typeof(OLD."tarih") = 'text' THEN substr(OLD."tarih", 1, 10) ELSE '' END;
END;
CREATE TRIGGER "tr_satisHareketleri_gun_degistir"
    AFTER UPDATE OF "tarih", "nakit", "kart", "borc" ON "satisHareketleri"
BEGIN
    UPDATE "SatisGunlukToplamlari" SET "Nakit" = "Nakit" - coalesce(OLD."nakit", 0),
        "Kart" = "Kart" - coalesce(OLD."kart", 0),
        "Borc" = "Borc" - coalesce(OLD."borc", 0)
        WHERE "Gun" = CASE WHEN typeof(OLD."tarih") = 'text' THEN substr(OLD."tarih", 1, 10) ELSE '' END;
    INSERT INTO "SatisGunlukToplamlari" ("Gun") SELECT CASE WHEN typeof(NEW."tarih") = 'text' THEN substr(NEW."tarih", 1, 10) ELSE '' END
        WHERE NOT EXISTS (SELECT 1 FROM "SatisGunlukToplamlari" WHERE "Gun" = CASE WHEN typeof(NEW."tarih") = 'text' THEN substr(NEW."tarih", 1, 10) ELSE '' END);
    UPDATE "SatisGunlukToplamlari" SET "Nakit" = "Nakit" + coalesce(NEW."nakit", 0),
        "Kart" = "Kart" + coalesce(NEW."kart", 0),
        "Borc" = "Borc" + coalesce(NEW."borc", 0)
        WHERE "Gun" = CASE WHEN typeof(NEW."tarih") = 'text' THEN substr(NEW."tarih", 1, 10) ELSE '' END;
END;

-- seed rows the program reads and never creates
INSERT INTO "Kategoriler" ("KategoriNo", "KategoriAdi") VALUES (1, 'GENEL');
INSERT INTO "Kategoriler" ("KategoriNo", "KategoriAdi") VALUES (8, 'Terazili Ürün Grubu');
INSERT INTO "UrunBirimleri" ("Birim No", "BirimAdi") VALUES (1, 'Adet');
INSERT INTO "UrunBirimleri" ("Birim No", "BirimAdi") VALUES (2, 'Kg');
INSERT INTO "hizlisatisGruplar" ("hizlisatisGrupNo", "hizlisatisGrupAdi") VALUES (2, 'GRUP-1');
INSERT INTO "hizlisatisGruplar" ("hizlisatisGrupNo", "hizlisatisGrupAdi") VALUES (3, 'GRUP-2');
INSERT INTO "hizlisatisGruplar" ("hizlisatisGrupNo", "hizlisatisGrupAdi") VALUES (4, 'GRUP-3');
INSERT INTO "hizlisatisGruplar" ("hizlisatisGrupNo", "hizlisatisGrupAdi") VALUES (5, 'GRUP-4');
INSERT INTO "hizlisatisGruplar" ("hizlisatisGrupNo", "hizlisatisGrupAdi") VALUES (6, 'GRUP-5');
INSERT INTO "hizlisatisGruplar" ("hizlisatisGrupNo", "hizlisatisGrupAdi") VALUES (7, 'GRUP-6');
-- made at the latest step: a new step goes into the program's list and here
INSERT INTO "SemaSurumu" ("Adim") VALUES (11);
-- the quick-group window adds rows 8 to 13 and relies on the next counter being 8
UPDATE "sqlite_sequence" SET "seq" = 7 WHERE "name" = 'hizlisatisGruplar';
