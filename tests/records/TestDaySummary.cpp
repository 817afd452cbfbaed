/*
 * Tests the day summary. OpenDay decides between date mode (today's rows only) and open-day mode
 * (every row still open since the last day close), and builds the "open for" label. DayFigures
 * computes the fifteen figures for either mode. The tests also cover the day report rows and their
 * page, the per-customer account detail window, and the TformBugununSatislari window that shows
 * all of this. That window's buttons print the report, open the detail, and close the day through
 * the same path as TestDayClose. DayFixture adds collections, payments, an expense and a return to
 * PastSalesFixture's seven sales.
 */
#include "PastSalesFixture.h"
#include "TestRegistry.h"

#include "accounts/AccountDetail.h"
#include "accounts/AccountJournal.h"
#include "accounts/TFormCARIDETAY.h"
#include "platform/Dialogs.h"
#include "platform/SettingsNames.h"
#include "platform/SettingsStore.h"
#include "records/DayFigures.h"
#include "records/OpenDay.h"
#include "records/TformBugununSatislari.h"
#include "report/Report.h"
#include "report/TextMetrics.h"

#include <QProgressBar>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QTableWidget>
#include <QPushButton>
#include <QTableView>
#include "frame/Session.h"

#include <QTest>

using records::DayFigures;
using records::OpenDay;

namespace {
// Times are built around 12.12.2026 rather than the real date, so OpenDay's results do not depend
// on when the test runs.
QDateTime on(int daysFromToday, int h, int m)
{
    return QDateTime(QDate(2026, 12, 12).addDays(daysFromToday), QTime(h, m));
}

// The day of PastSalesFixture (sales 1-6 today, 7 yesterday) with, today, a
// cash collection of 100 less a kept discount of 10, a card collection of 40,
// a cheque collection of 70, cash, card and cheque payments of 15, 30 and 20,
// an expense of 12,50 and a return of 25; and yesterday, still in the open
// day, an expense of 8 and a card collection of 5.
struct DayFixture : PastSalesFixture {
    // Collections and payments go through AccountJournal, the same path the program uses, so they
    // land in the tables DayFigures reads. The clock is moved back one day for yesterday's expense
    // and card collection, then moved forward again, leaving the fixture at today's midday.
    DayFixture()
    {
        accounts::AccountJournal journal(db(), frame::recordStamp, clock);
        // A cash collection of 100 whose discount of 10 is kept. That 10 joins sale 5's discount
        // of 5 in the discount figure of 15.
        journal.postCollection({ali, m("100"), m("10"), true, QStringLiteral("Nakit"), {}});
        journal.postCollection({ali, m("40"), {}, false, QStringLiteral("Kredi Kartı"), {}});
        journal.postCollection({ali, m("70"), {}, false, QStringLiteral("Çek"), {}});
        journal.postPayment(ali, m("15"), QStringLiteral("Nakit"), {});
        journal.postPayment(ali, m("30"), QStringLiteral("Kredi Kartı"), {});
        journal.postPayment(ali, m("20"), QStringLiteral("Çek"), {});
        expense("12,50", clock.now());
        // A return of 25, still open, dated today.
        connection->insert(QStringLiteral("Uruniade"), {{QStringLiteral("Tarih"), clock.now()},
                                                        {QStringLiteral("Tutar"), QVariant::fromValue(m("25"))},
                                                        {QStringLiteral("deger"), 1}});
        clock.set(clock.now().addDays(-1));
        expense("8", clock.now());
        journal.postCollection({ali, m("5"), {}, false, QStringLiteral("Kredi Kartı"), {}});
        clock.set(clock.now().addDays(1));
    }
    void expense(const char *amount, const QDateTime &at)
    {
        connection->insert(QStringLiteral("MasrafGiderler"), {{QStringLiteral("Tarih"), at},
                                                              {QStringLiteral("Miktar"), QVariant::fromValue(m(amount))},
                                                              {QStringLiteral("deger"), 1}});
    }
};

// Every money figure is compared as text in the program's two-decimal format, such as "12,50".
QString text(Money value) { return trtext::formatN2(value); }
} // namespace

class TestDaySummary : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The open time is the time since the close, in zero-padded hours and minutes. 09:00 seen at
    // 17:30 gives 08:30; 22:00 yesterday seen at 07:15 gives 09:15; 23:00 on 31.12 seen at 01:02
    // gives 02:02. A close 26 hours back gets the "more than 24 hours" label. A close two days
    // back, or a date written with slashes, falls back to date mode with no label.
    void scopeAndOpenTime_data()
    {
        QTest::addColumn<QString>("gunSonuTarih");
        QTest::addColumn<QString>("gunSonuSaat");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<bool>("openDayMode");
        QTest::addColumn<QString>("label");

        QTest::newRow("no close yet") << QString() << QString() << on(0, 10, 0) << false << QString();
        QTest::newRow("today 09:00 seen at 17:30")
            << "12.12.2026" << "09:00:00" << on(0, 17, 30) << true << "Gün Hesabı 08 Saat 30 dakikadır açık.";
        QTest::newRow("yesterday 22:00 seen at 07:15")
            << "11.12.2026" << "22:00:00" << on(0, 7, 15) << true << "Gün Hesabı 09 Saat 15 dakikadır açık.";
        QTest::newRow("yesterday 08:00 seen at 10:00")
            << "11.12.2026" << "08:00:00" << on(0, 10, 0) << true << "Gün hesabı 24 saatten fazladır açık.";
        QTest::newRow("two days ago") << "10.12.2026" << "23:59:59" << on(0, 0, 5) << false << QString();
        QTest::newRow("unreadable date") << "12/12/2026" << "09:00:00" << on(0, 10, 0) << false << QString();
        QTest::newRow("across the new year")
            << "31.12.2026" << "23:00:00" << QDateTime(QDate(2027, 1, 1), QTime(1, 2)) << true
            << "Gün Hesabı 02 Saat 02 dakikadır açık.";
    }
    void scopeAndOpenTime()
    {
        QFETCH(QString, gunSonuTarih);
        QFETCH(QString, gunSonuSaat);
        QFETCH(QDateTime, now);
        QFETCH(bool, openDayMode);
        QFETCH(QString, label);
        const OpenDay day(gunSonuTarih, gunSonuSaat, now);
        QCOMPARE(day.isOpenDayMode(), openDayMode);
        QCOMPARE(day.openTimeText(), label);
    }

    // The fifteen figures in date mode (today's rows only) and in open-day
    // mode (every row still open, yesterday's included).
    void figures_data()
    {
        // Worked checks: each sale earns 60 - 48 = 12, except sale 6, whose Manav line cost 9 and
        // so earns 11. That gives 5 × 12 + 11 - 5 (sale 5's discount) = 66, and adding sale 7
        // gives 78. Cash sales are sales 1, 2 and 6 plus the split's 10: 190. Account sales are 60
        // + 55 + 30 = 145. The open day adds yesterday's expense of 8 and card collection of 5,
        // plus sale 7's 60 in cash.
        QTest::addColumn<bool>("openDay");
        QTest::addColumn<QStringList>("expected");
        // turnover, count, profit, discount, expenses, cash/card/account sales, returns,
        // collections cash/card/cheque, payments cash/card/cheque
        QTest::newRow("today's date") << false
            << QStringList{"350,00", "6", "66,00", "15,00", "12,50", "190,00", "20,00", "145,00", "25,00",
                           "100,00", "40,00", "70,00", "15,00", "30,00", "20,00"};
        QTest::newRow("open day") << true
            << QStringList{"415,00", "7", "78,00", "15,00", "20,50", "250,00", "20,00", "145,00", "25,00",
                           "100,00", "45,00", "70,00", "15,00", "30,00", "20,00"};
    }
    void figures()
    {
        QFETCH(bool, openDay);
        QFETCH(QStringList, expected);
        DayFixture f;
        // The check runs an hour after the fixture's midday. In open-day mode the day is taken to
        // have closed at 00:00:01 yesterday, so yesterday's rows count as still open.
        const QDateTime now = f.clock.now().addSecs(3600);
        const OpenDay day = openDay ? OpenDay(now.date().addDays(-1).toString(QStringLiteral("dd.MM.yyyy")),
                                              QStringLiteral("00:00:01"), now)
                                    : OpenDay({}, {}, now);
        const DayFigures d = DayFigures::compute(f.db(), day);
        const QStringList actual{text(d.turnover), QString::number(d.saleCount), text(d.profit), text(d.discount),
                                 text(d.expenses), text(d.cashSales), text(d.cardSales), text(d.accountSales),
                                 text(d.returns), text(d.cashCollections), text(d.cardCollections),
                                 text(d.chequeCollections), text(d.cashPayments), text(d.cardPayments),
                                 text(d.chequePayments)};
        QCOMPARE(actual, expected);
    }

    // "Gün Raporu" twice writes two row pairs and previews the latest; closing
    // empties Tablo1 and leaves in Tablo2 only the sales screen's held sale.
    void dayReport()
    {
        // A Tablo2 row placed before the window opens stands for the sales screen's held sale,
        // which closing the window must keep.
        DayFixture f;
        const int held = f.db().insert(QStringLiteral("Tablo2"), {{QStringLiteral("Alan1"), QStringLiteral("bekleyen")}});
        auto *w = new records::TformBugununSatislari(f.main, f.clock, &f.main.widget);
        f.main.addLargeChild(w);
        // Each press writes one row to Tablo1 and one to Tablo2 and previews the report. After two
        // presses, Tablo1 has 2 rows and Tablo2 has 3, counting the held one, and the newest
        // Tablo1 row starts with today's turnover of 350,00.
        for (int press = 0; press < 2; ++press)
            w->BitBtn2->click();
        QCOMPARE(f.main.output.previewed().size(), 2);
        QCOMPARE(f.db().scalar(QStringLiteral("SELECT COUNT(*) FROM [Tablo1]")).toInt(), 2);
        QCOMPARE(f.db().scalar(QStringLiteral("SELECT COUNT(*) FROM [Tablo2]")).toInt(), 3);
        QCOMPARE(f.db().scalar(QStringLiteral("SELECT [Alan1] FROM [Tablo1] ORDER BY [Kimlik] DESC")).toString(),
                 QStringLiteral("350,00"));
        QCOMPARE(f.db().scalar(QStringLiteral("SELECT [Alan1] FROM [Tablo2] ORDER BY [Kimlik] DESC")).toString(),
                 QStringLiteral("70,00"));
        // Closing the window deletes the report rows from both tables but leaves the held row,
        // checked both by its key and by a count of 1.
        w->close();
        QCOMPARE(f.db().scalar(QStringLiteral("SELECT COUNT(*) FROM [Tablo1]")).toInt(), 0);
        QCOMPARE(f.db().scalar(QStringLiteral("SELECT [Kimlik] FROM [Tablo2]")).toInt(), held);
        QCOMPARE(f.db().scalar(QStringLiteral("SELECT COUNT(*) FROM [Tablo2]")).toInt(), 1);
    }

    // the report over one row pair: a 72 × 125 mm page with the fifteen values
    void dayReportPage()
    {
        CustomerFixture f;
        records::DayReport day(*f.shop);
        QStringList first, second;
        // The values 1,00 to 10,00 go in the first list and 11,00 to 15,00 in the second, so each
        // valueN item can be matched to its own number.
        for (int i = 1; i <= 10; ++i)
            first << QStringLiteral("%1,00").arg(i);
        for (int i = 11; i <= 15; ++i)
            second << QStringLiteral("%1,00").arg(i);
        report::Report report;
        day.prepare(report, day.write(first, second));
        const report::PreparedReport &pages = report.prepared();
        QCOMPARE(pages.pages.size(), 1);
        QCOMPARE(pages.pages[0].size, QSizeF(72, 125));
        const QStringList texts = pages.pages[0].texts();
        QVERIFY(texts.contains(QStringLiteral("TOPLAM İNİDİRİM :")));
        // every caption on one line inside its box, none cut at its start
        for (const report::PlacedItem &placed : pages.pages[0].items) {
            // Only captions, which end in " :", are checked. A caption's text, wrapped to the box
            // width minus padding on both sides, may be at most one line high; the 1% tolerance
            // allows for rounding.
            if (!placed.item.text.endsWith(QStringLiteral(" :")))
                continue;
            const double inside = placed.item.rect.width() - 2 * report::TextMetrics::PaddingMm;
            QVERIFY2(report::TextMetrics::textHeightMm(placed.item.font, inside, placed.item.text, true)
                         <= report::TextMetrics::lineHeightMm(placed.item.font) * 1.01,
                     qPrintable(placed.item.text));
        }
        for (int i = 1; i <= 15; ++i)
            QCOMPARE(pages.pages[0].named(QStringLiteral("value%1").arg(i)).constFirst().item.text,
                     QStringLiteral("%1,00").arg(i));
        const QString pdf = f.env.path(QStringLiteral("gunozeti.pdf"));
        report.exportPdf(pdf);
        QVERIFY(QFileInfo(pdf).size() > 0);
    }

    // "Veresiye Detay": per customer and kind, today's journal in the window,
    // all dates through the plain class; the opener and the main window are
    // disabled while it is open.
    void accountDetail()
    {
        // A collection of 12 for the namesake gives the second customer a row of its own in the
        // collections grid, and a total of 220 + 12 = 232.
        DayFixture f;
        accounts::AccountJournal(f.db(), frame::recordStamp, f.clock)
            .postCollection({f.otherAli, CustomerFixture::m("12"), {}, false, QStringLiteral("Nakit"), {}});
        auto *summary = new records::TformBugununSatislari(f.main, f.clock, &f.main.widget);
        f.main.addLargeChild(summary);
        summary->BitBtn4->click();
        accounts::TFormCARIDETAY *detail = nullptr;
        // The detail window opens as a top-level window, so the test finds it among QApplication's
        // windows rather than through a pointer.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<accounts::TFormCARIDETAY *>(w))
                detail = d;
        QVERIFY(detail);
        QPointer<QWidget> guard(detail);
        const auto rows = [](QTableWidget *grid) {
            QStringList out;
            for (int r = 0; r < grid->rowCount(); ++r)
                out << (grid->item(r, 0) ? grid->item(r, 0)->text() + "|" + grid->item(r, 1)->text() : QString());
            return out;
        };
        QCOMPARE(rows(detail->sg), QStringList{"Ali Veli|145,00"});
        QCOMPARE(rows(detail->sg1), (QStringList{"Ali Veli|220,00", "Ali Veli|12,00"}));
        QCOMPARE(detail->Label6->text(), QStringLiteral("232,00"));
        // Payments to Ali Veli come to 15 + 30 + 20 = 65. The progress bar must have reached its
        // maximum once loading ends.
        QCOMPARE(rows(detail->sg2), QStringList{"Ali Veli|65,00"});
        QCOMPARE(detail->pBar->value(), detail->pBar->maximum()); // done, not stuck at 0%
        // While the detail is open, both the main window and the summary are disabled; closing the
        // detail enables them again.
        QVERIFY(!f.main.widget.isEnabled());
        QVERIFY(!summary->isEnabled());
        detail->KAPAT->click();
        QTRY_VERIFY(guard.isNull());
        QVERIFY(f.main.widget.isEnabled());
        QVERIFY(summary->isEnabled());
        summary->close();

        // the statistics' twin: yesterday alone, and all dates
        const QDate yesterday = f.clock.now().date().addDays(-1);
        // A range of yesterday alone holds only the card collection of 5. The account-sales grid
        // then shows a single empty row and a total of 0,00.
        QPointer<accounts::TFormCARIDETAY> range =
            accounts::TFormCARIDETAY::openForRange(f.main, nullptr, std::pair{yesterday, yesterday});
        QCOMPARE(rows(range->sg1), QStringList{"Ali Veli|5,00"});
        QCOMPARE(range->sg->rowCount(), 1); // the one empty row
        QCOMPARE(range->Label4->text(), QStringLiteral("0,00"));
        range->close();
        QTRY_VERIFY(range.isNull());
        // Without a range, every date counts: today's 232 plus yesterday's 5 gives 237.
        QPointer<accounts::TFormCARIDETAY> all = accounts::TFormCARIDETAY::openForRange(f.main, nullptr, std::nullopt);
        QCOMPARE(all->Label6->text(), QStringLiteral("237,00"));
        all->close();
    }

    void accountDetailWithoutMovementsToday()
    {
        CustomerFixture f;
        dialogs::ScriptedAnswers answers;
        // With no journal rows today, openForToday opens nothing, returns false and shows the
        // notice.
        QVERIFY(!accounts::TFormCARIDETAY::openForToday(f.main, nullptr));
        QCOMPARE(answers.lastText(), QStringLiteral("BÜGÜN İŞLEM YAPILAN CARİ/MÜŞTERİ BULUNAMADI."));
    }

    // The window over today's records: its figures, the lines following the
    // selected receipt, Esc giving the claim back; then, opened again, the
    // day close from its button.
    void window()
    {
        DayFixture f;
        auto *w = new records::TformBugununSatislari(f.main, f.clock, &f.main.widget);
        f.main.addLargeChild(w);
        // Opening the window claims the main window's large area once and hides its panels; Esc
        // gives both back.
        QCOMPARE(f.main.claims, 1);
        QVERIFY(!f.main.panelsVisible);
        QCOMPARE(w->figure(QStringLiteral("toplam"))->text(), QStringLiteral("350,00"));
        QCOMPARE(w->figure(QStringLiteral("Label7"))->text(), QStringLiteral("6"));
        QCOMPARE(w->figure(QStringLiteral("Label33"))->text(), QStringLiteral("70,00"));
        // The open-day label stays hidden because no day close has been stored, which means date
        // mode.
        QVERIFY(w->Label38->isHidden());
        QCOMPARE(w->DBGrid1->model()->rowCount(), 6);
        QCOMPARE(w->DBGrid1->model()->index(0, 0).data().toString(), QStringLiteral("6")); // newest first
        QCOMPARE(w->DBGrid2->model()->rowCount(), 2);  // Çay and Manav
        QCOMPARE(w->DBGrid2->model()->index(0, 1).data().toString(), QStringLiteral("Çay")); // largest quantity first
        // Grid row 5 is the oldest of today's six receipts, sale 1. Selecting it moves the line
        // table to that sale.
        w->DBGrid1->setCurrentIndex(w->DBGrid1->model()->index(5, 0));
        QCOMPARE(w->tableSatilanUrunler.integer(QStringLiteral("SatisNo")), 1);
        QCOMPARE(w->DBGrid3->model()->rowCount(), 1);
        QCOMPARE(w->DBGrid4->model()->rowCount(), 6);
        QCOMPARE(w->DBGrid5->model()->rowCount(), 1);
        QPointer<QWidget> guard(w);
        f.main.widget.show();
        QVERIFY(QTest::qWaitForWindowActive(&f.main.widget));
        QTest::keyClick(w->DBGrid1, Qt::Key_Escape);
        QTRY_VERIFY(guard.isNull());
        QCOMPARE(f.main.claims, 0);
        QVERIFY(f.main.panelsVisible);

        SettingsStore settings;
        // With a close at 09:30 today and the clock at 12:00, the window switches to open-day mode
        // and shows 02:30. Yesterday's sale 7 joins the list, which now has 7 rows.
        settings.write(setting::GunSonuTarih, f.clock.now().date().toString(QStringLiteral("dd.MM.yyyy")));
        settings.write(setting::GunSonuSaat, QStringLiteral("09:30:00"));
        auto *again = new records::TformBugununSatislari(f.main, f.clock);
        again->show();
        QCOMPARE(again->Label38->text(), QStringLiteral("Gün Hesabı 02 Saat 30 dakikadır açık."));
        // the closing note whole in the room a 1024 x 768 screen leaves it, the open-day line shown too
        again->resize(1024, 630);
        QApplication::processEvents();
        const auto *note = again->findChild<QLabel *>(QStringLiteral("Label37"));
        QVERIFY2(note->height() >= note->heightForWidth(note->width()),
                 qPrintable(QStringLiteral("%1 < %2").arg(note->height()).arg(note->heightForWidth(note->width()))));
        QCOMPARE(again->DBGrid1->model()->rowCount(), 7); // yesterday's still open
        dialogs::ScriptedAnswers answers;
        answers.queue(dialogs::Answer::Yes);
        // The close button goes through the same question and close as askAndCloseDay. The result
        // is one exit request and no open Satislar rows.
        again->BitBtn3->click();
        QCOMPARE(answers.shown().first().title, QStringLiteral("GÜN HESABI KAPAT"));
        QCOMPARE(f.main.exits, QList<bool>{true});
        QCOMPARE(f.db().scalar(QStringLiteral("SELECT COUNT(*) FROM [Satislar] WHERE [deger] = 1")).toInt(), 0);
        again->close();
    }
};

DORNIKA_TEST(TestDaySummary)
#include "TestDaySummary.moc"
