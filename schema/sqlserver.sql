-- DORNIKA shop database, SQL Server: the same tables and columns, in the same
-- order, as sqlite.sql. Names are always bracketed: [Birim No] has a blank and
-- [Not] is a reserved word. The name keys [UrunAdiSira], [AdiSoyadiSira] and
-- [CariAdiSira] serve the file database's plain indexes; the server sorts by its Turkish
-- collation and leaves them empty.
CREATE TABLE [ayarlar] (
    [AyarlarNo] int IDENTITY(1,1) NOT NULL PRIMARY KEY,
    [magazaAdi] nvarchar(50) NULL,
    [magazaAdresi] nvarchar(50) NULL,
    [magazaNumarasi] nvarchar(50) NULL,
    [InternetAdresi] nvarchar(50) NULL,
    [EpostaAdresi] nvarchar(50) NULL,
    [kisiAdi] nvarchar(255) NULL,
    [slogan] nvarchar(255) NULL,
    [notlar] varchar(300) NULL,
    [VergiNo] nvarchar(255) NULL,
    [VergiDairesi] nvarchar(255) NULL,
    [TicaretSicilNo] nvarchar(255) NULL
);
GO
CREATE TABLE [Urunler] (
    [UrunNo] int IDENTITY(1,1) NOT NULL PRIMARY KEY,
    [UstKategori] int NULL,
    [UrunAdi] nvarchar(255) NULL,
    [UrunAciklamasi] nvarchar(255) NULL,
    [KategoriNo] int NULL,
    [UreticiNo] int NULL,
    [SeriNumarasi] nvarchar(255) NULL,
    [SonKullanmaTarihi] datetime NULL,
    [BirimAlisFiyati] money NULL,
    [BirimSatisFiyati] money NULL,
    [BarkodFiyat2] money NULL,
    [GrupAdi] nvarchar(255) NULL,
    [HizliButonNo] nvarchar(255) NULL,
    [UrunBirim] nvarchar(255) NULL,
    [terazifiyat] nvarchar(255) NULL,
    [KDV] int NULL,
    [KDVtutariAlis] money NULL,
    [KDVtutariSatis] money NULL,
    [StoktakiBirimMiktari] money NULL,
    [StoktakiBirimMiktari2] money NULL,
    [UrunAdiSira] varbinary(max) NULL
);
GO
CREATE TABLE [Kategoriler] (
    [KategoriNo] int IDENTITY(1,1) NOT NULL PRIMARY KEY,
    [KategoriAdi] nvarchar(50) NULL,
    [KategoriKDVorani] money NULL,
    [yetki] nvarchar(255) NULL,
    [FiyatlaSat] int NULL,
    [Kar] money NULL
);
GO
CREATE TABLE [UrunBirimleri] (
    [Birim No] int IDENTITY(1,1) NOT NULL PRIMARY KEY,
    [BirimAdi] nvarchar(50) NULL
);
GO
CREATE TABLE [Ureticiler] (
    [UreticiNo] int IDENTITY(1,1) NOT NULL PRIMARY KEY,
    [UreticiAdi] nvarchar(50) NULL,
    [KisiAdi] nvarchar(50) NULL,
    [KisiUnvani] nvarchar(50) NULL,
    [Adres] nvarchar(255) NULL,
    [Sehir] nvarchar(50) NULL,
    [PostaKodu] nvarchar(20) NULL,
    [Ulke] nvarchar(50) NULL,
    [TelefonNumarasi] nvarchar(30) NULL,
    [FaksNumarasi] nvarchar(30) NULL,
    [InternetAdresi] nvarchar(50) NULL,
    [EpostaAdresi] nvarchar(50) NULL,
    [Notlar] ntext NULL
);
GO
CREATE TABLE [GeciciSatilanUrunler] (
    [UrunSatisNo] int IDENTITY(1,1) NOT NULL PRIMARY KEY,
    [SatisNo] int NULL,
    [UrunNo] int NULL,
    [UrunAdi] nvarchar(255) NULL,
    [UrunAciklamasi] nvarchar(255) NULL,
    [BirimSatisFiyati] money NULL,
    [UrunSatisTutari] money NULL,
    [Kazanc] money NULL,
    [MusteriAdi] nvarchar(255) NULL,
    [AlisFiyati] money NULL,
    [MasaAdi] nvarchar(255) NULL,
    [SeriNumarasi] nvarchar(255) NULL,
    [indirim] nvarchar(255) NULL,
    [ParaUstu] nvarchar(255) NULL,
    [AlinanPara] nvarchar(255) NULL,
    [BirimAdedi] nvarchar(255) NULL,
    [Istasyon] nvarchar(255) NULL
);
GO
CREATE TABLE [gecicisatisHareketleri] (
    [no] int IDENTITY(1,1) NOT NULL PRIMARY KEY,
    [indirim] nvarchar(255) NULL,
    [paraUstu] nvarchar(255) NULL,
    [alinanPara] nvarchar(255) NULL,
    [HareketTipi] nvarchar(255) NULL,
    [KullaniciAdi] nvarchar(255) NULL,
    [KullaniciTuru] nvarchar(255) NULL,
    [Istasyon] nvarchar(255) NULL,
    [SatisNo] int NULL
);
GO
CREATE TABLE [Satislar] (
    [SatisNo] int IDENTITY(1,1) NOT NULL PRIMARY KEY,
    [MusteriNo] int NULL,
    [SatisTarihi] datetime NULL,
    [ToplamTutar] money NULL,
    [MusteriAdi] nvarchar(255) NULL,
    [Kazanc] money NULL,
    [Birim] int NULL,
    [AlisFiyati] money NULL,
    [SatisFiyati] money NULL,
    [Nakit] bit NULL,
    [HareketTipi] nvarchar(255) NULL,
    [islemTipi] nvarchar(255) NULL,
    [Kasiyer] nvarchar(255) NULL,
    [KullaniciAdi] nvarchar(255) NULL,
    [KullaniciTuru] nvarchar(255) NULL,
    [SatisSaati] datetime NULL,
    [deger] int NULL
);
GO
CREATE TABLE [SatilanUrunler] (
    [UrunSatisNo] int IDENTITY(1,1) NOT NULL PRIMARY KEY,
    [SatisNo] int NULL,
    [UrunNo] int NULL,
    [UrunAdi] nvarchar(255) NULL,
    [UrunSatisTutari] money NULL,
    [Kazanc] money NULL,
    [BirimAlisFiyati] money NULL,
    [BirimSatisFiyati] money NULL,
    [SatisTarihi] datetime NULL,
    [MusteriNo] int NULL,
    [MusteriAdi] nvarchar(255) NULL,
    [Nakit] bit NULL,
    [barkod] nvarchar(255) NULL,
    [GrupNo] nvarchar(255) NULL,
    [GrupAdi] nvarchar(255) NULL,
    [BirimAdedi2] money NULL,
    [BirimAdedi] money NULL,
    [DetayliTarih] datetime NULL,
    [deger] int NULL
);
GO
CREATE TABLE [satisHareketleri] (
    [no] int IDENTITY(1,1) NOT NULL PRIMARY KEY,
    [borc] money NULL,
    [kart] money NULL,
    [nakit] money NULL,
    [satisNo] nvarchar(255) NULL,
    [tarih] datetime NULL,
    [indirim] money NULL,
    [paraUstu] money NULL,
    [alinanPara] money NULL,
    [KullaniciTuru] nvarchar(255) NULL,
    [KullaniciAdi] nvarchar(255) NULL,
    [DetayliTarih] datetime NULL,
    [deger] int NULL
);
GO
CREATE TABLE [Uruniade] (
    [No] int IDENTITY(1,1) NOT NULL PRIMARY KEY,
    [UrunAdi] nvarchar(255) NULL,
    [KategoriNo] int NULL,
    [SeriNumarasi] nvarchar(255) NULL,
    [AlisAdedi] money NULL,
    [MusteriNo] nvarchar(255) NULL,
    [MusteriAdi] nvarchar(255) NULL,
    [KategoriAdi] nvarchar(255) NULL,
    [UrunNo] nvarchar(255) NULL,
    [Tarih] datetime NULL,
    [DetayliTarih] datetime NULL,
    [Tutar] money NULL,
    [fiyat] money NULL,
    [KullaniciAdi] nvarchar(255) NULL,
    [KullaniciTuru] nvarchar(255) NULL,
    [deger] int NULL
);
GO
CREATE TABLE [hizlisatisGruplar] (
    [hizlisatisGrupNo] int IDENTITY(1,1) NOT NULL PRIMARY KEY,
    [hizlisatisGrupAdi] nvarchar(255) NULL,
    [butonSayisi] nvarchar(255) NULL
);
GO
CREATE TABLE [Tablo1] (
    [Kimlik] int IDENTITY(1,1) NOT NULL PRIMARY KEY,
    [Alan1] nvarchar(255) NULL,
    [Alan2] nvarchar(255) NULL,
    [Alan3] nvarchar(255) NULL,
    [Alan4] nvarchar(255) NULL,
    [Alan5] nvarchar(255) NULL,
    [Alan6] nvarchar(255) NULL,
    [Alan7] nvarchar(255) NULL,
    [Alan8] nvarchar(255) NULL,
    [Alan9] nvarchar(255) NULL,
    [Alan10] nvarchar(255) NULL
);
GO
CREATE TABLE [Tablo2] (
    [Kimlik] int IDENTITY(1,1) NOT NULL PRIMARY KEY,
    [Alan1] nvarchar(255) NULL,
    [Alan2] nvarchar(255) NULL,
    [Alan3] nvarchar(255) NULL,
    [Alan4] nvarchar(255) NULL,
    [Alan5] nvarchar(255) NULL,
    [Alan6] nvarchar(255) NULL,
    [Alan7] nvarchar(255) NULL,
    [Alan8] nvarchar(255) NULL,
    [Alan9] nvarchar(255) NULL,
    [Alan10] nvarchar(255) NULL,
    [Istasyon] nvarchar(255) NULL
);
GO
CREATE TABLE [Tablo3] (
    [Kimlik] int IDENTITY(1,1) NOT NULL PRIMARY KEY,
    [Alan1] nvarchar(255) NULL,
    [Alan2] nvarchar(255) NULL,
    [Alan3] nvarchar(255) NULL,
    [Alan4] nvarchar(255) NULL,
    [Alan5] nvarchar(255) NULL,
    [Alan6] nvarchar(255) NULL,
    [Alan7] nvarchar(255) NULL,
    [Alan8] nvarchar(255) NULL,
    [Alan9] nvarchar(255) NULL,
    [Alan10] nvarchar(255) NULL,
    [Istasyon] nvarchar(255) NULL
);
GO
CREATE TABLE [Tablo4] (
    [Kimlik] int IDENTITY(1,1) NOT NULL PRIMARY KEY,
    [Alan1] nvarchar(255) NULL,
    [Alan2] nvarchar(255) NULL,
    [Alan3] nvarchar(255) NULL,
    [Alan4] nvarchar(255) NULL,
    [Alan5] nvarchar(255) NULL,
    [Alan6] nvarchar(255) NULL,
    [Alan7] nvarchar(255) NULL,
    [Alan8] nvarchar(255) NULL,
    [Alan9] nvarchar(255) NULL,
    [Alan10] nvarchar(255) NULL,
    [Istasyon] nvarchar(255) NULL
);
GO
CREATE TABLE [Musteriler] (
    [MusteriNo] int IDENTITY(1,1) NOT NULL PRIMARY KEY,
    [AdiSoyadi] nvarchar(50) NULL,
    [BabaAdi] nvarchar(50) NULL,
    [SirketAdi] nvarchar(50) NULL,
    [FaturaAdresi] nvarchar(255) NULL,
    [TelefonNumarasi] nvarchar(30) NULL,
    [FaksNumarasi] nvarchar(30) NULL,
    [ToplamBorc] money NULL,
    [MusteriTipi] nvarchar(255) NULL,
    [MusteriGrubAdi] nvarchar(255) NULL,
    [MusteriGrupNo] int NULL,
    [KullaniciAdi] nvarchar(255) NULL,
    [KullaniciTuru] nvarchar(255) NULL,
    [VergiNo] nvarchar(255) NULL,
    [mail] nvarchar(255) NULL,
    [OdemeTarihi] datetime NULL,
    [AdiSoyadiSira] varbinary(max) NULL
);
GO
CREATE TABLE [MusteriGruplari] (
    [MusteriGrupNo] int IDENTITY(1,1) NOT NULL PRIMARY KEY,
    [MusteriGrupAdi] nvarchar(255) NULL
);
GO
CREATE TABLE [cariHareketleri] (
    [no] int IDENTITY(1,1) NOT NULL PRIMARY KEY,
    [Tarih] datetime NULL,
    [BelgeNo] nvarchar(255) NULL,
    [HareketTipi] nvarchar(255) NULL,
    [Aciklama] nvarchar(255) NULL,
    [Borc] money NULL,
    [Alacak] money NULL,
    [Bakiye] money NULL,
    [islemTipi] nvarchar(255) NULL,
    [MusteriAdi] nvarchar(255) NULL,
    [MusteriNo] nvarchar(255) NULL,
    [SatisNo] nvarchar(255) NULL,
    [DetayliTarih] datetime NULL,
    [KullaniciAdi] nvarchar(255) NULL,
    [KullaniciTuru] nvarchar(255) NULL
);
GO
CREATE TABLE [Finans] (
    [FinansNo] int IDENTITY(1,1) NOT NULL PRIMARY KEY,
    [MusteriNo] int NULL,
    [Tarih] datetime NULL,
    [MusteriAdi] nvarchar(255) NULL,
    [islemTipi] nvarchar(255) NULL,
    [TahsilatMiktari] money NULL,
    [OdemeMiktari] money NULL,
    [Aciklama] nvarchar(255) NULL,
    [bakiye] money NULL,
    [KullaniciAdi] nvarchar(255) NULL,
    [KullaniciTuru] nvarchar(255) NULL,
    [saat] datetime NULL,
    [indirim] money NULL,
    [deger] int NULL
);
GO
CREATE TABLE [Odemeler] (
    [OdemeNo] int IDENTITY(1,1) NOT NULL PRIMARY KEY,
    [MusteriNo] int NULL,
    [OdemeMiktari] money NULL,
    [OdemeTarihi] datetime NULL
);
GO
CREATE TABLE [MasrafGiderler] (
    [Kimlik] int IDENTITY(1,1) NOT NULL PRIMARY KEY,
    [Tarih] datetime NULL,
    [Miktar] money NULL,
    [GiderOdendi] bit NULL,
    [GiderAciklamasi] nvarchar(255) NULL,
    [GiderAdi] nvarchar(255) NULL,
    [KullaniciAdi] nvarchar(255) NULL,
    [KullaniciTuru] nvarchar(255) NULL,
    [DetayliTarih] datetime NULL,
    [deger] int NULL,
    [GrupAdi] nvarchar(255) NULL,
    [GrupNo] int NULL
);
GO
CREATE TABLE [MasrafGruplari] (
    [no] int IDENTITY(1,1) NOT NULL PRIMARY KEY,
    [GrupAdi] nvarchar(255) NULL
);
GO
CREATE TABLE [Personel] (
    [no] int IDENTITY(1,1) NOT NULL PRIMARY KEY,
    [AdiSoyadi] nvarchar(255) NULL,
    [tel1] nvarchar(255) NULL,
    [tel2] nvarchar(255) NULL,
    [mail] nvarchar(255) NULL,
    [adres] nvarchar(255) NULL,
    [cinsiyet] nvarchar(255) NULL,
    [DogumTarihi] nvarchar(255) NULL,
    [TcNo] nvarchar(255) NULL,
    [SGKno] nvarchar(255) NULL,
    [CalismaSaatleri] nvarchar(255) NULL,
    [OdemeAraligi] nvarchar(255) NULL,
    [BaslamaTarihi] nvarchar(255) NULL,
    [KayitTarihi] nvarchar(255) NULL,
    [Kayiteden] nvarchar(255) NULL,
    [KayitedenNo] nvarchar(255) NULL,
    [adres2] nvarchar(255) NULL,
    [VergiNo] nvarchar(255) NULL
);
GO
CREATE TABLE [PersonelOdemeler] (
    [no] int IDENTITY(1,1) NOT NULL PRIMARY KEY,
    [PersonelAdi] nvarchar(255) NULL,
    [PersonelNo] nvarchar(255) NULL,
    [ToplamTutar] money NULL,
    [OdemeTuru] nvarchar(255) NULL,
    [HesapNo] nvarchar(255) NULL,
    [OdenenTarih] nvarchar(255) NULL,
    [KayitTarihi] nvarchar(255) NULL,
    [Not] nvarchar(255) NULL,
    [Kayiteden] nvarchar(255) NULL,
    [KayitedenNo] nvarchar(255) NULL,
    [Vergi] money NULL,
    [NetOdenen] money NULL
);
GO
CREATE TABLE [PersonelDosyalari] (
    [no] int IDENTITY(1,1) NOT NULL PRIMARY KEY,
    [CalisanAdi] nvarchar(255) NULL,
    [CalisanNo] nvarchar(255) NULL,
    [DosyaAdi] nvarchar(255) NULL,
    [DosyaAciklamasi] nvarchar(255) NULL,
    [DosyaTarihi] nvarchar(255) NULL,
    [DosyaKonumu] nvarchar(255) NULL,
    [DosyaKonumu2] nvarchar(255) NULL
);
GO
CREATE TABLE [Fatura] (
    [no] int IDENTITY(1,1) NOT NULL PRIMARY KEY,
    [belgeNo] nvarchar(255) NULL,
    [CariAdi] nvarchar(255) NULL,
    [CariNo] int NULL,
    [KDV] money NULL,
    [iskonto] money NULL,
    [GenelToplam] money NULL,
    [AraToplam] money NULL,
    [tarih] datetime NULL,
    [FaturaTipi] nvarchar(255) NULL,
    [iskonto2] nvarchar(255) NULL,
    [KullaniciAdi] nvarchar(255) NULL,
    [KullaniciTuru] nvarchar(255) NULL,
    [yaziile] nvarchar(255) NULL,
    [BelgeSaat] datetime NULL,
    [Belgetarihi] datetime NULL,
    [CariAdiSira] varbinary(max) NULL
);
GO
CREATE TABLE [GeciciFaturahizli] (
    [no] int IDENTITY(1,1) NOT NULL PRIMARY KEY,
    [belgeNo] nvarchar(255) NULL,
    [CariAdi] nvarchar(255) NULL,
    [CariNo] int NULL,
    [KDV] money NULL,
    [iskonto] money NULL,
    [GenelToplam] money NULL,
    [AraToplam] money NULL,
    [Belgetarihi] datetime NULL,
    [tarih] datetime NULL,
    [FaturaTipi] nvarchar(255) NULL,
    [iskonto2] nvarchar(255) NULL,
    [KullaniciAdi] nvarchar(255) NULL,
    [KullaniciTuru] nvarchar(255) NULL,
    [yaziile] nvarchar(255) NULL,
    [BelgeSaat] datetime NULL,
    [Istasyon] nvarchar(255) NULL
);
GO
CREATE TABLE [FaturayaAitUrunler] (
    [no] int IDENTITY(1,1) NOT NULL PRIMARY KEY,
    [belgeNo] nvarchar(255) NULL,
    [CariAdi] nvarchar(255) NULL,
    [Barkod] nvarchar(255) NULL,
    [Birim] nvarchar(255) NULL,
    [iskonto1] nvarchar(255) NULL,
    [iskonto2] nvarchar(255) NULL,
    [tutar] money NULL,
    [fiyat] money NULL,
    [Tarih] datetime NULL,
    [FaturaTipi] nvarchar(255) NULL,
    [KDVtutar] money NULL,
    [UrunAdi] nvarchar(255) NULL,
    [UrunNo] nvarchar(255) NULL,
    [KDV] int NULL,
    [iskontotutar] money NULL,
    [BelgeSaat] datetime NULL,
    [Belgetarihi] datetime NULL,
    [CariNo] int NULL,
    [Miktar] money NULL
);
GO
CREATE TABLE [GeciciFatura] (
    [no] int IDENTITY(1,1) NOT NULL PRIMARY KEY,
    [Barkod] nvarchar(255) NULL,
    [Birim] nvarchar(255) NULL,
    [iskonto1] nvarchar(255) NULL,
    [iskonto2] nvarchar(255) NULL,
    [tutar] money NULL,
    [fiyat] money NULL,
    [UrunAdi] nvarchar(255) NULL,
    [KDV] int NULL,
    [KDVtutar] money NULL,
    [kdvNet] money NULL,
    [iskontoTutar] money NULL,
    [iskontoNet] money NULL,
    [UrunNo] nvarchar(255) NULL,
    [Miktar] int NULL,
    [Istasyon] nvarchar(255) NULL
);
GO
-- the last bulk price change, for its undo: one row, written in the prices'
-- own transaction; an empty Kapsam means nothing to undo
CREATE TABLE [FiyatDegisikligi] (
    [FiyatDegisikligiNo] int IDENTITY(1,1) NOT NULL PRIMARY KEY,
    [Kapsam] nvarchar(255) NULL,
    [Oran] nvarchar(50) NULL,
    [KategoriNo] int NULL
);
GO
CREATE TABLE [FiyatDegisikligiUrunleri] (
    [UrunNo] int NOT NULL PRIMARY KEY,
    [EskiFiyat] money NULL,
    [YeniFiyat] money NULL
);
GO
-- each product's sold lines summed, with the name of its last line; kept by
-- the trigger below, so a statement over all sales reads one row per product
-- and not every line. IlkGun and SonGun bound the days of those lines: widened
-- as lines are written, never narrowed (a line taken away leaves them wider
-- than need be), NULL once a line without a date is counted. A range of days
-- that holds both reads these sums whole.
CREATE TABLE [SatilanUrunToplamlari] (
    [UrunNo] int NOT NULL PRIMARY KEY,
    [BirimAdedi] money NULL,
    [UrunSatisTutari] money NULL,
    [SonUrunSatisNo] int NULL,
    [UrunAdi] nvarchar(255) NULL,
    [IlkGun] date NULL,
    [SonGun] date NULL
);
GO
-- each product's sold lines summed per day of their date, with the sums
-- running through that day, the last line number of the day and up to it, the
-- name of the latter, and the product's day before; kept by the trigger below,
-- so a range of days reads at most two rows per product (through its end,
-- before its start) and not every line
CREATE TABLE [SatilanUrunGunlukToplamlari] (
    [UrunNo] int NOT NULL,
    [Gun] date NOT NULL,
    [BirimAdedi] money NULL,
    [UrunSatisTutari] money NULL,
    [SonUrunSatisNo] int NULL,
    [BirikenBirimAdedi] money NULL,
    [BirikenUrunSatisTutari] money NULL,
    [BirikenSonUrunSatisNo] int NULL,
    [BirikenSonUrunAdi] nvarchar(255) NULL,
    [OncekiGun] date NULL,
    PRIMARY KEY ([UrunNo], [Gun])
);
GO

-- the sales and their payment splits summed per day of their date (a sale or
-- split without a date counts on 1 January of the year 1), kept by the
-- triggers below, so the sales statistics read a row per day and not every sale
CREATE TABLE [SatisGunlukToplamlari] (
    [Gun] date NOT NULL PRIMARY KEY,
    [SatisSayisi] int NOT NULL DEFAULT 0,
    [ToplamTutar] money NOT NULL DEFAULT 0,
    [AlisFiyati] money NOT NULL DEFAULT 0,
    [Kazanc] money NOT NULL DEFAULT 0,
    [Nakit] money NOT NULL DEFAULT 0,
    [Kart] money NOT NULL DEFAULT 0,
    [Borc] money NOT NULL DEFAULT 0
);
GO

-- which running program holds each till's name: its computer, that computer's
-- boot, its process and the process's start, when it began and when it last
-- said it still runs (the database's clock, UTC). A till's working rows belong
-- to one program at a time; a row of a program gone is taken over.
CREATE TABLE [IstasyonKilitleri] (
    [Istasyon] nvarchar(255) NOT NULL PRIMARY KEY,
    [Bilgisayar] nvarchar(255) NULL,
    [Acilis] nvarchar(100) NULL,
    [SurecNo] int NULL,
    [SurecBaslangici] bigint NULL,
    [BaslamaTarihi] datetime NULL,
    [SonGorulme] datetime NULL
);
GO

-- the last upgrade step the database has taken (one row); the program brings
-- an older database up to date from it at opening
CREATE TABLE [SemaSurumu] (
    [Adim] int NOT NULL
);
GO

-- lookups the windows make
CREATE INDEX [ix_Urunler_SeriNumarasi] ON [Urunler] ([SeriNumarasi]);
GO
CREATE INDEX [ix_Urunler_UrunAdi] ON [Urunler] ([UrunAdi]);
GO
CREATE INDEX [ix_Urunler_HizliButonNo] ON [Urunler] ([HizliButonNo]);
GO
CREATE INDEX [ix_Urunler_KategoriNo] ON [Urunler] ([KategoriNo]);
GO
CREATE INDEX [ix_Urunler_StoktakiBirimMiktari2] ON [Urunler] ([StoktakiBirimMiktari2]);
GO
CREATE INDEX [ix_Urunler_SonKullanmaTarihi] ON [Urunler] ([SonKullanmaTarihi]);
GO
CREATE INDEX [ix_Satislar_SatisTarihi] ON [Satislar] ([SatisTarihi]);
GO
CREATE INDEX [ix_Satislar_deger] ON [Satislar] ([deger]);
GO
CREATE INDEX [ix_SatilanUrunler_SatisNo] ON [SatilanUrunler] ([SatisNo]);
GO
-- covering: a statement over a range of days reads its sums from the index alone
CREATE INDEX [ix_SatilanUrunler_UrunNo] ON [SatilanUrunler] ([UrunNo], [SatisTarihi])
    INCLUDE ([BirimAdedi], [UrunSatisTutari]);
GO
-- covering: a statement over a short range sums its day rows from the index alone
CREATE INDEX [ix_SatilanUrunGunlukToplamlari_GunToplam] ON [SatilanUrunGunlukToplamlari] ([Gun], [UrunNo])
    INCLUDE ([BirimAdedi], [UrunSatisTutari], [SonUrunSatisNo]);
GO
CREATE INDEX [ix_SatilanUrunler_deger] ON [SatilanUrunler] ([deger]);
GO
CREATE INDEX [ix_satisHareketleri_satisNo] ON [satisHareketleri] ([satisNo]);
GO
CREATE INDEX [ix_satisHareketleri_deger] ON [satisHareketleri] ([deger]);
GO
CREATE INDEX [ix_Uruniade_deger] ON [Uruniade] ([deger]);
GO
CREATE INDEX [ix_MasrafGiderler_deger] ON [MasrafGiderler] ([deger]);
GO
CREATE INDEX [ix_Finans_MusteriNo] ON [Finans] ([MusteriNo]);
GO
CREATE INDEX [ix_Finans_deger] ON [Finans] ([deger]);
GO
CREATE INDEX [ix_cariHareketleri_MusteriNo] ON [cariHareketleri] ([MusteriNo]);
GO
CREATE INDEX [ix_cariHareketleri_SatisNo] ON [cariHareketleri] ([SatisNo]);
GO
CREATE INDEX [ix_Musteriler_AdiSoyadi] ON [Musteriler] ([AdiSoyadi]);
GO
CREATE INDEX [ix_Musteriler_OdemeTarihi] ON [Musteriler] ([OdemeTarihi]);
GO
CREATE INDEX [ix_GeciciSatilanUrunler_SatisNo] ON [GeciciSatilanUrunler] ([SatisNo]);
GO
CREATE INDEX [ix_Fatura_belgeNo] ON [Fatura] ([belgeNo]);
GO
-- the invoice reports' ranges of days within a kind, the invoice list's order by a date
CREATE INDEX [ix_Fatura_FaturaTipi_tarih] ON [Fatura] ([FaturaTipi], [tarih]);
GO
CREATE INDEX [ix_Fatura_FaturaTipi_Belgetarihi] ON [Fatura] ([FaturaTipi], [Belgetarihi]);
GO
CREATE INDEX [ix_Fatura_tarih] ON [Fatura] ([tarih]);
GO
CREATE INDEX [ix_Fatura_Belgetarihi] ON [Fatura] ([Belgetarihi]);
GO
CREATE INDEX [ix_FaturayaAitUrunler_belgeNo] ON [FaturayaAitUrunler] ([belgeNo]);
GO
CREATE INDEX [ix_FaturayaAitUrunler_UrunNo] ON [FaturayaAitUrunler] ([UrunNo]);
GO
CREATE INDEX [ix_Odemeler_MusteriNo] ON [Odemeler] ([MusteriNo]);
GO
-- the sums of SatilanUrunToplamlari follow every written line
CREATE TRIGGER [tr_SatilanUrunler_Toplamlar] ON [SatilanUrunler] AFTER INSERT, UPDATE, DELETE
AS
BEGIN
    SET NOCOUNT ON;
    INSERT INTO [SatilanUrunToplamlari] ([UrunNo], [BirimAdedi], [UrunSatisTutari], [IlkGun], [SonGun])
        SELECT i.[UrunNo], 0, 0, MIN(CAST(i.[SatisTarihi] AS date)), MAX(CAST(i.[SatisTarihi] AS date)) FROM inserted i
        WHERE i.[UrunNo] IS NOT NULL
          AND NOT EXISTS (SELECT 1 FROM [SatilanUrunToplamlari] t WHERE t.[UrunNo] = i.[UrunNo])
        GROUP BY i.[UrunNo];
    -- the days widened by the lines written; one without a date leaves them unknown
    UPDATE t SET t.[IlkGun] = CASE WHEN d.[tarihsiz] > 0 OR t.[IlkGun] IS NULL THEN NULL
                                   WHEN d.[ilk] < t.[IlkGun] THEN d.[ilk] ELSE t.[IlkGun] END,
                 t.[SonGun] = CASE WHEN d.[tarihsiz] > 0 OR t.[SonGun] IS NULL THEN NULL
                                   WHEN d.[son] > t.[SonGun] THEN d.[son] ELSE t.[SonGun] END
        FROM [SatilanUrunToplamlari] t
        JOIN (SELECT [UrunNo], MIN(CAST([SatisTarihi] AS date)) AS [ilk], MAX(CAST([SatisTarihi] AS date)) AS [son],
                     SUM(CASE WHEN [SatisTarihi] IS NULL THEN 1 ELSE 0 END) AS [tarihsiz]
              FROM inserted WHERE [UrunNo] IS NOT NULL GROUP BY [UrunNo]) d ON d.[UrunNo] = t.[UrunNo];
    UPDATE t SET t.[BirimAdedi] = t.[BirimAdedi] + d.[BirimAdedi],
                 t.[UrunSatisTutari] = t.[UrunSatisTutari] + d.[UrunSatisTutari]
        FROM [SatilanUrunToplamlari] t
        JOIN (SELECT x.[UrunNo], SUM(x.[BirimAdedi]) AS [BirimAdedi], SUM(x.[UrunSatisTutari]) AS [UrunSatisTutari]
              FROM (SELECT [UrunNo], ISNULL([BirimAdedi], 0) AS [BirimAdedi],
                           ISNULL([UrunSatisTutari], 0) AS [UrunSatisTutari] FROM inserted
                    UNION ALL
                    SELECT [UrunNo], -ISNULL([BirimAdedi], 0), -ISNULL([UrunSatisTutari], 0) FROM deleted) x
              GROUP BY x.[UrunNo]) d ON d.[UrunNo] = t.[UrunNo];
    UPDATE t SET t.[SonUrunSatisNo] = s.[UrunSatisNo], t.[UrunAdi] = s.[UrunAdi]
        FROM [SatilanUrunToplamlari] t
        OUTER APPLY (SELECT TOP 1 l.[UrunSatisNo], l.[UrunAdi] FROM [SatilanUrunler] l
                     WHERE l.[UrunNo] = t.[UrunNo] ORDER BY l.[UrunSatisNo] DESC) s
        WHERE t.[UrunNo] IN (SELECT [UrunNo] FROM inserted UNION SELECT [UrunNo] FROM deleted);
END;
GO

-- the day sums of SatilanUrunGunlukToplamlari follow every written line: the
-- days a statement touched are summed again from their lines, and the running
-- sums of their products again from the first of them on
CREATE TRIGGER [tr_SatilanUrunler_GunlukToplamlar] ON [SatilanUrunler] AFTER INSERT, UPDATE, DELETE
AS
BEGIN
    SET NOCOUNT ON;
    IF EXISTS (SELECT 1 FROM inserted) AND EXISTS (SELECT 1 FROM deleted)
       AND NOT (UPDATE([UrunNo]) OR UPDATE([BirimAdedi]) OR UPDATE([UrunSatisTutari]) OR UPDATE([SatisTarihi])
                OR UPDATE([UrunAdi]))
        RETURN;
    DECLARE @gunler TABLE ([UrunNo] int NOT NULL, [Gun] date NOT NULL, PRIMARY KEY ([UrunNo], [Gun]));
    INSERT INTO @gunler ([UrunNo], [Gun])
        SELECT [UrunNo], CAST([SatisTarihi] AS date) FROM inserted WHERE [UrunNo] IS NOT NULL AND [SatisTarihi] IS NOT NULL
        UNION
        SELECT [UrunNo], CAST([SatisTarihi] AS date) FROM deleted WHERE [UrunNo] IS NOT NULL AND [SatisTarihi] IS NOT NULL;
    IF NOT EXISTS (SELECT 1 FROM @gunler)
        RETURN;
    DELETE g FROM [SatilanUrunGunlukToplamlari] g JOIN @gunler d ON d.[UrunNo] = g.[UrunNo] AND d.[Gun] = g.[Gun];
    INSERT INTO [SatilanUrunGunlukToplamlari] ([UrunNo], [Gun], [BirimAdedi], [UrunSatisTutari], [SonUrunSatisNo],
                                               [BirikenBirimAdedi], [BirikenUrunSatisTutari], [BirikenSonUrunSatisNo])
        SELECT d.[UrunNo], d.[Gun], SUM(ISNULL(l.[BirimAdedi], 0)), SUM(ISNULL(l.[UrunSatisTutari], 0)),
               MAX(l.[UrunSatisNo]), 0, 0, NULL
        FROM @gunler d JOIN [SatilanUrunler] l ON l.[UrunNo] = d.[UrunNo]
             AND l.[SatisTarihi] >= CAST(d.[Gun] AS datetime) AND l.[SatisTarihi] < CAST(DATEADD(day, 1, d.[Gun]) AS datetime)
        GROUP BY d.[UrunNo], d.[Gun];
    WITH [ilk] AS (SELECT [UrunNo], MIN([Gun]) AS [Gun] FROM @gunler GROUP BY [UrunNo]),
    [yeni] AS (
        SELECT g.[UrunNo], g.[Gun],
               ISNULL(o.[BirikenBirimAdedi], 0)
                   + SUM(g.[BirimAdedi]) OVER (PARTITION BY g.[UrunNo] ORDER BY g.[Gun] ROWS UNBOUNDED PRECEDING) AS [adet],
               ISNULL(o.[BirikenUrunSatisTutari], 0)
                   + SUM(g.[UrunSatisTutari]) OVER (PARTITION BY g.[UrunNo] ORDER BY g.[Gun] ROWS UNBOUNDED PRECEDING) AS [tutar],
               MAX(g.[SonUrunSatisNo]) OVER (PARTITION BY g.[UrunNo] ORDER BY g.[Gun] ROWS UNBOUNDED PRECEDING) AS [son],
               o.[BirikenSonUrunSatisNo] AS [onceki],
               COALESCE(LAG(g.[Gun]) OVER (PARTITION BY g.[UrunNo] ORDER BY g.[Gun]), o.[Gun]) AS [oncekiGun]
        FROM [ilk] i
        JOIN [SatilanUrunGunlukToplamlari] g ON g.[UrunNo] = i.[UrunNo] AND g.[Gun] >= i.[Gun]
        OUTER APPLY (SELECT TOP 1 p.[Gun], p.[BirikenBirimAdedi], p.[BirikenUrunSatisTutari], p.[BirikenSonUrunSatisNo]
                     FROM [SatilanUrunGunlukToplamlari] p WHERE p.[UrunNo] = i.[UrunNo] AND p.[Gun] < i.[Gun]
                     ORDER BY p.[Gun] DESC) o)
    UPDATE g SET g.[BirikenBirimAdedi] = y.[adet], g.[BirikenUrunSatisTutari] = y.[tutar], g.[OncekiGun] = y.[oncekiGun],
                 g.[BirikenSonUrunSatisNo] = CASE WHEN y.[onceki] > y.[son] THEN y.[onceki] ELSE y.[son] END,
                 g.[BirikenSonUrunAdi] = (SELECT l.[UrunAdi] FROM [SatilanUrunler] l WHERE l.[UrunSatisNo] =
                                          CASE WHEN y.[onceki] > y.[son] THEN y.[onceki] ELSE y.[son] END)
        FROM [SatilanUrunGunlukToplamlari] g JOIN [yeni] y ON y.[UrunNo] = g.[UrunNo] AND y.[Gun] = g.[Gun];
END;
GO

-- the day sums of SatisGunlukToplamlari follow every written sale and payment
-- split: the rows a statement added are added to their days, the rows it took
-- away (or the old values of the rows it changed) taken from theirs
CREATE TRIGGER [tr_Satislar_SatisGunlukToplamlari] ON [Satislar] AFTER INSERT, UPDATE, DELETE
AS
BEGIN
    SET NOCOUNT ON;
    IF EXISTS (SELECT 1 FROM inserted) AND EXISTS (SELECT 1 FROM deleted)
       AND NOT (UPDATE([SatisTarihi]) OR UPDATE([ToplamTutar]) OR UPDATE([AlisFiyati]) OR UPDATE([Kazanc]))
        RETURN;
    DECLARE @gunler TABLE ([Gun] date NOT NULL PRIMARY KEY, [n] int, [t] money, [a] money, [k] money);
    INSERT INTO @gunler ([Gun], [n], [t], [a], [k])
        SELECT [Gun], SUM([n]), SUM([t]), SUM([a]), SUM([k]) FROM (
            SELECT ISNULL(CAST([SatisTarihi] AS date), '00010101') AS [Gun], 1 AS [n], ISNULL([ToplamTutar], 0) AS [t],
                   ISNULL([AlisFiyati], 0) AS [a], ISNULL([Kazanc], 0) AS [k] FROM inserted
            UNION ALL
            SELECT ISNULL(CAST([SatisTarihi] AS date), '00010101'), -1, -ISNULL([ToplamTutar], 0),
                   -ISNULL([AlisFiyati], 0), -ISNULL([Kazanc], 0) FROM deleted) [x]
        GROUP BY [Gun];
    INSERT INTO [SatisGunlukToplamlari] ([Gun])
        SELECT d.[Gun] FROM @gunler d WHERE NOT EXISTS (SELECT 1 FROM [SatisGunlukToplamlari] g WHERE g.[Gun] = d.[Gun]);
    UPDATE g SET g.[SatisSayisi] = g.[SatisSayisi] + d.[n], g.[ToplamTutar] = g.[ToplamTutar] + d.[t],
                 g.[AlisFiyati] = g.[AlisFiyati] + d.[a], g.[Kazanc] = g.[Kazanc] + d.[k]
        FROM [SatisGunlukToplamlari] g JOIN @gunler d ON d.[Gun] = g.[Gun];
END;
GO

CREATE TRIGGER [tr_satisHareketleri_SatisGunlukToplamlari] ON [satisHareketleri] AFTER INSERT, UPDATE, DELETE
AS
BEGIN
    SET NOCOUNT ON;
    IF EXISTS (SELECT 1 FROM inserted) AND EXISTS (SELECT 1 FROM deleted)
       AND NOT (UPDATE([tarih]) OR UPDATE([nakit]) OR UPDATE([kart]) OR UPDATE([borc]))
        RETURN;
    DECLARE @gunler TABLE ([Gun] date NOT NULL PRIMARY KEY, [nk] money, [kr] money, [b] money);
    INSERT INTO @gunler ([Gun], [nk], [kr], [b])
        SELECT [Gun], SUM([nk]), SUM([kr]), SUM([b]) FROM (
            SELECT ISNULL(CAST([tarih] AS date), '00010101') AS [Gun], ISNULL([nakit], 0) AS [nk], ISNULL([kart], 0) AS [kr],
                   ISNULL([borc], 0) AS [b] FROM inserted
            UNION ALL
            SELECT ISNULL(CAST([tarih] AS date), '00010101'), -ISNULL([nakit], 0), -ISNULL([kart], 0), -ISNULL([borc], 0)
            FROM deleted) [x]
        GROUP BY [Gun];
    INSERT INTO [SatisGunlukToplamlari] ([Gun])
        SELECT d.[Gun] FROM @gunler d WHERE NOT EXISTS (SELECT 1 FROM [SatisGunlukToplamlari] g WHERE g.[Gun] = d.[Gun]);
    UPDATE g SET g.[Nakit] = g.[Nakit] + d.[nk], g.[Kart] = g.[Kart] + d.[kr], g.[Borc] = g.[Borc] + d.[b]
        FROM [SatisGunlukToplamlari] g JOIN @gunler d ON d.[Gun] = g.[Gun];
END;
GO

-- seed rows the program reads and never creates
SET IDENTITY_INSERT [Kategoriler] ON;
INSERT INTO [Kategoriler] ([KategoriNo], [KategoriAdi]) VALUES (1, N'GENEL');
INSERT INTO [Kategoriler] ([KategoriNo], [KategoriAdi]) VALUES (8, N'Terazili Ürün Grubu');
SET IDENTITY_INSERT [Kategoriler] OFF;
GO
SET IDENTITY_INSERT [UrunBirimleri] ON;
INSERT INTO [UrunBirimleri] ([Birim No], [BirimAdi]) VALUES (1, N'Adet');
INSERT INTO [UrunBirimleri] ([Birim No], [BirimAdi]) VALUES (2, N'Kg');
SET IDENTITY_INSERT [UrunBirimleri] OFF;
GO
SET IDENTITY_INSERT [hizlisatisGruplar] ON;
INSERT INTO [hizlisatisGruplar] ([hizlisatisGrupNo], [hizlisatisGrupAdi]) VALUES (2, N'GRUP-1');
INSERT INTO [hizlisatisGruplar] ([hizlisatisGrupNo], [hizlisatisGrupAdi]) VALUES (3, N'GRUP-2');
INSERT INTO [hizlisatisGruplar] ([hizlisatisGrupNo], [hizlisatisGrupAdi]) VALUES (4, N'GRUP-3');
INSERT INTO [hizlisatisGruplar] ([hizlisatisGrupNo], [hizlisatisGrupAdi]) VALUES (5, N'GRUP-4');
INSERT INTO [hizlisatisGruplar] ([hizlisatisGrupNo], [hizlisatisGrupAdi]) VALUES (6, N'GRUP-5');
INSERT INTO [hizlisatisGruplar] ([hizlisatisGrupNo], [hizlisatisGrupAdi]) VALUES (7, N'GRUP-6');
SET IDENTITY_INSERT [hizlisatisGruplar] OFF;
GO
-- made at the latest step: a new step goes into the program's list and here
INSERT INTO [SemaSurumu] ([Adim]) VALUES (11);
GO
-- the quick-group window adds rows 8 to 13 and relies on the next counter being 8
DBCC CHECKIDENT ('hizlisatisGruplar', RESEED, 7);
GO
