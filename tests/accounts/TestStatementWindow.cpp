/*
 * Checks the customer statement window opened from the TformAylikOdemeler list: its grid rows and
 * three figures, date-range filtering and its checks, the Excel export, the printed report, and
 * editing or deleting a movement from it. Most tests seed an account through
 * customerWithThreeRows, which yields the figures 100,00, 290,00 and 190,00. A movement is edited
 * or deleted by double-clicking its row, which opens a FinansWindow. After that window is deleted,
 * the statement must still be visible and reloaded in the range it showed. Deferred deletes are
 * flushed explicitly so those checks run after the edit window is gone.
 */
#include "CustomerFixture.h"
#include "TestRegistry.h"

#include "accounts/AccountJournal.h"
#include "accounts/AccountStatement.h"
#include "accounts/AccountWindows.h"
#include "accounts/CustomerCommands.h"
#include "accounts/CustomerDocuments.h"
#include "accounts/TFormCariHesapEkstresi.h"
#include "accounts/TFormTahsilat.h"
#include "accounts/TformAylikOdemeler.h"
#include "core/Clock.h"
#include "frame/DateRange.h"
#include "platform/SheetExport.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using accounts::AccountStatement;
using accounts::AccountWindow;
using accounts::FinansWindow;
using accounts::JournalRow;
using accounts::TFormCariHesapEkstresi;
using accounts::TformAylikOdemeler;

namespace {

// Uses the system clock, the same one the journal is built with, so rows written now fall on this
// date.
QDate today() { return core::systemClock().now().date(); }

accounts::AccountJournal journalOf(CustomerFixture &f)
{
    return accounts::AccountJournal(f.db(), {}, core::systemClock());
}

// a collection of 100, a sale on account of 250 and a payment of 40
int customerWithThreeRows(CustomerFixture &f, const QString &name = QStringLiteral("Ali"))
{
    const int no = f.addCustomer(name, "0");
    accounts::AccountJournal journal = journalOf(f);
    journal.postCollection({no, CustomerFixture::m("100"), std::nullopt, false, QStringLiteral("Nakit"), {}});
    // The sale is written as a raw journal row of kind PosSatis for receipt 57, not through a real
    // sale, so no sale or stock lies behind it.
    journal.write({no, accounts::kind::PosSatis, QStringLiteral("Veresiye"), CustomerFixture::m("250"), std::nullopt,
                   QStringLiteral("57"), QStringLiteral("57 nolu fişe ait ürünler.")});
    journal.postPayment(no, CustomerFixture::m("40"), QStringLiteral("Nakit"), {});
    return no;
}

TFormCariHesapEkstresi *openStatement(CustomerFixture &f, int musteriNo)
{
    // The opener takes the list as its parent, so the list is opened first by its command; the
    // window it returns is registered as the open Statement window before the cast.
    auto *list = f.open<TformAylikOdemeler>(QStringLiteral("MenuAylikOdemeler"));
    QWidget *w = accounts::accountWindowOpener(AccountWindow::Statement).open(*list, musteriNo);
    accounts::setOpenAccountWindow(AccountWindow::Statement, w);
    return qobject_cast<TFormCariHesapEkstresi *>(w);
}

// The three figures in display order, as text with two decimals and a comma.
QStringList figures(const TFormCariHesapEkstresi *w)
{
    return {w->Label6->text(), w->Label7->text(), w->Label9->text()};
}

} // namespace

class TestStatementWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void totalsOfTheWholeAccount()
    {
        CustomerFixture f;
        const int ali = customerWithThreeRows(f);
        TFormCariHesapEkstresi *w = openStatement(f, ali);
        QVERIFY(w);
        QCOMPARE(w->Label2->text(), QStringLiteral("Ali"));
        QCOMPARE(w->DBGrid1->rowCount(), 3);
        // The collection gives 100; the sale and the payment give 250 + 40 = 290; the balance is
        // 290 - 100 = 190.
        QCOMPARE(figures(w), (QStringList{"100,00", "290,00", "190,00"}));
    }

    // a movement deleted through the edit window leaves the statement open in
    // the range it showed, without the deleted row
    void deletionKeepsTheStatementInItsRange()
    {
        CustomerFixture f;
        const int ali = customerWithThreeRows(f);
        // Moving the sale fifty days back puts it outside a yesterday-to-today range, while the
        // other two rows stay inside it.
        f.db().exec(QStringLiteral("UPDATE [cariHareketleri] SET [Tarih] = ?, [DetayliTarih] = ? WHERE [HareketTipi] = ?"),
                    {QDateTime(today().addDays(-50), QTime(10, 0)), QDateTime(today().addDays(-50), QTime(10, 0)),
                     accounts::kind::PosSatis});
        TFormCariHesapEkstresi *w = openStatement(f, ali);
        QPointer<TFormCariHesapEkstresi> alive(w);
        w->tarih1->setDate(today().addDays(-1));
        w->tarih2->setDate(today());
        // BitBtn4 applies the range; two rows remain, the collection and the payment.
        QTest::mouseClick(w->BitBtn4, Qt::LeftButton);
        QCOMPARE(w->DBGrid1->rowCount(), 2);
        int collection = -1;
        // The collection row is found by its kind in column 1 rather than by assuming a row order.
        for (int r = 0; r < w->DBGrid1->rowCount(); ++r)
            if (w->DBGrid1->item(r, 1)->text() == accounts::kind::Tahsilat)
                collection = r;
        QVERIFY(collection >= 0);
        w->DBGrid1->setCurrentCell(collection, 0);
        // Double-clicking opens the edit window for the collection; its BitBtn2 deletes after the
        // queued Yes.
        w->DBGrid1DblClick();
        auto *edit = f.main.widget.findChild<FinansWindow *>();
        QVERIFY(edit);
        f.env.dialogs().queue(dialogs::Answer::Yes);
        QTest::mouseClick(edit->BitBtn2, Qt::LeftButton);
        QCOMPARE(f.env.dialogs().lastText(), QStringLiteral("Silme İşleminiz Başarılı Bir Şekilde Gerçekleştirilmiştir"));
        // Flushes the deferred delete of the edit window so the checks below see the state after
        // it is gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(alive && alive->isVisible());
        // the range, not the whole account: the sale of fifty days ago stays out
        QCOMPARE(w->DBGrid1->rowCount(), 1);
        QCOMPARE(w->DBGrid1->item(0, 1)->text(), accounts::kind::Odeme);
        // Only the payment of 40 is left in range: 0 collected, 40 paid, balance 40.
        QCOMPARE(figures(w), (QStringList{"0,00", "40,00", "40,00"}));
    }

    // tomorrow passes, the day after is refused
    void rangeChecks_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("atEnd");
        // Offsets count days from the fixed day passed as today: 1 is tomorrow and passes, 2 is
        // refused.
        QTest::newRow("tomorrow") << 1 << 1 << QString() << false;
        QTest::newRow("start after tomorrow")
            << 2 << 2 << "Başlangıç Tarihi Gelecek bir tarih olamaz. Lütfen düzeltip tekrar deneyiniz." << false;
        // atEnd tells which picker the message concerns: false for the start date, true for the
        // end date and for a start after the end.
        QTest::newRow("end after tomorrow")
            << 0 << 2 << "Bitiş Tarihi Gelecek bir tarih olamaz. Lütfen düzeltip tekrar deneyiniz ." << true;
        QTest::newRow("start after end")
            << 0 << -1 << "Başlangıç Tarihi Bitiş tarihinden sonra olamaz. Lütfen düzeltip tekrar deneyiniz ." << true;
    }
    void rangeChecks()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, message);
        QFETCH(bool, atEnd);
        const QDate day(2026, 3, 10);
        // Returns nothing when the range passes, otherwise the message and atEnd.
        const auto r = frame::kit::checkDateRange(day.addDays(from), day.addDays(to), day);
        QCOMPARE(r.has_value(), !message.isEmpty());
        if (r) {
            QCOMPARE(r->message, message);
            QCOMPARE(r->atEnd, atEnd);
        }
    }

    // an empty range empties the grid and the figures; another range works after it
    void rangesByKey()
    {
        CustomerFixture f;
        // Two customers share a name, so the statement must select rows by customer number; the
        // twin shows its own three rows, not six.
        customerWithThreeRows(f);
        const int twin = customerWithThreeRows(f); // the same name
        TFormCariHesapEkstresi *w = openStatement(f, twin);
        // Sixty to forty days back holds none of the rows, since all were written today.
        w->tarih1->setDate(today().addDays(-60));
        w->tarih2->setDate(today().addDays(-40));
        QTest::mouseClick(w->BitBtn4, Qt::LeftButton);
        QCOMPARE(w->DBGrid1->rowCount(), 0);
        QCOMPARE(figures(w), (QStringList{"0,00", "0,00", "0,00"}));
        w->tarih1->setDate(today().addDays(-1));
        w->tarih2->setDate(today());
        QTest::mouseClick(w->BitBtn4, Qt::LeftButton);
        QCOMPARE(w->DBGrid1->rowCount(), 3);
        QCOMPARE(figures(w), (QStringList{"100,00", "290,00", "190,00"}));
        // An empty range shows no message, unlike a customer who has no rows at all.
        QVERIFY(f.env.dialogs().texts().isEmpty());
    }

    void customerWithoutRows()
    {
        CustomerFixture f;
        const int ali = f.addCustomer(QStringLiteral("Ali"), "0");
        TFormCariHesapEkstresi *w = openStatement(f, ali);
        QTest::mouseClick(w->BitBtn4, Qt::LeftButton);
        // With no rows at all, BitBtn4 shows this message instead of an empty grid.
        QCOMPARE(f.env.dialogs().texts(), QStringList{QStringLiteral("Şimdiye Kadar hiç tahsilat veya ödeme yapılmamış.")});
    }

    // the cells of "Excel"; an empty range exports nothing
    void excelCells()
    {
        CustomerFixture f;
        const int ali = customerWithThreeRows(f);
        // The recorder collects each sheet the export writes, so its cells can be read back here.
        platform::SheetRecorder sheets;
        TFormCariHesapEkstresi *w = openStatement(f, ali);
        QTest::mouseClick(w->BitBtn3, Qt::LeftButton);
        QCOMPARE(sheets.sheets().size(), 1);
        const platform::SheetCells &sheet = sheets.sheets().first();
        // Row 1 holds the name, row 2 the titles, row 3 is blank, rows 4 to 6 hold the three
        // movements in journal order and row 7 the totals.
        QCOMPARE(sheet.at(1, 3).toString(), QStringLiteral("Müşteri Adı :"));
        QCOMPARE(sheet.at(1, 4).toString(), QStringLiteral("Ali"));
        QCOMPARE(sheet.at(2, 7).toString(), QStringLiteral("Güncel Bakiye"));
        QVERIFY(!sheet.at(3, 1).isValid());
        QCOMPARE(sheet.at(4, 1).metaType().id(), QMetaType::QDateTime);
        QCOMPARE(sheet.at(4, 2).toString(), QStringLiteral("Tahsilat"));
        QCOMPARE(sheet.at(4, 5).value<Money>(), CustomerFixture::m("100"));
        QCOMPARE(sheet.at(5, 6).value<Money>(), CustomerFixture::m("250"));
        QCOMPARE(sheet.at(6, 7).value<Money>(), CustomerFixture::m("150"));
        QCOMPARE(sheet.at(7, 4).toString(), QStringLiteral("TOPLAM :"));
        // the figures as numbers shown with two decimals
        QCOMPARE(sheet.at(7, 7).value<Money>(), CustomerFixture::m("190"));
        for (int column : {5, 6, 7})
            QVERIFY(sheet.amounts.contains({7, column}));
        QCOMPARE(sheet.lastRow(), 7);

        // After an empty range the export is refused with a message, and no second sheet is
        // written.
        w->tarih1->setDate(today().addDays(-60));
        w->tarih2->setDate(today().addDays(-40));
        QTest::mouseClick(w->BitBtn4, Qt::LeftButton);
        QTest::mouseClick(w->BitBtn3, Qt::LeftButton);
        QCOMPARE(sheets.sheets().size(), 1);
        QCOMPARE(f.env.dialogs().texts(), QStringList{QStringLiteral("Lütfen Önce Veri Ekleyiniz.")});
    }

    // "Raporla": untouched pickers print the whole account whatever dates they
    // hold, two chosen ones a range, one alone is refused
    void statementDocument_data()
    {
        QTest::addColumn<int>("chosen"); // 0 none, 1 start, 2 end, 3 both
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("totals");
        // The untouched pickers hold sixty to forty days back, an empty range, yet the whole
        // account prints.
        QTest::newRow("untouched") << 0 << -60 << QString() << QStringList{"100,00", "290,00", "190,00"};
        QTest::newRow("both, empty range") << 3 << -60 << QString() << QStringList{"0,00", "0,00", "0,00"};
        QTest::newRow("both, today") << 3 << 0 << QString() << QStringList{"100,00", "290,00", "190,00"};
        QTest::newRow("start alone") << 1 << 0 << "Başlangıç Tarihi seçtikten sonra Bitiş Tarihi Boş Olamaz" << QStringList();
        QTest::newRow("end alone") << 2 << 0 << "Bitiş Tarihi seçtikten sonra Başlangıç Tarihi Boş Olamaz" << QStringList();
        QTest::newRow("start in the future")
            << 3 << 2 << "Başlangıç Tarihi Gelecek bir tarih olamaz. Lütfen düzeltip tekrar deneyiniz." << QStringList();
    }
    void statementDocument()
    {
        QFETCH(int, chosen);
        QFETCH(int, from);
        QFETCH(QString, message);
        QFETCH(QStringList, totals);
        CustomerFixture f;
        customerWithThreeRows(f);
        const int twin = customerWithThreeRows(f); // the same name
        TFormCariHesapEkstresi *w = openStatement(f, twin);
        // A fresh statement has neither picker chosen, and setDate alone does not choose one.
        QVERIFY(!w->tarih1->chosen() && !w->tarih2->chosen());
        w->tarih1->setDate(today().addDays(from));
        w->tarih2->setDate(from < 0 ? today().addDays(-40) : today());
        // An unchosen picker shows blank text even though it holds a date.
        QCOMPARE(w->tarih1->text().trimmed(), QString());
        // Bit 1 chooses the start picker by a click on its line edit; bit 2 chooses the end picker
        // through choose().
        if (chosen & 1)
            QTest::mouseClick(w->tarih1->findChild<QLineEdit *>(), Qt::LeftButton);
        if (chosen & 2)
            w->tarih2->choose();
        QCOMPARE(w->tarih1->chosen(), bool(chosen & 1));
        // A chosen picker shows its date as dd.MM.yyyy; an unchosen one shows a single space.
        QCOMPARE(w->tarih1->text(), chosen & 1 ? today().addDays(from).toString(QStringLiteral("dd.MM.yyyy")) : QStringLiteral(" "));
        QCOMPARE(w->tarih1->date(), today().addDays(from));
        // BitBtn1 prints into the main window's output, where previewed reports are collected.
        QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
        const QList<report::Report> shown = f.main.output.previewed();
        // When the variable names a directory, the last report is also written there as a PDF.
        if (const QString dir = qEnvironmentVariable("DORNIKA_SCREENSHOT_DIR"); !dir.isEmpty() && !shown.isEmpty())
            shown.last().exportPdf(dir + QStringLiteral("/statement.pdf"));
        // A refused print shows exactly one message and produces no report.
        if (!message.isEmpty()) {
            QCOMPARE(f.env.dialogs().texts(), QStringList{message});
            QVERIFY(shown.isEmpty());
            return;
        }
        QVERIFY(f.env.dialogs().texts().isEmpty());
        QCOMPARE(shown.size(), 1);
        const report::PreparedPage &page = shown.first().prepared().pages.first();
        QCOMPARE(page.size, QSizeF(210, 297));
        // An empty range prints no movement rows; otherwise all three appear.
        QCOMPARE(page.named(QStringLiteral("HareketTipi")).size(), totals.first() == "0,00" ? 0 : 3);
        QStringList printed;
        for (const char *name : {"TahsilatToplam", "OdemeToplam", "BakiyeToplam"})
            printed << page.named(QLatin1String(name)).first().item.text;
        QCOMPARE(printed, totals);
        QVERIFY(page.texts().contains(QStringLiteral("CARİ/MÜŞTERİ HESAP EKSTRESİ")));
    }

    // a sale row is refused; a payment opens its window in edit mode, and its delete leaves the statement open
    void editLaunchAndDelete()
    {
        CustomerFixture f;
        const int ali = customerWithThreeRows(f);
        QPointer<TFormCariHesapEkstresi> w = openStatement(f, ali);
        // Row 1 is the sale of 250, which the statement refuses to edit; row 2 is the payment of
        // 40.
        w->DBGrid1->setCurrentCell(1, 0);
        w->DBGrid1DblClick();
        QCOMPARE(f.env.dialogs().texts(),
                 QStringList{QStringLiteral("Hareket Tipi, Tahislat veya Ödeme olanlarda düzenleme yapılabilmektedir.")});
        w->DBGrid1->setCurrentCell(2, 0);
        w->DBGrid1DblClick();
        // The edit window is looked up under the statement's parent widget.
        auto *payment = w->parentWidget()->findChild<FinansWindow *>();
        QVERIFY(payment);
        QCOMPARE(payment->kind(), FinansWindow::Kind::Payment);
        QCOMPARE(payment->amount->text(), QStringLiteral("40"));
        f.env.dialogs().queue(dialogs::Answer::Yes);
        QTest::mouseClick(payment->BitBtn2, Qt::LeftButton);
        // Deleting the payment of 40 lowers the balance from 190 to 150.
        QCOMPARE(f.balance(ali), CustomerFixture::m("150"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->DBGrid1->rowCount(), 2);
        QCOMPARE(w->Label9->text(), QStringLiteral("150,00"));
    }

    // The figure is the journal's sum, equal to the stored balance after an edit
    // or a delete of any row; an edit or a delete made from a range keeps the range.
    // Rows: an old sale of 100 (outside the range), a payment of 330,05, a
    // collection of 101 and one of 40.
    void figureAfterEditsAndDeletes_data()
    {
        QTest::addColumn<int>("row");         // in the range shown
        QTest::addColumn<QString>("typed");   // empty: deleted
        QTest::addColumn<QString>("balance"); // whole account, after
        QTest::addColumn<QString>("net");     // the range, after
        // Row 0 is the payment: 330,05 becomes 300, so the balance is 100 + 300 - 141 = 259,00 and
        // the range's net is 300 - 141 = 159,00.
        QTest::newRow("first edited") << 0 << "300" << "259,00" << "159,00";
        // Row 1 is the collection of 101: typing 50 gives 100 + 330,05 - 90 = 340,05.
        QTest::newRow("middle edited") << 1 << "50" << "340,05" << "240,05";
        // Row 2 is the collection of 40: typing 10 gives 100 + 330,05 - 111 = 319,05.
        QTest::newRow("last edited") << 2 << "10" << "319,05" << "219,05";
        // Deleting the collection of 101 leaves 100 + 330,05 - 40 = 390,05.
        QTest::newRow("middle deleted") << 1 << QString() << "390,05" << "290,05";
    }
    void figureAfterEditsAndDeletes()
    {
        QFETCH(int, row);
        QFETCH(QString, typed);
        QFETCH(QString, balance);
        QFETCH(QString, net);
        CustomerFixture f;
        const int ali = f.addCustomer(QStringLiteral("Ali"), "0");
        accounts::AccountJournal journal = journalOf(f);
        const int old = journal.write({ali, accounts::kind::PosSatis, QStringLiteral("Veresiye"), CustomerFixture::m("100"),
                                       std::nullopt, QStringLiteral("9"), QStringLiteral("9 nolu fişe ait ürünler.")});
        // Back-dating the old sale by forty days keeps it in the whole account but out of the
        // yesterday-to-today range.
        f.db().exec(QStringLiteral("UPDATE [cariHareketleri] SET [Tarih] = ? WHERE [no] = ?"),
                    {today().addDays(-40), old});
        journal.postPayment(ali, CustomerFixture::m("330,05"), QStringLiteral("Nakit"), {});
        journal.postCollection({ali, CustomerFixture::m("101"), std::nullopt, false, QStringLiteral("Nakit"), {}});
        journal.postCollection({ali, CustomerFixture::m("40"), std::nullopt, false, QStringLiteral("Nakit"), {}});

        QPointer<TFormCariHesapEkstresi> w = openStatement(f, ali);
        // Opened on the whole account: 100 + 330,05 - 141 = 289,05.
        QCOMPARE(w->Label9->text(), QStringLiteral("289,05"));
        w->tarih1->setDate(today().addDays(-1));
        w->tarih2->setDate(today());
        QTest::mouseClick(w->BitBtn4, Qt::LeftButton);
        // The range holds the payment and both collections: 101 + 40 = 141 collected, 330,05 paid,
        // 189,05 net.
        QCOMPARE(figures(w), (QStringList{"141,00", "330,05", "189,05"}));

        w->DBGrid1->setCurrentCell(row, 0);
        w->DBGrid1DblClick();
        auto *edit = w->parentWidget()->findChild<FinansWindow *>();
        QVERIFY(edit);
        if (typed.isEmpty()) {
            f.env.dialogs().queue(dialogs::Answer::Yes);
            QTest::mouseClick(edit->BitBtn2, Qt::LeftButton);
        } else {
            // Selecting all first makes the typed amount replace the old one instead of being
            // appended to it.
            edit->amount->selectAll();
            CustomerFixture::type(edit->amount, typed);
            QTest::mouseClick(edit->kaydet, Qt::LeftButton);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(trtext::formatN2(f.balance(ali)), balance);
        // The stored balance and the sum computed from the journal must agree after the change.
        QCOMPARE(trtext::formatN2(AccountStatement(f.db()).whole(ali).balance), balance);
        // a delete, like an edit, leaves the statement open in its range
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->DBGrid1->rowCount(), typed.isEmpty() ? 2 : 3);
        QCOMPARE(w->Label9->text(), net);
        // showCustomer widens back to the whole account, adding the old sale's row and showing the
        // whole balance.
        w->showCustomer(ali);
        QCOMPARE(w->DBGrid1->rowCount(), typed.isEmpty() ? 3 : 4);
        QCOMPARE(w->Label9->text(), balance);
    }

    // over the sales screen the twins keep the list from input and stay usable themselves
    void twinsOverTheSalesScreen()
    {
        CustomerFixture f;
        const int ali = customerWithThreeRows(f);
        // Installs the customer commands on the main window so the list can be opened over a
        // separate sales-screen widget.
        accounts::installCustomerCommands(f.main);
        QWidget salesScreen;
        auto *list = TformAylikOdemeler::openOverSalesScreen(f.main, &salesScreen);
        QPointer<QWidget> w = accounts::accountWindowOpener(AccountWindow::Statement).open(*list, ali);
        accounts::setOpenAccountWindow(AccountWindow::Statement, w);
        auto *statement = qobject_cast<TFormCariHesapEkstresi *>(w.data());
        // Over the sales screen, the statement and its edit window get names ending in 2 and
        // window modality, and both stay enabled.
        QCOMPARE(statement->objectName(), QStringLiteral("TFormCariHesapEkstresi2"));
        QVERIFY(statement->isEnabled());
        QCOMPARE(statement->windowModality(), Qt::WindowModal);
        statement->DBGrid1->setCurrentCell(0, 0);
        statement->DBGrid1DblClick();
        auto *collection = list->findChild<FinansWindow *>();
        QCOMPARE(collection->objectName(), QStringLiteral("TFormTahsilat2"));
        QVERIFY(collection->isEnabled());
        QCOMPARE(collection->windowModality(), Qt::WindowModal);
        f.env.dialogs().queue(dialogs::Answer::Yes);
        QTest::mouseClick(collection->BitBtn2, Qt::LeftButton);
        // Deleting the collection of 100 raises the balance from 190 to 290.
        QCOMPARE(f.balance(ali), CustomerFixture::m("290"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // the statement stays, usable, over the list it keeps from input
        QVERIFY(w && w->isVisible() && w->isEnabled());
        QCOMPARE(statement->DBGrid1->rowCount(), 2);
        // Closing the statement re-enables the list, while the sales screen stays disabled as long
        // as the list is open.
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(list->isEnabled());
        QVERIFY(!salesScreen.isEnabled());
        list->close();
    }
};

DORNIKA_TEST(TestStatementWindow)
#include "TestStatementWindow.moc"
