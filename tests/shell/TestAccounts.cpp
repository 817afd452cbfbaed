/*
 * Checks the account store below the set-up window. Passwords and security answers are kept as
 * salted PBKDF2-SHA256 digests, and verify must refuse anything else. The file also covers which
 * commands each slot's profile switches off, which logged-in slot is released at exit, who may
 * change a slot and how the login delay grows with failures. The tests call AccountSlots,
 * passwordhash, the profile functions and LoginThrottle directly, and read the settings through
 * AccountFixture.
 */
#include "AccountFixture.h"
#include "TestRegistry.h"

#include "frame/PasswordHash.h"
#include "frame/WorkingWindow.h"
#include "shell/AccountProfiles.h"
#include "shell/Login.h"

#include <QFile>
#include <QTest>

using frame::Slot;

class TestAccounts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void storedValuesHoldNoSecretInClear()
    {
        AccountFixture f;
        AccountFixture::setUp(Slot::K1, QStringLiteral("ayse"), QStringLiteral("Gizli123"), QStringLiteral("Pamuk"));
        AccountFixture::setUp(Slot::K2, QStringLiteral("mehmet"), QStringLiteral("Gizli123"), QStringLiteral("Pamuk"));

        QFile file(f.env.settings().filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file is read as raw bytes, so a secret kept in clear anywhere in it, under any key,
        // would be found.
        const QByteArray raw = file.readAll();
        QVERIFY(!raw.contains("Gizli123"));
        QVERIFY(!raw.contains("Pamuk"));
        // A stored secret begins with the scheme name, the first of the dollar-separated parts
        // built in storedDigestsMatchTheStandardsExamples.
        QVERIFY(f.value(QStringLiteral("K1Sifre")).startsWith(QStringLiteral("pbkdf2-sha256$")));
        QVERIFY(f.value(QStringLiteral("K1GuvenlikCevabi")).startsWith(QStringLiteral("pbkdf2-sha256$")));
        // salted: the same password is stored differently
        QVERIFY(f.value(QStringLiteral("K1Sifre")) != f.value(QStringLiteral("K2Sifre")));
        // the other values keep their names and texts
        QCOMPARE(f.value(QStringLiteral("K1KullaniciAdi")), QStringLiteral("ayse"));
        QCOMPARE(f.value(QStringLiteral("K1KullaniciTipi")), QStringLiteral("Kasiyer 1"));
        QCOMPARE(f.value(QStringLiteral("K1GuvenlikSorusu")), QStringLiteral("En Sevdiğin Hayvanın Adı"));

        frame::AccountSlots accounts;
        QVERIFY(accounts.credentialsMatch(Slot::K1, QStringLiteral("ayse"), QStringLiteral("Gizli123")));
        // Passwords are compared case-sensitively.
        QVERIFY(!accounts.credentialsMatch(Slot::K1, QStringLiteral("ayse"), QStringLiteral("gizli123")));
        QVERIFY(accounts.securityAnswerMatches(Slot::K1, QStringLiteral("En Sevdiğin Hayvanın Adı"),
                                               QStringLiteral("Pamuk")));
        // An answer matches only together with the question it was stored with.
        QVERIFY(!accounts.securityAnswerMatches(Slot::K1, QStringLiteral("En Sevdiğin Oyunun Adı"),
                                                QStringLiteral("Pamuk")));
    }

    void onlyDigestsMatch_data()
    {
        QTest::addColumn<QString>("stored");
        // One valid digest of 1234, made with 1000 iterations. Each row below spoils it in one
        // way, and verify must refuse every one.
        const QString good = passwordhash::make(QStringLiteral("1234"), 1000);
        QTest::newRow("clear text") << QStringLiteral("1234");
        QTest::newRow("empty") << QString();
        // The scheme name is changed while the digest itself stays as it was.
        QTest::newRow("other scheme") << QString(good).replace(QStringLiteral("sha256"), QStringLiteral("sha1"));
        // The last four base64 characters of the key are replaced.
        QTest::newRow("damaged digest") << good.left(good.size() - 4) + QStringLiteral("AAA=");
        QTest::newRow("absurd iterations") << QString(good).replace(QStringLiteral("$1000$"), QStringLiteral("$999999999$"));
        // Only the first three parts are kept (scheme, iterations and salt), so the key is gone.
        QTest::newRow("missing part") << good.section(QLatin1Char('$'), 0, 2);
    }
    void onlyDigestsMatch()
    {
        QFETCH(QString, stored);
        QVERIFY(!passwordhash::verify(stored, QStringLiteral("1234")));
    }

    // digests stored by earlier runs keep matching: the standard's own
    // examples of PBKDF2 with HMAC-SHA256, in the stored form
    void storedDigestsMatchTheStandardsExamples_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("salt");
        QTest::addColumn<int>("iterations");
        QTest::addColumn<QByteArray>("key");
        QTest::newRow("one pass") << QStringLiteral("password") << QByteArray("salt") << 1
                                  << QByteArray::fromHex("120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b");
        QTest::newRow("4096 passes") << QStringLiteral("password") << QByteArray("salt") << 4096
                                     << QByteArray::fromHex("c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a");
        // This 64-byte key is two SHA-256 outputs long, so verify must derive as many bytes as the
        // stored key holds.
        QTest::newRow("two blocks") << QStringLiteral("passwd") << QByteArray("salt") << 1
                                    << QByteArray::fromHex("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
                                                           "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
    }
    void storedDigestsMatchTheStandardsExamples()
    {
        QFETCH(QString, password);
        QFETCH(QByteArray, salt);
        QFETCH(int, iterations);
        QFETCH(QByteArray, key);
        // The stored form is the scheme, the iteration count, the base64 salt and the base64 key,
        // joined with dollar signs.
        const QString stored = QStringList{QStringLiteral("pbkdf2-sha256"), QString::number(iterations),
                                           QString::fromLatin1(salt.toBase64()), QString::fromLatin1(key.toBase64())}
                                   .join(QLatin1Char('$'));
        QVERIFY(passwordhash::verify(stored, password));
        // One extra character must stop the match.
        QVERIFY(!passwordhash::verify(stored, password + QLatin1Char('x')));
    }

    void emptyCredentialsNeverLogIn()
    {
        AccountFixture f;
        AccountFixture::setUp(Slot::Y, QStringLiteral("patron"), QStringLiteral("p"));
        frame::AccountSlots accounts;
        // No slot matches an empty name and password, whether it is set up or not.
        for (Slot slot : frame::AccountSlots::all())
            QVERIFY(!accounts.credentialsMatch(slot, QString(), QString()));
        // a user name without a password (written by hand) does not open the slot either
        f.write(QStringLiteral("K3KullaniciAdi"), QStringLiteral("ali"));
        // A name alone makes the slot count as in use, yet with no stored digest it still cannot
        // be logged into.
        QVERIFY(accounts.inUse(Slot::K3));
        QVERIFY(!accounts.credentialsMatch(Slot::K3, QStringLiteral("ali"), QString()));
    }

    void profiles_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QStringList>("switchedOff");
        const QStringList design{QStringLiteral("BarkodTasarla1"), QStringLiteral("FiTasarmveDizayn1"),
                                 QStringLiteral("F5"), QStringLiteral("MaazaFiAyar1"),
                                 QStringLiteral("MenuAylikOdemeler"), QString(frame::kScaleSettingsRight)};
        // menuFiyatDegisiklikleri appears in every row because profiles() switches it off before
        // the login, and the profile keeps it off.
        QTest::newRow("Yönetici") << 0 << QStringList{QStringLiteral("menuFiyatDegisiklikleri")};
        QTest::newRow("Kasiyer 1") << 1 << design + QStringList{QStringLiteral("menuFiyatDegisiklikleri")};
        QTest::newRow("Kasiyer 2")
            << 2
            << design + QStringList{QStringLiteral("menuFiyatDegisiklikleri"), QStringLiteral("MenuTumSatislar"),
                                    QStringLiteral("MenuBugununSatislari")};
        // The third and fourth cashiers share one list.
        const QStringList k3 = design + QStringList{QStringLiteral("menuFiyatDegisiklikleri"),
                                                    QStringLiteral("MenuTumSatislar"),
                                                    QStringLiteral("MenuBugununSatislari"),
                                                    QStringLiteral("MenuSatisAyrintilari"), QStringLiteral("BtnFatura")};
        QTest::newRow("Kasiyer 3") << 3 << k3;
        QTest::newRow("Kasiyer 4") << 4 << k3;
        // the fifth cashier keeps only reports, help, the sales screen, expenses and the exit
        QStringList k5;
        // The fifth cashier's list is every command in the profile table except the four it keeps.
        for (const shell::ProfileRow &row : shell::profileTable())
            k5 << row.command;
        for (const char *usable : {"Raporlar1", "yardimDORNIKA", "MenuUrunSatis", "Masraflar1"})
            k5.removeOne(QLatin1String(usable));
        QTest::newRow("Kasiyer 5") << 5 << k5;
    }
    void profiles()
    {
        QFETCH(int, slot);
        QFETCH(QStringList, switchedOff);
        AccountFixture f;
        // "as is" keeps an earlier state: switched off here before the login
        f.main.setCommandAllowed(QStringLiteral("menuFiyatDegisiklikleri"), false);
        // The exit is switched off too, yet the login lock below leaves it allowed.
        f.main.setCommandAllowed(QStringLiteral("MenuCikis"), false);
        // Before anyone logs in, the lock forbids the sales screen and the password command.
        shell::applyLoginLock(f.main);
        QVERIFY(f.main.commands.forbidden().contains(QStringLiteral("MenuUrunSatis")));
        QVERIFY(f.main.commands.forbidden().contains(QStringLiteral("menuAcilisSifresi")));
        QVERIFY(!f.main.commands.forbidden().contains(QStringLiteral("MenuCikis")));

        // Slot(slot) maps 0 to the manager and 1 to 5 to the cashiers. Both lists are sorted
        // before the comparison, so order does not count.
        shell::applyProfile(f.main, Slot(slot));
        QStringList off = f.main.commands.forbidden().values();
        off.sort();
        switchedOff.sort();
        QCOMPARE(off, switchedOff);
    }

    void releaseAtExitOnlyHere()
    {
        AccountFixture f;
        // A workstation is a pair of names, and both must match for a slot to be released here.
        const frame::Workstation here{QStringLiteral("kasa1"), QStringLiteral("dukkan")};
        frame::AccountSlots accounts;
        // The manager on another computer and the first cashier under a different second name must
        // stay logged in.
        accounts.markLoggedIn(Slot::Y, {QStringLiteral("kasa2"), QStringLiteral("dukkan")});
        accounts.markLoggedIn(Slot::K1, {QStringLiteral("kasa1"), QStringLiteral("baska")});
        accounts.markLoggedIn(Slot::K2, here);
        accounts.markLoggedIn(Slot::K4, here);

        // Each call releases one slot and returns it, the second cashier before the fourth. Once
        // neither is left, the call returns None.
        QCOMPARE(accounts.releaseAtExit(here), Slot::K2);
        QCOMPARE(f.value(QStringLiteral("K2Aktif")), QStringLiteral("0"));
        QCOMPARE(f.value(QStringLiteral("K4Aktif")), QStringLiteral("1")); // one slot per exit
        QCOMPARE(f.value(QStringLiteral("YAktif")), QStringLiteral("1"));  // another computer
        QCOMPARE(f.value(QStringLiteral("K1Aktif")), QStringLiteral("1")); // another user
        QCOMPARE(accounts.releaseAtExit(here), Slot::K4);
        QCOMPARE(accounts.releaseAtExit(here), Slot::None);

        // releaseSlotAtExit works on the current workstation.
        accounts.markLoggedIn(Slot::K3, frame::Workstation::current());
        QCOMPARE(shell::releaseSlotAtExit(), Slot::K3);
    }

    void whoMayChangeASlot_data()
    {
        QTest::addColumn<bool>("managerSetUp");
        QTest::addColumn<int>("user"); // -1: nobody logged in
        QTest::addColumn<int>("target");
        QTest::addColumn<bool>("allowed");
        // The rows give the rules. Before a manager exists, anyone may set up any slot. Once one
        // exists, nobody logged in may change none, the manager may change a cashier slot, and a
        // cashier may change only its own.
        QTest::newRow("first set-up") << false << -1 << 0 << true;
        QTest::newRow("no manager yet, cashier slot") << false << -1 << 3 << true;
        QTest::newRow("manager exists, nobody logged in") << true << -1 << 1 << false;
        QTest::newRow("manager exists, nobody logged in, manager slot") << true << -1 << 0 << false;
        QTest::newRow("manager for a cashier") << true << 0 << 4 << true;
        QTest::newRow("cashier for own slot") << true << 2 << 2 << true;
        QTest::newRow("cashier for another cashier") << true << 2 << 3 << false;
        QTest::newRow("cashier for the manager") << true << 2 << 0 << false;
    }
    void whoMayChangeASlot()
    {
        QFETCH(bool, managerSetUp);
        QFETCH(int, user);
        QFETCH(int, target);
        QFETCH(bool, allowed);
        AccountFixture f;
        // A stored manager user name alone is enough to count the manager as set up.
        if (managerSetUp)
            f.write(QStringLiteral("YKullaniciAdi"), QStringLiteral("patron"));
        if (user >= 0)
            frame::Session::instance().logIn(Slot(user), QStringLiteral("biri"));
        QCOMPARE(shell::mayChangeSlot(Slot(target)), allowed);
    }

    void growingDelay_data()
    {
        QTest::addColumn<int>("failures");
        QTest::addColumn<qint64>("delay");
        // There is no delay for the first two failures. From the third it starts at 1000 and
        // doubles, so 4 failures give 2000 and 6 give 1000 × 2³ = 8000. It stops growing at 30000,
        // as 40 failures show.
        QTest::newRow("1") << 1 << qint64(0);
        QTest::newRow("2") << 2 << qint64(0);
        QTest::newRow("3") << 3 << qint64(1000);
        QTest::newRow("4") << 4 << qint64(2000);
        QTest::newRow("6") << 6 << qint64(8000);
        QTest::newRow("many") << 40 << qint64(30000);
    }
    void growingDelay()
    {
        QFETCH(int, failures);
        QFETCH(qint64, delay);
        QCOMPARE(shell::LoginThrottle::delayAfter(failures), delay);
    }
};

DORNIKA_TEST(TestAccounts)
#include "TestAccounts.moc"
