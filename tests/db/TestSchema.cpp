/*
 * Checks the shop database's layout and its upgrade path with Qt Test. declaredTables reads the
 * SQLite and SQL Server creation scripts with regular expressions, so the two can be compared
 * table by table. Other tests build an older file by changing a freshly made one, often clearing
 * its kept step with forgetUpgradeSteps, then reopen it and check what the opening restored. The
 * step kept in SemaSurumu decides which upgrade steps run, whether a file is refused untouched,
 * and how a failing step is rolled back. A separate external sqlite3 program checks, dumps and
 * restores a file without the connection's own functions, and the tests then confirm the Turkish
 * ordering still comes from plain indexes.
 */
#include "NeededTool.h"
#include "ShopFixture.h"
#include "TestRegistry.h"

#include "core/Error.h"
#include "core/TurkishText.h"
#include "db/DataSet.h"
#include "db/Query.h"
#include "db/Dialect.h"
#include "db/SchemaUpgrade.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

namespace {

// the step that makes the sales' per-day sums, which the tests below take apart
const int kSaleDayStep = 9;

// table -> column names in order, as a script declares them
QList<QPair<QString, QStringList>> declaredTables(const QString &path)
{
    // A script that cannot be read stops the whole test run through qFatal, not just the calling
    // test.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    // The scripts hold Turkish text, so they are decoded as UTF-8 before matching.
    const QString script = QString::fromUtf8(file.readAll());
    QList<QPair<QString, QStringList>> tables;
    // Matches a table whose name is quoted either with double quotes or with brackets, which
    // covers both scripts' styles. The lazy body stops at the first newline followed by a closing
    // parenthesis, an optional WITHOUT ROWID and a semicolon, so a table laid out any other way is
    // not counted. For example, a CREATE TABLE for "Urunler" whose body has the lines "UrunNo"
    // INTEGER and "UrunAdi" yields the pair Urunler with UrunNo and UrunAdi.
    static const QRegularExpression create(QStringLiteral(R"(CREATE TABLE ["\[]([^"\]]+)["\]] \(\n(.*?)\n\)( WITHOUT ROWID)?;)"),
                                           QRegularExpression::DotMatchesEverythingOption);
    // Only indented lines that start with a quoted name count as columns. Constraint lines that
    // begin with an unquoted keyword do not match and so stay out of the list.
    static const QRegularExpression column(QStringLiteral(R"(^\s+["\[]([^"\]]+)["\]] )"),
                                           QRegularExpression::MultilineOption);
    // The static expressions are built once. Matches come back in script order, so the result also
    // records the order of the tables.
    for (auto it = create.globalMatch(script); it.hasNext();) {
        const auto m = it.next();
        QStringList columns;
        for (auto c = column.globalMatch(m.captured(2)); c.hasNext();)
            columns << c.next().captured(1);
        // The columns keep the order of their lines, so a comparison of two results checks column
        // order as well as names.
        tables.append({m.captured(1), columns});
    }
    return tables;
}

} // namespace

// QTest runs each private slot as a test function. A slot ending in _data supplies the rows for
// the slot of the same name without that suffix.
class TestSchema : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Comparing the two lists checks names, column lists and their order all at once. The fixed
    // count of 37 keeps the test from passing when the expression matches nothing in either
    // script.
    void bothScriptsDeclareTheSameTables()
    {
        const auto lite = declaredTables(QStringLiteral(DORNIKA_SOURCE_ROOT "/schema/sqlite.sql"));
        const auto server = declaredTables(QStringLiteral(DORNIKA_SOURCE_ROOT "/schema/sqlserver.sql"));
        QCOMPARE(lite.size(), 37);
        QCOMPARE(lite, server);
    }

    // A fresh fixture database must already hold the rows its creation script seeds.
    void freshDatabaseHasTheSeedRows()
    {
        ShopFixture f;
        auto &shop = *f.shop;
        QCOMPARE(shop.tableKategoriler.recordCount(), 2);
        // The lookup finds the row whose KategoriNo is 8 and returns its KategoriAdi.
        QCOMPARE(shop.tableKategoriler.lookup(QStringLiteral("KategoriNo"), 8, QStringLiteral("KategoriAdi")).toString(),
                 QStringLiteral("Terazili Ürün Grubu"));
        // setRecNo returns false when there is no such record, so the positioning itself is
        // verified before the fields are read.
        QVERIFY(shop.tableUrunBirimleri.setRecNo(2));
        QCOMPARE(shop.tableUrunBirimleri.text(QStringLiteral("BirimAdi")), QStringLiteral("Kg"));
        QCOMPARE(shop.tableUrunBirimleri.integer(QStringLiteral("Birim No")), 2);
        QVERIFY(shop.tableAyarlar.isEmpty());
        QCOMPARE(shop.tableAyarlar.text(QStringLiteral("magazaAdi")), QString()); // empty table reads empty
        // Six seed rows but a next key of 8 shows the counter is not tied to the row count. The
        // next key is checked directly rather than derived from the count.
        QCOMPARE(shop.tableHizliSatisGruplar.recordCount(), 6);
        // the quick-group window relies on the next counter being 8
        const int next = shop.tableHizliSatisGruplar.appendRow({{QStringLiteral("hizlisatisGrupAdi"), QStringLiteral("GRUP-1")}});
        // appendRow returns the key given to the new row.
        QCOMPARE(next, 8);
    }

    void sharedTablesOpenUnderTheirNames()
    {
        ShopFixture f;
        const auto all = f.shop->all();
        // The list has a fixed size and order. The first and last names pin both ends of that
        // order.
        QCOMPARE(all.size(), 19);
        QCOMPARE(all.first()->objectName(), QStringLiteral("tableUrunler"));
        QCOMPARE(all.last()->objectName(), QStringLiteral("tablegecicifaturahizli"));
        // The name lookup ignores case: TABLEIADE finds the object whose table is Uruniade.
        QCOMPARE(f.shop->byName(QStringLiteral("TABLEIADE"))->tableName(), QStringLiteral("Uruniade"));
        // The key column's name contains a space, so any SQL built from it has to quote the name.
        QCOMPARE(f.connection->table(QStringLiteral("UrunBirimleri")).key().name, QStringLiteral("Birim No"));
    }

    void notADatabaseIsRefused()
    {
        TestEnvironment env;
        QFile junk(env.path(QStringLiteral("veritabani.db")));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        // 4096 bytes of one letter carry no SQLite header, so opening the file must fail with
        // Error rather than produce a connection.
        junk.write(QByteArray(4096, 'x'));
        junk.close();
        QVERIFY_THROWS_EXCEPTION(Error, db::Connection::openFile(env.path(QStringLiteral("veritabani.db"))));
    }

    // The file must answer the standard sqlite3 program, which knows none of our functions or
    // collations: check, change, dump and restore; the program then still lists and searches names in
    // Turkish order, by index. Older files are brought to that state when the program opens them.
    void standardToolsKeepTheFile_data()
    {
        // An empty value means the file is left as made now. Otherwise %1 stands for the column,
        // and the value gives the older index form the file is rebuilt with.
        QTest::addColumn<QString>("oldIndex");
        QTest::newRow("made now") << QString();
        QTest::newRow("older, index on TR_KEY") << QStringLiteral("(TR_KEY(%1), %1)");
        QTest::newRow("older, index on a collation") << QStringLiteral("(%1 COLLATE TURKISH)");
    }
    void standardToolsKeepTheFile()
    {
        QFETCH(QString, oldIndex);
        // When no sqlite3 program is found, neededTool returns an empty path and the test ends
        // without checking anything.
        const QString program = neededTool(QStringLiteral("sqlite3"), "sqlite3");
        if (program.isEmpty())
            return;
        // Runs sqlite3 on one file. -bail stops at the first error, and the input is written and
        // the channel closed so the shell reads it and exits. A crash, a nonzero exit or any text
        // on stderr gives "failed"; otherwise the trimmed stdout is returned, which is empty for
        // statements that print nothing.
        const auto tool = [&program](const QString &file, const QStringList &args, const QByteArray &input = {}) {
            QProcess p;
            p.start(program, QStringList{QStringLiteral("-bail"), file} + args);
            p.write(input);
            p.closeWriteChannel();
            // Waits at most 60000 ms, that is one minute, for the program to exit.
            p.waitForFinished(60000);
            const QByteArray err = p.readAllStandardError();
            if (!err.isEmpty())
                qWarning("sqlite3: %s", err.constData());
            return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 && err.isEmpty()
                       ? QString::fromUtf8(p.readAllStandardOutput()).trimmed()
                       : QStringLiteral("failed");
        };
        TestEnvironment env;
        const QString path = env.path(QStringLiteral("veritabani.db"));
        {
            // The block closes this connection before sqlite3 touches the file.
            auto conn = db::Connection::openFile(path);
            // The names mix dotless ı, dotted İ, ç, Ö and plain Latin letters, whose Turkish order
            // differs from code-point order.
            for (const char *name : {"ılık süt", "Zeytin", "çay", "İnce bulgur", "Cam bardak", "Irmak", "Ölçü"})
                conn->exec(QStringLiteral("INSERT INTO Urunler (UrunAdi) VALUES (?)"), {QString::fromUtf8(name)});
            conn->exec(QStringLiteral("INSERT INTO Musteriler (AdiSoyadi) VALUES ('Zerrin'), ('İlhan')"));
            conn->exec(QStringLiteral("INSERT INTO Fatura (CariAdi) VALUES ('Zerrin'), ('İlhan'), ('ılgın')"));
            // renamed by the program: the key follows the name
            conn->exec(QStringLiteral("UPDATE Urunler SET UrunAdi = 'ayva' WHERE UrunAdi = 'Zeytin'"));
            // A new row with the name that was just renamed away must get its own key from the
            // insert path.
            conn->exec(QStringLiteral("INSERT INTO Urunler (UrunAdi) VALUES ('Zeytin')"));
            // An update that writes the same value still runs the update path, and the key must
            // stay matching.
            conn->exec(QStringLiteral("UPDATE Musteriler SET AdiSoyadi = 'Zerrin' WHERE AdiSoyadi = 'Zerrin'"));
            conn->exec(QStringLiteral("UPDATE Fatura SET CariAdi = 'Irmak' WHERE CariAdi = 'ılgın'"));
            // Each count takes the rows whose stored key differs from what TR_KEY computes.
            // Because IS NOT treats NULL as a value, a missing key also counts, so zero means
            // every insert and update kept the key in step.
            for (const char *wrong : {"SELECT count(*) FROM Urunler WHERE UrunAdiSira IS NOT TR_KEY(UrunAdi)",
                                      "SELECT count(*) FROM Musteriler WHERE AdiSoyadiSira IS NOT TR_KEY(AdiSoyadi)",
                                      "SELECT count(*) FROM Fatura WHERE CariAdiSira IS NOT TR_KEY(CariAdi)"})
                QCOMPARE(conn->scalar(QLatin1String(wrong)).toInt(), 0);
            // Rewinds each name column to an older layout. The triggers and the index name the key
            // column, so they are dropped before the column itself, and the index is then rebuilt
            // in the row's older form.
            if (!oldIndex.isEmpty()) {
                for (const auto &[index, table, column, key] :
                     {std::tuple{"ix_Urunler_UrunAdi", "Urunler", "UrunAdi", "UrunAdiSira"},
                      std::tuple{"ix_Musteriler_AdiSoyadi", "Musteriler", "AdiSoyadi", "AdiSoyadiSira"},
                      std::tuple{"ix_Fatura_CariAdi", "Fatura", "CariAdi", "CariAdiSira"}}) {
                    // an older file had neither the file's trigger nor the key the connection's trigger writes
                    conn->exec(QStringLiteral("DROP TRIGGER tr_%1_%2").arg(QLatin1String(table), QLatin1String(column)));
                    conn->exec(QStringLiteral("DROP TRIGGER temp.%1_yaz").arg(QLatin1String(key)));
                    conn->exec(QStringLiteral("DROP INDEX %1").arg(QLatin1String(index)));
                    conn->exec(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(QLatin1String(table), QLatin1String(key)));
                    // For Urunler and the collation row this becomes CREATE INDEX
                    // ix_Urunler_UrunAdi ON Urunler (UrunAdi COLLATE TURKISH).
                    conn->exec(QStringLiteral("CREATE INDEX %1 ON %2 %3")
                                   .arg(QLatin1String(index), QLatin1String(table), oldIndex.arg(QLatin1String(column))));
                }
                // Clears the kept step, so the next opening treats the file like the older ones
                // and looks for what it lacks.
                forgetUpgradeSteps(*conn);
            }
        }
        if (!oldIndex.isEmpty()) {
            // The rebuilt index depends on a function or collation that sqlite3 lacks, and the
            // test requires its check to fail before the program opens the file again.
            QCOMPARE(tool(path, {QStringLiteral("PRAGMA integrity_check")}), QStringLiteral("failed"));
            // The returned connection is a temporary that is discarded at the end of the
            // statement. This closes the file before sqlite3 runs again.
            db::Connection::openFile(path); // brought up to date
        }

        // From here each row must behave the same: made now, or upgraded on opening.
        QCOMPARE(tool(path, {QStringLiteral("PRAGMA integrity_check")}), QStringLiteral("ok"));
        // Inserts and renames made through sqlite3 alone must also write correct keys. The ordered
        // lists below show they did, since Şeker and Şişe land in Turkish order.
        QCOMPARE(tool(path, {QStringLiteral("INSERT INTO Urunler (UrunAdi) VALUES ('Şeker'); "
                                            "INSERT INTO Musteriler (AdiSoyadi) VALUES ('Çağla'); "
                                            "UPDATE Urunler SET UrunAdi = 'Şişe' WHERE UrunAdi = 'Cam bardak'; "
                                            "UPDATE Musteriler SET AdiSoyadi = 'Ahmet' WHERE AdiSoyadi = 'Zerrin'; "
                                            "INSERT INTO Fatura (CariAdi) VALUES ('Çağla'); "
                                            "UPDATE Fatura SET CariAdi = 'Ahmet' WHERE CariAdi = 'Zerrin';")}),
                 QString());
        // The dump is piped into a new file, which rebuilds every table, index and trigger from
        // text alone.
        const QString dump = tool(path, {QStringLiteral(".dump")});
        QVERIFY(dump.contains(QStringLiteral("Şeker")));
        const QString restored = env.path(QStringLiteral("geri.db"));
        QCOMPARE(tool(restored, {}, dump.toUtf8()), QString());
        QCOMPARE(tool(restored, {QStringLiteral("PRAGMA integrity_check")}), QStringLiteral("ok"));

        auto conn = db::Connection::openFile(restored);
        // Opens the table ordered by the column, optionally filtered by a Contains search, and
        // collects the column's values in order.
        const auto names = [&conn](const QString &table, const QString &column, const QString &search = {}) {
            db::DataSet list(*conn, table);
            list.setOrder(column);
            if (!search.isEmpty())
                list.setSearch({column, db::Match::Contains, search});
            list.open();
            QStringList found;
            for (list.first(); !list.eof(); list.next())
                found << list.text(column);
            return found;
        };
        QCOMPARE(names(QStringLiteral("Urunler"), QStringLiteral("UrunAdi")),
                 (QStringList{"ayva", "çay", "ılık süt", "Irmak", "İnce bulgur", "Ölçü", "Şeker", "Şişe", "Zeytin"}));
        QCOMPARE(names(QStringLiteral("Urunler"), QStringLiteral("UrunAdi"), QStringLiteral("I")),
                 (QStringList{"ılık süt", "Irmak"}));
        QCOMPARE(names(QStringLiteral("Musteriler"), QStringLiteral("AdiSoyadi")), (QStringList{"Ahmet", "Çağla", "İlhan"}));
        // The renames made first by the program and then by sqlite3 both show up under their new
        // names in Turkish order.
        QCOMPARE(names(QStringLiteral("Fatura"), QStringLiteral("CariAdi")), (QStringList{"Ahmet", "Çağla", "Irmak", "İlhan"}));
        // Searching for ı finds Irmak but not İlhan, for the same dotless and dotted split.
        QCOMPARE(names(QStringLiteral("Fatura"), QStringLiteral("CariAdi"), QStringLiteral("ı")), (QStringList{"Irmak"}));
        // the order the lists ask for comes from the plain index
        for (const auto &[table, column, key] : {std::tuple{"Urunler", "UrunAdi", "UrunNo"},
                                                 std::tuple{"Musteriler", "AdiSoyadi", "MusteriNo"},
                                                 std::tuple{"Fatura", "CariAdi", "no"}}) {
            // Sorts by the connection's Turkish order expression and then by the key, as the lists
            // do. The plan's fourth column, index 3, holds the detail text.
            db::Query plan = conn->query(QStringLiteral("EXPLAIN QUERY PLAN SELECT * FROM %1 ORDER BY %2, %3")
                                             .arg(QLatin1String(table),
                                                  conn->turkishOrder(QLatin1String(table), QLatin1String(column)),
                                                  QLatin1String(key)));
            // Only the first plan row is examined.
            QVERIFY(plan.next());
            // USING INDEX means the order is read from the index, with no separate sort step.
            QVERIFY2(plan.text(3).contains(QStringLiteral("USING INDEX ix_%1_%2").arg(QLatin1String(table), QLatin1String(column))),
                     qPrintable(plan.text(3)));
            // a name search reads the names from the index, and only the rows found from the table
            QVariantList params;
            // searchSql returns the WHERE text and appends the values it binds to params, which
            // the query below passes on.
            const QString search = conn->dialect().searchSql(db::Connection::quoteName(QLatin1String(column)),
                                                             {QLatin1String(column), db::Match::Contains, QStringLiteral("a")},
                                                             params);
            // %3 appears twice and both occurrences get the key column. Selecting only the key
            // lets the index cover the whole query.
            plan = conn->query(QStringLiteral("EXPLAIN QUERY PLAN SELECT %3 FROM %1 WHERE %4 ORDER BY %2, %3")
                                   .arg(QLatin1String(table),
                                        conn->turkishOrder(QLatin1String(table), QLatin1String(column)),
                                        QLatin1String(key), search),
                               params);
            QVERIFY(plan.next());
            // COVERING INDEX means the rows are filtered and ordered from the index alone.
            QVERIFY2(plan.text(3).contains(QStringLiteral("USING COVERING INDEX ix_%1_%2").arg(QLatin1String(table), QLatin1String(column))),
                     qPrintable(plan.text(3)));
        }
    }

    // A file from before the third hold slot, weighed returns, the price change's record in the
    // database and the tills' claims opens with all four, its returns kept.
    void olderFileGainsTheHoldTableAndAmountReturns()
    {
        TestEnvironment env;
        const QString path = env.path(QStringLiteral("veritabani.db"));
        {
            auto conn = db::Connection::openFile(path);
            // Drops the four tables added later and rebuilds Uruniade with whole-number AlisAdedi,
            // as an older file had it.
            conn->exec(QStringLiteral("DROP TABLE Tablo4"));
            conn->exec(QStringLiteral("DROP TABLE FiyatDegisikligi"));
            conn->exec(QStringLiteral("DROP TABLE FiyatDegisikligiUrunleri"));
            conn->exec(QStringLiteral("DROP TABLE IstasyonKilitleri"));
            conn->exec(QStringLiteral("DROP TABLE Uruniade"));
            conn->exec(QStringLiteral("CREATE TABLE Uruniade (No INTEGER PRIMARY KEY AUTOINCREMENT, UrunAdi VARCHAR(255), "
                                      "AlisAdedi INTEGER, Tutar MONEY, deger INTEGER)"));
            // The old row stores Tutar 500000 and a count of 2 in AlisAdedi.
            conn->exec(QStringLiteral("INSERT INTO Uruniade (No, UrunAdi, AlisAdedi, Tutar, deger) VALUES (7, 'Çay', 2, 500000, 1)"));
            forgetUpgradeSteps(*conn);
        }
        auto conn = db::Connection::openFile(path);
        QVERIFY(conn->hasTable(QStringLiteral("Tablo4")));
        QVERIFY(conn->hasTable(QStringLiteral("FiyatDegisikligi")));
        QVERIFY(conn->hasTable(QStringLiteral("FiyatDegisikligiUrunleri")));
        QVERIFY(conn->hasTable(QStringLiteral("IstasyonKilitleri")));
        // After the opening the count column holds money amounts.
        QCOMPARE(conn->table(QStringLiteral("Uruniade")).column(QStringLiteral("AlisAdedi")).type, db::ColumnType::Money);
        db::Query q = conn->query(QStringLiteral("SELECT No, UrunAdi, AlisAdedi, Tutar FROM Uruniade"));
        QVERIFY(q.next());
        QCOMPARE(q.integer(0), 7);
        QCOMPARE(q.text(1), QStringLiteral("Çay"));
        // The whole count 2 reads as the amount 2. Tutar's stored 500000 reads as 50, so one unit
        // is stored as 10000, and the count had to be scaled by that factor.
        QCOMPARE(q.money(2), Money::fromInt(2));
        QCOMPARE(q.money(3), Money::fromInt(50));
        // parseAmount reads the Turkish decimal comma, so 1,25 is a quarter past one. The insert
        // shows the column now takes fractions.
        conn->insert(QStringLiteral("Uruniade"), {{QStringLiteral("AlisAdedi"), QVariant::fromValue(*trtext::parseAmount(u"1,25"))}});
        // The rebuilt table keeps the AUTOINCREMENT counter, so the new row gets 8 after the kept
        // 7.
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
            // Removes the till column from every working table, and SatisNo from the sales moves,
            // as an older file lacked them.
            for (const char *table : {"GeciciSatilanUrunler", "gecicisatisHareketleri", "Tablo2", "Tablo3", "Tablo4",
                                      "GeciciFatura", "GeciciFaturahizli"})
                conn->exec(QStringLiteral("ALTER TABLE %1 DROP COLUMN Istasyon").arg(QLatin1String(table)));
            conn->exec(QStringLiteral("ALTER TABLE gecicisatisHareketleri DROP COLUMN SatisNo"));
            // One held row sits in Tablo3 and one in GeciciSatilanUrunler, so the two tables'
            // handling of existing rows can be told apart.
            conn->exec(QStringLiteral("INSERT INTO Tablo3 (Alan4) VALUES ('Çay')"));
            conn->exec(QStringLiteral("INSERT INTO GeciciSatilanUrunler (UrunAdi) VALUES ('Çay')"));
            forgetUpgradeSteps(*conn);
        }
        auto conn = db::Connection::openFile(path);
        // The held row is given the unclaimed value, while the other table's row is left NULL.
        QCOMPARE(conn->scalar(QStringLiteral("SELECT Istasyon FROM Tablo3")).toString(), QLatin1String(db::kUnclaimedStation));
        QVERIFY(conn->scalar(QStringLiteral("SELECT Istasyon FROM GeciciSatilanUrunler")).isNull());
        QVERIFY(conn->table(QStringLiteral("gecicisatisHareketleri")).indexOf(QStringLiteral("SatisNo")) >= 0);
        for (const char *table : {"GeciciFatura", "GeciciFaturahizli"})
            QVERIFY(conn->table(QLatin1String(table)).indexOf(QStringLiteral("Istasyon")) >= 0);
    }

    // Both scripts make a new database at the latest step, and a new file takes none.
    void newDatabasesStartAtTheLatestStep()
    {
        // Steps must be numbered 1, 2, 3 and so on, with no gap, in list order.
        const QList<db::SchemaUpgrade::Step> &steps = db::SchemaUpgrade::steps();
        for (int i = 0; i < steps.size(); ++i)
            QCOMPARE(steps[i].number, i + 1);
        // Each dot matches any quote character, so one expression finds the stamp in both scripts
        // and captures its number.
        static const QRegularExpression stamp(QStringLiteral("INSERT INTO .SemaSurumu. \\(.Adim.\\) VALUES \\((\\d+)\\);"));
        for (const char *script : {"/schema/sqlite.sql", "/schema/sqlserver.sql"}) {
            QFile file(QLatin1String(DORNIKA_SOURCE_ROOT) + QLatin1String(script));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const auto m = stamp.match(QString::fromUtf8(file.readAll()));
            QVERIFY2(m.hasMatch(), script);
            QCOMPARE(m.captured(1).toInt(), db::SchemaUpgrade::latest());
        }
        ShopFixture f;
        // A fresh file is already at the latest step, and bringUpToDate returns the numbers of the
        // steps it ran, here none.
        QCOMPARE(db::SchemaUpgrade::reached(*f.connection), db::SchemaUpgrade::latest());
        QCOMPARE(db::SchemaUpgrade::bringUpToDate(*f.connection), QList<int>());
    }

    // Files older versions left, none with a kept step: each goes through the steps once, gains
    // what it lacked and keeps the latest step, so opening it again takes none.
    void olderFilesComeUpToDate_data()
    {
        QTest::addColumn<QStringList>("older"); // what makes a file made now an older one
        QTest::addColumn<QString>("current");   // a row once it is up to date
        // Each list below turns a file made now into an older one. Each row pairs a list with a
        // query that returns a row only once the opening has restored what the list removed.
        const QStringList alerts{"DROP INDEX ix_Urunler_SonKullanmaTarihi", "DROP INDEX ix_Musteriler_OdemeTarihi"};
        // The row is inserted before the key column is dropped, so the upgrade must compute the
        // key for an existing name.
        const QStringList nameKeys{"INSERT INTO Urunler (UrunAdi) VALUES ('Çay')", "DROP TRIGGER tr_Urunler_UrunAdi",
                                   "DROP TRIGGER temp.UrunAdiSira_yaz", "DROP INDEX ix_Urunler_UrunAdi",
                                   "ALTER TABLE Urunler DROP COLUMN UrunAdiSira",
                                   "CREATE INDEX ix_Urunler_UrunAdi ON Urunler (TR_KEY(UrunAdi), UrunAdi)"};
        const QStringList tables{"DROP TABLE Tablo4", "DROP TABLE FiyatDegisikligi", "DROP TABLE IstasyonKilitleri"};
        // The whole count 3 must come back as 30000, the money form of 3.
        const QStringList returns{"DROP TABLE Uruniade",
                                  "CREATE TABLE Uruniade (No INTEGER PRIMARY KEY AUTOINCREMENT, AlisAdedi INTEGER, deger INTEGER)",
                                  "INSERT INTO Uruniade (AlisAdedi) VALUES (3)"};
        const QStringList tills{"ALTER TABLE Tablo3 DROP COLUMN Istasyon", "ALTER TABLE gecicisatisHareketleri DROP COLUMN SatisNo"};
        // The sold line is inserted after the sums' triggers are gone, so its sum can only come
        // from the upgrade reading existing lines, giving product 4 a total of 20000 on a single
        // day.
        const QStringList soldSums{"DROP TRIGGER tr_SatilanUrunler_ekle", "DROP TRIGGER tr_SatilanUrunler_sil",
                                   "DROP TRIGGER tr_SatilanUrunler_degistir", "DROP TABLE SatilanUrunToplamlari",
                                   "INSERT INTO SatilanUrunler (UrunNo, BirimAdedi, SatisTarihi) VALUES (4, 20000, '2026-03-02 10:00:00')"};
        // one product's lines all dated, another's one not
        const QStringList soldDays{"INSERT INTO SatilanUrunler (UrunNo, BirimAdedi, SatisTarihi) VALUES "
                                   "(5, 10000, '2026-03-03 10:00:00'), (5, 10000, '2026-03-01 10:00:00'), "
                                   "(6, 10000, '2026-03-01 10:00:00'), (6, 10000, NULL)",
                                   "DROP TRIGGER tr_SatilanUrunler_ekle", "DROP TRIGGER tr_SatilanUrunler_degistir",
                                   "ALTER TABLE SatilanUrunToplamlari DROP COLUMN IlkGun",
                                   "ALTER TABLE SatilanUrunToplamlari DROP COLUMN SonGun",
                                   // stand-ins for the triggers before the days
                                   "CREATE TRIGGER tr_SatilanUrunler_ekle AFTER INSERT ON SatilanUrunler BEGIN SELECT 1; END",
                                   "CREATE TRIGGER tr_SatilanUrunler_degistir AFTER UPDATE ON SatilanUrunler BEGIN SELECT 1; END"};
        // Replaces the combined day index with one on the day alone. The expected state is the
        // reverse.
        const QStringList dayIndex{"DROP INDEX ix_SatilanUrunGunlukToplamlari_GunToplam",
                                   "CREATE INDEX ix_SatilanUrunGunlukToplamlari_Gun ON SatilanUrunGunlukToplamlari (Gun)"};
        // The sale is inserted without the day triggers, so its day sum must be rebuilt from
        // Satislar.
        const QStringList saleDays{"DROP TRIGGER tr_Satislar_gun_ekle", "DROP TRIGGER tr_Satislar_gun_sil",
                                   "DROP TRIGGER tr_Satislar_gun_degistir", "DROP TRIGGER tr_satisHareketleri_gun_ekle",
                                   "DROP TRIGGER tr_satisHareketleri_gun_sil", "DROP TRIGGER tr_satisHareketleri_gun_degistir",
                                   "DROP TABLE SatisGunlukToplamlari",
                                   "INSERT INTO Satislar (SatisTarihi, ToplamTutar) VALUES ('2026-03-02 10:00:00', 50000)"};
        const QStringList invoiceDates{"DROP INDEX ix_Fatura_FaturaTipi_tarih", "DROP INDEX ix_Fatura_FaturaTipi_Belgetarihi",
                                       "DROP INDEX ix_Fatura_tarih", "DROP INDEX ix_Fatura_Belgetarihi"};
        // Returns a row only when an object of that name exists.
        const QString made = QStringLiteral("SELECT 1 FROM sqlite_master WHERE name = '%1'");
        // SELECT 1 always returns a row, so this row checks only the step bookkeeping.
        QTest::newRow("current layout") << QStringList() << QStringLiteral("SELECT 1");
        QTest::newRow("alert columns unindexed") << alerts << made.arg(QLatin1String("ix_Musteriler_OdemeTarihi"));
        QTest::newRow("name keys on TR_KEY")
            << nameKeys << QStringLiteral("SELECT 1 FROM Urunler WHERE UrunAdi = 'Çay' AND UrunAdiSira = TR_KEY(UrunAdi)");
        QTest::newRow("tables added later") << tables << made.arg(QLatin1String("IstasyonKilitleri"));
        QTest::newRow("returns in whole pieces")
            << returns << QStringLiteral("SELECT 1 FROM Uruniade WHERE AlisAdedi = 30000 AND "
                                         "(SELECT type FROM pragma_table_info('Uruniade') WHERE name = 'AlisAdedi') = 'MONEY'");
        QTest::newRow("one till") << tills << QStringLiteral("SELECT 1 FROM pragma_table_info('Tablo3') WHERE name = 'Istasyon'");
        QTest::newRow("sold lines without sums")
            << soldSums << QStringLiteral("SELECT 1 FROM SatilanUrunToplamlari WHERE UrunNo = 4 AND BirimAdedi = 20000 "
                                          "AND IlkGun = '2026-03-02' AND SonGun = '2026-03-02'");
        QTest::newRow("sold sums without their days")
            << soldDays << QStringLiteral("SELECT 1 FROM SatilanUrunToplamlari a, SatilanUrunToplamlari b "
                                          "WHERE a.UrunNo = 5 AND a.IlkGun = '2026-03-01' AND a.SonGun = '2026-03-03' "
                                          "AND b.UrunNo = 6 AND b.IlkGun IS NULL AND b.SonGun IS NULL AND EXISTS "
                                          "(SELECT 1 FROM sqlite_master WHERE name = 'tr_SatilanUrunler_ekle' AND sql LIKE '%IlkGun%') AND EXISTS "
                                          "(SELECT 1 FROM sqlite_master WHERE name = 'tr_SatilanUrunler_degistir' AND sql LIKE '%IlkGun%')");
        QTest::newRow("day index on the day alone")
            << dayIndex << QStringLiteral("SELECT 1 WHERE NOT EXISTS (%1) AND EXISTS (%2)")
                               .arg(made.arg(QLatin1String("ix_SatilanUrunGunlukToplamlari_Gun")),
                                    made.arg(QLatin1String("ix_SatilanUrunGunlukToplamlari_GunToplam")));
        QTest::newRow("sales without day sums")
            << saleDays << QStringLiteral("SELECT 1 FROM SatisGunlukToplamlari WHERE Gun = '2026-03-02' AND ToplamTutar = 50000");
        QTest::newRow("invoices without their date indexes")
            << invoiceDates << QStringLiteral("SELECT 1 WHERE (SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name IN "
                                              "('ix_Fatura_FaturaTipi_tarih', 'ix_Fatura_FaturaTipi_Belgetarihi', "
                                              "'ix_Fatura_tarih', 'ix_Fatura_Belgetarihi')) = 4");
        // Runs every list in sequence on one file. The single sale inserted by the sales list must
        // give a day count of 1.
        QTest::newRow("all of them") << alerts + nameKeys + tables + returns + tills + soldSums + dayIndex + saleDays
                                            + invoiceDates
                                     << QStringLiteral("SELECT 1 FROM SatisGunlukToplamlari WHERE SatisSayisi = 1");
    }
    // Each statement must run without throwing, so a list that no longer fits the fresh layout
    // fails here, not later.
    void olderFilesComeUpToDate()
    {
        QFETCH(QStringList, older);
        QFETCH(QString, current);
        TestEnvironment env;
        const QString path = env.path(QStringLiteral("veritabani.db"));
        {
            auto conn = db::Connection::openFile(path);
            for (const QString &sql : older)
                QVERIFY_THROWS_NO_EXCEPTION(conn->exec(sql));
            forgetUpgradeSteps(*conn);
        }
        auto conn = db::Connection::openFile(path);
        // isValid is true only when the check query returned a row.
        QVERIFY(conn->scalar(current).isValid());
        QCOMPARE(db::SchemaUpgrade::reached(*conn), db::SchemaUpgrade::latest());
        // The first connection is closed before the second opening, so only one holds the file.
        conn.reset();
        conn = db::Connection::openFile(path);
        // A second opening runs no steps and leaves one SemaSurumu row, so the upgrade kept a
        // single stamp rather than adding one.
        QCOMPARE(db::SchemaUpgrade::bringUpToDate(*conn), QList<int>());
        QCOMPARE(conn->scalar(QStringLiteral("SELECT count(*) FROM SemaSurumu")).toInt(), 1);
    }

    // A file kept at an earlier step takes the later steps only: what an earlier step would
    // mend is not looked for again.
    void theKeptStepDecides()
    {
        TestEnvironment env;
        const QString path = env.path(QStringLiteral("veritabani.db"));
        const int last = db::SchemaUpgrade::latest();
        {
            auto conn = db::Connection::openFile(path);
            // Removes an index that an earlier step makes and a trigger that the sale-day step
            // makes. The kept step is then set to just before the sale-day step.
            conn->exec(QStringLiteral("DROP INDEX ix_Musteriler_OdemeTarihi"));
            conn->exec(QStringLiteral("DROP TRIGGER tr_satisHareketleri_gun_degistir"));
            conn->exec(QStringLiteral("UPDATE SemaSurumu SET Adim = ?"), {kSaleDayStep - 1});
        }
        auto conn = db::Connection::openFile(path);
        // The opening runs the sale-day step onward and ends at the latest step.
        QCOMPARE(db::SchemaUpgrade::reached(*conn), last);
        QVERIFY(conn->scalar(QStringLiteral("SELECT 1 FROM sqlite_master WHERE name = 'tr_satisHareketleri_gun_degistir'")).isValid());
        // The index stays missing because the step that would restore it is not newer than the
        // kept one.
        QVERIFY(!conn->scalar(QStringLiteral("SELECT 1 FROM sqlite_master WHERE name = 'ix_Musteriler_OdemeTarihi'")).isValid());
    }

    // The kept step decides the opening: an older file comes up to date and the latest opens
    // as it is; a newer program's file, or a step that is no number, is refused before anything
    // is written, its files byte for byte as they were.
    void theKeptStepAtTheOpening_data()
    {
        QTest::addColumn<QString>("kept");     // the value in SemaSurumu, as SQL; empty: no row
        QTest::addColumn<QString>("refusal");  // the start of the message; empty: the file opens
        const int latest = db::SchemaUpgrade::latest();
        // %1 is the file's step and %2 is the latest step this program knows.
        const QString newer = QStringLiteral("Veritabanı bu programdan daha yeni bir DORNIKA ile güncellenmiş: dosya %1. "
                                             "şema adımında, bu program en çok %2. adımı tanıyor. Dosyaya dokunulmadı. "
                                             "Programı güncelleyip tekrar başlatın.");
        const QString unreadable = QStringLiteral("Veritabanının şema adımı okunamıyor (SemaSurumu: \"%1\")");
        // For example, the latest step plus one must be refused with a message giving that number
        // and the latest.
        QTest::newRow("older") << QString::number(latest - 1) << QString();
        QTest::newRow("the latest") << QString::number(latest) << QString();
        QTest::newRow("no row") << QString() << QString();
        QTest::newRow("newer") << QString::number(latest + 1) << newer.arg(latest + 1).arg(latest);
        QTest::newRow("far newer") << QStringLiteral("999") << newer.arg(999).arg(latest);
        // Text and a fraction are both unreadable as a step.
        QTest::newRow("not a number") << QStringLiteral("'on bir'") << unreadable.arg(QLatin1String("on bir"));
        QTest::newRow("a fraction") << QStringLiteral("10.5") << unreadable.arg(QLatin1String("10.5"));
    }
    void theKeptStepAtTheOpening()
    {
        QFETCH(QString, kept);
        QFETCH(QString, refusal);
        TestEnvironment env;
        const QString path = env.path(QStringLiteral("veritabani.db"));
        {
            auto conn = db::Connection::openFile(path);
            // The value is spliced in as raw SQL, so the stored step can be an integer, text or a
            // real number.
            conn->exec(QStringLiteral("DELETE FROM SemaSurumu"));
            if (!kept.isEmpty())
                conn->exec(QStringLiteral("INSERT INTO SemaSurumu (Adim) VALUES (%1)").arg(kept));
        }
        // Snapshots every file whose name starts with the database's name, side files included,
        // keyed by name. An unreadable file records a marker so the comparison still runs.
        const auto files = [&env] {
            QMap<QString, QByteArray> contents;
            const QDir folder(env.path());
            for (const QString &name : folder.entryList({QStringLiteral("veritabani.db*")}, QDir::Files)) {
                QFile file(folder.filePath(name));
                contents.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable"));
            }
            return contents;
        };
        // The snapshot is taken after the setup connection has closed.
        const QMap<QString, QByteArray> before = files();
        try {
            auto conn = db::Connection::openFile(path);
            // Reaching this line means the file opened, which a row that expects a refusal does
            // not allow.
            QVERIFY2(refusal.isEmpty(), "a file this program cannot know was opened");
            QCOMPARE(db::SchemaUpgrade::reached(*conn), db::SchemaUpgrade::latest());
            // Every opening that succeeds ends with exactly one row, including the no-row case.
            QCOMPARE(conn->scalar(QStringLiteral("SELECT count(*) FROM SemaSurumu")).toInt(), 1);
        } catch (const Error &e) {
            // A throw fails the row when no refusal was expected or when the message starts
            // differently.
            QVERIFY2(!refusal.isEmpty() && e.message().startsWith(refusal), qPrintable(e.message()));
            // A refused opening must not change, create or remove any of these files.
            QCOMPARE(files(), before);
        }
    }

    // A step that fails is undone whole: the file keeps its step and its rows, the opening says
    // which step failed, and the next opening takes it again.
    void aFailingStepLeavesTheFileAtTheStepBefore()
    {
        TestEnvironment env;
        const QString path = env.path(QStringLiteral("veritabani.db"));
        const int last = db::SchemaUpgrade::latest();
        // Joins the kept step, the sorted names of the sales' triggers and the day sums with '|'.
        // Any change to the step, the triggers or the sums changes the string.
        const QString state = QStringLiteral(
            "SELECT (SELECT Adim FROM SemaSurumu) || '|' || (SELECT group_concat(name) FROM (SELECT name FROM sqlite_master "
            "WHERE type = 'trigger' AND tbl_name IN ('Satislar', 'satisHareketleri') ORDER BY name)) || '|' || "
            "(SELECT group_concat(Gun || ':' || SatisSayisi || ':' || ToplamTutar) FROM SatisGunlukToplamlari)");
        QString before;
        {
            auto conn = db::Connection::openFile(path);
            // This sale is stored while its trigger is still there, so its day already has a sum.
            conn->exec(QStringLiteral("INSERT INTO Satislar (SatisTarihi, ToplamTutar) VALUES ('2026-03-02 10:00:00', 50000)"));
            // the sums' triggers of a file before them, but one
            conn->exec(QStringLiteral("DROP TRIGGER tr_satisHareketleri_gun_degistir"));
            // Without this trigger the second sale gets no day sum, so the step has real work to
            // do.
            conn->exec(QStringLiteral("DROP TRIGGER tr_Satislar_gun_ekle"));
            conn->exec(QStringLiteral("INSERT INTO Satislar (SatisTarihi, ToplamTutar) VALUES ('2026-03-03 10:00:00', 70000)"));
            // The kept step is set to just before the sale-day step, so the next opening runs that
            // step.
            conn->exec(QStringLiteral("UPDATE SemaSurumu SET Adim = ?"), {kSaleDayStep - 1});
            // a write the step makes fails, as a full disk would fail it
            conn->exec(QStringLiteral("CREATE TRIGGER fail BEFORE INSERT ON SatisGunlukToplamlari "
                                      "BEGIN SELECT RAISE(ABORT, 'disk dolu'); END"));
            // Records the state before the failing opening, for comparison afterward.
            before = conn->scalar(state).toString();
        }
        try {
            // The opening must throw. Falling through to QFAIL means the failure went unreported.
            db::Connection::openFile(path);
            QFAIL("the failing step was not reported");
        } catch (const Error &e) {
            // The message must name the step's number and title and say it was undone. It must
            // also carry the trigger's own message.
            QVERIFY2(e.message().startsWith(QStringLiteral("Veritabanı güncellenemedi: %1. adım (satışların günlük toplamları) "
                                                           "geri alındı").arg(kSaleDayStep)),
                     qPrintable(e.message()));
            QVERIFY2(e.message().contains(QStringLiteral("disk dolu")), qPrintable(e.message()));
        }
        // Step, triggers and sums must all read back exactly as before the failed opening.
        QCOMPARE(db::Connection::openFileReadOnly(path)->scalar(state).toString(), before);
        {
            // mended by hand, as the shop would mend a full disk
            QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("mend"));
            raw.setDatabaseName(path);
            QVERIFY(raw.open());
            QVERIFY(QSqlQuery(raw).exec(QStringLiteral("DROP TRIGGER fail")));
            raw.close();
        }
        // Called after the handle above has gone out of scope, because Qt's removeDatabase expects
        // no QSqlDatabase still to refer to the connection.
        QSqlDatabase::removeDatabase(QStringLiteral("mend"));
        auto conn = db::Connection::openFile(path);
        // The next opening takes the step again, this time completing it.
        QCOMPARE(db::SchemaUpgrade::reached(*conn), last);
        // Both days now have a sum, including the day whose sale was stored without its trigger.
        QCOMPARE(conn->scalar(QStringLiteral("SELECT group_concat(Gun || ':' || SatisSayisi || ':' || ToplamTutar) "
                                             "FROM SatisGunlukToplamlari")).toString(),
                 QStringLiteral("2026-03-02:1:50000,2026-03-03:1:70000"));
    }

    // Every value is wrapped in braces, so an embedded semicolon cannot start a new key. For
    // example, the server text must not add a DATABASE key of its own.
    void serverValuesAreQuotedForOdbc()
    {
        db::ServerLogin login;
        login.server = QStringLiteral("srv;DATABASE=master");
        login.database = QStringLiteral("dükkan");
        login.user = QStringLiteral("sa");
        login.password = QStringLiteral("p}w;d");
        // A } inside a value is doubled, so p}w;d becomes {p}}w;d}. The non-ASCII database name is
        // passed as it stands, alongside ClientCharset=UTF-8.
        QCOMPARE(db::Connection::odbcConnectionString(login),
                 QStringLiteral("DRIVER={FreeTDS};SERVER={srv;DATABASE=master};DATABASE={dükkan};UID={sa};"
                                "PWD={p}}w;d};ClientCharset=UTF-8;"));
    }
};

DORNIKA_TEST(TestSchema)
#include "TestSchema.moc"
