// The invoice reports window "Fatura Raporlama" and the invoice list, over a
// small shop of invoices of every kind.

#include "ExternalTools.h"
#include "FakeMainWindow.h"
#include "InvoiceFixture.h"
#include "StoredInvoiceFixture.h"
#include "TestRegistry.h"

#include "core/Clock.h"
#include "db/DataSet.h"
#include "db/Query.h"
#include "invoices/InvoiceCommands.h"
#include "invoices/InvoiceDeletion.h"
#include "invoices/InvoiceListReport.h"
#include "invoices/InvoiceReportSelection.h"
#include "invoices/TFormFatura.h"
#include "invoices/TFormFaturaRaporlari.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimeEdit>

using invoices::TFormFaturaRaporlari;
using testshop::m;

namespace {

// The only dialog text expected when there is nothing to list: nothingToReport requires it and no
// preview, both with no invoices and with invoice headers but no line rows.
const QString kNoData = QStringLiteral("Fatura Verisi Bulunmamaktadır.");
// The date of the fixed clock. "Temizle" and window creation put it in tarih2 and put the day 30
// days earlier in Ktarih1.
const QDate kToday(2026, 12, 13);

// One seeded invoice header. tarih is the record moment; belgeTarihi with belgeSaat is the
// document moment that the tarih1/saat1..tarih2/saat2 boxes search.
struct Invoice {
    const char *belgeNo;
    const char *kind;
    const char *cariAdi;
    QDateTime tarih;
    QDate belgeTarihi;
    QTime belgeSaat;
    // Amounts are strings read by m() with a decimal comma, so "184,12" is 184.12.
    const char *araToplam;
    const char *kdv;
};

// record dates may carry a time of day; the document date never does
const Invoice kInvoices[] = {
    {"S-1", "Satış Faturası", "Ali", QDateTime(QDate(2026, 12, 1), QTime(0, 0)), QDate(2026, 12, 1), QTime(10, 0, 0), "1000", "180"},
    {"S-2", "Satış Faturası", "O'Neil", QDateTime(QDate(2026, 12, 10), QTime(14, 30)), QDate(2026, 12, 10), QTime(18, 0, 0),
     "184,12", "33,14"},
    {"S-3", "Satış Faturası", "Ali", QDateTime(QDate(2026, 11, 1), QTime(0, 0)), QDate(2026, 11, 1), QTime(12, 0, 0), "50", "9"},
    {"S-4", "Satış Faturası", "Veli", QDateTime(QDate(2026, 12, 5), QTime(0, 0)), QDate(2026, 12, 5), QTime(23, 0, 0), "0,44", "0,08"},
    {"A-1", "Alış Faturası", "Ali", QDateTime(QDate(2026, 12, 5), QTime(0, 0)), QDate(2026, 12, 5), QTime(9, 59, 59), "80", "8"},
    {"AI-1", "Alış Iade Faturası", "Veli", QDateTime(QDate(2026, 12, 6), QTime(0, 0)), QDate(2026, 12, 6), QTime(9, 0), "8", "1"},
    {"SI-1", "Satış Iade Faturası", "Ali", QDateTime(QDate(2026, 12, 7), QTime(0, 0)), QDate(2026, 12, 7), QTime(9, 0), "5", "1"},
};

// Fixture that builds the shop with three customers and the seeded invoices, then opens the
// reports window from the menu with the fixed clock. withInvoices=false leaves tableFatura empty.
// withLines=false leaves it with no invoice line rows.
struct Reports {
    explicit Reports(bool withInvoices = true, bool withLines = true)
    {
        db::ShopData &shop = *f.shop.shop;
        for (const char *name : {"Ali", "O'Neil", "Veli"})
            testshop::addCustomer(f.db(), QString::fromUtf8(name));
        // The check inside the loop leaves the table empty when withInvoices is false; the
        // customers are still added.
        for (const Invoice &i : kInvoices) {
            if (!withInvoices)
                break;
            const Money ara = m(i.araToplam);
            const Money kdv = m(i.kdv);
            // Every seeded row has an iskonto of 1, so GenelToplam is ara + kdv - 1. For S-1: 1000
            // + 180 - 1 = 1179. For S-2: 184,12 + 33,14 - 1 = 216,26.
            shop.tableFatura.appendRow({{QStringLiteral("belgeNo"), QString::fromUtf8(i.belgeNo)},
                                        {QStringLiteral("FaturaTipi"), QString::fromUtf8(i.kind)},
                                        {QStringLiteral("CariAdi"), QString::fromUtf8(i.cariAdi)},
                                        {QStringLiteral("CariNo"), 1},
                                        {QStringLiteral("tarih"), i.tarih},
                                        {QStringLiteral("Belgetarihi"), i.belgeTarihi},
                                        {QStringLiteral("BelgeSaat"), i.belgeSaat},
                                        {QStringLiteral("AraToplam"), QVariant::fromValue(ara)},
                                        {QStringLiteral("iskonto"), QVariant::fromValue(m("1"))},
                                        {QStringLiteral("KDV"), QVariant::fromValue(kdv)},
                                        {QStringLiteral("GenelToplam"), QVariant::fromValue(ara + kdv - m("1"))}});
        }
        // A single line row, for S-1. nothingToReport shows that headers without any line row
        // still give kNoData.
        if (withLines)
            shop.tableFaturayaAitUrunler.appendRow({{QStringLiteral("belgeNo"), QStringLiteral("S-1")}});
        invoices::installInvoiceCommands(main);
        w = TFormFaturaRaporlari::openFromMenu(main, clock);
    }
    // Deletes only the window w points at now. If that window is already destroyed, the QPointer
    // is null and deleting null does nothing.
    ~Reports() { delete w.data(); }

    // the invoice numbers the last previewed list showed, in order
    QStringList listed()
    {
        // Reads the shared header table rather than the report, because after a preview the table
        // holds exactly the rows the list showed, in the list's order.
        QStringList out;
        db::DataSet &headers = f.shop.shop->tableFatura;
        for (headers.first(); !headers.eof(); headers.next())
            out << headers.text(QStringLiteral("belgeNo"));
        return out;
    }
    // The texts of the dialogs recorded by the environment, in the order shown.
    QStringList shown() { return f.shop.env.dialogs().texts(); }

    // Declaration order is initialisation order. main needs f's shop and is declared after f. The
    // constructor body needs main and clock, which are built before it runs.
    InvoiceFixture f;
    FakeMainWindow main{*f.shop.shop};
    // 15:20:30.400 on kToday, so anything derived from "now" is repeatable.
    core::FixedClock clock{QDateTime(kToday, QTime(15, 20, 30, 400))};
    QPointer<TFormFaturaRaporlari> w;
    // Each report preview is recorded by the fake main window. Counting them tells one preview
    // apart from none or two.
    qsizetype previews() const { return main.output.previewed().size(); }
    report::Report lastList() const { return main.output.previewed().last(); }
};

// A moment in 2026, used for the document-moment boundaries.
QDateTime at(int month, int day, int h, int mi, int s) { return QDateTime(QDate(2026, month, day), QTime(h, mi, s)); }

} // namespace

class TestInvoiceReports : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Each row sets every box in the window, then presses the kind button named by key. BitBtn6
    // selects sales, BitBtn7 sales returns, BitBtn4 purchases and BitBtn5 purchase returns, as the
    // expected lists show.
    void selections_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("recordDays"); // Ktarih1..Ktarih2 ticked
        QTest::addColumn<QDate>("recordFrom");
        QTest::addColumn<QDate>("recordTo");
        QTest::addColumn<bool>("documentMoments"); // tarih1 saat1 .. tarih2 saat2 ticked
        QTest::addColumn<QDateTime>("documentFrom");
        QTest::addColumn<QDateTime>("documentTo");
        QTest::addColumn<QStringList>("expected");
        const QDate old(2020, 1, 1);
        const QDateTime oldAt(old, QTime(0, 0));
        // With no condition ticked or typed, only the kind filters: the four sales invoices are
        // listed, not A-1, AI-1 or SI-1.
        QTest::newRow("kind alone") << "BitBtn6" << "" << "" << false << old << old << false << oldAt << oldAt
                                    << QStringList{"S-1", "S-2", "S-3", "S-4"};
        // Ali's sales are S-1 (1 Dec) and S-3 (1 Nov). Only 1 Dec falls in 15 Nov..10 Dec.
        QTest::newRow("customer and record days")
            << "BitBtn6" << "Ali" << "" << true << QDate(2026, 11, 15) << QDate(2026, 12, 10) << false << oldAt << oldAt
            << QStringList{"S-1"};
        // S-2 was recorded at 14:30 on the last day
        QTest::newRow("the last record day whole") << "BitBtn6" << "" << "" << true << QDate(2026, 12, 6)
                                                   << QDate(2026, 12, 10) << false << oldAt << oldAt << QStringList{"S-2"};
        // The number alone picks one invoice of the kind.
        QTest::newRow("number alone") << "BitBtn6" << "" << "S-2" << false << old << old << false << oldAt << oldAt
                                      << QStringList{"S-2"};
        // The 2020 dates would exclude everything if they were used, so getting all four sales
        // proves that unticked boxes are ignored.
        QTest::newRow("unticked boxes ignore their dates")
            << "BitBtn6" << "" << "" << false << old << old << false << oldAt << oldAt
            << QStringList{"S-1", "S-2", "S-3", "S-4"};
        QTest::newRow("sales return") << "BitBtn7" << "" << "" << false << old << old << false << oldAt << oldAt
                                      << QStringList{"SI-1"};
        QTest::newRow("purchase by customer") << "BitBtn4" << "Ali" << "" << false << old << old << false << oldAt
                                              << oldAt << QStringList{"A-1"};
        // Selects the kind "Alış Iade Faturası", so only AI-1.
        QTest::newRow("purchase return key selects Iade")
            << "BitBtn5" << "" << "" << false << old << old << false << oldAt << oldAt << QStringList{"AI-1"};
        // The apostrophe must be matched as a literal character: O'Neil's one sale, S-2.
        QTest::newRow("apostrophe in the name") << "BitBtn6" << "O'Neil" << "" << false << old << old << false << oldAt
                                                << oldAt << QStringList{"S-2"};
        // An empty selection still previews once with no dialog, unlike an empty shop, which shows
        // kNoData.
        QTest::newRow("a name no invoice carries") << "BitBtn6" << "Zeynep" << "" << false << old << old << false
                                                   << oldAt << oldAt << QStringList{};
        // date and time together: S-4 at 23:00 on a day between the ends is in
        QTest::newRow("document moments, both ends included")
            << "BitBtn6" << "" << "" << false << old << old << true << at(12, 1, 10, 0, 0) << at(12, 10, 18, 0, 0)
            << QStringList{"S-1", "S-2", "S-4"};
        // Moving each end in by one second drops S-1 (10:00:00) and S-2 (18:00:00). S-4, at 23:00
        // on 5 Dec, stays.
        QTest::newRow("document moments, a second inside the ends")
            << "BitBtn6" << "" << "" << false << old << old << true << at(12, 1, 10, 0, 1) << at(12, 10, 17, 59, 59)
            << QStringList{"S-4"};
        // Every condition is set to S-1's exact values, with the moment range collapsed to the
        // single second 1 Dec 10:00:00.
        QTest::newRow("every condition") << "BitBtn6" << "Ali" << "S-1" << true << QDate(2026, 12, 1)
                                         << QDate(2026, 12, 1) << true << at(12, 1, 10, 0, 0) << at(12, 1, 10, 0, 0)
                                         << QStringList{"S-1"};
    }
    // For every row, selections expects no dialog, exactly one preview, and a table left holding
    // the expected numbers.
    void selections()
    {
        QFETCH(QString, key);
        QFETCH(QString, customer);
        QFETCH(QString, number);
        QFETCH(bool, recordDays);
        QFETCH(QDate, recordFrom);
        QFETCH(QDate, recordTo);
        QFETCH(bool, documentMoments);
        QFETCH(QDateTime, documentFrom);
        QFETCH(QDateTime, documentTo);
        QFETCH(QStringList, expected);
        Reports r;
        r.w->ComboBoxMusteri->setEditText(customer);
        r.w->BelgeNo->setText(number);
        r.w->kayitTarihi->setChecked(recordDays);
        r.w->Ktarih1->setDate(recordFrom);
        r.w->Ktarih2->setDate(recordTo);
        r.w->belgeTarihi->setChecked(documentMoments);
        r.w->tarih1->setDate(documentFrom.date());
        r.w->saat1->setTime(documentFrom.time());
        r.w->tarih2->setDate(documentTo.date());
        r.w->saat2->setTime(documentTo.time());
        // Finds the button by its object name, so the row's key string must match a child's name
        // exactly.
        QTest::mouseClick(r.w->findChild<QPushButton *>(key), Qt::LeftButton);
        QCOMPARE(r.shown(), QStringList());
        QCOMPARE(r.previews(), 1);
        QCOMPARE(r.listed(), expected);
    }

    // The time boxes start at the first and the last second of the day, at
    // creation and after "Temizle": one day in both date boxes finds that day's
    // invoices whatever time they carry.
    void oneDayByDocumentDate()
    {
        Reports r;
        QCOMPARE(r.w->saat1->time(), QTime(0, 0));
        QCOMPARE(r.w->saat2->time(), QTime(23, 59, 59));
        // Only the dates are set; the default times cover the whole of 5 Dec.
        r.w->belgeTarihi->setChecked(true);
        r.w->tarih1->setDate(QDate(2026, 12, 5));
        r.w->tarih2->setDate(QDate(2026, 12, 5));
        // The same range with each kind button: S-4 is the 23:00 sale and A-1 the 09:59:59
        // purchase on that day.
        r.w->BitBtn6->click();
        QCOMPARE(r.listed(), QStringList{"S-4"}); // at 23:00
        r.w->BitBtn4->click();
        QCOMPARE(r.listed(), QStringList{"A-1"}); // at 09:59:59

        // Times narrowed to 12:00..13:00 to show that "Temizle" (BitBtn2) restores the full-day
        // bounds and today's date.
        r.w->saat1->setTime(QTime(12, 0));
        r.w->saat2->setTime(QTime(13, 0));
        r.w->BitBtn2->click(); // "Temizle"
        QCOMPARE(r.w->saat1->time(), QTime(0, 0));
        QCOMPARE(r.w->saat2->time(), QTime(23, 59, 59));
        QCOMPARE(r.w->tarih2->date(), kToday);
    }

    void nothingToReport_data()
    {
        QTest::addColumn<bool>("headers");
        QTest::addColumn<bool>("lines");
        QTest::newRow("no invoice") << false << false;
        QTest::newRow("headers without a line") << true << false;
    }
    void nothingToReport()
    {
        QFETCH(bool, headers);
        QFETCH(bool, lines);
        // The headers flag seeds kInvoices or nothing; the lines flag adds the S-1 line row or
        // nothing.
        Reports r(headers, lines);
        QTest::mouseClick(r.w->BitBtn6, Qt::LeftButton);
        QCOMPARE(r.shown(), QStringList{kNoData});
        QCOMPARE(r.previews(), 0);
    }

    // The list as printed: a row per invoice and the four sums under them.
    // A range of days within a kind is read from its date index, not by
    // walking every invoice; the list ordered by a date searched in it reads
    // that date's index in order, with nothing to sort.
    void datesAreReadByTheirIndexes_data()
    {
        QTest::addColumn<QString>("where"); // "report record" / "report document" / a list column
        QTest::addColumn<QString>("index"); // and what it is searched by, if anything
        // These are prefixes of SQLite's plan text for a range search on a two-column index. The
        // text is left unclosed so any upper bound may follow.
        QTest::newRow("report by record days") << "report record" << "ix_Fatura_FaturaTipi_tarih (FaturaTipi=? AND tarih>?";
        QTest::newRow("report by document moments")
            << "report document" << "ix_Fatura_FaturaTipi_Belgetarihi (FaturaTipi=? AND Belgetarihi>?";
        QTest::newRow("list by record date") << "tarih" << "ix_Fatura_tarih";
        QTest::newRow("list by document date") << "Belgetarihi" << "ix_Fatura_Belgetarihi";
    }
    void datesAreReadByTheirIndexes()
    {
        QFETCH(QString, where);
        QFETCH(QString, index);
        Reports r;
        db::Connection &c = r.f.db();
        const db::TableSchema &fatura = c.table(QStringLiteral("Fatura"));
        QVariantList params;
        QString sql;
        // Report rows build the window's conditions for sales in November. filter().toSql appends
        // its bound values to params.
        if (where.startsWith(u"report")) {
            invoices::InvoiceReportConditions conditions;
            conditions.faturaTipi = QStringLiteral("Satış Faturası");
            if (where.endsWith(u"record"))
                conditions.kayitTarihi = invoices::InvoiceReportConditions::Days{QDate(2026, 11, 1), QDate(2026, 11, 30)};
            else
                conditions.belgeTarihi = invoices::InvoiceReportConditions::Moments{at(11, 1, 0, 0, 0), at(11, 30, 23, 59, 59)};
            sql = QStringLiteral("SELECT * FROM [Fatura] WHERE %1 ORDER BY [no] LIMIT 40")
                      .arg(conditions.filter().toSql(c, fatura, params));
        } else {
            // List rows search the named column for "11.2026" and order by that column, then by
            // no, as the invoice list does.
            sql = QStringLiteral("SELECT * FROM [Fatura] WHERE %1 ORDER BY [%2], [no] LIMIT 40")
                      .arg(db::Search{where, db::Match::Contains, QStringLiteral("11.2026")}.toSql(c, fatura, params), where);
        }
        // In SQLite's EXPLAIN QUERY PLAN output, column 3 is the detail text of each step.
        db::Query plan = c.query(QStringLiteral("EXPLAIN QUERY PLAN ") + sql, params);
        QStringList steps;
        while (plan.next())
            steps << plan.text(3);
        // The first step must use the expected index. The joined steps are printed on failure.
        QVERIFY2(steps.value(0).contains(QStringLiteral("INDEX ") + index), qPrintable(steps.join(u'|')));
        // For the list, no temporary B-tree means the ORDER BY is served by the index order.
        // Report queries order by [no], so this check does not apply to them.
        if (!where.startsWith(u"report"))
            QVERIFY2(!steps.join(u'|').contains(QStringLiteral("TEMP B-TREE")), qPrintable(steps.join(u'|')));
    }

    void listAsPdf()
    {
        Reports r;
        r.w->BitBtn6->click();
        const report::Report list = r.lastList();
        const report::PreparedReport &pages = list.prepared();
        // Four sales invoices fit on one page; the list is bound to the printer named "Default".
        QCOMPARE(pages.pages.size(), 1);
        QCOMPARE(list.printerName(), QStringLiteral("Default"));
        const QString pdf = r.f.shop.env.path(QStringLiteral("liste.pdf"));
        list.exportPdf(pdf);
        const QSizeF page = externaltools::pdfPageSizeMm(pdf, 1);
        // The exported page must be A4, 210 × 297 mm, within 1 mm on each side.
        QVERIFY2(qAbs(page.width() - 210) < 1 && qAbs(page.height() - 297) < 1, qPrintable(QString::number(page.width())));
        const QString text = externaltools::pdfText(pdf);
        // the sums of S-1 to S-4
        for (const char *shown : {"FATURA LİSTESİ", "İŞLEM TİPİ", "HESAP ADI", "S-2", "O'Neil", "10.12.2026", "18:00:00",
                                  "184,12", "216,26", "Toplamlar :", "1.234,56", "4,00", "222,22", "1.452,78"})
            QVERIFY2(text.contains(QString::fromUtf8(shown)), shown);
        // Requires a dd.MM.yyyy hh:mm:ss stamp, followed further on by an asterisk and 1.
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d .*\\*\\s*1"))));
        // A purchase must not leak into a sales list.
        QVERIFY(!text.contains(QStringLiteral("A-1")));
    }

    // A list of many pages shows its first page having read only its rows,
    // in a view of its own (the shared table keeps its row); the rest comes
    // out as a list laid out whole, sums included.
    void longListFirstPageThenTheRest()
    {
        Reports r;
        db::DataSet &headers = r.f.shop.shop->tableFatura;
        for (int i = 1; i <= 150; ++i) {
            // Numbers are padded to three digits, so the descending text order runs L-150 down to
            // L-001.
            headers.appendRow({{QStringLiteral("belgeNo"), QStringLiteral("L-%1").arg(i, 3, 10, QLatin1Char('0'))},
                               {QStringLiteral("FaturaTipi"), QStringLiteral("Satış Faturası")},
                               {QStringLiteral("CariAdi"), QStringLiteral("Ali")},
                               {QStringLiteral("CariNo"), 1},
                               {QStringLiteral("tarih"), QDateTime(kToday, QTime(9, 0))},
                               {QStringLiteral("AraToplam"), QVariant::fromValue(Money::fromInt(i))},
                               {QStringLiteral("GenelToplam"), QVariant::fromValue(Money::fromInt(i))}});
        }
        // The filter keeps sales. The search keeps names containing "al", and the order is belgeNo
        // descending. The result is Ali's S-3 and S-1 (in that order, since "S" sorts after "L"),
        // then the 150 added rows: 152 in all.
        headers.setFilter(db::eq(QStringLiteral("FaturaTipi"), QStringLiteral("Satış Faturası")));
        headers.setSearch(db::Search{QStringLiteral("CariAdi"), db::Match::Contains, QStringLiteral("al")},
                          {db::Order{QStringLiteral("belgeNo"), false}});
        // Puts the shared cursor on L-100, so the test can later show that preparing either way
        // leaves it there.
        QVERIFY(headers.locate(QStringLiteral("belgeNo"), QStringLiteral("L-100")));

        const auto column = [](const report::PreparedReport &pages, const QString &name) {
            QStringList out;
            for (const report::PreparedPage &page : pages.pages) {
                for (const report::PlacedItem &i : page.named(name))
                    out << i.item.text;
            }
            return out;
        };
        invoices::InvoiceListReport whole, stepped;
        const report::PreparedReport all = whole.prepare(headers);
        QVERIFY(all.pages.size() >= 3);
        QCOMPARE(column(all, QStringLiteral("belgeNo")).mid(0, 3), (QStringList{"S-3", "S-1", "L-150"}));
        // The total is 1 + … + 150 = 11.325, plus S-1's 1179 and S-3's 50 + 9 - 1 = 58, giving
        // 12.562.
        QCOMPARE(column(all, QStringLiteral("belgeNo")).size(), 152);
        // 1 + 2 + … + 150, and S-1 and S-3 with their discount of 1
        QCOMPARE(column(all, QStringLiteral("toplamGenelToplam")), QStringList{QStringLiteral("12.562,00")});

        // Asking for one page prepares just that page and leaves the report incomplete.
        QCOMPARE(stepped.prepare(headers, 1).pages.size(), 1);
        QVERIFY(!stepped.report().isComplete());
        QCOMPARE(headers.text(QStringLiteral("belgeNo")), QStringLiteral("L-100"));
        // Completing the rest must give the same pages as the whole preparation, including the
        // page numbers in "sayfa" and the sums.
        const report::PreparedReport &rest = stepped.report().completePages();
        QCOMPARE(rest.pages.size(), all.pages.size());
        for (const char *name : {"belgeNo", "Belgetarihi", "GenelToplam", "toplamAraToplam", "toplamGenelToplam", "sayfa"})
            QCOMPARE(column(rest, QLatin1String(name)), column(all, QLatin1String(name)));
        QCOMPARE(headers.text(QStringLiteral("belgeNo")), QStringLiteral("L-100"));
    }

    // "Fatura Liste Rapor" prints what the last report selected, and every
    // invoice once "Temizle" has been pressed; the selection outlives the window.
    void listCommandFollowsTheReports()
    {
        Reports r;
        // F2 is enabled as soon as the commands are installed.
        QVERIFY(r.main.isCommandEnabled(QStringLiteral("F2")));
        r.w->ComboBoxMusteri->setEditText(QStringLiteral("Ali"));
        r.w->BitBtn6->click();
        // The window is closed before F2 runs, so F2 uses the last selection and does not depend
        // on the open window.
        r.w->close();
        QVERIFY(r.main.run(QStringLiteral("F2")));
        // One preview from BitBtn6 and one from F2. Both list Ali's sales, S-1 and S-3, since no
        // date box is ticked.
        QCOMPARE(r.previews(), 2);
        QCOMPARE(r.listed(), (QStringList{"S-1", "S-3"}));

        // Reopening the window clears the stored selection, so F2 lists all seven seeded invoices.
        r.w = TFormFaturaRaporlari::openFromMenu(r.main, r.clock); // its creation clears as "Temizle" does
        QVERIFY(r.main.run(QStringLiteral("F2")));
        QCOMPARE(r.listed().size(), int(std::size(kInvoices)));

        // A purchase report followed by "Temizle" again leaves every invoice for F2.
        r.w->BitBtn4->click();
        r.w->BitBtn2->click();
        QCOMPARE(r.w->ComboBoxMusteri->currentText(), QString());
        QCOMPARE(r.w->Ktarih1->date(), kToday.addDays(-30));
        QVERIFY(r.main.run(QStringLiteral("F2")));
        QCOMPARE(r.listed().size(), int(std::size(kInvoices)));
    }

    // "Fatura Liste Rapor" reads the invoices as they stand when it is asked:
    // one saved after the last list is on the next one, one deleted is not.
    void listCommandReadsTheInvoicesNow()
    {
        // This test uses posted invoices and opens no reports window, so F2 works without one.
        StoredInvoices s;
        FakeMainWindow main{*s.f.shop.shop};
        invoices::installInvoiceCommands(main);
        // the invoice numbers and the total of the last list shown
        const auto lastPage = [&] { return main.output.previewed().last().prepared().pages.value(0); };
        const auto numbers = [&] {
            QStringList out;
            for (const report::PlacedItem &i : lastPage().named(QStringLiteral("belgeNo")))
                out << i.item.text;
            return out;
        };
        const auto total = [&] { return lastPage().named(QStringLiteral("toplamGenelToplam")).value(0).item.text; };
        // post returns the new invoice's id. With an empty number, this invoice is listed as
        // QVN000000001. Its total is 36, as the comment says; with A-7's 29, the list total is
        // 65,00.
        const int first = s.post(QStringLiteral("Satış Faturası"), s.ali, QString(), {{"111", 3}}); // 36
        QVERIFY(main.run(QStringLiteral("F2")));
        QCOMPARE(numbers(), QStringList{"QVN000000001"});
        s.post(QStringLiteral("Alış Faturası"), s.veli, QStringLiteral("A-7"), {{"222", 2}}); // 29
        QVERIFY(main.run(QStringLiteral("F2")));
        QCOMPARE(numbers(), (QStringList{"QVN000000001", "A-7"}));
        QCOMPARE(total(), QStringLiteral("65,00"));
        // Deleting the first invoice removes it from the next F2 list, and its 36 from the total.
        invoices::InvoiceDeletion(s.db(), s.stamp, s.clock).deleteInvoice(first);
        QVERIFY(main.run(QStringLiteral("F2")));
        QCOMPARE(numbers(), QStringList{"A-7"});
        QCOMPARE(total(), QStringLiteral("29,00"));
    }

    // "Fatura Detay Rapor" waits for the open working window; the invoice
    // window opens the reports over itself, shorter.
    void openings()
    {
        Reports r;
        // Opened from the menu, the window is 605 × 500, top level, with BitBtn1 hidden.
        QCOMPARE(r.w->size(), QSize(605, 500));
        QVERIFY(r.w->isVisible() && r.w->isWindow() && !r.w->BitBtn1->isVisible());
        // The open reports window holds one claim on the main window. While it is held, F3 is
        // refused with that message. BitBtn3 closes the window and releases the claim.
        QCOMPARE(r.main.claims, 1);
        QVERIFY(r.main.run(QStringLiteral("F3")));
        QCOMPARE(r.shown(), QStringList{QStringLiteral("Lütfen Önce Açık Olan Formu Kapatın.")});
        r.w->BitBtn3->click();
        QCOMPARE(r.main.claims, 0);

        QPointer<invoices::TFormFatura> invoice = invoices::TFormFatura::open(r.main, r.clock);
        QVERIFY(invoice->BitBtn4->isEnabled());
        invoice->BitBtn4->click();
        // The click returns no pointer, so the new reports window is found among the visible
        // top-level widgets.
        TFormFaturaRaporlari *reports = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *found = qobject_cast<TFormFaturaRaporlari *>(top); found && found->isVisible())
                reports = found;
        // Opened from the invoice window, the reports are still parentless and 472 high, with
        // BitBtn2 and BitBtn3 moved up to y 368 and all four kind buttons shown.
        QVERIFY(reports && !reports->parentWidget());
        QCOMPARE(reports->height(), 472);
        QCOMPARE(reports->BitBtn2->y(), 368);
        QCOMPARE(reports->BitBtn3->y(), 368);
        for (QPushButton *kind : {reports->BitBtn4, reports->BitBtn5, reports->BitBtn6, reports->BitBtn7})
            QVERIFY(kind->isVisible());
        // Each open window holds its own claim. Closing the reports drops the count to 1, and
        // deleting the invoice window is left to the test.
        QCOMPARE(r.main.claims, 2);
        reports->close();
        QCOMPARE(r.main.claims, 1); // the invoice window keeps its claim
        delete invoice.data();
    }
};

DORNIKA_TEST(TestInvoiceReports)
#include "TestInvoiceReports.moc"
