#include "Connection.h"

#include "Query.h"
#include "SqliteTurkish.h"
#include "NameKeys.h"
#include "Transaction.h"

#include "core/Error.h"
#include "core/LiveDatabaseFiles.h"
#include "core/TurkishText.h"

#include <QAtomicInt>
#include <algorithm>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlDriver>
#include <QSqlError>
#include <QSysInfo>
#include <optional>
#include <sqlite3.h>

namespace db {

namespace {

QAtomicInt g_connectionCounter;

// What is wrong with the shop file and what to do, in Turkish, for the
// errors of the file itself; SQLite's own words follow on the next line.
// Other errors (a value the table refuses, ...) keep the driver's text.
QString fileProblem(int sqliteCode)
{
    switch (sqliteCode & 0xFF) {
    case SQLITE_NOTADB:
        return QStringLiteral("Dosya bir SQLite veritabanı değil; dükkân veritabanı bu olamaz. Doğru dosyayı "
                              "\"veritabani.db\" adıyla dükkân klasörüne koyun ya da son yedeği geri yükleyin.");
    case SQLITE_CORRUPT:
        return QStringLiteral("Veritabanı dosyası bozuk (yarım kalmış ya da hasar görmüş). Programı kapatın, "
                              "dosyanın bir kopyasını saklayın ve son yedeği geri yükleyin.");
    case SQLITE_CANTOPEN:
        return QStringLiteral("Veritabanı dosyası açılamıyor: dosya yok, bir klasör ya da erişim izni yok. "
                              "Dükkân klasörünü ve dosyanın izinlerini denetleyin.");
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return QStringLiteral("Veritabanı dosyasına erişim izni yok. Dosyanın ve klasörün izinlerini denetleyin.");
    case SQLITE_READONLY:
        return QStringLiteral("Veritabanına yazılamıyor (salt okunur dosya ya da klasör). Dosyanın ve klasörün "
                              "yazma iznini denetleyin.");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("Veritabanı başka bir kasa ya da program tarafından kullanılıyor ve beklenen sürede "
                              "bırakılmadı. Biraz sonra tekrar deneyin.");
    case SQLITE_FULL:
        return QStringLiteral("Disk dolu: veritabanına yazılamıyor. Diskte yer açıp tekrar deneyin.");
    case SQLITE_IOERR:
        return QStringLiteral("Veritabanı dosyası okunurken ya da yazılırken disk hatası oluştu. Diski ve "
                              "bağlantısını denetleyin; sorun sürerse son yedeği geri yükleyin.");
    case SQLITE_NOLFS:
    case SQLITE_PROTOCOL:
        return QStringLiteral("Veritabanı dosyası bu sistemde kilitlenemiyor (ağ klasörü olabilir). Dosyayı bu "
                              "bilgisayarın diskine alın ya da sunucu seçeneğini kullanın.");
    default:
        return {};
    }
}

QString errorText(const QSqlError &error, bool sqlite)
{
    QString text = error.databaseText();
    if (text.isEmpty())
        text = error.driverText();
    if (text.isEmpty())
        text = error.text();
    bool number = false;
    const int code = error.nativeErrorCode().toInt(&number);
    const QString problem = sqlite && number ? fileProblem(code) : QString();
    return problem.isEmpty() ? text : problem + QStringLiteral("\r") + text;
}

QString odbcValue(const QString &value)
{
    QString v = value;
    v.replace(QLatin1Char('}'), QStringLiteral("}}"));
    return QLatin1Char('{') + v + QLatin1Char('}');
}

} // namespace

QString defaultOdbcDriver()
{
    const QString driver = qEnvironmentVariable("DORNIKA_ODBC_DRIVER");
    return driver.isEmpty() ? QStringLiteral("FreeTDS") : driver;
}

Connection::Connection(Engine engine, const QString &connectionName)
    : m_engine(engine),
      m_dialect(engine == Engine::SQLite ? std::unique_ptr<Dialect>(new SqliteDialect)
                                         : std::unique_ptr<Dialect>(new SqlServerDialect)),
      m_name(connectionName), m_station(QSysInfo::machineHostName())
{
}

void Connection::keepFilePath(const QString &path)
{
    m_filePath = QFileInfo(path).absoluteFilePath();
    livedb::add(m_filePath);
}

void Connection::setStation(const QString &name)
{
    m_station = name.trimmed().isEmpty() ? QSysInfo::machineHostName() : name.trimmed();
}

Connection::~Connection()
{
    m_statements.clear();
    if (!m_filePath.isEmpty())
        livedb::remove(m_filePath);
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

QSqlDatabase Connection::database() const
{
    return QSqlDatabase::database(m_name, false);
}

QString Connection::schemaScript(Engine engine)
{
    QFile file(engine == Engine::SQLite ? QStringLiteral(":/schema/sqlite.sql")
                                        : QStringLiteral(":/schema/sqlserver.sql"));
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Veritabanı şeması okunamadı."));
    return QString::fromUtf8(file.readAll());
}

QStringList Connection::splitScript(const QString &script)
{
    QStringList statements;
    QString current;
    const auto lines = QStringView(script).split(u'\n');
    for (QStringView line : lines) {
        const QStringView trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u"--"))
            continue;
        if (trimmed.compare(u"GO", Qt::CaseInsensitive) == 0)
            continue;
        current += line.toString() + QLatin1Char('\n');
        // a trigger's body holds statements of its own: it ends at its END
        const bool inTrigger = current.startsWith(QLatin1String("CREATE TRIGGER"), Qt::CaseInsensitive);
        if (inTrigger ? trimmed.compare(u"END;", Qt::CaseInsensitive) == 0 : trimmed.endsWith(u';')) {
            statements << current.trimmed();
            current.clear();
        }
    }
    if (!current.trimmed().isEmpty())
        statements << current.trimmed();
    return statements;
}

QString Connection::scriptStatement(const QString &head, Engine engine)
{
    for (const QString &statement : splitScript(schemaScript(engine)))
        if (statement.startsWith(head))
            return statement;
    return {};
}

namespace {

// The main window's alerts test these columns every second; files made
// before they were indexed get the indexes.
void addAlertIndexes(Connection &conn)
{
    for (const char *sql : {"CREATE INDEX IF NOT EXISTS [ix_Urunler_StoktakiBirimMiktari2] ON [Urunler] "
                            "([StoktakiBirimMiktari2])",
                            "CREATE INDEX IF NOT EXISTS [ix_Urunler_SonKullanmaTarihi] ON [Urunler] ([SonKullanmaTarihi])",
                            "CREATE INDEX IF NOT EXISTS [ix_Musteriler_OdemeTarihi] ON [Musteriler] ([OdemeTarihi])"})
        conn.exec(QString::fromLatin1(sql));
}

// The tables later versions added: the third hold slot's, the undo record of
// the bulk price change and its old prices, the sold lines' per-product sums
// and per-product-and-day sums, the holders of the tills' names, the sales'
// per-day sums. Both engines.
const char *const kAddedTables[] = {"Tablo4", "FiyatDegisikligi", "FiyatDegisikligiUrunleri", "SatilanUrunToplamlari",
                                    "SatilanUrunGunlukToplamlari", "IstasyonKilitleri", "SatisGunlukToplamlari"};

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
    // a server database whose tables are not made yet gets them all from the script
    if (server && !serverHas(QStringLiteral("Urunler")))
        return;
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
    // a server database whose tables are not made yet gets them all from the script
    if (server && !conn.scalar(QStringLiteral("SELECT 1 FROM sys.tables WHERE name = 'SatilanUrunToplamlari'")).isValid())
        return;
    Transaction tx(conn);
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
    // a server database whose tables are not made yet gets them all from the script
    if (server && !conn.scalar(QStringLiteral("SELECT 1 FROM sys.tables WHERE name = 'SatilanUrunGunlukToplamlari'")).isValid())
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
// statement over a short range reads that range's rows). Both engines; a
// server database whose tables are not made yet gets it with them.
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
// them (the table itself comes with the added tables). Both engines; a server
// database whose tables are not made yet gets them all from the script.
void addSaleDayTotals(Connection &conn)
{
    const bool server = conn.engine() == Connection::Engine::SqlServer;
    const QString triggers = server ? QStringLiteral("SELECT 1 FROM sys.triggers "
                                                     "WHERE name = 'tr_satisHareketleri_SatisGunlukToplamlari'")
                                    : QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'trigger' "
                                                     "AND name = 'tr_satisHareketleri_gun_degistir'");
    if (conn.scalar(triggers).isValid())
        return;
    if (server && !conn.scalar(QStringLiteral("SELECT 1 FROM sys.tables WHERE name = 'SatisGunlukToplamlari'")).isValid())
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

} // namespace

namespace {

// the tables the schema script makes, in its order
QStringList scriptTables(const QString &script)
{
    static const QRegularExpression create(QStringLiteral("CREATE TABLE \"([^\"]+)\""));
    QStringList names;
    for (auto it = create.globalMatch(script); it.hasNext();)
        names << it.next().captured(1);
    return names;
}

QSqlDatabase addFileDatabase(const QString &name, const QString &path, const QString &options)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    db.setConnectOptions(options);
    if (!db.open())
        throw Error(errorText(db.lastError(), true));
    const QVariant handle = db.driver()->handle();
    sqlite3 *raw = handle.isValid() ? *static_cast<sqlite3 *const *>(handle.data()) : nullptr;
    if (!registerTurkish(raw))
        throw Error(QStringLiteral("Veritabanı bağlantısı hazırlanamadı."));
    return db;
}

// A new shop file is made whole under a scratch name beside it and renamed
// into place, so a start killed part-way leaves no half-made database.
void createShopFile(const QString &path)
{
    const QString scratch = path + QStringLiteral(".yeni");
    QFile::remove(scratch);
    QFile::remove(scratch + QStringLiteral("-journal"));
    const QString name = QStringLiteral("dornika-create-%1").arg(g_connectionCounter.fetchAndAddRelaxed(1));
    try {
        {
            QSqlDatabase db = addFileDatabase(name, scratch, QString());
            QSqlQuery q(db);
            auto run = [&q](const QString &sql) {
                if (!q.exec(sql))
                    throw Error(errorText(q.lastError(), true));
            };
            run(QStringLiteral("BEGIN"));
            for (const QString &statement : Connection::splitScript(Connection::schemaScript(Connection::Engine::SQLite)))
                run(statement);
            run(QStringLiteral("COMMIT"));
            q.finish();
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        if (!QFile::rename(scratch, path))
            throw Error(QStringLiteral("Veritabanı dosyası oluşturulamadı: %1").arg(path));
    } catch (...) {
        QSqlDatabase::removeDatabase(name);
        QFile::remove(scratch);
        QFile::remove(scratch + QStringLiteral("-journal"));
        throw;
    }
}

} // namespace

std::unique_ptr<Connection> Connection::openFile(const QString &path)
{
    const QFileInfo info(path);
    if (info.exists() && info.size() == 0)
        // left untouched: someone may still want what they thought was in it
        throw Error(QStringLiteral("Veritabanı dosyası boş, bir dükkân veritabanı değil:\r%1").arg(path));
    if (!info.exists())
        createShopFile(path);

    const QString name = QStringLiteral("dornika-%1").arg(g_connectionCounter.fetchAndAddRelaxed(1));
    std::unique_ptr<Connection> conn(new Connection(Engine::SQLite, name));
    addFileDatabase(name, path, QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    conn->keepFilePath(path);
    // a file that is not a database fails here, not at the first window
    conn->scalar(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    QStringList missing;
    for (const QString &table : scriptTables(schemaScript(Engine::SQLite))) {
        if (std::find_if(std::begin(kAddedTables), std::end(kAddedTables),
                         [&table](const char *added) { return table == QLatin1String(added); })
            != std::end(kAddedTables)) // the upgrade below adds it to a shop file made before it
            continue;
        if (!conn->scalar(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"),
                          {table}).isValid())
            missing << table;
    }
    if (!missing.isEmpty())
        throw Error(QStringLiteral("Veritabanı dosyasında dükkânın tabloları eksik: %1\r%2")
                        .arg(missing.join(QStringLiteral(", ")), path));
    // said now, not at the first sale
    conn->checkWritable(path);
    conn->exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    conn->exec(QStringLiteral("PRAGMA synchronous=FULL"));
    namekeys::prepare(*conn);
    conn->m_nameKeys = true;
    addAlertIndexes(*conn);
    addMissingTables(*conn);
    upgradeReturns(*conn);
    addStationColumns(*conn);
    addSoldTotals(*conn);
    addDayTotals(*conn);
    addDayIndex(*conn);
    addSaleDayTotals(*conn);
    return conn;
}

QString Connection::turkishOrder(const QString &table, const QString &column) const
{
    const QString key = m_nameKeys ? namekeys::keyColumn(table, column) : QString();
    return key.isEmpty() ? turkishOrder(quoteName(column)) : quoteName(key);
}

void Connection::checkWritable(const QString &path)
{
    // a write that is rolled back: a read-only file or folder refuses it
    try {
        const int version = scalar(QStringLiteral("PRAGMA user_version")).toInt();
        exec(QStringLiteral("BEGIN IMMEDIATE"));
        try {
            exec(QStringLiteral("PRAGMA user_version = %1").arg(version));
        } catch (...) {
            exec(QStringLiteral("ROLLBACK"));
            throw;
        }
        exec(QStringLiteral("ROLLBACK"));
    } catch (const Error &e) {
        throw Error(QStringLiteral("Veritabanına yazılamıyor (salt okunur dosya ya da klasör); satış kaydedilemez:\r%1\r%2")
                        .arg(path, e.message()));
    }
}

std::unique_ptr<Connection> Connection::openFileReadOnly(const QString &path)
{
    const QString name = QStringLiteral("dornika-%1").arg(g_connectionCounter.fetchAndAddRelaxed(1));
    std::unique_ptr<Connection> conn(new Connection(Engine::SQLite, name));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!db.open())
        throw Error(QStringLiteral("Veritabanı açılamadı: %1").arg(errorText(db.lastError(), true)));
    conn->keepFilePath(path);
    const QVariant handle = db.driver()->handle();
    if (!registerTurkish(handle.isValid() ? *static_cast<sqlite3 *const *>(handle.data()) : nullptr))
        throw Error(QStringLiteral("Veritabanı bağlantısı hazırlanamadı."));
    return conn;
}

QString Connection::odbcConnectionString(const ServerLogin &login)
{
    return QStringLiteral("DRIVER=%1;SERVER=%2;DATABASE=%3;UID=%4;PWD=%5;ClientCharset=UTF-8;")
        .arg(odbcValue(login.driver), odbcValue(login.server), odbcValue(login.database),
             odbcValue(login.user), odbcValue(login.password));
}

std::unique_ptr<Connection> Connection::openServer(const ServerLogin &login)
{
    const QString name = QStringLiteral("dornika-%1").arg(g_connectionCounter.fetchAndAddRelaxed(1));
    std::unique_ptr<Connection> conn(new Connection(Engine::SqlServer, name));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name);
    db.setDatabaseName(odbcConnectionString(login));
    db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1").arg(login.loginTimeoutSeconds));
    if (!db.open())
        throw Error(errorText(db.lastError(), false));
    addStationColumns(*conn);
    addMissingTables(*conn);
    addSoldTotals(*conn);
    addDayTotals(*conn);
    addDayIndex(*conn);
    addSaleDayTotals(*conn);
    return conn;
}

std::shared_ptr<QSqlQuery> Connection::prepared(const QString &sql)
{
    auto it = m_statements.constFind(sql);
    if (it != m_statements.constEnd()) {
        // held by a Query being read: this call must not reset its rows
        if (it.value().use_count() == 1)
            return it.value();
        return std::make_shared<QSqlQuery>(prepare(sql));
    }
    if (m_statements.size() > 256)
        m_statements.clear();
    auto query = std::make_shared<QSqlQuery>(prepare(sql));
    m_statements.insert(sql, query);
    return query;
}

int Connection::readsInProgress() const
{
    if (m_engine != Engine::SQLite)
        return 0;
    const QVariant handle = database().driver()->handle();
    sqlite3 *raw = handle.isValid() ? *static_cast<sqlite3 *const *>(handle.data()) : nullptr;
    int busy = 0;
    for (sqlite3_stmt *s = raw ? sqlite3_next_stmt(raw, nullptr) : nullptr; s; s = sqlite3_next_stmt(raw, s))
        busy += sqlite3_stmt_busy(s) ? 1 : 0;
    return busy;
}

QSqlQuery Connection::prepare(const QString &sql)
{
    QSqlQuery query(database());
    query.setForwardOnly(true);
    if (m_engine == Engine::SqlServer)
        query.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!query.prepare(sql))
        fail(query, sql);
    return query;
}

void Connection::bindAll(QSqlQuery &query, const QVariantList &params) const
{
    for (int i = 0; i < params.size(); ++i) {
        const QVariant &p = params[i];
        // values that carry their type convert themselves; others bind as they are
        if (p.metaType() == QMetaType::fromType<Money>())
            query.bindValue(i, toSql(p, ColumnType::Money));
        else if (p.metaType().id() == QMetaType::QDate || p.metaType().id() == QMetaType::QDateTime
                 || p.metaType().id() == QMetaType::QTime)
            query.bindValue(i, toSql(p, ColumnType::DateTime));
        else if (p.metaType().id() == QMetaType::Bool)
            query.bindValue(i, toSql(p, ColumnType::YesNo));
        else
            query.bindValue(i, p);
    }
}

void Connection::fail(const QSqlQuery &query, const QString &sql)
{
    const QSqlDriver *driver = query.driver();
    QString text = errorText(query.lastError(), driver && driver->dbmsType() == QSqlDriver::SQLite);
    if (text.isEmpty())
        text = QStringLiteral("Veritabanı hatası");
    Q_UNUSED(sql);
    throw Error(text);
}

int Connection::exec(const QString &sql, const QVariantList &params)
{
    const auto statement = prepared(sql);
    QSqlQuery &query = *statement;
    bindAll(query, params);
    if (!query.exec())
        fail(query, sql);
    const int affected = query.numRowsAffected();
    query.finish();
    return affected;
}

QVariant Connection::scalar(const QString &sql, const QVariantList &params)
{
    const auto statement = prepared(sql);
    QSqlQuery &query = *statement;
    bindAll(query, params);
    if (!query.exec())
        fail(query, sql);
    QVariant result;
    if (query.next())
        result = query.value(0);
    query.finish();
    return result;
}

Query Connection::query(const QString &sql, const QVariantList &params)
{
    auto statement = prepared(sql);
    bindAll(*statement, params);
    if (!statement->exec())
        fail(*statement, sql);
    return Query(*this, std::move(statement));
}

std::shared_ptr<QSqlQuery> Connection::execPrepared(const QString &sql, const QVariantList &storedValues)
{
    auto statement = prepared(sql);
    QSqlQuery &query = *statement;
    for (int i = 0; i < storedValues.size(); ++i)
        query.bindValue(i, storedValues[i]);
    if (!query.exec())
        fail(query, sql);
    return statement;
}

namespace {

// the row's columns in the table's spelling and their stored values
void storedRow(const Connection &c, const TableSchema &schema, const QVariantMap &row, bool withCounter,
               QStringList &columns, QVariantList &values)
{
    for (auto it = row.begin(); it != row.end(); ++it) {
        const Column &col = schema.column(it.key());
        if (col.type == ColumnType::Counter && !withCounter)
            continue;
        columns << col.name;
        values << c.toSql(it.value(), col.type);
    }
}

} // namespace

int Connection::insert(const QString &tableName, const QVariantMap &row)
{
    const TableSchema schema = table(tableName);
    QStringList columns;
    QVariantList values;
    storedRow(*this, schema, row, false, columns, values);
    const auto statement = execPrepared(m_dialect->insertSql(schema, columns), values);
    QSqlQuery &query = *statement;
    int id = 0;
    if (m_dialect->keyInResult()) {
        if (query.next())
            id = query.value(0).toInt();
    } else {
        id = query.lastInsertId().toInt();
    }
    query.finish();
    return id;
}

void Connection::insert(const QString &tableName, const QVariantMap &row, KeepKey)
{
    const TableSchema schema = table(tableName);
    QStringList columns;
    QVariantList values;
    storedRow(*this, schema, row, true, columns, values);
    const QStringList statements = m_dialect->insertWithKeySql(schema, columns);
    const int insertAt = m_dialect->keptKeyInsertIndex();
    for (int i = 0; i < insertAt; ++i)
        exec(statements[i]);
    auto after = [&] {
        for (int i = insertAt + 1; i < statements.size(); ++i)
            exec(statements[i]);
    };
    try {
        execPrepared(statements[insertAt], values)->finish();
    } catch (...) {
        after();
        throw;
    }
    after();
}

int Connection::updateByKey(const QString &tableName, int key, const QVariantMap &row, const Filter &alsoMatching)
{
    const TableSchema schema = table(tableName);
    QStringList columns;
    QVariantList values;
    storedRow(*this, schema, row, false, columns, values);
    if (columns.isEmpty())
        return 0;
    values << key;
    QVariantList extra;
    const QString extraWhere = alsoMatching.isEmpty() ? QString() : alsoMatching.toSql(*this, schema, extra);
    values << extra;
    const auto statement = execPrepared(m_dialect->updateByKeySql(schema, columns, extraWhere), values);
    QSqlQuery &query = *statement;
    const int changed = query.numRowsAffected();
    query.finish();
    return changed;
}

TableSchema Connection::table(const QString &name)
{
    auto it = m_tables.constFind(name.toLower());
    if (it != m_tables.constEnd())
        return it.value();
    const TableSchema schema = m_dialect->readTable(*this, name);
    m_tables.insert(name.toLower(), schema);
    m_tables.insert(schema.name.toLower(), schema);
    return schema;
}

bool Connection::hasTable(const QString &name)
{
    try {
        table(name);
        return true;
    } catch (const Error &) {
        return false;
    }
}

void Connection::begin()
{
    if (m_depth++ > 0)
        return;
    m_rollbackOnly = false;
    if (m_engine == Engine::SQLite) {
        exec(QStringLiteral("BEGIN IMMEDIATE"));
    } else if (!database().transaction()) {
        m_depth = 0;
        throw Error(errorText(database().lastError(), false));
    }
}

void Connection::commit()
{
    if (m_depth <= 0)
        return;
    if (--m_depth > 0)
        return;
    if (m_rollbackOnly) {
        m_rollbackOnly = false;
        if (m_engine == Engine::SQLite)
            exec(QStringLiteral("ROLLBACK"));
        else
            database().rollback();
        throw Error(QStringLiteral("İşlem geri alındı."));
    }
    if (m_engine == Engine::SQLite) {
        try {
            exec(QStringLiteral("COMMIT"));
        } catch (...) {
            QSqlQuery(database()).exec(QStringLiteral("ROLLBACK"));
            throw;
        }
    } else if (!database().commit()) {
        const QString text = errorText(database().lastError(), false);
        database().rollback();
        throw Error(text);
    }
}

void Connection::rollback()
{
    if (m_depth <= 0)
        return;
    if (--m_depth > 0) {
        m_rollbackOnly = true; // an inner failure dooms the whole operation
        return;
    }
    m_rollbackOnly = false;
    if (m_engine == Engine::SQLite)
        QSqlQuery(database()).exec(QStringLiteral("ROLLBACK"));
    else
        database().rollback();
}

} // namespace db
