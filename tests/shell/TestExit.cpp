#include "AccountFixture.h"
#include "TestRegistry.h"

#include "db/Connection.h"
#include "shell/DatabaseBackup.h"
#include "shell/Login.h"
#include "shell/TMdiForm.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using shell::DatabaseBackup;
using frame::Slot;

namespace {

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
    QTimer::singleShot(0, owner, [owner, file, opened] {
        auto *dialog = owner->findChild<QFileDialog *>(QStringLiteral("SaveDialog1"));
        if (!dialog)
            return;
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

} // namespace

class TestExit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void exit_data()
    {
        QTest::addColumn<bool>("cikisOnaysiz");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("backUp");
        QTest::addColumn<bool>("ends");
        QTest::newRow("answered Hayır") << false << false << false << false;
        QTest::newRow("Evet, backed up") << false << true << true << true;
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
        frame::AccountSlots().markLoggedIn(Slot::K2, here);
        shell::TMdiForm form(*f.shop);
        int terminated = 0;
        form.setTerminate([&] { ++terminated; });
        form.showAlertPanels();
        if (yes)
            f.env.dialogs().queue(dialogs::Answer::Yes);
        const QString chosen = f.env.path(QStringLiteral("veritabani"));
        bool dialogOpened = false;
        answerSaveDialog(&form, backUp ? chosen : QString(), &dialogOpened);

        if (cikisOnaysiz)
            form.exitProgram(true);
        else
            form.ToolButton16->click();

        QStringList texts;
        if (!cikisOnaysiz)
            texts << Question;
        if (backUp)
            texts << Success;
        QCOMPARE(f.env.dialogs().texts(), texts);
        if (!cikisOnaysiz)
            QCOMPARE(f.env.dialogs().shown().constFirst().title, QStringLiteral("ÇIKIŞ"));
        QCOMPARE(terminated, ends ? 1 : 0);
        QCOMPARE(dialogOpened, ends);
        QCOMPARE(form.Timer2->isActive(), !ends);
        QCOMPARE(f.value(QStringLiteral("K2Aktif")), ends ? QStringLiteral("0") : QStringLiteral("1"));
        const QString target = DatabaseBackup::targetPath(chosen, QDate::currentDate());
        QCOMPARE(QFile::exists(target), backUp);
        if (backUp)
            QCOMPARE(productCount(target), 1);
    }

    void backupNames_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("target");
        QTest::newRow("dialog's name") << "/home/kasa/TESVANO/Yedek/veritabani"
                                       << "/home/kasa/TESVANO/Yedek/veritabani05.01.2026.db";
        QTest::newRow("name with .db") << "yedek.db" << "yedek.db05.01.2026.db";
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
        QVERIFY(!backup.run(f.env.path(QStringLiteral("yok/yedek")), day, DatabaseBackup::menuFailure()));
        QCOMPARE(f.env.dialogs().texts().size(), 3);
        QCOMPARE(f.env.dialogs().lastText(), QStringLiteral("HATA! Şuanda işleminizi gerçekleştiremiyoruz."));
        QCOMPARE(QDir(f.env.path()).entryList({QStringLiteral(".yedek-*")}, QDir::Hidden | QDir::Files),
                 QStringList());
    }

    void slotReleased_data()
    {
        QTest::addColumn<int>("loggedIn");          // this run's login; -1: none
        QTest::addColumn<QList<int>>("markedHere"); // slots marked for this computer and user
        QTest::addColumn<int>("released");
        const int none = int(Slot::None), k2 = int(Slot::K2), k4 = int(Slot::K4);
        QTest::newRow("no login: the first marked") << none << QList<int>{k4, k2} << k2;
        QTest::newRow("this run's slot, not the first") << k4 << QList<int>{k2, k4} << k4;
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
