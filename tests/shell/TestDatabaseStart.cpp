#include "TestEnvironment.h"
#include "TestRegistry.h"

#include "core/Error.h"
#include "platform/SettingsNames.h"
#include "shell/DatabaseStart.h"

#include <QFile>
#include <QProcess>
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
        QProcessEnvironment pe = QProcessEnvironment::systemEnvironment();
        pe.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        pe.insert(QStringLiteral("DORNIKA_LOCK_DIR"), env.path(QStringLiteral("lock")));
        pe.insert(QStringLiteral("DORNIKA_SETTINGS_DIR"), env.settingsDirectory());
        pe.insert(QStringLiteral("DORNIKA_DIALOG_LOG"), env.path(QStringLiteral("dialogs.log")));
        dornika.setProcessEnvironment(pe);
        dornika.setWorkingDirectory(env.path());
        dornika.start(QStringLiteral(DORNIKA_BINARY), {});
        QVERIFY(dornika.waitForFinished(60000));
        QCOMPARE(dornika.exitCode(), 1);
        QFile log(env.path(QStringLiteral("dialogs.log")));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(log.readAll()).contains(QStringLiteral("FreeTDS")));
        QVERIFY(!QFile::exists(env.path(QStringLiteral("veritabani.db"))));
    }
};

DORNIKA_TEST(TestDatabaseStart)
#include "TestDatabaseStart.moc"
