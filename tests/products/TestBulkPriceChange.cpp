/*
 * Tests the bulk price change, which scales the sale price of every product, or of one group, by a
 * percentage, records what it did and can undo only the latest change. A fixture builds four
 * products in two groups, and a test reads prices through the database, breaks writes with an
 * SQLite trigger, or runs a change in a forked child that kills itself part-way to simulate a
 * power cut. After each step the tests check that prices and the stored change record agree, and
 * that one undo, and only one, restores the starting prices. The last test drives the same logic
 * through its window, with queued dialog answers and a fake sales screen that shows quick-button
 * captions.
 */
#include "FakeMainWindow.h"
#include "ProductTestData.h"
#include "ShopFixture.h"
#include "TestRegistry.h"

#include "core/Error.h"
#include "platform/ClickLabel.h"
#include "platform/SettingsNames.h"
#include "platform/SettingsStore.h"
#include "products/BulkPriceChange.h"
#include "products/ProductCommands.h"
#include "products/TformFiyatDegisiklikleri.h"

#include <QComboBox>
#include <QPointer>
#include <QRadioButton>
#include <QSpinBox>
#include <QSqlDriver>
#include <QTest>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace producttest;
using products::BulkPriceChange;
using products::LastPriceChange;
using products::PriceScope;

namespace {

// Elma 12,35 and Armut 3,50 in "Manav"; Tuz 10 in GENEL; Şeker without a price in GENEL.
struct PriceFixture : ShopFixture {
    // Category 1 is the seed group GENEL; the new Manav group gets its number from the insert and
    // the products are placed in it through inGroup.
    PriceFixture()
    {
        manav = connection->insert(QStringLiteral("Kategoriler"), {{QStringLiteral("KategoriAdi"), QStringLiteral("Manav")}});
        elma = addProduct(*connection, QStringLiteral("Elma"), QStringLiteral("100"), inGroup(manav, "12,35"));
        armut = addProduct(*connection, QStringLiteral("Armut"), QStringLiteral("101"), inGroup(manav, "3,5"));
        tuz = addProduct(*connection, QStringLiteral("Tuz"), QStringLiteral("102"), inGroup(1, "10"));
        seker = addProduct(*connection, QStringLiteral("Şeker"), QStringLiteral("103"),
                           {{QStringLiteral("BirimSatisFiyati"), QVariant()}});
    }

    // The price goes through m(), the Money parser the tests use, so the decimal comma in "12,35"
    // is read as the fraction.
    static QVariantMap inGroup(int kategoriNo, const char *price)
    {
        return {{QStringLiteral("KategoriNo"), kategoriNo}, {QStringLiteral("BirimSatisFiyati"), QVariant::fromValue(m(price))}};
    }

    Money price(int urunNo) { return productMoney(*connection, urunNo, QStringLiteral("BirimSatisFiyati")); }
    // Şeker is left out because it has no price; its NULL is checked on its own where needed.
    QList<Money> prices() { return {price(elma), price(armut), price(tuz)}; }
    BulkPriceChange change() { return BulkPriceChange(*connection); }
    PriceScope group() { return {manav, QStringLiteral("Manav")}; }

    int manav = 0, elma = 0, armut = 0, tuz = 0, seker = 0;
};

// a database failure when the given product is written
void failWhenWriting(db::Connection &c, int urunNo)
{
    // RAISE(ABORT) inside a BEFORE UPDATE trigger makes the UPDATE of that one product fail, so
    // everything written before it in the same transaction must roll back for the test to pass.
    c.exec(QStringLiteral("CREATE TRIGGER [fail] BEFORE UPDATE ON [Urunler] WHEN OLD.[UrunNo] = %1 "
                          "BEGIN SELECT RAISE(ABORT, 'disk dolu'); END").arg(urunNo));
}

void compareRecord(db::Connection &c, const QString &scope, const QString &rate, const QString &kategoriNo)
{
    // A fresh BulkPriceChange reads the record from the database each time, so the comparison
    // never rests on state held by the object that made the change.
    const LastPriceChange record = BulkPriceChange(c).lastChange();
    QCOMPARE(record.scope, scope);
    QCOMPARE(record.rate, rate);
    QCOMPARE(record.kategoriNo, kategoriNo);
}

enum class Step { Change, Undo };

// where the step's process ends
constexpr int AtTheCommit = -1;   // the moment its transaction is in the file
constexpr int AfterTheStep = 0;   // once it has returned
// n > 0: after the n-th product is written

int killSelf(void *, sqlite3 *, const char *, int)
{
    ::kill(::getpid(), SIGKILL);
    // Never reached in practice because SIGKILL ends the process first; the hook signature still
    // needs an int.
    return SQLITE_OK;
}

// The step in a child process that is killed at the point. Nothing of this
// process's connection may live across the fork.
void killedAt(const QString &database, Step step, int point)
{
    // The child opens its own connection to the file; the parent closed its connection beforehand
    // so that no SQLite handle is shared across the fork.
    const pid_t child = ::fork();
    if (child == 0) {
        auto c = db::Connection::openFile(database);
        if (point == AtTheCommit) {
            const QVariant handle = c->database().driver()->handle();
            // The driver handle holds a sqlite3 pointer; the WAL hook runs right after a
            // transaction has been written to the write-ahead log, so the kill lands when the
            // commit is already on disk but before the step returns.
            sqlite3_wal_hook(*static_cast<sqlite3 *const *>(handle.data()), killSelf, nullptr);
        }
        // The progress callback receives the count of products written so far; when it reaches the
        // chosen point the child dies with the rest of the step unfinished.
        const BulkPriceChange::Progress kill = [point](int done, int) {
            if (done == point)
                ::kill(::getpid(), SIGKILL);
        };
        // Any exception is swallowed and the child is killed anyway, so it can never unwind into
        // the test framework and keep running as a second copy of the test.
        try {
            if (step == Step::Change)
                BulkPriceChange(*c).change({}, Money::fromInt(10), kill);
            else
                BulkPriceChange(*c).undo(kill);
        } catch (...) {
        }
        ::kill(::getpid(), SIGKILL);
    }
    // Waiting for the child keeps the parent from reopening the database while the child might
    // still be writing.
    int status = 0;
    ::waitpid(child, &status, 0);
}

} // namespace

class TestBulkPriceChange : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyProductByRateAndBack_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<QList<Money>>("changed");
        // A rate of 0 leaves every price as it was, yet it still counts three products and creates
        // a record.
        QTest::newRow("0") << 0 << QList<Money>{m("12,35"), m("3,5"), m("10")};
        // to the kuruş, half away from zero; the undo still brings back the old prices exactly
        QTest::newRow("10") << 10 << QList<Money>{m("13,59"), m("3,85"), m("11")};
        // At 1000 percent each price is multiplied by 11: 12,35 becomes 135,85.
        QTest::newRow("1000") << 1000 << QList<Money>{m("135,85"), m("38,5"), m("110")};
        // At minus 99 percent each price is multiplied by 0,01: 12,35 gives 0,1235, rounded to
        // 0,12, and 3,5 gives 0,035, rounded up to 0,04.
        QTest::newRow("-99") << -99 << QList<Money>{m("0,12"), m("0,04"), m("0,1")};
        // 12,35 times 0,85 is 10,4975, which rounds to 10,50; 3,5 times 0,85 is 2,975, which
        // rounds up to 2,98.
        QTest::newRow("-15") << -15 << QList<Money>{m("10,5"), m("2,98"), m("8,5")};
        // 3,5 times 1,07 is exactly 3,745, the tie case, which goes up to 3,75.
        QTest::newRow("7 (3,745 goes up)") << 7 << QList<Money>{m("13,21"), m("3,75"), m("10,7")};
    }
    void everyProductByRateAndBack()
    {
        QFETCH(int, rate);
        QFETCH(QList<Money>, changed);
        PriceFixture f;
        const QList<Money> before = f.prices();

        QCOMPARE(f.change().change({}, Money::fromInt(rate)), 3); // the product without a price is left out
        QCOMPARE(f.prices(), changed);
        QVERIFY(f.connection->scalar(QStringLiteral("SELECT [BirimSatisFiyati] FROM [Urunler] WHERE [UrunNo] = ?"),
                                     {f.seker}).isNull());
        // A change over every product is recorded under the scope name "Tüm Kategoriler" with an
        // empty group number.
        compareRecord(*f.connection, QStringLiteral("Tüm Kategoriler"), QString::number(rate), QString());

        QCOMPARE(f.change().undo(), 3);
        QCOMPARE(f.prices(), before);
        // A successful undo clears the record, which is why a second undo finds nothing to do and
        // returns 0.
        QVERIFY(f.change().lastChange().isEmpty());
        QCOMPARE(f.change().undo(), 0); // nothing left to undo
        QCOMPARE(f.prices(), before);
    }

    void oneGroupFoundAgainAfterARename()
    {
        PriceFixture f;
        // Only Elma and Armut are in Manav, so Tuz stays at 10 and the count is 2.
        QCOMPARE(f.change().change(f.group(), Money::fromInt(10)), 2);
        QCOMPARE(f.prices(), (QList<Money>{m("13,59"), m("3,85"), m("10")}));
        compareRecord(*f.connection, QStringLiteral("Manav"), QStringLiteral("10"), QString::number(f.manav));

        // renamed, and another group now carries the old name
        f.connection->exec(QStringLiteral("UPDATE [Kategoriler] SET [KategoriAdi] = 'Meyve' WHERE [KategoriNo] = ?"), {f.manav});
        // After the rename, GENEL carries the name Manav; undoing the right products shows the
        // record finds its group by number and not by name.
        f.connection->exec(QStringLiteral("UPDATE [Kategoriler] SET [KategoriAdi] = 'Manav' WHERE [KategoriNo] = 1"));
        QCOMPARE(f.change().undo(), 2);
        QCOMPARE(f.prices(), (QList<Money>{m("12,35"), m("3,5"), m("10")}));
    }

    // the undo acts on the scope as it is then: a price typed since is divided back
    void aPriceChangedSinceIsDividedTheOthersComeBackExactly()
    {
        PriceFixture f;
        f.change().change({}, Money::fromInt(10));
        // 220000 is the stored form of 22, the same scaling that shows 135850 as 13,585 further
        // down; 22 divided by 1,1 gives 20.
        f.connection->exec(QStringLiteral("UPDATE [Urunler] SET [BirimSatisFiyati] = 220000 WHERE [UrunNo] = ?"), {f.elma});
        const int late = addProduct(*f.connection, QStringLiteral("Nar"), QStringLiteral("104"), PriceFixture::inGroup(1, "5,5"));
        // Four products are counted: Elma, Armut, Tuz and Nar, which was added after the change
        // and is included because it is in the scope now.
        QCOMPARE(f.change().undo(), 4);
        QCOMPARE(f.prices(), (QList<Money>{m("20"), m("3,5"), m("10")}));
        // 5,5 divided by 1,1 is 5: the late product is divided back even though it was never
        // raised.
        QCOMPARE(f.price(late), m("5"));
        // The per-product rows kept for the undo are all removed once it succeeds.
        QCOMPARE(f.connection->scalar(QStringLiteral("SELECT COUNT(*) FROM [FiyatDegisikligiUrunleri]")).toInt(), 0);
    }

    void anEmptyGroupStillRecordsTheChange()
    {
        PriceFixture f;
        const int empty = f.connection->insert(QStringLiteral("Kategoriler"), {{QStringLiteral("KategoriAdi"), QStringLiteral("Boş")}});
        // No product is in the new group, so nothing changes, but the change is still recorded and
        // can be undone later.
        QCOMPARE(f.change().change({empty, QStringLiteral("Boş")}, Money::fromInt(20)), 0);
        compareRecord(*f.connection, QStringLiteral("Boş"), QStringLiteral("20"), QString::number(empty));
        QCOMPARE(f.prices(), (QList<Money>{m("12,35"), m("3,5"), m("10")}));
    }

    void onlyTheLastChangeIsUndone()
    {
        PriceFixture f;
        f.change().change({}, Money::fromInt(10));
        f.change().change(f.group(), Money::fromInt(50));
        // The second change raises only Manav by 50 percent on top of the first: 13,59 times 1,5
        // gives 20,385, rounded to 20,39, and 3,85 times 1,5 gives 5,775, rounded to 5,78.
        QCOMPARE(f.prices(), (QList<Money>{m("20,39"), m("5,78"), m("11")}));
        f.change().undo();
        // The undo restores the Manav prices of the first change exactly, and Tuz keeps 11; the
        // first change can no longer be undone.
        QCOMPARE(f.prices(), (QList<Money>{m("13,59"), m("3,85"), m("11")}));
        QCOMPARE(f.change().undo(), 0);
    }

    void aFailureChangesNothing()
    {
        PriceFixture f;
        f.change().change(f.group(), Money::fromInt(10));
        const QList<Money> before = f.prices();
        failWhenWriting(*f.connection, f.tuz);   // the third product written

        // The trigger fires on Tuz after Elma and Armut have been raised; both must be back to
        // their old prices and the record must still describe the earlier Manav change.
        QVERIFY_THROWS_EXCEPTION(Error, f.change().change({}, Money::fromInt(50)));
        QCOMPARE(f.prices(), before);
        compareRecord(*f.connection, QStringLiteral("Manav"), QStringLiteral("10"), QString::number(f.manav));

        f.connection->exec(QStringLiteral("DROP TRIGGER [fail]"));
        // Armut is written during the undo of the Manav change, so the undo itself fails part-way
        // and must leave both the prices and the record as they were.
        failWhenWriting(*f.connection, f.armut);
        QVERIFY_THROWS_EXCEPTION(Error, f.change().undo());
        QCOMPARE(f.prices(), before);
        compareRecord(*f.connection, QStringLiteral("Manav"), QStringLiteral("10"), QString::number(f.manav));
    }

    void aDeletedGroupIsNotUndone()
    {
        PriceFixture f;
        f.change().change(f.group(), Money::fromInt(10));
        // All products are moved out of Manav before it is deleted.
        f.connection->exec(QStringLiteral("UPDATE [Urunler] SET [KategoriNo] = 1"));
        f.connection->exec(QStringLiteral("DELETE FROM [Kategoriler] WHERE [KategoriNo] = ?"), {f.manav});
        try {
            f.change().undo();
            QFAIL("undone");
        } catch (const Error &e) {
            // Undo refuses when the group number in the record no longer exists, and it leaves the
            // record in place so nothing is lost.
            QCOMPARE(e.message(), QStringLiteral("Son değişikliğin yapıldığı grup bulunamadı; silinmiş olabilir. "
                                                 "Değişiklik geri alınmadı."));
        }
        QCOMPARE(f.prices(), (QList<Money>{m("13,59"), m("3,85"), m("10")}));
        QCOMPARE(f.change().lastChange().scope, QStringLiteral("Manav"));
    }

    // A change or an undo ended at any point (power cut, kill): the prices and
    // the record agree, and one undo always brings the prices back exactly once.
    void anEndAtAnyPointKeepsOneUndo_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("point");
        QTest::addColumn<bool>("fromSettings");  // the change recorded by a version that kept it in the settings
        // Points 1 and 3 stop after the first and after the last of the three priced products; the
        // other two stop at the commit and after the step has returned.
        for (int point : {1, 3, AtTheCommit, AfterTheStep}) {
            const QByteArray at = point > 0            ? "after product " + QByteArray::number(point)
                                  : point == AtTheCommit ? QByteArray("at the commit")
                                                         : QByteArray("after the step");
            QTest::newRow("change, " + at) << int(Step::Change) << point << false;
            QTest::newRow("undo, " + at) << int(Step::Undo) << point << false;
            QTest::newRow("undo of a settings record, " + at) << int(Step::Undo) << point << true;
        }
    }
    void anEndAtAnyPointKeepsOneUndo()
    {
        QFETCH(int, step);
        QFETCH(int, point);
        QFETCH(bool, fromSettings);
        QList<Money> start, raised;
        QString database;
        // The fixture is held by pointer so its connection and shop can be closed before the fork
        // and reopened afterwards on the same file.
        auto f = std::make_unique<PriceFixture>();
        database = f->env.path(QStringLiteral("veritabani.db"));
        start = f->prices();
        if (Step(step) == Step::Undo) {
            f->change().change({}, Money::fromInt(10));
            if (fromSettings) {
                // where an older version left it, its prices not rounded and not kept
                f->connection->exec(QStringLiteral("DELETE FROM [FiyatDegisikligi]"));
                f->connection->exec(QStringLiteral("DELETE FROM [FiyatDegisikligiUrunleri]"));
                // 135850 is 13,585, the unrounded Elma price of a +10 change; dividing it by 1,1
                // gives back 12,35 exactly.
                f->connection->exec(QStringLiteral("UPDATE [Urunler] SET [BirimSatisFiyati] = 135850 WHERE [UrunNo] = ?"),
                                    {f->elma});
                SettingsStore system(SettingsStore::Key::System);
                // The scope, the rate and an empty group number are written to the three system
                // settings keys where that record is read from.
                system.write(setting::SystemStartOptions2, BulkPriceChange::everyProductName());
                system.write(setting::SystemStartOptions3, QStringLiteral("10"));
                system.write(setting::SystemStartOptions4, QString());
            }
        }
        // Prices expected if the change or record survived the kill; a settings record keeps Elma
        // at the unrounded 13,585.
        raised = {m(fromSettings ? "13,585" : "13,59"), m("3,85"), m("11")};
        // Both handles must be closed in the parent before the fork, as killedAt requires.
        f->shop.reset();
        f->connection.reset();

        killedAt(database, Step(step), point);

        f->connection = db::Connection::openFile(database);
        // Whether the record survived decides which price set is valid: with a record the raised
        // prices must be in the file, without one the starting prices, never a mix.
        const bool recorded = !f->change().lastChange().isEmpty();
        QCOMPARE(f->prices(), recorded ? raised : start);
        if (recorded)
            QCOMPARE(f->change().undo(), 3);
        QCOMPARE(f->prices(), start);
        QCOMPARE(f->change().undo(), 0);
        QCOMPARE(f->prices(), start);
    }

    // once moved, a settings record that was not emptied (an end just after the move) is never used again
    void aMovedSettingsRecordIsNotUsedAgain()
    {
        PriceFixture f;
        const QList<Money> start = f.prices();
        f.change().change({}, Money::fromInt(10));
        SettingsStore system(SettingsStore::Key::System);
        f.change().undo();
        QCOMPARE(f.prices(), start);
        // The settings keys are filled again after the undo, as if their clearing had been lost;
        // the checks below show they are not read a second time.
        system.write(setting::SystemStartOptions2, BulkPriceChange::everyProductName());
        system.write(setting::SystemStartOptions3, QStringLiteral("10"));
        QVERIFY(f.change().lastChange().isEmpty());
        QCOMPARE(f.change().undo(), 0);
        QCOMPARE(f.prices(), start);
    }

    void theWindowAsksChangesAndUndoes()
    {
        PriceFixture f;
        FakeMainWindow main(*f.shop);
        FakeSalesScreen sales;
        // Gives Elma quick button 101, whose caption on the fake sales screen is checked below as
        // hizli1.
        f.connection->exec(QStringLiteral("UPDATE [Urunler] SET [HizliButonNo] = '101' WHERE [UrunNo] = ?"), {f.elma});
        products::installProductCommands(main);
        auto &dialogs = f.env.dialogs();
        // The window disables the main widget and registers one claim while it is open; both are
        // released on close.
        QVERIFY(main.run(QStringLiteral("menuFiyatDegisiklikleri")));
        QPointer<products::TformFiyatDegisiklikleri> w = products::TformFiyatDegisiklikleri::current();
        QVERIFY(w);
        QVERIFY(!main.widget.isEnabled());
        QCOMPARE(main.claims, 1);
        QVERIFY(!w->Label2->isEnabled()); // nothing recorded yet
        QVERIFY(!w->ComboKategoriler->isEnabled());
        // The group list is filled from the table even though the combo stays disabled until "only
        // this group" is picked.
        QCOMPARE(w->ComboKategoriler->count(), 3); // GENEL, Terazili Ürün Grubu, Manav in the table's order
        QCOMPARE(w->ComboKategoriler->itemText(2), QStringLiteral("Manav"));

        // Cancel writes nothing
        w->zamOrani->setValue(-5);
        // No answer is queued, so the confirmation is declined and nothing is written or recorded.
        w->degistirClick();
        QCOMPARE(dialogs.lastText(), QStringLiteral("Kategori : Tüm Gruplar,   Zam Oranı : %-5"));
        QCOMPARE(f.price(f.tuz), m("10"));
        QVERIFY(f.change().lastChange().isEmpty());

        w->sadeceBuKategori->click();
        QVERIFY(w->ComboKategoriler->isEnabled());
        w->ComboKategoriler->setCurrentIndex(2);
        w->zamOrani->setValue(10);
        dialogs.queue({dialogs::Answer::Ok, dialogs::Answer::Ok});
        w->degistirClick();
        // The first text is the declined question from above; the confirmation and the success
        // message follow.
        QCOMPARE(dialogs.texts().mid(1),
                 (QStringList{QStringLiteral("Grup : Manav,   Zam Oranı : %10"), QStringLiteral("Fiyatlar Değiştirildi.")}));
        QCOMPARE(f.prices(), (QList<Money>{m("13,59"), m("3,85"), m("10")}));
        QVERIFY(w->Label2->isEnabled());
        // The quick-button caption shows the new price right after the change, without any reload.
        QCOMPARE(sales.captions.value(QStringLiteral("hizli1")), QStringLiteral("Elma\r\n13,59")); // at once

        dialogs.queue({dialogs::Answer::Ok, dialogs::Answer::Ok});
        w->Label2Click();
        // The undo confirmation calls the scope "Kategori" while the change confirmation says
        // "Grup".
        QCOMPARE(dialogs.texts().mid(3),
                 (QStringList{QStringLiteral("Kategori : Manav,   Zam Oranı : %10"), QStringLiteral("Değişiklik Geri Alındı.")}));
        QCOMPARE(f.prices(), (QList<Money>{m("12,35"), m("3,5"), m("10")}));
        QVERIFY(!w->Label2->isEnabled());
        QCOMPARE(sales.captions.value(QStringLiteral("hizli1")), QStringLiteral("Elma\r\n12,35"));

        w->Button3Click();
        // The window is deleted later, so posted deletions are sent before checking that the
        // guarded pointer became null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!w);
        QVERIFY(main.widget.isEnabled());
        QCOMPARE(main.claims, 0);
    }
};

DORNIKA_TEST(TestBulkPriceChange)
#include "TestBulkPriceChange.moc"
