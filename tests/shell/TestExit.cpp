/*
 * Tests the shell's exit: the confirmation question, the database backup written through the save
 * dialog, the retry after a failed backup, the dated backup names, and which account slot is
 * released at exit. Message dialogs are answered from answers queued in the test environment, and
 * texts records what they showed. The file dialog, found by its object name SaveDialog1, is
 * answered by timers that fire while it is open. productCount opens a backup as its own connection
 * to prove the product row reached the copy. Program termination is swapped for a counter through
 * setTerminate, so ending can be observed without ending the test.
 */
#include "AccountFixture.h"
#include "TestRegistry.h"

#include "db/Connection.h"
#include "shell/DatabaseBackup.h"
#include "shell/Login.h"
#include "shell/TMdiForm.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using shell::DatabaseBackup;
using frame::Slot;

namespace {

// The leading space belongs to the expected text, which is compared exactly.
const QString Success = QStringLiteral(" Veritabanınız başarılı bir şekilde yedeklendi.");
const QString Question = QStringLiteral("Çıkış Yapmak İstediğinizden Emin misiniz ?");

int productCount(const QString &file)
{
    auto copy = db::Connection::openFile(file);
    return copy->scalar(QStringLiteral("SELECT COUNT(*) FROM [Urunler]")).toInt();
}

// answers the save dialog when it opens: the file name to accept, or cancel when empty
void answerSaveDialog(QWidget *owner, const QString &file, bool *opened = nullptr)
{
    // The zero-delay call runs on the next pass of the event loop. If no save dialog exists at
    // that moment, nothing is answered and the opened flag stays false.
    QTimer::singleShot(0, owner, [owner, file, opened] {
        auto *dialog = owner->findChild<QFileDialog *>(QStringLiteral("SaveDialog1"));
        if (!dialog)
            return;
        // The flag shows whether the exit reached the backup step at all.
        if (opened)
            *opened = true;
        if (file.isEmpty()) {
            dialog->reject();
        } else {
            dialog->selectFile(file);
            static_cast<QDialog *>(dialog)->accept();
        }
    });
}

// answers the save dialog each time it opens, in turn: a file name to accept,
// or cancel for an empty one
void answerSaveDialogs(QWidget *owner, QStringList files)
{
    // A repeating timer parented to the form is used because the dialog can open more than once. A
    // single shot would answer only the first opening.
    auto *timer = new QTimer(owner);
    QObject::connect(timer, &QTimer::timeout, owner, [owner, timer, files]() mutable {
        auto *dialog = owner->findChild<QFileDialog *>(QStringLiteral("SaveDialog1"));
        // Ticks that find no visible dialog take no name, so each opening consumes exactly one
        // name in turn.
        if (!dialog || !dialog->isVisible())
            return;
        const QString file = files.takeFirst();
        // After the last name is taken, the timer is scheduled for deletion so later openings go
        // unanswered.
        if (files.isEmpty())
            timer->deleteLater();
        if (file.isEmpty()) {
            dialog->reject();
        } else {
            // a name box with the focus keeps its text against selectFile()
            if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                name->clearFocus();
            dialog->selectFile(file);
            static_cast<QDialog *>(dialog)->accept();
        }
    });
    timer->start(5);
}

} // namespace

class TestExit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void exit_data()
    {
        // When cikisOnaysiz is true, the test calls exitProgram(true) directly and expects no
        // question dialog.
        QTest::addColumn<bool>("cikisOnaysiz");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("backUp");
        QTest::addColumn<bool>("ends");
        QTest::newRow("answered Hayır") << false << false << false << false;
        QTest::newRow("Evet, backed up") << false << true << true << true;
        // Even a cancelled save dialog ends the program when the exit asks no question.
        QTest::newRow("day close, dialog cancelled") << true << false << false << true;
    }
    void exit()
    {
        QFETCH(bool, cikisOnaysiz);
        QFETCH(bool, yes);
        QFETCH(bool, backUp);
        QFETCH(bool, ends);

        AccountFixture f;
        f.shop->tableUrunler.appendRow({{QStringLiteral("UrunAdi"), QStringLiteral("Çay")}});
        const frame::Workstation here = frame::Workstation::current();
        // Marking K2 as logged in on this computer lets the test see K2Aktif go from 1 to 0 when
        // the exit ends.
        frame::AccountSlots().markLoggedIn(Slot::K2, here);
        shell::TMdiForm form(*f.shop);
        int terminated = 0;
        form.setTerminate([&] { ++terminated; });
        form.showAlertPanels();
        if (yes)
            f.env.dialogs().queue(dialogs::Answer::Yes);
        const QString chosen = f.env.path(QStringLiteral("veritabani"));
        bool dialogOpened = false;
        // An empty name makes the helper cancel the dialog.
        answerSaveDialog(&form, backUp ? chosen : QString(), &dialogOpened);

        if (cikisOnaysiz)
            form.exitProgram(true);
        else
            form.ToolButton16->click();

        // The expected texts are built from the row: the question only when it is asked, and the
        // success text only when a copy was made.
        QStringList texts;
        if (!cikisOnaysiz)
            texts << Question;
        if (backUp)
            texts << Success;
        QCOMPARE(f.env.dialogs().texts(), texts);
        if (!cikisOnaysiz)
            QCOMPARE(f.env.dialogs().shown().constFirst().title, QStringLiteral("ÇIKIŞ"));
        QCOMPARE(terminated, ends ? 1 : 0);
        // The save dialog opens exactly when the exit goes through; answering Hayır never reaches
        // it.
        QCOMPARE(dialogOpened, ends);
        QCOMPARE(form.Timer2->isActive(), !ends);
        QCOMPARE(f.value(QStringLiteral("K2Aktif")), ends ? QStringLiteral("0") : QStringLiteral("1"));
        // The target is dated today. For example, ".../veritabani" on 5 January 2026 gives
        // ".../veritabani05.01.2026.db", as backupNames shows.
        const QString target = DatabaseBackup::targetPath(chosen, QDate::currentDate());
        QCOMPARE(QFile::exists(target), backUp);
        if (backUp)
            QCOMPARE(productCount(target), 1);
    }

    // A backup at the exit that fails says so and asks: Evet opens the save
    // dialog again, Hayır ends the program knowingly without a copy.
    void failedBackupAtExitAsksToTryAgain_data()
    {
        QTest::addColumn<bool>("tryAgain");
        QTest::newRow("Evet: tried again into a folder that is there") << true;
        QTest::newRow("Hayır: ends without a copy") << false;
    }
    void failedBackupAtExitAsksToTryAgain()
    {
        QFETCH(bool, tryAgain);
        AccountFixture f;
        f.shop->tableUrunler.appendRow({{QStringLiteral("UrunAdi"), QStringLiteral("Çay")}});
        shell::TMdiForm form(*f.shop);
        int terminated = 0;
        form.setTerminate([&] { ++terminated; });
        // a copy cannot take the place of a folder
        const QString blocked = f.env.path(QStringLiteral("klasor"));
        // A folder sits at the exact target path for "klasor", so the first copy into it fails.
        QVERIFY(QDir().mkpath(DatabaseBackup::targetPath(blocked, QDate::currentDate())));
        const QString chosen = f.env.path(QStringLiteral("veritabani"));
        // The answers are used in order: the first answers the exit question and the second
        // answers the retry question.
        f.env.dialogs().queue(dialogs::Answer::Yes); // Çıkış?
        f.env.dialogs().queue(tryAgain ? dialogs::Answer::Yes : dialogs::Answer::No);
        // The names are given in the order the dialog opens: the blocked one first, then the good
        // one on a retry.
        answerSaveDialogs(&form, tryAgain ? QStringList{blocked, chosen} : QStringList{blocked});

        form.ToolButton16->click();

        const QStringList texts = f.env.dialogs().texts();
        // With a retry there are three texts: the question, the failure with its retry question,
        // and the success text. Without a retry there are only the first two.
        QCOMPARE(texts.size(), tryAgain ? 3 : 2);
        QCOMPARE(texts[0], Question);
        QVERIFY2(texts[1].startsWith(QStringLiteral("HATA! Veritabanı yedeklenemedi.")), qPrintable(texts[1]));
        QVERIFY2(texts[1].contains(QStringLiteral("Yedeklemeyi yeniden denemek ister misiniz?")), qPrintable(texts[1]));
        if (tryAgain)
            QCOMPARE(texts[2], Success);
        // The program ends in both rows; only the copy differs.
        QCOMPARE(terminated, 1);
        const QString target = DatabaseBackup::targetPath(chosen, QDate::currentDate());
        QCOMPARE(QFile::exists(target), tryAgain);
        if (tryAgain)
            QCOMPARE(productCount(target), 1);
    }

    void backupNames_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("target");
        // The date is written day.month.year and appended to the chosen name. A name with no
        // extension gets ".db".
        QTest::newRow("dialog's name") << "/home/kasa/TESVANO/Yedek/veritabani"
                                       << "/home/kasa/TESVANO/Yedek/veritabani05.01.2026.db";
        // the day before the extension
        QTest::newRow("name with .db") << "/home/kasa/exitZ.db" << "/home/kasa/exitZ05.01.2026.db";
        QTest::newRow("another extension") << "yedek.sqlite" << "yedek05.01.2026.sqlite";
        // A dot in a folder's name is not taken as the file's extension.
        QTest::newRow("a dot in the folder's name") << "/home/kasa/yedek.2026/veritabani"
                                                    << "/home/kasa/yedek.2026/veritabani05.01.2026.db";
        // A trailing dot with nothing after it is treated as no extension, so ".db" is added.
        QTest::newRow("a dot at the end") << "yedek." << "yedek05.01.2026.db";
    }
    void backupNames()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, target);
        QCOMPARE(DatabaseBackup::targetPath(chosen, QDate(2026, 1, 5)), target);
    }

    void backupReplacesTheTargetAndTellsItsFailure()
    {
        ShopFixture f;
        f.shop->tableUrunler.appendRow({{QStringLiteral("UrunAdi"), QStringLiteral("Çay")}});
        const QDate day(2026, 1, 5);
        const QString chosen = f.env.path(QStringLiteral("yedek"));
        const QString target = DatabaseBackup::targetPath(chosen, day);
        // An older file with different content already sits at the target, so the later row count
        // proves it was replaced.
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("eski yedek");
        old.close();

        DatabaseBackup backup(*f.connection);
        QVERIFY(backup.run(chosen, day, DatabaseBackup::menuFailure()));
        QCOMPARE(productCount(target), 1);
        // a later backup the same day replaces it, while the program keeps the database open
        f.shop->tableUrunler.appendRow({{QStringLiteral("UrunAdi"), QStringLiteral("Şeker")}});
        QVERIFY(backup.run(chosen, day, DatabaseBackup::menuFailure()));
        QCOMPARE(productCount(target), 2);
        QCOMPARE(f.env.dialogs().texts(), (QStringList{Success, Success}));

        // a cancelled dialog shows nothing; a folder that is not there fails
        QVERIFY(!backup.run(QString(), day, DatabaseBackup::menuFailure()));
        // A cancelled dialog returns false and shows nothing, while a missing folder returns false
        // and shows the error text. That brings the total to three texts.
        QVERIFY(!backup.run(f.env.path(QStringLiteral("yok/yedek")), day, DatabaseBackup::menuFailure()));
        QCOMPARE(f.env.dialogs().texts().size(), 3);
        QCOMPARE(f.env.dialogs().lastText(), QStringLiteral("HATA! Şuanda işleminizi gerçekleştiremiyoruz."));
        // No hidden ".yedek-*" file is left in the folder, not even after the failed run.
        QCOMPARE(QDir(f.env.path()).entryList({QStringLiteral(".yedek-*")}, QDir::Hidden | QDir::Files),
                 QStringList());
    }

    void slotReleased_data()
    {
        QTest::addColumn<int>("loggedIn");          // this run's login; -1: none
        QTest::addColumn<QList<int>>("markedHere"); // slots marked for this computer and user
        QTest::addColumn<int>("released");
        const int none = int(Slot::None), k2 = int(Slot::K2), k4 = int(Slot::K4);
        // K2 is released although K4 was marked first, so the order of marking does not choose the
        // slot.
        QTest::newRow("no login: the first marked") << none << QList<int>{k4, k2} << k2;
        QTest::newRow("this run's slot, not the first") << k4 << QList<int>{k2, k4} << k4;
        // The only K4 mark is on the other computer, so this run's slot is not released here.
        QTest::newRow("this run's slot taken elsewhere") << k4 << QList<int>{k2} << none;
        QTest::newRow("nothing marked") << none << QList<int>{} << none;
    }
    void slotReleased()
    {
        QFETCH(int, loggedIn);
        QFETCH(QList<int>, markedHere);
        QFETCH(int, released);

        AccountFixture f;
        const frame::Workstation here{QStringLiteral("kasa1"), QStringLiteral("dukkan")};
        frame::AccountSlots accounts;
        // Every row has another computer holding K4, so that slot must stay untouched.
        accounts.markLoggedIn(Slot::K4, {QStringLiteral("kasa2"), QStringLiteral("dukkan")});
        for (int slot : markedHere)
            accounts.markLoggedIn(Slot(slot), here);
        if (loggedIn != int(Slot::None))
            frame::Session::instance().logIn(Slot(loggedIn), QStringLiteral("ayse"));

        QCOMPARE(int(shell::releaseSlotAtExit(here)), released);
        for (int slot : markedHere)
            QCOMPARE(accounts.isActiveOn(Slot(slot), here), slot != released);
    }
};

DORNIKA_TEST(TestExit)
#include "TestExit.moc"
