#include "ShopFixture.h"
#include "TestRegistry.h"

#include "core/Error.h"
#include "core/TurkishText.h"
#include "db/DataSet.h"
#include "db/Query.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <sqlite3.h>

namespace {

// table -> column names in order, as a script declares them
QList<QPair<QString, QStringList>> declaredTables(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    const QString script = QString::fromUtf8(file.readAll());
    QList<QPair<QString, QStringList>> tables;
    static const QRegularExpression create(QStringLiteral(R"(CREATE TABLE ["\[]([^"\]]+)["\]] \(\n(.*?)\n\);)"),
                                           QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression column(QStringLiteral(R"(^\s+["\[]([^"\]]+)["\]] )"),
                                           QRegularExpression::MultilineOption);
    for (auto it = create.globalMatch(script); it.hasNext();) {
        const auto m = it.next();
        QStringList columns;
        for (auto c = column.globalMatch(m.captured(2)); c.hasNext();)
            columns << c.next().captured(1);
        tables.append({m.captured(1), columns});
    }
    return tables;
}

} // namespace

class TestSchema : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void bothScriptsDeclareTheSameTables()
    {
        const auto lite = declaredTables(QStringLiteral(DORNIKA_SOURCE_ROOT "/schema/sqlite.sql"));
        const auto server = declaredTables(QStringLiteral(DORNIKA_SOURCE_ROOT "/schema/sqlserver.sql"));
        QCOMPARE(lite.size(), 32);
        QCOMPARE(lite, server);
    }

    void freshDatabaseHasTheSeedRows()
    {
        ShopFixture f;
        auto &shop = *f.shop;
        QCOMPARE(shop.tableKategoriler.recordCount(), 2);
        QCOMPARE(shop.tableKategoriler.lookup(QStringLiteral("KategoriNo"), 8, QStringLiteral("KategoriAdi")).toString(),
                 QStringLiteral("Terazili Ürün Grubu"));
        QVERIFY(shop.tableUrunBirimleri.setRecNo(2));
        QCOMPARE(shop.tableUrunBirimleri.text(QStringLiteral("BirimAdi")), QStringLiteral("Kg"));
        QCOMPARE(shop.tableUrunBirimleri.integer(QStringLiteral("Birim No")), 2);
        QVERIFY(shop.tableAyarlar.isEmpty());
        QCOMPARE(shop.tableAyarlar.text(QStringLiteral("magazaAdi")), QString()); // empty table reads empty
        QCOMPARE(shop.tableHizliSatisGruplar.recordCount(), 6);
        // the quick-group window relies on the next counter being 8
        const int next = shop.tableHizliSatisGruplar.appendRow({{QStringLiteral("hizlisatisGrupAdi"), QStringLiteral("GRUP-1")}});
        QCOMPARE(next, 8);
    }

    void sharedTablesOpenUnderTheirNames()
    {
        ShopFixture f;
        const auto all = f.shop->all();
        QCOMPARE(all.size(), 19);
        QCOMPARE(all.first()->objectName(), QStringLiteral("tableUrunler"));
        QCOMPARE(all.last()->objectName(), QStringLiteral("tablegecicifaturahizli"));
        QCOMPARE(f.shop->byName(QStringLiteral("TABLEIADE"))->tableName(), QStringLiteral("Uruniade"));
        QCOMPARE(f.connection->table(QStringLiteral("UrunBirimleri")).key().name, QStringLiteral("Birim No"));
    }

    void notADatabaseIsRefused()
    {
        TestEnvironment env;
        QFile junk(env.path(QStringLiteral("veritabani.db")));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write(QByteArray(4096, 'x'));
        junk.close();
        QVERIFY_THROWS_EXCEPTION(Error, db::Connection::openFile(env.path(QStringLiteral("veritabani.db"))));
    }

    // The file must answer any SQLite tool, which knows none of our functions
    // or collations; the program still lists names in Turkish order by index.
    void plainSqliteReadsTheFileAndNamesKeepTurkishOrder()
    {
        TestEnvironment env;
        const QString path = env.path(QStringLiteral("veritabani.db"));
        {
            auto conn = db::Connection::openFile(path);
            for (const char *name : {"ılık süt", "Zeytin", "çay", "İnce bulgur", "Cam bardak", "Irmak", "ayva", "Ölçü"})
                conn->exec(QStringLiteral("INSERT INTO Urunler (UrunAdi) VALUES (?)"), {QString::fromUtf8(name)});
            // a file from before the sort-key indexes
            conn->exec(QStringLiteral("DROP INDEX ix_Musteriler_AdiSoyadi"));
            conn->exec(QStringLiteral("CREATE INDEX ix_Musteriler_AdiSoyadi ON Musteriler (AdiSoyadi COLLATE TURKISH)"));
        }
        auto conn = db::Connection::openFile(path);
        db::DataSet list(*conn, QStringLiteral("Urunler"));
        list.setOrder(QStringLiteral("UrunAdi"));
        list.open();
        QStringList names;
        for (list.first(); !list.eof(); list.next())
            names << list.text(QStringLiteral("UrunAdi"));
        QCOMPARE(names, (QStringList{"ayva", "Cam bardak", "çay", "ılık süt", "Irmak", "İnce bulgur", "Ölçü", "Zeytin"}));
        db::Query plan = conn->query(QStringLiteral("EXPLAIN QUERY PLAN SELECT * FROM Urunler ORDER BY TR_KEY(UrunAdi)"));
        QVERIFY(plan.next());
        QVERIFY2(plan.text(3).contains(QStringLiteral("ix_Urunler_UrunAdi")), qPrintable(plan.text(3)));

        sqlite3 *plain = nullptr;
        QCOMPARE(sqlite3_open_v2(path.toUtf8().constData(), &plain, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        for (const char *sql : {"SELECT count(*) FROM Musteriler", "SELECT count(*) FROM Urunler",
                                "SELECT * FROM Urunler ORDER BY UrunAdi", "PRAGMA quick_check"}) {
            sqlite3_stmt *stmt = nullptr;
            const int rc = sqlite3_prepare_v2(plain, sql, -1, &stmt, nullptr);
            QVERIFY2(rc == SQLITE_OK, qPrintable(QString::fromUtf8(sql) + ": " + QString::fromUtf8(sqlite3_errmsg(plain))));
            while (sqlite3_step(stmt) == SQLITE_ROW) {}
            sqlite3_finalize(stmt);
        }
        sqlite3_close(plain);
    }

    // A file from before the third hold slot, weighed returns and the price change's record in the
    // database opens with all three, its returns kept.
    void olderFileGainsTheHoldTableAndAmountReturns()
    {
        TestEnvironment env;
        const QString path = env.path(QStringLiteral("veritabani.db"));
        {
            auto conn = db::Connection::openFile(path);
            conn->exec(QStringLiteral("DROP TABLE Tablo4"));
            conn->exec(QStringLiteral("DROP TABLE FiyatDegisikligi"));
            conn->exec(QStringLiteral("DROP TABLE Uruniade"));
            conn->exec(QStringLiteral("CREATE TABLE Uruniade (No INTEGER PRIMARY KEY AUTOINCREMENT, UrunAdi VARCHAR(255), "
                                      "AlisAdedi INTEGER, Tutar MONEY, deger INTEGER)"));
            conn->exec(QStringLiteral("INSERT INTO Uruniade (No, UrunAdi, AlisAdedi, Tutar, deger) VALUES (7, 'Çay', 2, 500000, 1)"));
        }
        auto conn = db::Connection::openFile(path);
        QVERIFY(conn->hasTable(QStringLiteral("Tablo4")));
        QVERIFY(conn->hasTable(QStringLiteral("FiyatDegisikligi")));
        QCOMPARE(conn->table(QStringLiteral("Uruniade")).column(QStringLiteral("AlisAdedi")).type, db::ColumnType::Money);
        db::Query q = conn->query(QStringLiteral("SELECT No, UrunAdi, AlisAdedi, Tutar FROM Uruniade"));
        QVERIFY(q.next());
        QCOMPARE(q.integer(0), 7);
        QCOMPARE(q.text(1), QStringLiteral("Çay"));
        QCOMPARE(q.money(2), Money::fromInt(2));
        QCOMPARE(q.money(3), Money::fromInt(50));
        conn->insert(QStringLiteral("Uruniade"), {{QStringLiteral("AlisAdedi"), QVariant::fromValue(*trtext::parseAmount(u"1,25"))}});
        QCOMPARE(conn->scalar(QStringLiteral("SELECT MAX(No) FROM Uruniade")).toInt(), 8);
        QVERIFY(conn->scalar(QStringLiteral("SELECT 1 FROM sqlite_master WHERE name = 'ix_Uruniade_deger'")).isValid());
    }

    // A file from before several tills could share it: the working tables gain the till column, and a
    // sale held then waits for the first till that opens the file.
    void olderFileGainsTheTillColumns()
    {
        TestEnvironment env;
        const QString path = env.path(QStringLiteral("veritabani.db"));
        {
            auto conn = db::Connection::openFile(path);
            for (const char *table : {"GeciciSatilanUrunler", "gecicisatisHareketleri", "Tablo2", "Tablo3", "Tablo4",
                                      "GeciciFatura", "GeciciFaturahizli"})
                conn->exec(QStringLiteral("ALTER TABLE %1 DROP COLUMN Istasyon").arg(QLatin1String(table)));
            conn->exec(QStringLiteral("ALTER TABLE gecicisatisHareketleri DROP COLUMN SatisNo"));
            conn->exec(QStringLiteral("INSERT INTO Tablo3 (Alan4) VALUES ('Çay')"));
            conn->exec(QStringLiteral("INSERT INTO GeciciSatilanUrunler (UrunAdi) VALUES ('Çay')"));
        }
        auto conn = db::Connection::openFile(path);
        QCOMPARE(conn->scalar(QStringLiteral("SELECT Istasyon FROM Tablo3")).toString(), QLatin1String(db::kUnclaimedStation));
        QVERIFY(conn->scalar(QStringLiteral("SELECT Istasyon FROM GeciciSatilanUrunler")).isNull());
        QVERIFY(conn->table(QStringLiteral("gecicisatisHareketleri")).indexOf(QStringLiteral("SatisNo")) >= 0);
        for (const char *table : {"GeciciFatura", "GeciciFaturahizli"})
            QVERIFY(conn->table(QLatin1String(table)).indexOf(QStringLiteral("Istasyon")) >= 0);
    }

    void serverValuesAreQuotedForOdbc()
    {
        db::ServerLogin login;
        login.server = QStringLiteral("srv;DATABASE=master");
        login.database = QStringLiteral("dükkan");
        login.user = QStringLiteral("sa");
        login.password = QStringLiteral("p}w;d");
        QCOMPARE(db::Connection::odbcConnectionString(login),
                 QStringLiteral("DRIVER={FreeTDS};SERVER={srv;DATABASE=master};DATABASE={dükkan};UID={sa};"
                                "PWD={p}}w;d};ClientCharset=UTF-8;"));
    }
};

DORNIKA_TEST(TestSchema)
#include "TestSchema.moc"
