/*
 * Exercises the expense window and the expense group window over a shop fixture: saving through
 * the add box, refused amounts and the amount key filter, the user stamp on each row, daily and
 * 30-day totals, date and group filters, deletion, the printed list, command wiring with window
 * claims, and group maintenance. ExpenseFixture seeds three groups and fixes the clock at 12:30:15
 * today, so dates, totals and the stored time all come from that clock. expense() writes rows
 * straight into the table, bypassing the window, while save() drives the window's buttons as a
 * user would. Every test builds its own fixture and closes the windows it opens.
 */
#include "WindowFixture.h"
#include "TestRegistry.h"

#include "core/Clock.h"
#include "expenses/ExpenseCommands.h"
#include "expenses/ExpenseReport.h"
#include "expenses/Expenses.h"
#include "expenses/TFormMasrafGiderGrup.h"
#include "expenses/TFormMasraflarGiderler.h"
#include "platform/ClickLabel.h"
#include "platform/Dialogs.h"
#include "records/DayFigures.h"
#include "records/OpenDay.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using expenses::Expenses;
using expenses::TFormMasrafGiderGrup;
using expenses::TFormMasraflarGiderler;

namespace {

// A shop with two expense groups ("Kira", then "Ofis %", then a second "kira")
// and a clock at midday.
struct ExpenseFixture : WindowFixture {
    // Groups are inserted in this order, which is the order the expense window's group boxes offer
    // them later.
    ExpenseFixture()
    {
        for (const char *name : {"Kira", "Ofis %", "kira"})
            connection->insert(QStringLiteral("MasrafGruplari"), {{QStringLiteral("GrupAdi"), QString::fromUtf8(name)}});
    }
    // an expense written straight into the table, dated days from today
    void expense(const char *amount, int days, const QString &group = {}, int grupNo = 0)
    {
        // Each row gets deger 1; group name and group number are stored as null when not given,
        // and the date is today moved by days, so negative days lie in the past.
        connection->insert(QStringLiteral("MasrafGiderler"),
                           {{QStringLiteral("Tarih"), today().addDays(days)},
                            {QStringLiteral("Miktar"), QVariant::fromValue(m(amount))},
                            {QStringLiteral("GiderAdi"), QStringLiteral("gider")},
                            {QStringLiteral("GrupAdi"), group.isEmpty() ? QVariant() : QVariant(group)},
                            {QStringLiteral("GrupNo"), grupNo ? QVariant(grupNo) : QVariant()},
                            {QStringLiteral("deger"), 1}});
    }
    // Today comes from the fixed clock, so date arithmetic in the tests matches what the window
    // sees.
    QDate today() const { return clock.now().date(); }
    TFormMasraflarGiderler *openWindow()
    {
        // The window is parented to the main widget and shown; each test closes it itself.
        auto *w = new TFormMasraflarGiderler(main, clock, &main.widget);
        w->show();
        return w;
    }
    // fills the add box as a user would and saves
    void save(TFormMasraflarGiderler *w, const QString &amount, const QString &name, const QString &group = {})
    {
        // Opens the add box first; the amount is typed key by key, so the box's key filter
        // applies, and the group goes in as edit text rather than a picked entry.
        w->Button1Click();
        type(w->EdtGiderMiktari, amount);
        WindowFixture::type(w->EdtGiderAdi, name);
        w->masrafGrup->setEditText(group);
        QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    }
    QStringList saved()
    {
        // One '|'-joined string per row in insertion order; columns 5 and 6 are the user type and
        // user name that the stamp test reads.
        return rows(QStringLiteral("SELECT [Miktar], [GiderAdi], [GrupAdi], [GrupNo], [deger], [KullaniciTuru], "
                                   "[KullaniciAdi] FROM [MasrafGiderler] ORDER BY [Kimlik]"),
                    7, {0});
    }

    // The time of day 12:30:15 is what the save test expects in DetayliTarih, stored on the
    // 1899-12-30 date.
    core::FixedClock clock{QDateTime(QDate::currentDate(), QTime(12, 30, 15))};
};

// Looks only for a visible group window, so after Esc and the deferred delete it returns null.
TFormMasrafGiderGrup *groupWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *g = qobject_cast<TFormMasrafGiderGrup *>(w); g && g->isVisible())
            return g;
    return nullptr;
}

} // namespace

class TestExpenses : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void saveWritesTheRowAndCountsAtOnce()
    {
        ExpenseFixture f;
        f.expense("100", -1);
        TFormMasraflarGiderler *w = f.openWindow();
        // Yesterday's 100 counts in the 30-day total but not in today's.
        QCOMPARE(w->LabelGunluk->text(), QStringLiteral("0,00"));
        QCOMPARE(w->LabelAylik->text(), QStringLiteral("100,00"));

        // a decimal comma is an amount's, as in the price boxes
        f.save(w, QStringLiteral("150,75"), QStringLiteral("Elektrik"), QStringLiteral("KİRA"));
        QCOMPARE(f.env.dialogs().lastText(), QStringLiteral("YENİ GİDER BAŞARIYLA KAYDEDİLDİ."));
        // A group name no group has is stored as typed, with no group number.
        f.save(w, QStringLiteral("1250"), QStringLiteral("Su"), QStringLiteral("Yok Böyle"));
        // Worked rows: "KİRA" matches the group "Kira" whatever the case, so it gets GrupNo 1
        // while the name is kept as typed.
        QCOMPARE(f.saved(), (QStringList{QStringLiteral("100|gider|||1||"),
                                         QStringLiteral("150,75|Elektrik|KİRA|1|1||"),
                                         QStringLiteral("1250|Su|Yok Böyle||1||")}));
        // the day of the save and the time of day apart
        QCOMPARE(f.rows(QStringLiteral("SELECT [Tarih], [DetayliTarih] FROM [MasrafGiderler] WHERE [GiderAdi] = 'Su'"), 2),
                 QStringList{f.today().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00|1899-12-30 12:30:15")});
        // Worked totals: 150,75 + 1250 = 1.400,75 today, and with yesterday's 100 the 30-day total
        // is 1.500,75.
        QCOMPARE(w->LabelGunluk->text(), QStringLiteral("1.400,75"));
        QCOMPARE(w->LabelAylik->text(), QStringLiteral("1.500,75"));
        // and in the open day of the day summary (closed yesterday evening)
        const records::OpenDay day(f.today().addDays(-1).toString(QStringLiteral("dd.MM.yyyy")),
                                    QStringLiteral("23:00:00"), f.clock.now());
        // The open day's expense figure counts yesterday's 100 as well as today's two saves,
        // 1.500,75.
        QVERIFY(day.isOpenDayMode());
        QCOMPARE(records::DayFigures::compute(f.db(), day).expenses, WindowFixture::m("1500,75"));
        // the add box is empty again, the list shows the newest first
        QVERIFY(w->EdtGiderAdi->text().isEmpty() && w->EdtGiderMiktari->text().isEmpty());
        // Su was saved last, so the newest-first list shows it in the first row.
        QCOMPARE(WindowFixture::column(w->DBGrid1, 1).constFirst(), QStringLiteral("Su"));
        w->close();
    }

    // pasted: the text is put in the box whole, past the key filter
    void refusals_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        // Every malformed amount gets this one message, whatever is wrong with it.
        const QString bad = QStringLiteral("LÜTFEN GEÇERLİ BİR TUTAR GİRİNİZ. ÖRNEĞİN : 150,75");
        QTest::newRow("no amount") << QString() << false << QStringLiteral("Su")
                                   << QStringLiteral("LÜTFEN TUTARI BOŞ BIRAKMAYINIZ.");
        QTest::newRow("no name") << QStringLiteral("5") << false << QString()
                                 << QStringLiteral("LÜTFEN GİDERİN NE OLDUĞUNU BOŞ BIRAKMAYINIZ.");
        // With both boxes empty only the amount message shows, so the amount is checked first.
        QTest::newRow("neither") << QString() << false << QString() << QStringLiteral("LÜTFEN TUTARI BOŞ BIRAKMAYINIZ.");
        QTest::newRow("three decimals") << QStringLiteral("150,755") << true << QStringLiteral("Su") << bad;
        QTest::newRow("a point for a comma") << QStringLiteral("150.75") << true << QStringLiteral("Su") << bad;
        QTest::newRow("letters") << QStringLiteral("1e3") << true << QStringLiteral("Su") << bad;
        QTest::newRow("negative") << QStringLiteral("-5") << true << QStringLiteral("Su") << bad;
        // typed, the minus stays in the box: refused, not stored as 5,00
        QTest::newRow("negative, typed") << QStringLiteral("-5") << false << QStringLiteral("Su") << bad;
        QTest::newRow("two commas") << QStringLiteral("1,5,0") << true << QStringLiteral("Su") << bad;
    }
    // Exactly one message must be shown and no row written, for each case.
    void refusals()
    {
        QFETCH(QString, amount);
        QFETCH(bool, pasted);
        QFETCH(QString, name);
        QFETCH(QString, message);
        ExpenseFixture f;
        TFormMasraflarGiderler *w = f.openWindow();
        if (pasted) {
            // setText puts the whole amount in the box without the key filter, so malformed text
            // reaches the save check.
            w->EdtGiderMiktari->setText(amount);
            WindowFixture::type(w->EdtGiderAdi, name);
            QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
        } else {
            f.save(w, amount, name);
        }
        QCOMPARE(f.env.dialogs().texts(), QStringList{message});
        QVERIFY(f.saved().isEmpty());
        w->close();
    }

    // the amounts the box takes, thousands points too; typed keys that make
    // no amount never reach it
    void amounts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("stored");
        QTest::newRow("decimal comma") << "150,75" << "150,75" << "150,75";
        QTest::newRow("whole") << "1250" << "1250" << "1250";
        QTest::newRow("one decimal") << "0,5" << "0,5" << "0,5";
        // Worked trace: the leading comma is dropped, "12" kept, the second comma kept as the
        // decimal, "a" dropped and "5" kept, giving "12,5".
        QTest::newRow("comma first, second comma, letters") << ",12,a5" << "12,5" << "12,5";
        // A minus after a digit is dropped; only a leading one stays, as the typed negative case
        // shows.
        QTest::newRow("a minus after a digit") << "5-0" << "50" << "50";
    }
    void amounts()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        ExpenseFixture f;
        TFormMasraflarGiderler *w = f.openWindow();
        w->Button1Click();
        WindowFixture::type(w->EdtGiderMiktari, typed);
        QCOMPARE(w->EdtGiderMiktari->text(), shown);
        WindowFixture::type(w->EdtGiderAdi, QStringLiteral("Su"));
        QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
        // The stored amount is the first '|' field of the first saved row.
        QCOMPARE(f.saved().value(0).section(QLatin1Char('|'), 0, 0), stored);
        // Worked value: parseAmount reads the point in "1.250,5" as a thousands point, giving
        // 1250,5, while a pasted "150.75" is refused as a point used for a comma.
        QCOMPARE(Expenses::parseAmount(QStringLiteral("1.250,5")), WindowFixture::m("1250,5"));
        w->close();
    }

    void stamp_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("stamp");
        // Nobody logged in leaves both stamp fields empty, so the two joined fields read "|".
        QTest::newRow("nobody") << int(frame::Slot::None) << QStringLiteral("|");
        QTest::newRow("manager") << int(frame::Slot::Y) << QStringLiteral("Admin|ayşe");
        QTest::newRow("cashier 3") << int(frame::Slot::K3) << QStringLiteral("Kullanıcı 3|ayşe");
    }
    void stamp()
    {
        QFETCH(int, slot);
        QFETCH(QString, stamp);
        ExpenseFixture f;
        // Only a real slot is logged in; the None row saves with no session.
        if (slot != int(frame::Slot::None))
            frame::Session::instance().logIn(frame::Slot(slot), QStringLiteral("ayşe"));
        TFormMasraflarGiderler *w = f.openWindow();
        f.save(w, QStringLiteral("5"), QStringLiteral("Çay"));
        // section(…, 5) takes field 5 to the end, the user type and user name together.
        QCOMPARE(f.saved().constFirst().section(QLatin1Char('|'), 5), stamp);
        w->close();
    }

    void thirtyDaysAreThirtyOne()
    {
        ExpenseFixture f;
        f.expense("1", -31);
        f.expense("10", -30);
        f.expense("100", -1);
        f.expense("1000", 0);
        TFormMasraflarGiderler *w = f.openWindow();
        // Worked total: 10 + 100 + 1000 = 1.110,00, so the row 30 days back counts and the one 31
        // days back does not; the range spans 31 calendar days, today included.
        QCOMPARE(w->LabelAylik->text(), QStringLiteral("1.110,00"));
        QCOMPARE(w->LabelGunluk->text(), QStringLiteral("1.000,00"));
        // the totals as filters
        w->LabelAylik->clicked();
        QCOMPARE(WindowFixture::column(w->DBGrid1, 4).size(), 3);
        w->LabelGunluk->clicked();
        QCOMPARE(WindowFixture::column(w->DBGrid1, 4), QStringList{QStringLiteral("1.000,00")});
        w->close();
    }

    void filtersByDatesAndGroup()
    {
        ExpenseFixture f;
        f.expense("10", -5, QStringLiteral("Kira"), 1);
        f.expense("20", -2, QStringLiteral("kira"), 3);
        f.expense("40", -2, QStringLiteral("Ofis %"), 2);
        f.expense("80", -2, QStringLiteral("Bilinmez"));
        TFormMasraflarGiderler *w = f.openWindow();
        // The range total stays hidden until a date filter is applied.
        QVERIFY(w->Label6->isHidden());
        w->tarih1->setDate(f.today().addDays(-3));
        w->tarih2->setDate(f.today().addDays(-2)); // the end day is included
        // Worked total: -3 to -2 takes the three rows two days back, 20 + 40 + 80 = 140,00; the
        // row five days back is left out.
        QTest::mouseClick(w->BtnZamanagore, Qt::LeftButton);
        QVERIFY(!w->Label6->isHidden());
        QCOMPARE(w->Label6->text(), QStringLiteral("140,00"));

        // a name stands for the first group of it, whatever the case; "%" is a letter
        w->masrafGrupFilter->setEditText(QStringLiteral("KİRA"));
        // "KİRA" stands for the first group named so, Kira with number 1, so only its 10 shows and
        // the kira row under group 3 does not.
        QCOMPARE(w->Label6->text(), QStringLiteral("10,00")); // all dates
        QTest::mouseClick(w->BtnZamanagore, Qt::LeftButton);
        // Kira's only row is five days back, outside the range -3 to -2 still set.
        QCOMPARE(w->Label6->text(), QStringLiteral("0,00"));
        w->masrafGrupFilter->setEditText(QStringLiteral("ofis %"));
        QCOMPARE(w->Label6->text(), QStringLiteral("40,00"));
        w->masrafGrupFilter->setEditText(QStringLiteral("ofis _"));
        // "%" and "_" are matched as plain letters, so "ofis _" finds nothing.
        QCOMPARE(w->Label6->text(), QStringLiteral("0,00"));
        // a group name that no group has lists nothing, even in range
        w->masrafGrupFilter->setEditText(QStringLiteral("Bilinmez"));
        QTest::mouseClick(w->BtnZamanagore, Qt::LeftButton);
        // The 80 row has no group, so a name matching no group lists nothing even though the row
        // is in range.
        QVERIFY(WindowFixture::column(w->DBGrid1, 0).isEmpty());

        // a start after tomorrow is refused and the list stays as it was
        w->tarih1->setDate(f.today().addDays(2));
        QTest::mouseClick(w->BtnZamanagore, Qt::LeftButton);
        QCOMPARE(f.env.dialogs().lastText(),
                 QStringLiteral("Başlangıç Tarihi Gelecek bir tarih olamaz. Lütfen düzeltip tekrar deneyiniz."));

        // BitBtn3 drops every filter: the range total hides again and all four rows show.
        QTest::mouseClick(w->BitBtn3, Qt::LeftButton);
        QVERIFY(w->Label6->isHidden());
        QCOMPARE(WindowFixture::column(w->DBGrid1, 4).size(), 4);
        w->close();
    }

    void deleteAsksFirst()
    {
        ExpenseFixture f;
        f.expense("10", 0);
        f.expense("20", 0);
        TFormMasraflarGiderler *w = f.openWindow();
        // Both rows are dated today and the list shows the newest first, so row 1 is the 10 row.
        w->DBGrid1->setCurrentIndex(w->DBGrid1->model()->index(1, 0)); // the older one
        f.env.dialogs().queue(dialogs::Answer::No);
        // A No answer deletes nothing; only the queued Yes on the second call deletes.
        w->S1Click();
        QCOMPARE(f.saved().size(), 2);
        f.env.dialogs().queue(dialogs::Answer::Yes);
        w->S1Click();
        const dialogs::Shown &asked = f.env.dialogs().shown().constLast();
        QCOMPARE(asked.text, QStringLiteral("Seçili Kaydı Silmek İstediğinizden Emin misiniz ?"));
        QCOMPARE(asked.title, QStringLiteral("Masraflar & Giderler"));
        // Only the 20 row remains, so today's total falls to 20,00.
        QCOMPARE(f.saved(), QStringList{QStringLiteral("20|gider|||1||")});
        QCOMPARE(w->LabelGunluk->text(), QStringLiteral("20,00"));
        w->close();
    }

    void reportOverTheFilteredList()
    {
        ExpenseFixture f;
        f.expense("1250", -1, QStringLiteral("Kira"), 1);
        f.expense("7,5", -1);
        f.expense("99", -40);
        TFormMasraflarGiderler *w = f.openWindow();
        // Filters the list to the last 30 days before the report is built over the window's table,
        // so the 99 row 40 days back is left out.
        w->LabelAylikClick();
        expenses::ExpenseReport report(w->tableMasraflarGiderler);
        const report::PreparedReport &pages = report.prepare();
        QCOMPARE(pages.pages.size(), 1);
        QCOMPARE(pages.pages[0].size, QSizeF(210, 297));
        QVERIFY(pages.pages[0].texts().contains(QStringLiteral("GİDERLER LİSTESİ")));
        QCOMPARE(pages.pages[0].named(QStringLiteral("Miktar")).size(), 2);
        // Worked total: 1250 + 7,5 = 1.257,50, from the two Miktar items on the single A4 page.
        QCOMPARE(pages.pages[0].named(QStringLiteral("ToplamTutar")).constFirst().item.text, QStringLiteral("1.257,50"));
        QVERIFY(pages.pages[0].texts().contains(f.today().addDays(-1).toString(QStringLiteral("dd.MM.yyyy"))));
        const QString pdf = f.env.path(QStringLiteral("giderler.pdf"));
        report.exportPdf(pdf);
        QVERIFY(QFileInfo(pdf).size() > 0);
        w->close();
    }

    void commandsAndClaims()
    {
        ExpenseFixture f;
        // Installs the expense commands on the fixture's main window before they can be run by
        // name.
        expenses::installExpenseCommands(f.main);
        QVERIFY(f.main.isCommandEnabled(QStringLiteral("Masraflar1")));
        QVERIFY(f.main.run(QStringLiteral("Masraflar1")));
        auto *w = f.main.widget.findChild<TFormMasraflarGiderler *>();
        QVERIFY(w);
        QCOMPARE(f.main.openWorkingWindows(), 1);
        // An open expense window hides the main panels and counts as one working window.
        QVERIFY(!f.main.panelsVisible);
        QVERIFY(!f.main.isCommandChecked(QStringLiteral("Masraflar1")));
        f.main.run(QStringLiteral("Masraflar1"));
        // A second run while the window is open only shows this message.
        QCOMPARE(f.env.dialogs().lastText(), QStringLiteral("Lütfen Önce Açık Olan Formu Kapatın."));

        WindowFixture::type(w->EdtGiderAdi, QStringLiteral("yarım kalan"));
        // the group window opens over it without a test, with a claim of its own
        f.main.run(QStringLiteral("M1"));
        TFormMasrafGiderGrup *g = groupWindow();
        QVERIFY(g);
        QCOMPARE(f.main.openWorkingWindows(), 2);
        QVERIFY(!f.main.widget.isEnabled());
        // Esc closes the group window alone: the expense window keeps its entry and claim
        QTest::keyClick(g->GrupAdi, Qt::Key_Escape);
        // Flushes deferred deletes so the closed group window is gone before the claim count and
        // main widget are checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!groupWindow());
        QVERIFY(f.main.widget.isEnabled());
        QCOMPARE(f.main.openWorkingWindows(), 1);
        QCOMPARE(w->EdtGiderAdi->text(), QStringLiteral("yarım kalan"));
        // Esc in the name box closes the expense window
        QTest::keyClick(w->EdtGiderAdi, Qt::Key_Escape);
        QCOMPARE(f.main.openWorkingWindows(), 0);
        QVERIFY(f.main.panelsVisible);
    }

    // The group window beside an open expense window: a second group of a
    // name and the deletion of a group in use are refused; what is added or
    // deleted shows in the expense window's group boxes at once.
    void groupWindowAddsSearchesDeletes()
    {
        ExpenseFixture f;
        TFormMasraflarGiderler *expenses = f.openWindow();
        // An expense filed under "Kira" puts that group in use, so its deletion is refused below.
        f.save(expenses, QStringLiteral("10"), QStringLiteral("Kira Ocak"), QStringLiteral("Kira")); // filed under "Kira"
        // Reads a combo box's items while its popup is open, as a user opening it would see them.
        const auto offered = [](QComboBox *box) {
            box->showPopup();
            QStringList names;
            for (int i = 0; i < box->count(); ++i)
                names << box->itemText(i);
            box->hidePopup();
            return names;
        };
        TFormMasrafGiderGrup *g = TFormMasrafGiderGrup::open(f.main);
        // The group grid shows Kira and kira next to each other, unlike the insertion order the
        // expense boxes keep.
        QCOMPARE(WindowFixture::column(g->DBGrid1, 1),
                 (QStringList{QStringLiteral("Kira"), QStringLiteral("kira"), QStringLiteral("Ofis %")}));
        // An empty group name is refused with a message.
        QTest::mouseClick(g->BitBtn1, Qt::LeftButton);
        QCOMPARE(f.env.dialogs().lastText(), QStringLiteral("LÜRFEN GRUP ADI GİR."));
        g->Edit1->setText(QStringLiteral("KİRA"));
        // "KİRA" is the same name as "Kira" whatever the case, so Enter in the name box refuses
        // it.
        g->Edit1Enter();
        QCOMPARE(f.env.dialogs().lastText(), QStringLiteral("BU GRUP ZATEN KAYITLI. "));
        // refused: the name stays to be corrected
        f.env.dialogs().clear();
        // The add button refuses the same name with exactly one message and leaves the text in the
        // box to be corrected.
        QTest::mouseClick(g->BitBtn1, Qt::LeftButton);
        QCOMPARE(f.env.dialogs().texts(), QStringList{QStringLiteral("BU GRUP ZATEN KAYITLI. ")});
        QCOMPARE(g->Edit1->text(), QStringLiteral("KİRA"));
        QCOMPARE(WindowFixture::column(g->DBGrid1, 1).size(), 3);
        g->Edit1->setText(QStringLiteral("Yakıt"));
        // A new name is added, the box is emptied and the grid gains a fourth row.
        QTest::mouseClick(g->BitBtn1, Qt::LeftButton);
        QCOMPARE(f.env.dialogs().lastText(), QStringLiteral("MASRAF GRUBU BAŞARIYLA EKLENDİ."));
        QCOMPARE(g->Edit1->text(), QString());
        QCOMPARE(WindowFixture::column(g->DBGrid1, 1).size(), 4);
        const QStringList four{QStringLiteral("Kira"), QStringLiteral("Ofis %"), QStringLiteral("kira"),
                               QStringLiteral("Yakıt")};
        // Both of the expense window's group boxes gain the new group at once, in insertion order.
        QCOMPARE(offered(expenses->masrafGrup), four);
        QCOMPARE(offered(expenses->masrafGrupFilter), four);

        // in use: refused before the question
        g->DBGrid1->setCurrentIndex(g->DBGrid1->model()->index(0, 1));
        // Messages are cleared so the check below proves the refusal comes without a delete
        // question.
        f.env.dialogs().clear();
        QTest::mouseClick(g->sil, Qt::LeftButton);
        QCOMPARE(f.env.dialogs().texts(),
                 QStringList{QStringLiteral("Bu Grupta Masraf mevcut olduğundan Kayıtlardan Silmenize İzin Verilmedi.")});
        QCOMPARE(WindowFixture::column(g->DBGrid1, 1).size(), 4);

        // The search box takes "%" literally and finds only "Ofis %".
        WindowFixture::type(g->GrupAdi, QStringLiteral("%"));
        QCOMPARE(WindowFixture::column(g->DBGrid1, 1), QStringList{QStringLiteral("Ofis %")});
        g->DBGrid1->setCurrentIndex(g->DBGrid1->model()->index(0, 1));
        // The queued Yes answers the delete question, whose title is checked next.
        f.env.dialogs().queue(dialogs::Answer::Yes);
        QTest::mouseClick(g->sil, Qt::LeftButton);
        QCOMPARE(f.env.dialogs().shown().constLast().title, QStringLiteral("MASRAF GRUP"));
        // temizle clears the search, listing the three groups left.
        QTest::mouseClick(g->temizle, Qt::LeftButton);
        QCOMPARE(WindowFixture::column(g->DBGrid1, 1),
                 (QStringList{QStringLiteral("Kira"), QStringLiteral("kira"), QStringLiteral("Yakıt")}));
        // The expense window's filter box drops the deleted group at once.
        QCOMPARE(offered(expenses->masrafGrupFilter),
                 (QStringList{QStringLiteral("Kira"), QStringLiteral("kira"), QStringLiteral("Yakıt")}));
        // what was typed in the box stays through the refill
        expenses->masrafGrup->setEditText(QStringLiteral("Yak"));
        offered(expenses->masrafGrup);
        QCOMPARE(expenses->masrafGrup->currentText(), QStringLiteral("Yak"));
        g->close();
        expenses->close();
    }
};

DORNIKA_TEST(TestExpenses)
#include "TestExpenses.moc"
