/*
 * Tests records::askAndCloseDay, which asks one yes/no question and, on "Evet", turns every
 * open-day row (deger 1) of DayClose's tables and the journal's Finans table into closed rows,
 * stores the closing date and time in the settings and asks the main window to exit. One test
 * checks that a "Yes" does all of that. The data-driven test covers a "No", a write failure on the
 * fourth table and a write failure on the last table; in each case rows, settings and exit must
 * all stay as they were.
 */
#include "CustomerFixture.h"
#include "TestRegistry.h"

#include "core/Clock.h"
#include "platform/Dialogs.h"
#include "platform/SettingsNames.h"
#include "platform/SettingsStore.h"
#include "records/DayClose.h"

#include <QTest>

using records::DayClose;

namespace {
// A fixed moment, so the stored settings can be compared exactly: it becomes "12.12.2026" and
// "21:05:09".
const QDateTime closingTime(QDate(2026, 12, 12), QTime(21, 5, 9));

// the records' five day tables and the journal's collections and payments
QStringList dayTables()
{
    // Finans goes last, so a failure there comes after the five record tables have already been
    // updated.
    return DayClose::tables() + QStringList{QStringLiteral("Finans")};
}

// one open-day row and one closed-day row in each of the six tables
void putRows(db::Connection &db)
{
    // Every table gets one open row (deger 1) and one closed row (deger 0): six open rows in all,
    // which openRows reports before a close.
    for (const QString &table : dayTables()) {
        db.insert(table, {{QStringLiteral("deger"), 1}});
        db.insert(table, {{QStringLiteral("deger"), 0}});
    }
}
// Sums the deger = 1 rows over all six tables: 6 after putRows, 0 after a completed close.
int openRows(db::Connection &db)
{
    int n = 0;
    for (const QString &table : dayTables())
        n += db.scalar(QStringLiteral("SELECT COUNT(*) FROM [%1] WHERE [deger] = 1").arg(table)).toInt();
    return n;
}
} // namespace

class TestDayClose : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // With a queued "Yes", exactly one question is shown. Its text starts with the confirmation
    // line and ends with the backup note, joined by CRLF pairs. The main window records one exit
    // request, with the value true.
    void yesClosesEveryTableWritesTheSettingsAndExitsWithoutAsking()
    {
        CustomerFixture f;
        putRows(f.db());
        dialogs::ScriptedAnswers answers;
        answers.queue(dialogs::Answer::Yes);
        core::FixedClock clock(closingTime);

        QVERIFY(records::askAndCloseDay(f.main, f.db(), clock));

        QCOMPARE(answers.shown().size(), 1);
        QCOMPARE(answers.shown().first().title, QStringLiteral("GÜN HESABI KAPAT"));
        QCOMPARE(answers.shown().first().icon, dialogs::Icon::Question);
        QVERIFY(answers.lastText().startsWith(QStringLiteral("GÜN HESABI KAPATMAK İSTEDİĞİNİZDEN EMİN MİSİNİZ?\r\n\r\n")));
        QVERIFY(answers.lastText().endsWith(QStringLiteral("\r\nNOT: MUTLAKA VERİTABANI YEDEĞİNİZİ ALIN !")));
        QCOMPARE(openRows(f.db()), 0);
        // The settings take their date as dd.MM.yyyy and their time as HH:mm:ss, both from
        // closingTime.
        SettingsStore settings;
        QCOMPARE(settings.read(setting::GunSonuTarih), QStringLiteral("12.12.2026"));
        QCOMPARE(settings.read(setting::GunSonuSaat), QStringLiteral("21:05:09"));
        QCOMPARE(f.main.exits, QList<bool>{true});
    }

    // "Hayır", a failure on the fourth table (Uruniade) and one on the last,
    // the journal's: rows, settings and the exit stay as they were
    void nothingChanges_data()
    {
        QTest::addColumn<bool>("answerYes");
        QTest::addColumn<QString>("failing");
        QTest::newRow("no") << false << QStringLiteral("Uruniade");
        QTest::newRow("failure on the fourth table") << true << QStringLiteral("Uruniade");
        QTest::newRow("failure on the journal's table") << true << QStringLiteral("Finans");
    }
    void nothingChanges()
    {
        QFETCH(bool, answerYes);
        QFETCH(QString, failing);
        CustomerFixture f;
        putRows(f.db());
        SettingsStore settings;
        // A prior close date is written so the test can see that a failed close does not overwrite
        // it; GunSonuSaat is left unset so the test can see that it stays absent.
        QVERIFY(settings.write(setting::GunSonuTarih, QStringLiteral("10.12.2026")));
        // Guards the row name "failure on the fourth table": that row is only meaningful while
        // Uruniade sits at index 3.
        QCOMPARE(dayTables().indexOf(QStringLiteral("Uruniade")), 3);
        // Any UPDATE on the chosen table aborts. When this happens on Finans, the four earlier
        // tables must still show their open rows, so the close has to undo its earlier updates as
        // a unit.
        f.db().exec(QStringLiteral("CREATE TRIGGER [fail] BEFORE UPDATE ON [%1] "
                                   "BEGIN SELECT RAISE(ABORT, 'disk dolu'); END").arg(failing));
        dialogs::ScriptedAnswers answers;
        answers.queue(answerYes ? dialogs::Answer::Yes : dialogs::Answer::No);
        core::FixedClock clock(closingTime);

        QVERIFY(!records::askAndCloseDay(f.main, f.db(), clock));

        QCOMPARE(openRows(f.db()), 6);
        QCOMPARE(settings.read(setting::GunSonuTarih), QStringLiteral("10.12.2026"));
        QVERIFY(!settings.contains(setting::GunSonuSaat));
        QVERIFY(f.main.exits.isEmpty());
        // A "No" shows only the question. A failed "Yes" also shows an error box whose text begins
        // "Gün hesabı kapatılamadı.".
        QCOMPARE(answers.shown().size(), answerYes ? 2 : 1);
        if (answerYes) {
            QCOMPARE(answers.shown().last().icon, dialogs::Icon::Error);
            QVERIFY(answers.lastText().startsWith(QStringLiteral("Gün hesabı kapatılamadı.")));
        }
    }
};

DORNIKA_TEST(TestDayClose)
#include "TestDayClose.moc"
