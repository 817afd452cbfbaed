#include "ChildProgram.h"
#include "LongLists.h"
#include "ShopBuilders.h"
#include "TestEnvironment.h"
#include "TestRegistry.h"

#include "shell/DatabaseStart.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <optional>
#include <signal.h>
#include <sys/stat.h>

namespace {

const QString kBarcode = QStringLiteral("8690000000012");

struct FileId {
    dev_t dev = 0;
    ino_t ino = 0;
    bool operator==(const FileId &) const = default;
};

std::optional<FileId> fileId(const QString &path)
{
    struct stat s;
    if (::stat(QFile::encodeName(path).constData(), &s) != 0)
        return std::nullopt;
    return FileId{s.st_dev, s.st_ino};
}

// the POSIX locks a process holds on a file, as the kernel lists them
int posixLocks(qint64 pid, const QString &path)
{
    const auto id = fileId(path);
    QFile locks(QStringLiteral("/proc/locks"));
    if (!id || !locks.open(QIODevice::ReadOnly))
        return -1;
    int count = 0;
    for (const QByteArray &line : locks.readAll().split('\n')) {
        const QList<QByteArray> f = line.simplified().split(' ');
        // "1: POSIX  ADVISORY  READ 16681 fe:00:10954167 128 128"
        if (f.size() < 6 || f[1] != "POSIX" || f[4].toLongLong() != pid)
            continue;
        if (f[5].split(':').value(2).toULongLong() == id->ino)
            ++count;
    }
    return count;
}

// the process's descriptors of the shop database's files: "name" for a file
// that is still the one under that name, "name (deleted)" for one unlinked
QStringList databaseDescriptors(qint64 pid, const QString &folder)
{
    QStringList out;
    const QString fds = QStringLiteral("/proc/%1/fd").arg(pid);
    for (const QString &fd : QDir(fds).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        const QString link = QFile::symLinkTarget(fds + QLatin1Char('/') + fd);
        if (!link.startsWith(folder + QStringLiteral("/veritabani.db")))
            continue;
        const bool same = fileId(fds + QLatin1Char('/') + fd) == fileId(link);
        out << QFileInfo(link).fileName() + (same ? QString() : QStringLiteral(" (deleted)"));
    }
    out.sort();
    return out;
}

// another program's connection (the sqlite3 shell, a report, a backup
// script): opened, read, closed
void readFromAnotherConnection(const QString &path, const std::function<void(QSqlDatabase &)> &use)
{
    const QString name = QStringLiteral("another-program");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        QVERIFY(db.open());
        use(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

bool readLine(QProcess &program, const QString &wanted, QString *seen)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 90000) {
        while (program.canReadLine()) {
            const QString line = QString::fromUtf8(program.readLine()).trimmed();
            *seen += line + QLatin1Char('\n');
            if (line.startsWith(wanted))
                return true;
        }
        if (program.state() != QProcess::Running || !program.waitForReadyRead(1000))
            if (program.state() != QProcess::Running)
                return false;
    }
    return false;
}

} // namespace

// The whole program, as a shop meets it: each of its file dialogs opened on
// the shop folder and cancelled, a second program reading the database
// meanwhile. The program keeps its locks on the database, so what it saves
// after that is in the file others read and survives a power cut.
class TestDatabaseLocks : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fileDialogsLeaveTheDatabaseLocked_data()
    {
        // the steps that open the dialog from the start's sales screen, and
        // those that come back to it after the dialog
        QTest::addColumn<QStringList>("open");
        QTest::addColumn<QStringList>("back");
        const QStringList closeSalesScreen{QStringLiteral("answer:yes"), QStringLiteral("key:Escape@seriNumarasi")};
        const QStringList closeSettings{QStringLiteral("click:FormFisAyar/kapat"), QStringLiteral("click:ToolButton5")};
        QTest::newRow("Veritabanını Yedekle") << QStringList{QStringLiteral("click:VeritabannYedekle1")} << QStringList();
        QTest::newRow("Arka Plan Resmi") << QStringList{QStringLiteral("click:menuResimSec")} << QStringList();
        QTest::newRow("Tasarım Dosyası")
            << closeSalesScreen + QStringList{QStringLiteral("click:MaazaFiAyar1"), QStringLiteral("click:FormFisAyar/BitBtn8")}
            << closeSettings;
        QTest::newRow("Excel Dosyası")
            << closeSalesScreen + QStringList{QStringLiteral("click:MaazaFiAyar1"), QStringLiteral("click:FormFisAyar/BitBtn18")}
            << closeSettings;
        QTest::newRow("Belge Seç") << QStringList{QStringLiteral("click:N3"),
                                                   QStringLiteral("text:FormInsanKaynaklari/ComboBox5=Ayşe Yılmaz"),
                                                   QStringLiteral("text:FormInsanKaynaklari/Edit12=Kimlik"),
                                                   QStringLiteral("click:FormInsanKaynaklari/sLabelFX3")}
                                   << QStringList();
    }
    void fileDialogsLeaveTheDatabaseLocked()
    {
        QFETCH(QStringList, open);
        QFETCH(QStringList, back);
        TestEnvironment env;
        const QString database = env.path(QStringLiteral("veritabani.db"));
        {
            auto c = openShopDatabase();
            testshop::addProduct(*c, QStringLiteral("Ekmek"),
                                 {{QStringLiteral("SeriNumarasi"), kBarcode}, {QStringLiteral("KategoriNo"), 1},
                                  {QStringLiteral("BirimSatisFiyati"), QVariant::fromValue(testshop::m("10"))},
                                  {QStringLiteral("StoktakiBirimMiktari"), QVariant::fromValue(testshop::m("50"))}});
            c->insert(QStringLiteral("Personel"), {{QStringLiteral("AdiSoyadi"), QStringLiteral("Ayşe Yılmaz")}});
        }

        const QStringList steps = open
                                  + QStringList{QStringLiteral("files:") + env.path(),
                                                QStringLiteral("wait:") + env.path(QStringLiteral("go"))}
                                  + back
                                  + QStringList{QStringLiteral("text:seriNumarasi=") + kBarcode,
                                                QStringLiteral("key:Return@seriNumarasi"),
                                                QStringLiteral("click:BitBtnNakit"),
                                                QStringLiteral("click:FormDialog/BitBtn1"), // not printed
                                                QStringLiteral("say:sold")};
        ChildProgram run(env.path(), env.programEnvironment(), QStringLiteral(DORNIKA_DRIVEN_BINARY), steps);
        QProcess &dornika = run.process;
        QVERIFY(dornika.waitForStarted());
        const qint64 pid = dornika.processId();
        QString output;
        QVERIFY2(readLine(dornika, QStringLiteral("listed"), &output), qPrintable(output));
        QVERIFY2(output.contains(env.path()), qPrintable(output));
        QVERIFY2(posixLocks(pid, database) > 0, "the program holds no lock on the database after the dialog");

        // the sqlite3 shell or a report, meanwhile
        readFromAnotherConnection(database, [](QSqlDatabase &db) {
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM [Urunler]")) && q.next());
        });

        QFile go(env.path(QStringLiteral("go")));
        QVERIFY(go.open(QIODevice::WriteOnly));
        go.close();
        QVERIFY2(readLine(dornika, QStringLiteral("sold"), &output), qPrintable(output));
        // the sale is written when the key's click has been handled: wait for it in the file
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(database + QStringLiteral("-wal")), 10000);

        // the program writes to the files every other program reads
        QCOMPARE(databaseDescriptors(pid, env.path()),
                 (QStringList{QStringLiteral("veritabani.db"), QStringLiteral("veritabani.db-shm"),
                              QStringLiteral("veritabani.db-wal")}));
        // and nobody takes the file to himself while it runs
        readFromAnotherConnection(database, [](QSqlDatabase &db) {
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE")));
            QVERIFY2(!q.exec(QStringLiteral("BEGIN EXCLUSIVE")), "a second connection took the database to itself");
            QVERIFY2(q.lastError().text().contains(QStringLiteral("locked")), qPrintable(q.lastError().text()));
        });

        // a power cut: what the program said was saved is there at the next start
        QTRY_VERIFY2_WITH_TIMEOUT(saleCount(database) == 1, qPrintable(output), 10000);
        ::kill(pid_t(pid), SIGKILL);
        QVERIFY(dornika.waitForFinished(10000));
        QCOMPARE(saleCount(database), 1);
    }

    // Each list window opened on lists longer than a block and closed; then
    // another program commits and checkpoints the whole log, and this
    // program saves an expense and makes a backup.
    void listWindowsLeaveNoReadOpen_data()
    {
        QTest::addColumn<QString>("command"); // the clicks that open it, by a comma
        QTest::addColumn<QString>("window");
        QTest::newRow("Ürün Ekle, Detay") << "menuUrunBilgileriD" << "formUrunBilgileriD";
        QTest::newRow("FİNANS") << "MenuAylikOdemeler" << "formAylikOdemeler";
        QTest::newRow("Satış Detay") << "MenuTumSatislar" << "formTumSatislar";
        QTest::newRow("Fatura Listeleme") << "BtnFatura,FormFatura/BitBtn3" << "formFaturaListRapor";
        QTest::newRow("İNSAN KAYNAKLARI") << "N3" << "FormInsanKaynaklari";
        QTest::newRow("Masraflar & Giderler") << "Masraflar1" << "FormMasraflarGiderler";
    }
    void listWindowsLeaveNoReadOpen()
    {
        QFETCH(QString, command);
        QFETCH(QString, window);
        TestEnvironment env;
        const QString database = env.path(QStringLiteral("veritabani.db"));
        {
            auto c = openShopDatabase();
            longlists::fill(*c);
        }
        const QString expenses = QStringLiteral("FormMasraflarGiderler");
        const QString backup = env.path(QStringLiteral("yedek"));
        // the sales screen closed first: the main window opens one working window at a time
        QStringList steps{
            QStringLiteral("answer:yes"), QStringLiteral("key:Escape@seriNumarasi"),
            QStringLiteral("gone:seriNumarasi")};
        for (const QString &click : command.split(QLatin1Char(',')))
            steps << QStringLiteral("click:") + click;
        steps += QStringList{
            QStringLiteral("shown:") + window, QStringLiteral("key:Escape@") + window, QStringLiteral("gone:") + window, QStringLiteral("say:closed"),
            QStringLiteral("wait:") + env.path(QStringLiteral("go")),
            QStringLiteral("click:Masraflar1"), QStringLiteral("shown:") + expenses,
            QStringLiteral("text:%1/EdtGiderAdi=Kira").arg(expenses),
            QStringLiteral("text:%1/EdtGiderMiktari=125").arg(expenses),
            QStringLiteral("click:%1/BitBtn1").arg(expenses),
            QStringLiteral("click:VeritabannYedekle1"), QStringLiteral("save:") + backup};
        ChildProgram run(env.path(), env.programEnvironment(), QStringLiteral(DORNIKA_DRIVEN_BINARY), steps);
        QProcess &dornika = run.process;
        QVERIFY(dornika.waitForStarted());
        QString output;
        QVERIFY2(readLine(dornika, QStringLiteral("closed"), &output), qPrintable(output));

        longlists::OtherProgram other(database);
        const QString failed = other.commitAndCheckpoint();
        QVERIFY2(failed.isEmpty(), qPrintable(failed));

        QFile go(env.path(QStringLiteral("go")));
        QVERIFY(go.open(QIODevice::WriteOnly));
        go.close();
        QVERIFY2(readLine(dornika, QStringLiteral("box YENİ GİDER BAŞARIYLA KAYDEDİLDİ."), &output), qPrintable(output));
        QVERIFY2(readLine(dornika, QStringLiteral("box  Veritabanınız başarılı bir şekilde yedeklendi."), &output),
                 qPrintable(output));
        QCOMPARE(other.number("SELECT COUNT(*) FROM MasrafGiderler WHERE GiderAdi = 'Kira'"), 1);
        const QString copy = backup + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(".db");
        longlists::OtherProgram copied(copy);
        QCOMPARE(copied.number("SELECT COUNT(*) FROM MasrafGiderler WHERE GiderAdi = 'Kira'"), 1);
        // the other program's change is in the copy too
        QCOMPARE(copied.number("SELECT COUNT(*) FROM Urunler WHERE UrunAdi = 'Dışarıdan'"), 1);
    }

private:
    // read by a fresh connection of this process
    static int saleCount(const QString &path)
    {
        int count = -1;
        readFromAnotherConnection(path, [&count](QSqlDatabase &db) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("SELECT COUNT(*) FROM [SatilanUrunler]")) && q.next())
                count = q.value(0).toInt();
        });
        return count;
    }
};

DORNIKA_TEST(TestDatabaseLocks)
#include "TestDatabaseLocks.moc"
