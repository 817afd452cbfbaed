/*
 * Checks that each way of opening a user-named file refuses the open shop database's files: the
 * database, its -wal and -shm companions, and a symbolic link to it. Refusing must also keep the
 * locks SQLite holds on the database. Each data row pairs one entry of the readers table with one
 * file name. The test counts this process's POSIX locks on the database before and after the
 * reader runs, then runs an integrity check. Two further tests cover a backup whose day-based name
 * falls on an open file, and the guard ending once the database closes.
 */
#include "ShopFixture.h"
#include "TestRegistry.h"

#include "core/Error.h"
#include "core/LiveDatabaseFiles.h"
#include "db/DatabaseCopy.h"
#include "platform/FileDialogs.h"
#include "platform/SheetRead.h"
#include "report/DesignFile.h"
#include "shell/DatabaseBackup.h"
#include "shell/PictureBox.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// this process's POSIX locks on a file
int ownLocks(const QString &path)
{
    // Reads the kernel's lock table and counts the lines whose type is POSIX, whose owner is this
    // process and whose device:inode field names the file's inode. It returns -1 when the file or
    // the table cannot be read, and the callers' "> 0" checks treat that as a failure.
    struct stat s;
    QFile locks(QStringLiteral("/proc/locks"));
    if (::stat(QFile::encodeName(path).constData(), &s) != 0 || !locks.open(QIODevice::ReadOnly))
        return -1;
    int count = 0;
    for (const QByteArray &line : locks.readAll().split('\n')) {
        const QList<QByteArray> f = line.simplified().split(' ');
        // simplified() collapses runs of spaces. A line such as "1: POSIX ADVISORY WRITE 4321
        // 08:02:777 0 EOF" gives f[4] = "4321", checked against the pid, and f[5] = "08:02:777",
        // whose third part, 777, is compared with the inode.
        if (f.size() >= 6 && f[1] == "POSIX" && f[4].toLongLong() == ::getpid()
            && f[5].split(':').value(2).toULongLong() == s.st_ino)
            ++count;
    }
    return count;
}

// what reads or writes a file named from outside; true when it refused
using Reader = std::function<bool(ShopFixture &, const QString &)>;

// Runs the work and returns true only when it throws an Error whose message begins with the
// shop-database refusal text. Returning normally, or an Error with any other message, gives false;
// exceptions of other types pass through.
bool throwsRefusal(const std::function<void()> &work)
{
    try {
        work();
    } catch (const Error &e) {
        return e.message().startsWith(QStringLiteral("Bu dosya dükkânın kullanımdaki veritabanına ait"));
    }
    return false;
}

const QHash<QString, Reader> &readers()
{
    // Built once, on first use. Each entry takes the fixture and a path and returns true when that
    // way of opening the file turned it down. Its six keys, times four file names, make the data
    // rows.
    static const QHash<QString, Reader> table{
        {QStringLiteral("file dialog"),
         [](ShopFixture &f, const QString &path) {
             QFileDialog *dialog = filedialogs::create(nullptr, QStringLiteral("OpenDialog1"), QStringLiteral("Aç"),
                                                       QFileDialog::AcceptOpen);
             dialog->setDirectory(f.env.path());
             dialog->selectFile(path);
             dialog->show();
             QMetaObject::invokeMethod(dialog, &QDialog::accept); // as its "Aç" key does
             // A refused selection leaves the dialog open and not accepted. Both must hold and the
             // last message must be the refusal, so a dialog that simply closed, or failed for
             // another reason, does not count.
             const bool refused = dialog->result() != QDialog::Accepted && dialog->isVisible();
             delete dialog;
             return refused && f.env.dialogs().lastText().startsWith(QStringLiteral("Bu dosya dükkânın"));
         }},
        {QStringLiteral("workbook"),
         [](ShopFixture &, const QString &path) {
             // The sheet reader reports through its error field rather than by throwing, so the
             // exact refusal text for this path is compared.
             return platform::readSheet(path, QStringLiteral("Sayfa1")).error == livedb::refusal(path);
         }},
        {QStringLiteral("design read"),
         [](ShopFixture &, const QString &path) { return throwsRefusal([&] { report::DesignFile::load(path); }); }},
        {QStringLiteral("design written"),
         [](ShopFixture &, const QString &path) {
             return throwsRefusal([&] { report::DesignFile::save(report::Design(), path); });
         }},
        {QStringLiteral("picture"),
         [](ShopFixture &, const QString &path) { return !PictureBox(PictureBox::Fit::Stretch).loadFromFile(path); }},
        {QStringLiteral("backup target"),
         [](ShopFixture &f, const QString &path) {
             // Copies the fixture's own open connection onto the path, so the target is the very
             // database being copied.
             return throwsRefusal([&] { db::writeDatabaseCopy(*f.connection, path); });
         }},
    };
    return table;
}

} // namespace

// Nothing but SQLite opens the open shop database's files: closing any
// descriptor of a file drops every lock the process holds on it.
class TestLiveDatabaseFiles : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void readersRefuseTheDatabaseFiles_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QString>("file");
        // QHash keys come in no fixed order, so row order can differ from run to run; each row is
        // named by its reader and file.
        for (const QString &reader : readers().keys()) {
            for (const char *file : {"veritabani.db", "veritabani.db-wal", "veritabani.db-shm", "baglanti.xlsx"})
                QTest::addRow("%s, %s", qPrintable(reader), file) << reader << QString::fromLatin1(file);
        }
    }
    void readersRefuseTheDatabaseFiles()
    {
        QFETCH(QString, reader);
        QFETCH(QString, file);
        ShopFixture f;
        const QString database = f.env.path(QStringLiteral("veritabani.db"));
        // a link under another name leads to the same file
        QVERIFY(QFile::link(database, f.env.path(QStringLiteral("baglanti.xlsx"))));
        // The locks must exist before the reader runs, otherwise the check afterwards could not
        // show them surviving.
        QVERIFY(ownLocks(database) > 0);

        QVERIFY2(readers().value(reader)(f, f.env.path(file)), "not refused");
        QVERIFY2(ownLocks(database) > 0, "the database's locks were dropped");
        // quick_check through the same connection confirms that the reader left the database
        // intact.
        QCOMPARE(f.connection->scalar(QStringLiteral("PRAGMA quick_check")).toString(), QStringLiteral("ok"));
    }

    // the backup names its copy by the day: a copy that would fall on the open file is refused with a message
    void aBackupOntoTheOpenFileIsRefused()
    {
        ShopFixture f;
        const QDate today(2026, 1, 5);
        // A second connection holds open the file that a backup made on this day would be named
        // after, so that file is live when the backup runs.
        auto open = db::Connection::openFile(f.env.path(QStringLiteral("kopya05.01.2026.db")));
        // run returns false when refused, and the message shown must be the refusal for that exact
        // path.
        QVERIFY(!shell::DatabaseBackup(*f.connection).run(f.env.path(QStringLiteral("kopya")), today,
                                                          shell::DatabaseBackup::menuFailure()));
        QCOMPARE(f.env.dialogs().lastText(), livedb::refusal(f.env.path(QStringLiteral("kopya05.01.2026.db"))));
        // The other connection's locks on that file must still be held after the refused attempt.
        QVERIFY(ownLocks(f.env.path(QStringLiteral("kopya05.01.2026.db"))) > 0);
    }

    // a closed database is anybody's file again
    void aClosedDatabaseIsNoLongerGuarded()
    {
        QString path;
        {
            // The fixture lives only in this block, so leaving the block closes the database.
            ShopFixture f;
            path = f.env.path(QStringLiteral("veritabani.db"));
            QVERIFY(livedb::isLiveFile(path));
            QVERIFY(livedb::isLiveFile(path + QStringLiteral("-wal")));
            // A companion name such as -wal counts as live, but a sibling whose name merely starts
            // with the database's name does not.
            QVERIFY(!livedb::isLiveFile(f.env.path(QStringLiteral("veritabani.db.yedek"))));
        }
        QVERIFY(!livedb::isLiveFile(path));
    }
};

DORNIKA_TEST(TestLiveDatabaseFiles)
#include "TestLiveDatabaseFiles.moc"
