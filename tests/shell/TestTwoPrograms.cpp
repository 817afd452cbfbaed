#include "ChildProgram.h"
#include "ShopBuilders.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"

#include "db/Query.h"
#include "platform/SettingsStore.h"
#include "shell/DatabaseStart.h"

#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTest>
#include <signal.h>

namespace {

// every value of the open sale's rows, in their order
QList<QVariantList> openSaleRows()
{
    auto c = openShopDatabase();
    QList<QVariantList> rows;
    const int columns = int(c->table(QStringLiteral("GeciciSatilanUrunler")).columns.size());
    db::Query q = c->query(QStringLiteral("SELECT * FROM [GeciciSatilanUrunler] ORDER BY [UrunSatisNo]"));
    while (q.next()) {
        QVariantList row;
        for (int i = 0; i < columns; ++i)
            row << q.raw(i);
        rows << row;
    }
    return rows;
}

qint64 claimingProcess()
{
    auto c = openShopDatabase();
    return c->scalar(QStringLiteral("SELECT [SurecNo] FROM [IstasyonKilitleri] WHERE [Istasyon] = ?"),
                     {QSysInfo::machineHostName()})
        .toLongLong();
}

} // namespace

// Two DORNIKAs on one shop folder, each with its own settings and lock
// folder, both named after the computer: the till's name is the first's.
class TestTwoPrograms : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void theSecondProgramOnOneTillIsRefused()
    {
        TestEnvironment env;
        {
            auto c = openShopDatabase();
            testshop::addTea(*c);
        }
        // the first sells: a line on its open sale
        ChildProgram first(env.path(), env.programEnvironment(), QStringLiteral(DORNIKA_DRIVEN_BINARY),
                           {QStringLiteral("text:seriNumarasi=111"), QStringLiteral("key:Return@seriNumarasi"),
                            QStringLiteral("say:sold")});
        QTRY_VERIFY2_WITH_TIMEOUT(first.says(QStringLiteral("sold")), qPrintable(first.output), 60000);
        const QList<QVariantList> sale = openSaleRows();
        QCOMPARE(sale.size(), 1);
        QCOMPARE(claimingProcess(), first.process.processId());

        // the second, with settings and a lock of its own
        QProcessEnvironment own = env.programEnvironment();
        own.insert(QStringLiteral("DORNIKA_SETTINGS_DIR"), env.path(QStringLiteral("ikinci/settings")));
        own.insert(QStringLiteral("DORNIKA_LOCK_DIR"), env.path(QStringLiteral("ikinci/lock")));
        own.insert(QStringLiteral("DORNIKA_DIALOG_LOG"), env.path(QStringLiteral("ikinci/dialogs.log")));
        QProcess second;
        second.setProcessEnvironment(own);
        second.setWorkingDirectory(env.path());
        second.start(QStringLiteral(DORNIKA_BINARY), {});
        QVERIFY(second.waitForFinished(60000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        const QString refusal = QStringLiteral("UYARI ! \"%1\" kasası şu anda başka bir DORNIKA tarafından kullanılıyor")
                                    .arg(QSysInfo::machineHostName());
        QVERIFY(QString::fromUtf8(second.readAllStandardError()).contains(QStringLiteral("DORNIKA: ") + refusal));
        QFile log(env.path(QStringLiteral("ikinci/dialogs.log")));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString shown = QString::fromUtf8(log.readAll());
        QVERIFY2(shown.startsWith(QStringLiteral("DORNIKA\t") + refusal), qPrintable(shown));
        // how to give the second its own name: the line and the file it goes in
        QVERIFY2(shown.contains(QStringLiteral("\"Istasyon=KASA2\"")), qPrintable(shown));
        QVERIFY2(shown.contains(env.path(QStringLiteral("ikinci/settings/DORNIKA.ini"))), qPrintable(shown));
        QCOMPARE(shown.count(u'\n'), 1);
        // nothing of the first's sale was read into the second or changed
        QCOMPARE(openSaleRows(), sale);
        QCOMPARE(claimingProcess(), first.process.processId());

        // the first killed outright: its claim does not hold the next start,
        // which goes on with the till's open sale
        ::kill(pid_t(first.process.processId()), SIGKILL);
        QVERIFY(first.process.waitForFinished(30000));
        ChildProgram next(env.path(), own, QStringLiteral(DORNIKA_DRIVEN_BINARY), {QStringLiteral("shown:FormUrunSatis")});
        QTRY_VERIFY2_WITH_TIMEOUT(next.says(QStringLiteral("shown FormUrunSatis")), qPrintable(next.output), 60000);
        QCOMPARE(claimingProcess(), next.process.processId());
        QCOMPARE(openSaleRows(), sale);

        // a normal end gives the name back
        ::kill(pid_t(next.process.processId()), SIGTERM);
        QVERIFY(next.process.waitForFinished(30000));
        QCOMPARE(next.process.exitCode(), 0);
        QCOMPARE(claimingProcess(), 0);
    }
};

DORNIKA_TEST(TestTwoPrograms)
#include "TestTwoPrograms.moc"
