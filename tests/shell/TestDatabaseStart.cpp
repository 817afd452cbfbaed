#include "ChildProgram.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"

#include "core/Error.h"
#include "db/Query.h"
#include "db/SchemaUpgrade.h"
#include "platform/SettingsNames.h"
#include "shell/DatabaseStart.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

class TestDatabaseStart : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fileDatabaseUnlessExactlySql_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::newRow("empty") << QString();
        QTest::newRow("upper case") << QStringLiteral("SQL");
    }
    void fileDatabaseUnlessExactlySql()
    {
        QFETCH(QString, choice);
        TestEnvironment env;
        env.settings().write(setting::veritabani, choice);
        auto connection = openShopDatabase();
        QCOMPARE(connection->engine(), db::Connection::Engine::SQLite);
        QVERIFY(QFile::exists(env.path(QStringLiteral("veritabani.db"))));
        QCOMPARE(connection->scalar(QStringLiteral("SELECT COUNT(*) FROM [Kategoriler]")).toInt(), 2);
    }

    void unreachableServerEndsTheStartWithTheDriversError()
    {
        TestEnvironment env;
        SettingsStore s = env.settings();
        s.write(setting::veritabani, QStringLiteral("sql"));
        s.write(setting::veritabaniServer, QStringLiteral("127.0.0.1"));
        s.write(setting::veritabaniDB, QStringLiteral("dukkan"));
        s.write(setting::veritabaniUser, QStringLiteral("sa"));
        s.write(setting::veritabaniPassword, QStringLiteral("gizli"));
        QVERIFY_THROWS_EXCEPTION(Error, openShopDatabase());

        // the whole program: the error is shown and the program ends
        QProcess dornika;
        dornika.setProcessEnvironment(env.programEnvironment());
        dornika.setWorkingDirectory(env.path());
        dornika.start(QStringLiteral(DORNIKA_BINARY), {});
        QVERIFY(dornika.waitForFinished(60000));
        QCOMPARE(dornika.exitCode(), 1);
        QFile log(env.path(QStringLiteral("dialogs.log")));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(log.readAll()).contains(QStringLiteral("FreeTDS")));
        QVERIFY(!QFile::exists(env.path(QStringLiteral("veritabani.db"))));
    }

    // Each bad shop file: a message saying in Turkish what is wrong and what to do (SQLite's
    // words may follow on the next line), a clean exit, the file as it was (but for the till's
    // claim, taken before the windows read and given back).
    void badShopFilesEndTheStartWithAMessage_data()
    {
        QTest::addColumn<QByteArray>("content");   // "-" a file missing two tables, "/" a folder, "~" a damaged page,
                                                   // "<" the first 20 KB of a shop file, ">" a newer program's file
        QTest::addColumn<QString>("message");      // its first line after the title
        QTest::newRow("zero bytes") << QByteArray() << "Veritabanı dosyası boş, bir dükkân veritabanı değil:";
        QTest::newRow("not a database") << QByteArray(4096, 'x') << "Dosya bir SQLite veritabanı değil;";
        QTest::newRow("tables missing") << QByteArray("-") << "Veritabanı dosyasında dükkânın tabloları eksik: GeciciSatilanUrunler, Musteriler";
        QTest::newRow("a folder") << QByteArray("/") << "Veritabanı dosyası açılamıyor: dosya yok, bir klasör ya da erişim izni yok.";
        QTest::newRow("truncated") << QByteArray("<") << "Veritabanı dosyası bozuk (yarım kalmış ya da hasar görmüş).";
        QTest::newRow("a damaged page") << QByteArray("~") << "Veritabanı dosyası bozuk (yarım kalmış ya da hasar görmüş).";
        QTest::newRow("a newer program's") << QByteArray(">")
                                           << QStringLiteral("Veritabanı bu programdan daha yeni bir DORNIKA ile güncellenmiş: "
                                                             "dosya 999. şema adımında, bu program en çok %1. adımı tanıyor.")
                                                  .arg(db::SchemaUpgrade::latest());
    }
    void badShopFilesEndTheStartWithAMessage()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        TestEnvironment env;
        const QString path = env.path(QStringLiteral("veritabani.db"));
        if (content == "-" || content == "~" || content == "<" || content == ">") {
            {
                auto conn = openShopDatabase();
                if (content == ">")
                    conn->exec(QStringLiteral("UPDATE [SemaSurumu] SET [Adim] = 999"));
                if (content == "-") {
                    conn->exec(QStringLiteral("DROP TABLE [Musteriler]"));
                    conn->exec(QStringLiteral("DROP TABLE [GeciciSatilanUrunler]"));
                }
            }
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            if (content == "~") { // the shop details' table, read by the first window
                QVERIFY(f.seek(4096));
                f.write(QByteArray(80, 'X'));
            } else if (content == "<") {
                QVERIFY(f.resize(20000));
            }
        } else if (content == "/") {
            QVERIFY(QDir().mkpath(path));
        } else {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        QFile before(path);
        const QByteArray bytes = before.open(QIODevice::ReadOnly) ? before.readAll() : QByteArray();
        before.close();
        // a newer program's file is not claimed either: every byte stays
        const QList<int> claimPages = content == ">" ? QList<int>() : claimTablePages(path);

        const RunResult run = runDornika(env);
        QCOMPARE(run.exitCode, 1);
        const QStringList lines = run.dialogs.split(QStringLiteral("\\n"));
        QVERIFY2(lines.size() > 2 && lines.at(2).startsWith(message), qPrintable(run.dialogs));
        QFile after(path);
        QCOMPARE(withoutPages(after.open(QIODevice::ReadOnly) ? after.readAll() : QByteArray(), claimPages),
                 withoutPages(bytes, claimPages));
    }

    // A first start killed while it makes the file leaves a scratch file and
    // its lock, which the next start replaces at once.
    void aHalfMadeFileIsNeverTheShop()
    {
        TestEnvironment env;
        QFile scratch(env.path(QStringLiteral("veritabani.db.yeni")));
        QVERIFY(scratch.open(QIODevice::WriteOnly));
        scratch.write("half a database");
        scratch.close();
        const QString lockPath = env.path(QStringLiteral("veritabani.db.yeni.kilit"));
        QByteArray lockOfTheDead;
        {
            QLockFile lock(lockPath);
            QVERIFY(lock.lock());
            QFile held(lockPath);
            QVERIFY(held.open(QIODevice::ReadOnly));
            lockOfTheDead = held.readAll();
        }
        QProcess ended;
        ended.start(QStringLiteral("true"));
        QVERIFY(ended.waitForStarted());
        const qint64 dead = ended.processId();
        QVERIFY(ended.waitForFinished());
        lockOfTheDead.replace(0, lockOfTheDead.indexOf('\n'), QByteArray::number(dead));
        QFile left(lockPath);
        QVERIFY(left.open(QIODevice::WriteOnly));
        left.write(lockOfTheDead);
        left.close();

        QElapsedTimer took;
        took.start();
        auto conn = openShopDatabase();
        QVERIFY2(took.elapsed() < 20000, "the dead start's lock was waited out");
        QCOMPARE(conn->scalar(QStringLiteral("SELECT COUNT(*) FROM [Kategoriler]")).toInt(), 2);
        QVERIFY(!QFile::exists(env.path(QStringLiteral("veritabani.db.yeni"))));
        QVERIFY(!QFile::exists(lockPath));
    }

    // Two tills started at once on a folder without a database: one makes the
    // file, the other waits for it and opens it; neither is refused, and both
    // write into the one file (neither into one the other replaced).
    void twoTillsStartingTogetherShareTheNewFile()
    {
        for (int round = 0; round < 20; ++round) {
            TestEnvironment env;
            const QString go = env.path(QStringLiteral("basla"));
            ChildProgram first(env.path(), env.programEnvironment(), QStringLiteral(OPEN_SHOP_DATABASE_BINARY),
                               {QStringLiteral("KASA1"), go});
            ChildProgram second(env.path(), env.programEnvironment(), QStringLiteral(OPEN_SHOP_DATABASE_BINARY),
                                {QStringLiteral("KASA2"), go});
            QVERIFY(first.process.waitForStarted() && second.process.waitForStarted());
            QVERIFY(QFile(go).open(QIODevice::WriteOnly));
            for (ChildProgram *till : {&first, &second}) {
                QVERIFY(till->process.waitForFinished(60000));
                QVERIFY2(till->says(QStringLiteral("opened")) && till->process.exitCode() == 0,
                         qPrintable(QStringLiteral("round %1: %2").arg(round).arg(till->output)));
            }
            auto conn = openShopDatabase();
            QCOMPARE(conn->scalar(QStringLiteral("SELECT group_concat([KategoriAdi]) FROM (SELECT [KategoriAdi] FROM "
                                                 "[Kategoriler] WHERE [KategoriAdi] LIKE 'KASA%' ORDER BY 1)")).toString(),
                     QStringLiteral("KASA1,KASA2"));
            QCOMPARE(QDir(env.path()).entryList({QStringLiteral("veritabani.db.yeni*")}, QDir::Files), QStringList());
        }
    }

    // Another program holding the write lock past the wait every write takes: the start
    // says the database is busy (not that it takes no writes) and asks whether to try
    // again; yes waits for it once more and opens, no ends the start.
    void aBusyDatabaseAtTheStartIsAskedAbout()
    {
        TestEnvironment env;
        openShopDatabase().reset();
        const QString busy = QStringLiteral("Dükkân veritabanı açılamadı.\r\rVeritabanı başka bir kasa ya da program "
                                            "tarafından kullanılıyor ve beklenen sürede bırakılmadı.");
        const QString question = QStringLiteral("\r\rTekrar denensin mi? (Hayır: program kapanır.)");
        {
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("baska"));
            other.setDatabaseName(env.path(QStringLiteral("veritabani.db")));
            QVERIFY(other.open());
            QVERIFY(QSqlQuery(other).exec(QStringLiteral("BEGIN IMMEDIATE")));
            env.dialogs().onShow([&other](const dialogs::Shown &) { QSqlQuery(other).exec(QStringLiteral("ROLLBACK")); });
            env.dialogs().queue(dialogs::Answer::Yes);
            QVERIFY(openShopDatabaseAtStart());
            QCOMPARE(env.dialogs().texts().size(), 1);
            QVERIFY2(env.dialogs().lastText().startsWith(busy) && env.dialogs().lastText().endsWith(question),
                     qPrintable(env.dialogs().lastText()));

            env.dialogs().clear();
            env.dialogs().onShow({});
            QVERIFY(QSqlQuery(other).exec(QStringLiteral("BEGIN IMMEDIATE")));
            QVERIFY_THROWS_EXCEPTION(db::DatabaseBusy, openShopDatabaseAtStart());
            QCOMPARE(env.dialogs().texts().size(), 1);
            // the program: the one question, answered no, ends it
            const RunResult run = runDornika(env);
            QCOMPARE(run.exitCode, 1);
            const QString logged = dialogs::displayText(env.dialogs().lastText()).replace(u'\n', QStringLiteral("\\n"));
            QCOMPARE(run.dialogs, QStringLiteral("DORNIKA\t") + logged + u'\n');
            QVERIFY(QSqlQuery(other).exec(QStringLiteral("ROLLBACK")));
            other.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("baska"));
    }

    // what a design save killed midway left is gone after the next start,
    // even one that goes no further than the database
    void aStartRemovesKilledDesignSavesLeftovers()
    {
        TestEnvironment env;
        const QByteArray begun = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<dornika-report version=\"1\"";
        for (const QString &name : {QStringLiteral("tasarim.fr3.AbCdEf"), QStringLiteral("tasarim.fr3.backup"),
                                    QStringLiteral("veritabani.db")}) {
            QFile file(env.path(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(name.endsWith(QStringLiteral("AbCdEf")) ? begun : QByteArray("kendi dosyam"));
        }
        QCOMPARE(runDornika(env).exitCode, 1);
        QVERIFY(!QFile::exists(env.path(QStringLiteral("tasarim.fr3.AbCdEf"))));
        QVERIFY(QFile::exists(env.path(QStringLiteral("tasarim.fr3.backup"))));
    }

    void aFileThatTakesNoWritesIsSaidAtOnce()
    {
        TestEnvironment env;
        openShopDatabase().reset();
        // what a read-only file or folder does to SQLite, without needing a user that files refuse
        auto conn = db::Connection::openFileReadOnly(env.path(QStringLiteral("veritabani.db")));
        try {
            conn->checkWritable(QStringLiteral("veritabani.db"));
            QFAIL("a read-only file was taken for a writable one");
        } catch (const Error &e) {
            QVERIFY2(e.message().startsWith(QStringLiteral("Veritabanına yazılamıyor (salt okunur dosya ya da klasör)")),
                     qPrintable(e.message()));
        }
    }

private:
    // the pages of the till's claims in a shop file that opens (none in one that does not)
    static QList<int> claimTablePages(const QString &path)
    {
        QList<int> pages;
        try {
            auto conn = db::Connection::openFileReadOnly(path);
            db::Query q = conn->query(QStringLiteral("SELECT [rootpage] FROM [sqlite_master] WHERE [tbl_name] = 'IstasyonKilitleri'"));
            while (q.next())
                pages << q.integer(0);
        } catch (const Error &) {
        }
        return pages;
    }
    static QByteArray withoutPages(QByteArray file, const QList<int> &pages)
    {
        if (file.size() < 100)
            return file;
        const int pageSize = (uchar(file.at(16)) << 8) | uchar(file.at(17)); // as the header says
        for (int page : pages)
            if (qsizetype(page) * pageSize <= file.size())
                file.replace(qsizetype(page - 1) * pageSize, pageSize, QByteArray(pageSize, '\0'));
        return file;
    }

    struct RunResult {
        int exitCode = -1;
        QString dialogs;
    };
    static RunResult runDornika(TestEnvironment &env)
    {
        QProcess dornika;
        dornika.setProcessEnvironment(env.programEnvironment());
        dornika.setWorkingDirectory(env.path());
        dornika.start(QStringLiteral(DORNIKA_BINARY), {});
        RunResult result;
        if (!dornika.waitForFinished(60000))
            return result;
        result.exitCode = dornika.exitStatus() == QProcess::NormalExit ? dornika.exitCode() : -1;
        QFile log(env.path(QStringLiteral("dialogs.log")));
        if (log.open(QIODevice::ReadOnly))
            result.dialogs = QString::fromUtf8(log.readAll());
        return result;
    }
};

DORNIKA_TEST(TestDatabaseStart)
#include "TestDatabaseStart.moc"
