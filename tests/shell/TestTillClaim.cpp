/*
 * Checks TillClaim, which keeps one row per station in IstasyonKilitleri naming the computer,
 * machine, process id and process start time that holds the station's name. take returns nothing
 * when it gets the name and the holder when it is refused. refresh renews SonGorulme and reports
 * Kept, Skipped or Lost, and release gives the row up. The helpers read and write claim rows
 * directly, so each test can set up any holder before calling TillClaim.
 */
#include "ShopFixture.h"
#include "TestRegistry.h"

#include "core/Clock.h"
#include "db/Query.h"
#include "db/Transaction.h"
#include "shell/TillClaim.h"

#include <QTest>

using shell::TillClaim;

namespace {

// Written as each placed claim's start, so a take can be seen to rewrite it from its clock.
const QDateTime kStart(QDate(2025, 3, 12), QTime(9, 30));

// a program of this machine's boot that is not the test itself
processid::Identity anotherProgramHere()
{
    // Same computer and machine as the test process, but a pid and start time unlike its own, so
    // it cannot be mistaken for the test process.
    processid::Identity other = processid::current();
    other.pid = 999999999;
    other.started = 1;
    return other;
}

struct Claimed {
    QString computer;
    QString machine;
    qint64 pid = 0;
    qint64 started = 0;
    bool operator==(const Claimed &) const = default;
};

// Empty when the station has no row.
std::optional<Claimed> claimOf(db::Connection &c, const QString &station)
{
    db::Query q = c.query(QStringLiteral("SELECT [Bilgisayar], [Acilis], [SurecNo], [SurecBaslangici] FROM [IstasyonKilitleri] "
                                         "WHERE [Istasyon] = ?"),
                          {station});
    if (!q.next())
        return std::nullopt;
    return Claimed{q.text(0), q.text(1), q.raw(2).toLongLong(), q.raw(3).toLongLong()};
}

// Replaces the station's row; a negative SQLite time modifier dates SonGorulme back, e.g. 600
// gives ten minutes ago.
void putClaim(db::Connection &c, const QString &station, const Claimed &who, int secondsSinceSeen)
{
    c.exec(QStringLiteral("DELETE FROM [IstasyonKilitleri] WHERE [Istasyon] = ?"), {station});
    c.exec(QStringLiteral("INSERT INTO [IstasyonKilitleri] ([Istasyon], [Bilgisayar], [Acilis], [SurecNo], [SurecBaslangici], "
                          "[BaslamaTarihi], [SonGorulme]) VALUES (?, ?, ?, ?, ?, ?, "
                          "strftime('%Y-%m-%d %H:%M:%S', 'now', ?))"),
           {station, who.computer, who.machine, who.pid, who.started, kStart,
            QStringLiteral("-%1 seconds").arg(secondsSinceSeen)});
}

} // namespace

class TestTillClaim : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Who holds the name already, and whether this program gets it: a live
    // holder keeps it and its row stays as it was; a gone one is replaced.
    void aLiveHolderKeepsTheName_data()
    {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<int>("secondsSinceSeen");
        QTest::addColumn<bool>("taken");
        QTest::newRow("nobody") << "" << 0 << true;
        QTest::newRow("this program already") << "self" << 0 << true;
        // The test process's own pid and start are alive, so even unseen for ten minutes it keeps
        // the name.
        QTest::newRow("a running program of this boot") << "running" << 600 << false;
        // Same pid but a different start time means a different process, so the name is taken.
        QTest::newRow("its number now another process's") << "number reused" << 0 << true;
        // A holder on another machine is judged only by how long ago it was seen: 5 seconds keeps
        // it, 600 loses it.
        QTest::newRow("another computer, seen just now") << "elsewhere" << 5 << false;
        QTest::newRow("another computer, not seen for 10 minutes") << "elsewhere" << 600 << true;
        // The holder's machine equals the previous value passed to the claim below, so it is taken
        // although seen 5 seconds ago.
        QTest::newRow("this computer before its restart") << "last boot" << 5 << true;
    }
    void aLiveHolderKeepsTheName()
    {
        QFETCH(QString, holder);
        QFETCH(int, secondsSinceSeen);
        QFETCH(bool, taken);
        ShopFixture f;
        db::Connection &c = *f.connection;
        const processid::Identity self = anotherProgramHere();
        const processid::Identity test = processid::current();
        const QHash<QString, Claimed> holders{
            {QStringLiteral("self"), {self.computer, self.machine, self.pid, self.started}},
            {QStringLiteral("running"), {QStringLiteral("kasa-pc"), test.machine, test.pid, test.started}},
            {QStringLiteral("number reused"), {QStringLiteral("kasa-pc"), test.machine, test.pid, test.started + 1}},
            {QStringLiteral("elsewhere"), {QStringLiteral("kasa-pc"), QStringLiteral("b0075e1f/pid:[1]"), test.pid, test.started}},
            {QStringLiteral("last boot"), {self.computer, QStringLiteral("0ldb007/pid:[1]"), 4242, 77}},
        };
        if (!holder.isEmpty())
            putClaim(c, c.station(), holders.value(holder), secondsSinceSeen);
        const std::optional<Claimed> before = claimOf(c, c.station());

        const core::FixedClock clock(kStart.addDays(1));
        // The third argument is the machine value the "last boot" holder carries.
        TillClaim claim(c, self, QStringLiteral("0ldb007/pid:[1]"), clock);
        const std::optional<TillClaim::Holder> refused = claim.take();

        // take returns nothing when the name is taken, and the holder when it is refused.
        QCOMPARE(!refused, taken);
        if (taken) {
            QCOMPARE(claimOf(c, c.station()), (Claimed{self.computer, self.machine, self.pid, self.started}));
            // A new claim's start comes from the fixed clock, one day after kStart.
            QCOMPARE(c.scalar(QStringLiteral("SELECT [BaslamaTarihi] FROM [IstasyonKilitleri]")).toString(),
                     QStringLiteral("2025-03-13 09:30:00"));
        } else {
            // A refusal leaves the holder's row exactly as it was.
            QCOMPARE(claimOf(c, c.station()), before);
            QCOMPARE(refused->computer, QStringLiteral("kasa-pc"));
            QCOMPARE(refused->since, kStart);
        }
        // Every case ends with a single row for the station.
        QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM [IstasyonKilitleri]")).toInt(), 1);
    }

    // Each till's name is claimed on its own.
    void otherTillsNamesAreNotTouched()
    {
        ShopFixture f;
        db::Connection &c = *f.connection;
        const processid::Identity test = processid::current();
        const Claimed running{QStringLiteral("kasa-pc"), test.machine, test.pid, test.started};
        // KASA1 is held by the live test process, so it would be refused if asked.
        putClaim(c, QStringLiteral("KASA1"), running, 0);
        c.setStation(QStringLiteral("KASA2"));
        TillClaim claim(c, anotherProgramHere(), QString(), core::systemClock());
        QVERIFY(!claim.take());
        claim.release();
        QCOMPARE(claimOf(c, QStringLiteral("KASA1")), running);
        // release removes only this claim's KASA2 row; KASA1 keeps its holder.
        QVERIFY(!claimOf(c, QStringLiteral("KASA2")));
    }

    // The claim's own commits do not wait for the disk; the program's others
    // (a sale's) still do, also after a claim lost or refused.
    void salesStillWaitForTheDisk()
    {
        ShopFixture f;
        db::Connection &c = *f.connection;
        const auto level = [&c] { return c.scalar(QStringLiteral("PRAGMA synchronous")).toInt(); };
        // Level 2 is the level the connection has before the claim does anything.
        QCOMPARE(level(), 2); // FULL, as the shop is opened
        TillClaim claim(c, anotherProgramHere(), QString(), core::systemClock());
        QVERIFY(!claim.take());
        QCOMPARE(level(), 2);
        QCOMPARE(claim.refresh(), TillClaim::Refresh::Kept);
        QCOMPARE(level(), 2);
        const processid::Identity test = processid::current();
        putClaim(c, c.station(), {QStringLiteral("kasa-pc"), test.machine, test.pid, test.started}, 0);
        // A live holder written over the claim's row makes refresh report Lost, and the level is
        // still 2 after that.
        QCOMPARE(claim.refresh(), TillClaim::Refresh::Lost);
        QCOMPARE(level(), 2);
    }

    // While the program runs its claim stays fresh; one taken over by another
    // program is noticed and never given back in the other's name.
    void theRunKeepsItsClaimFresh()
    {
        ShopFixture f;
        db::Connection &c = *f.connection;
        const QString seen = QStringLiteral("SELECT %1 FROM [IstasyonKilitleri]")
                                 .arg(c.dialect().secondsSince(QStringLiteral("[SonGorulme]")));
        TillClaim claim(c, anotherProgramHere(), QString(), core::systemClock());
        QVERIFY(!claim.take());
        c.exec(QStringLiteral("UPDATE [IstasyonKilitleri] SET [SonGorulme] = '2000-01-01 00:00:00'"));
        // Dating SonGorulme far back makes the row look older than StaleSeconds.
        QVERIFY(c.scalar(seen).toLongLong() > TillClaim::StaleSeconds);
        QCOMPARE(claim.refresh(), TillClaim::Refresh::Kept);
        QVERIFY(c.scalar(seen).toLongLong() < TillClaim::StaleSeconds);

        // inside an operation of the program's own, the refresh waits for the next time
        {
            db::Transaction tx(c);
            c.exec(QStringLiteral("UPDATE [IstasyonKilitleri] SET [SonGorulme] = '2000-01-01 00:00:00'"));
            // Inside a transaction the refresh does nothing and reports Skipped.
            QCOMPARE(claim.refresh(), TillClaim::Refresh::Skipped);
        }
        // a row gone (a backup put back) is taken again
        c.exec(QStringLiteral("DELETE FROM [IstasyonKilitleri]"));
        // With the row deleted, refresh writes it again and still reports Kept.
        QCOMPARE(claim.refresh(), TillClaim::Refresh::Kept);
        QVERIFY(claimOf(c, c.station()));

        const processid::Identity test = processid::current();
        const Claimed other{QStringLiteral("kasa-pc"), test.machine, test.pid, test.started};
        putClaim(c, c.station(), other, 0);
        QCOMPARE(claim.refresh(), TillClaim::Refresh::Lost);
        QCOMPARE(claim.lostTo()->computer, QStringLiteral("kasa-pc"));
        // After the loss, release leaves the new holder's row in place.
        claim.release();
        QCOMPARE(claimOf(c, c.station()), other);
    }
};

DORNIKA_TEST(TestTillClaim)
#include "TestTillClaim.moc"
