#include "SchemaSteps.h"

#include "Connection.h"
#include "Query.h"
#include "Transaction.h"

#include "core/Error.h"

#include <optional>

// The steps that bring an older shop database to the present layout. Each
// looks first at what the database already has, so it changes nothing where
// it has nothing to do (a file made before the steps were counted).
namespace db::steps {

// The main window's alerts test these columns every second; files made
// before they were indexed get the indexes.
void addAlertIndexes(Connection &conn)
{
    if (conn.engine() == Connection::Engine::SqlServer)
        return; // the server's script has made them from its first version
    for (const char *sql : {"CREATE INDEX IF NOT EXISTS [ix_Urunler_StoktakiBirimMiktari2] ON [Urunler] "
                            "([StoktakiBirimMiktari2])",
                            "CREATE INDEX IF NOT EXISTS [ix_Urunler_SonKullanmaTarihi] ON [Urunler] ([SonKullanmaTarihi])",
                            "CREATE INDEX IF NOT EXISTS [ix_Musteriler_OdemeTarihi] ON [Musteriler] ([OdemeTarihi])"})
        conn.exec(QString::fromLatin1(sql));
}

namespace {

// The tables later versions added: the third hold slot's, the undo record of
// the bulk price change and its old prices, the sold lines' per-product sums
// and per-product-and-day sums, the holders of the tills' names, the sales'
// per-day sums.
const char *const kAddedTables[] = {"Tablo4", "FiyatDegisikligi", "FiyatDegisikligiUrunleri", "SatilanUrunToplamlari",
                                    "SatilanUrunGunlukToplamlari", "IstasyonKilitleri", "SatisGunlukToplamlari"};
} // namespace

bool isAddedTable(const QString &table)
{
    for (const char *added : kAddedTables)
        if (table == QLatin1String(added))
            return true;
    return false;
}

// Both engines.
void addMissingTables(Connection &conn)
{
    const bool server = conn.engine() == Connection::Engine::SqlServer;
    const auto serverHas = [&conn](const QString &table) {
        try {
            conn.dialect().readTable(conn, table);
            return true;
        } catch (const Error &) {
            return false;
        }
    };
    for (const char *name : kAddedTables) {
        const QString table = QString::fromLatin1(name);
        if (server) {
            if (!serverHas(table))
                conn.exec(Connection::scriptStatement(QStringLiteral("CREATE TABLE [%1]").arg(table), Connection::Engine::SqlServer));
        } else if (!conn.scalar(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"), {table})
                        .isValid()) {
            conn.exec(Connection::scriptStatement(QStringLiteral("CREATE TABLE \"%1\"").arg(table)));
        }
    }
}

// Files whose returns table counted whole pieces only get the amount type
// there, so a weighed 1,250 kg is kept exactly (the stored whole numbers
// become the same amounts).
void upgradeReturns(Connection &conn)
{
    if (conn.engine() == Connection::Engine::SqlServer)
        return; // the server's returns table has kept amounts from its first version
    const QVariant declared = conn.scalar(
        QStringLiteral("SELECT type FROM pragma_table_info('Uruniade') WHERE name = 'AlisAdedi'"));
    if (declared.toString().compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) != 0)
        return;
    QStringList columns, values;
    Query names = conn.query(QStringLiteral("SELECT name FROM pragma_table_info('Uruniade')"));
    while (names.next()) {
        const QString column = Connection::quoteName(names.text(0));
        columns << column;
        values << (names.text(0) == QLatin1String("AlisAdedi") ? column + QStringLiteral(" * 10000") : column);
    }
    Transaction tx(conn);
    conn.exec(QStringLiteral("ALTER TABLE [Uruniade] RENAME TO [Uruniade_eski]"));
    conn.exec(Connection::scriptStatement(QStringLiteral("CREATE TABLE \"Uruniade\"")));
    conn.exec(QStringLiteral("INSERT INTO [Uruniade] (%1) SELECT %2 FROM [Uruniade_eski]")
                  .arg(columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", "))));
    conn.exec(QStringLiteral("DROP TABLE [Uruniade_eski]"));
    conn.exec(Connection::scriptStatement(QStringLiteral("CREATE INDEX \"ix_Uruniade_deger\"")));
    tx.commit();
}

// Shop databases made before several tills could share them get the till
// column on the working tables (the open sale's, the hold slots', the invoice
// window's), and the payment row the number its sale will take. Held sales
// already there wait for the first till that opens its hold slots. Both engines: a server database made by an older version too.
void addStationColumns(Connection &conn)
{
    const bool server = conn.engine() == Connection::Engine::SqlServer;
    const QString text = server ? QStringLiteral("nvarchar(255) NULL") : QStringLiteral("VARCHAR(255)");
    const QString number = server ? QStringLiteral("int NULL") : QStringLiteral("INTEGER");
    // read afresh: the connection's own catalogue would keep the layout from before the change
    auto columnsOf = [&conn](const QString &table) -> std::optional<TableSchema> {
        try {
            return conn.dialect().readTable(conn, table);
        } catch (const Error &) {
            return std::nullopt; // a server database whose tables are not made yet
        }
    };
    Transaction tx(conn);
    for (const char *name : {"GeciciSatilanUrunler", "gecicisatisHareketleri", "Tablo2", "Tablo3", "Tablo4",
                             "GeciciFatura", "GeciciFaturahizli"}) {
        const QString table = QString::fromLatin1(name);
        const std::optional<TableSchema> layout = columnsOf(table);
        if (!layout)
            continue;
        if (layout->indexOf(QStringLiteral("Istasyon")) < 0) {
            conn.exec(QStringLiteral("ALTER TABLE %1 ADD [Istasyon] %2").arg(Connection::quoteName(table), text));
            if (table.startsWith(QLatin1String("Tablo")))
                conn.exec(QStringLiteral("UPDATE %1 SET [Istasyon] = ?").arg(Connection::quoteName(table)),
                          {QString::fromLatin1(kUnclaimedStation)});
        }
        if (table == QLatin1String("gecicisatisHareketleri") && layout->indexOf(QStringLiteral("SatisNo")) < 0)
            conn.exec(QStringLiteral("ALTER TABLE [gecicisatisHareketleri] ADD [SatisNo] %1").arg(number));
    }
    tx.commit();
}

namespace {

// The product sums' days, which their triggers write: a table made before
// them gains the columns before the triggers are made.
void addSoldTotalDayColumns(Connection &conn)
{
    const bool server = conn.engine() == Connection::Engine::SqlServer;
    const QString columns = server ? QStringLiteral("SELECT 1 FROM sys.columns WHERE name = 'IlkGun' "
                                                    "AND object_id = OBJECT_ID('SatilanUrunToplamlari')")
                                   : QStringLiteral("SELECT 1 FROM pragma_table_info('SatilanUrunToplamlari') "
                                                    "WHERE name = 'IlkGun'");
    if (conn.scalar(columns).isValid())
        return;
    if (server) {
        conn.exec(QStringLiteral("ALTER TABLE [SatilanUrunToplamlari] ADD [IlkGun] date NULL, [SonGun] date NULL"));
    } else {
        conn.exec(QStringLiteral("ALTER TABLE [SatilanUrunToplamlari] ADD COLUMN [IlkGun] VARCHAR(10)"));
        conn.exec(QStringLiteral("ALTER TABLE [SatilanUrunToplamlari] ADD COLUMN [SonGun] VARCHAR(10)"));
    }
}

} // namespace

// Files made before the sold lines had their per-product sums get the sums
// filled from the lines they hold and the triggers that keep them (the table
// itself comes with the added tables), and the covering index the statements
// over a range of days read. Both engines.
void addSoldTotals(Connection &conn)
{
    const bool server = conn.engine() == Connection::Engine::SqlServer;
    if (!server) {
        const QString index = conn.scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND name = ?"),
                                          {QStringLiteral("ix_SatilanUrunler_UrunNo")}).toString();
        if (!index.contains(QLatin1String("UrunSatisTutari"))) {
            Transaction tx(conn);
            conn.exec(QStringLiteral("DROP INDEX IF EXISTS [ix_SatilanUrunler_UrunNo]"));
            conn.exec(Connection::scriptStatement(QStringLiteral("CREATE INDEX \"ix_SatilanUrunler_UrunNo\"")));
            tx.commit();
        }
    }
    const QString triggers = server ? QStringLiteral("SELECT 1 FROM sys.triggers WHERE name = 'tr_SatilanUrunler_Toplamlar'")
                                    : QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'trigger' "
                                                     "AND name = 'tr_SatilanUrunler_ekle'");
    if (conn.scalar(triggers).isValid())
        return;
    Transaction tx(conn);
    addSoldTotalDayColumns(conn); // left unknown here; the days' own step fills them
    conn.exec(QStringLiteral("DELETE FROM [SatilanUrunToplamlari]"));
    conn.exec(QStringLiteral(
        "INSERT INTO [SatilanUrunToplamlari] ([UrunNo], [BirimAdedi], [UrunSatisTutari], [SonUrunSatisNo]) "
        "SELECT [UrunNo], coalesce(SUM([BirimAdedi]), 0), coalesce(SUM([UrunSatisTutari]), 0), MAX([UrunSatisNo]) "
        "FROM [SatilanUrunler] WHERE [UrunNo] IS NOT NULL GROUP BY [UrunNo]"));
    conn.exec(QStringLiteral("UPDATE [SatilanUrunToplamlari] SET [UrunAdi] = (SELECT l.[UrunAdi] FROM [SatilanUrunler] l "
                             "WHERE l.[UrunSatisNo] = [SatilanUrunToplamlari].[SonUrunSatisNo])"));
    if (server) {
        conn.exec(Connection::scriptStatement(QStringLiteral("CREATE TRIGGER [tr_SatilanUrunler_Toplamlar]"),
                                  Connection::Engine::SqlServer));
    } else {
        for (const char *trigger : {"ekle", "sil", "degistir"})
            conn.exec(Connection::scriptStatement(QStringLiteral("CREATE TRIGGER \"tr_SatilanUrunler_%1\"").arg(QLatin1String(trigger))));
    }
    tx.commit();
}

// Files made before the sold lines had their per-day sums get them filled
// from the lines they hold, and the triggers that keep them; a file whose sums
// lack the day before (an early layout of them) gets them made anew. Both engines.
void addDayTotals(Connection &conn)
{
    const bool server = conn.engine() == Connection::Engine::SqlServer;
    const QString triggers = server ? QStringLiteral("SELECT 1 FROM sys.triggers WHERE name = 'tr_SatilanUrunler_GunlukToplamlar'")
                                    : QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'trigger' "
                                                     "AND name = 'tr_SatilanUrunler_gun_ekle'");
    const QString latest = server ? QStringLiteral("SELECT 1 FROM sys.columns WHERE name = 'OncekiGun' "
                                                   "AND object_id = OBJECT_ID('SatilanUrunGunlukToplamlari')")
                                  : QStringLiteral("SELECT 1 FROM pragma_table_info('SatilanUrunGunlukToplamlari') "
                                                   "WHERE name = 'OncekiGun'");
    const bool current = conn.scalar(latest).isValid();
    if (current && conn.scalar(triggers).isValid())
        return;
    // the day as the triggers take it: a file counts a line by its date's text
    const QString day = server ? QStringLiteral("CAST([SatisTarihi] AS date)") : QStringLiteral("substr([SatisTarihi], 1, 10)");
    const QString dated = server ? QStringLiteral("[SatisTarihi] IS NOT NULL") : QStringLiteral("typeof([SatisTarihi]) = 'text'");
    const QString running = QStringLiteral(" OVER (PARTITION BY [UrunNo] ORDER BY [Gun] ROWS UNBOUNDED PRECEDING)");
    Transaction tx(conn);
    if (!current) {
        if (server) {
            conn.exec(QStringLiteral("IF OBJECT_ID(N'tr_SatilanUrunler_GunlukToplamlar', N'TR') IS NOT NULL "
                                     "DROP TRIGGER [tr_SatilanUrunler_GunlukToplamlar]"));
        } else {
            for (const char *trigger : {"ekle", "sil", "degistir"})
                conn.exec(QStringLiteral("DROP TRIGGER IF EXISTS [tr_SatilanUrunler_gun_%1]").arg(QLatin1String(trigger)));
        }
        conn.exec(QStringLiteral("DROP TABLE [SatilanUrunGunlukToplamlari]"));
        conn.exec(server ? Connection::scriptStatement(QStringLiteral("CREATE TABLE [SatilanUrunGunlukToplamlari]"),
                                                       Connection::Engine::SqlServer)
                         : Connection::scriptStatement(QStringLiteral("CREATE TABLE \"SatilanUrunGunlukToplamlari\"")));
    }
    conn.exec(QStringLiteral("DELETE FROM [SatilanUrunGunlukToplamlari]"));
    conn.exec(QStringLiteral("INSERT INTO [SatilanUrunGunlukToplamlari] ([UrunNo], [Gun], [BirimAdedi], [UrunSatisTutari], "
                             "[SonUrunSatisNo], [BirikenBirimAdedi], [BirikenUrunSatisTutari], [BirikenSonUrunSatisNo], "
                             "[OncekiGun]) "
                             "SELECT [UrunNo], [Gun], [adet], [tutar], [son], SUM([adet])%3, SUM([tutar])%3, MAX([son])%3, "
                             "LAG([Gun]) OVER (PARTITION BY [UrunNo] ORDER BY [Gun]) "
                             "FROM (SELECT [UrunNo], %1 AS [Gun], coalesce(SUM([BirimAdedi]), 0) AS [adet], "
                             "coalesce(SUM([UrunSatisTutari]), 0) AS [tutar], MAX([UrunSatisNo]) AS [son] "
                             "FROM [SatilanUrunler] WHERE [UrunNo] IS NOT NULL AND %2 GROUP BY [UrunNo], %1) [d]")
                  .arg(day, dated, running));
    conn.exec(QStringLiteral("UPDATE [SatilanUrunGunlukToplamlari] SET [BirikenSonUrunAdi] = (SELECT l.[UrunAdi] "
                             "FROM [SatilanUrunler] l WHERE l.[UrunSatisNo] = [SatilanUrunGunlukToplamlari].[BirikenSonUrunSatisNo])"));
    if (server) {
        conn.exec(Connection::scriptStatement(QStringLiteral("CREATE TRIGGER [tr_SatilanUrunler_GunlukToplamlar]"),
                                              Connection::Engine::SqlServer));
    } else {
        for (const char *trigger : {"ekle", "sil", "degistir"})
            conn.exec(Connection::scriptStatement(
                QStringLiteral("CREATE TRIGGER \"tr_SatilanUrunler_gun_%1\"").arg(QLatin1String(trigger))));
    }
    tx.commit();
}

// Files made before the per-day sums were indexed by day get the index (a
// statement over a short range reads that range's rows). Both engines.
void addDayIndex(Connection &conn)
{
    // the covering index took the place of one on the day alone
    if (conn.engine() == Connection::Engine::SqlServer) {
        conn.exec(QStringLiteral("IF EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'ix_SatilanUrunGunlukToplamlari_Gun' "
                                 "AND object_id = OBJECT_ID('SatilanUrunGunlukToplamlari')) "
                                 "DROP INDEX [ix_SatilanUrunGunlukToplamlari_Gun] ON [SatilanUrunGunlukToplamlari]"));
        conn.exec(QStringLiteral("IF OBJECT_ID(N'SatilanUrunGunlukToplamlari', N'U') IS NOT NULL AND NOT EXISTS "
                                 "(SELECT 1 FROM sys.indexes WHERE name = 'ix_SatilanUrunGunlukToplamlari_GunToplam') "
                                 "CREATE INDEX [ix_SatilanUrunGunlukToplamlari_GunToplam] ON [SatilanUrunGunlukToplamlari] "
                                 "([Gun], [UrunNo]) INCLUDE ([BirimAdedi], [UrunSatisTutari], [SonUrunSatisNo])"));
        return;
    }
    conn.exec(QStringLiteral("DROP INDEX IF EXISTS [ix_SatilanUrunGunlukToplamlari_Gun]"));
    if (!conn.scalar(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ?"),
                     {QStringLiteral("ix_SatilanUrunGunlukToplamlari_GunToplam")})
             .isValid())
        conn.exec(Connection::scriptStatement(QStringLiteral("CREATE INDEX \"ix_SatilanUrunGunlukToplamlari_GunToplam\"")));
}

// Files made before the sales had their per-day sums get them filled once
// from the sales and payment splits they hold, and the triggers that keep
// them (the table itself comes with the added tables). Both engines.
void addSaleDayTotals(Connection &conn)
{
    const bool server = conn.engine() == Connection::Engine::SqlServer;
    const QString triggers = server ? QStringLiteral("SELECT 1 FROM sys.triggers "
                                                     "WHERE name = 'tr_satisHareketleri_SatisGunlukToplamlari'")
                                    : QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'trigger' "
                                                     "AND name = 'tr_satisHareketleri_gun_degistir'");
    if (conn.scalar(triggers).isValid())
        return;
    // the day as the triggers take it; a date that is not one counts on a day no range reaches
    const auto day = [server](const char *column) {
        return (server ? QStringLiteral("ISNULL(CAST([%1] AS date), '00010101')")
                       : QStringLiteral("CASE WHEN typeof([%1]) = 'text' THEN substr([%1], 1, 10) ELSE '' END"))
            .arg(QLatin1String(column));
    };
    static const char *const sqliteTriggers[] = {"Satislar_gun_ekle", "Satislar_gun_sil", "Satislar_gun_degistir",
                                                 "satisHareketleri_gun_ekle", "satisHareketleri_gun_sil",
                                                 "satisHareketleri_gun_degistir"};
    static const char *const serverTriggers[] = {"Satislar_SatisGunlukToplamlari", "satisHareketleri_SatisGunlukToplamlari"};
    Transaction tx(conn);
    if (server) {
        for (const char *trigger : serverTriggers)
            conn.exec(QStringLiteral("IF OBJECT_ID(N'tr_%1', N'TR') IS NOT NULL DROP TRIGGER [tr_%1]").arg(QLatin1String(trigger)));
    } else {
        for (const char *trigger : sqliteTriggers)
            conn.exec(QStringLiteral("DROP TRIGGER IF EXISTS [tr_%1]").arg(QLatin1String(trigger)));
    }
    conn.exec(QStringLiteral("DELETE FROM [SatisGunlukToplamlari]"));
    conn.exec(QStringLiteral("INSERT INTO [SatisGunlukToplamlari] ([Gun], [SatisSayisi], [ToplamTutar], [AlisFiyati], "
                             "[Kazanc], [Nakit], [Kart], [Borc]) "
                             "SELECT [Gun], SUM([n]), SUM([t]), SUM([a]), SUM([k]), SUM([nk]), SUM([kr]), SUM([b]) FROM ("
                             "SELECT %1 AS [Gun], COUNT(*) AS [n], COALESCE(SUM([ToplamTutar]), 0) AS [t], "
                             "COALESCE(SUM([AlisFiyati]), 0) AS [a], COALESCE(SUM([Kazanc]), 0) AS [k], "
                             "0 AS [nk], 0 AS [kr], 0 AS [b] FROM [Satislar] GROUP BY %1 "
                             "UNION ALL "
                             "SELECT %2, 0, 0, 0, 0, COALESCE(SUM([nakit]), 0), COALESCE(SUM([kart]), 0), "
                             "COALESCE(SUM([borc]), 0) FROM [satisHareketleri] GROUP BY %2) [d] GROUP BY [Gun]")
                  .arg(day("SatisTarihi"), day("tarih")));
    if (server) {
        for (const char *trigger : serverTriggers)
            conn.exec(Connection::scriptStatement(QStringLiteral("CREATE TRIGGER [tr_%1]").arg(QLatin1String(trigger)),
                                                  Connection::Engine::SqlServer));
    } else {
        for (const char *trigger : sqliteTriggers)
            conn.exec(Connection::scriptStatement(QStringLiteral("CREATE TRIGGER \"tr_%1\"").arg(QLatin1String(trigger))));
    }
    tx.commit();
}

// Files made before the per-product sums kept the days of their lines get the
// two columns and the triggers that widen them. The days are taken from the
// per-day sums where those end at the product's own sums (its lines all
// dated); elsewhere they stay unknown, and a range reads the day rows as
// before. Both engines.
void addSoldTotalDays(Connection &conn)
{
    const bool server = conn.engine() == Connection::Engine::SqlServer;
    Transaction tx(conn);
    addSoldTotalDayColumns(conn);
    conn.exec(QStringLiteral(
        "UPDATE [SatilanUrunToplamlari] SET "
        "[IlkGun] = (SELECT MIN(d.[Gun]) FROM [SatilanUrunGunlukToplamlari] d WHERE d.[UrunNo] = [SatilanUrunToplamlari].[UrunNo]), "
        "[SonGun] = (SELECT MAX(d.[Gun]) FROM [SatilanUrunGunlukToplamlari] d WHERE d.[UrunNo] = [SatilanUrunToplamlari].[UrunNo])"));
    conn.exec(QStringLiteral(
        "UPDATE [SatilanUrunToplamlari] SET [IlkGun] = NULL, [SonGun] = NULL WHERE NOT EXISTS ("
        "SELECT 1 FROM [SatilanUrunGunlukToplamlari] d WHERE d.[UrunNo] = [SatilanUrunToplamlari].[UrunNo] "
        "AND d.[Gun] = [SatilanUrunToplamlari].[SonGun] "
        "AND d.[BirikenBirimAdedi] = [SatilanUrunToplamlari].[BirimAdedi] "
        "AND d.[BirikenUrunSatisTutari] = [SatilanUrunToplamlari].[UrunSatisTutari] "
        "AND d.[BirikenSonUrunSatisNo] = [SatilanUrunToplamlari].[SonUrunSatisNo])"));
    if (server) {
        conn.exec(QStringLiteral("IF OBJECT_ID(N'tr_SatilanUrunler_Toplamlar', N'TR') IS NOT NULL "
                                 "DROP TRIGGER [tr_SatilanUrunler_Toplamlar]"));
        conn.exec(Connection::scriptStatement(QStringLiteral("CREATE TRIGGER [tr_SatilanUrunler_Toplamlar]"),
                                              Connection::Engine::SqlServer));
    } else {
        for (const char *trigger : {"ekle", "degistir"}) {
            conn.exec(QStringLiteral("DROP TRIGGER IF EXISTS [tr_SatilanUrunler_%1]").arg(QLatin1String(trigger)));
            conn.exec(Connection::scriptStatement(QStringLiteral("CREATE TRIGGER \"tr_SatilanUrunler_%1\"").arg(QLatin1String(trigger))));
        }
    }
    tx.commit();
}

// The invoice reports read a kind's invoices over a range of days, the
// invoice list orders by a date: indexes for both, as the scripts make them.
// Both engines.
void addInvoiceDateIndexes(Connection &conn)
{
    const bool server = conn.engine() == Connection::Engine::SqlServer;
    for (const char *index : {"ix_Fatura_FaturaTipi_tarih", "ix_Fatura_FaturaTipi_Belgetarihi", "ix_Fatura_tarih",
                              "ix_Fatura_Belgetarihi"}) {
        const QString name = QLatin1String(index);
        const QString made = server ? QStringLiteral("SELECT 1 FROM sys.indexes WHERE name = ? AND object_id = OBJECT_ID('Fatura')")
                                    : QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ?");
        if (conn.scalar(made, {name}).isValid())
            continue;
        conn.exec(server ? Connection::scriptStatement(QStringLiteral("CREATE INDEX [%1]").arg(name), Connection::Engine::SqlServer)
                         : Connection::scriptStatement(QStringLiteral("CREATE INDEX \"%1\"").arg(name)));
    }
}

} // namespace db::steps
