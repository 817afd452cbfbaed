/*
 * Drives the sale-cancel window through a PastSalesFixture: opening and closing it, the list
 * filters, the confirmation question and the reversal of a selected sale or line. The fixture
 * lists sales 6 down to 1 on today's date and sale 7 on yesterday's. Helpers read the receipt grid
 * DBGrid1 and the detail grid DBGrid2 back as comma-joined sale numbers, so each check compares
 * one string. Every test builds a fresh fixture and opens the window through its menu command, so
 * no state carries between tests. Filter cases are data rows whose Steps callables act on the
 * window before both grids are compared.
 */
#include "PastSalesFixture.h"
#include "TestRegistry.h"

#include "accounts/TformUrunSatisIptali.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <functional>

using accounts::TformUrunSatisIptali;
using Steps = std::function<void(TformUrunSatisIptali *, PastSalesFixture &)>;
// Registers the callable type with the meta-type system, which QTest::addColumn and QFETCH need in
// order to carry it as test data.
Q_DECLARE_METATYPE(Steps)

namespace {

// The command that opens the window; the same name is checked in the main window's command state
// while the window is open.
const QString kCommand = QStringLiteral("MenuUrunSatisIptali");

TformUrunSatisIptali *openWindow(PastSalesFixture &f)
{
    return f.open<TformUrunSatisIptali>(kCommand);
}

// Column 0 of the receipt grid joined with commas, e.g. "6,5,4,3,2,1" when today's six receipts
// are listed, newest first.
QString listed(TformUrunSatisIptali *w)
{
    return CustomerFixture::column(w->DBGrid1, 0).join(u',');
}

// the sale number of every line the detail grid shows
QString linesShown(PastSalesFixture &f, TformUrunSatisIptali *w)
{
    QStringList sales;
    // The row count comes from the detail grid but the values come from the fixture's dataset, so
    // this relies on the dataset rows lining up with the rows the grid shows.
    db::DataSet &lines = f.shop->tableSatilanUrunler;
    for (int row = 0; row < w->DBGrid2->model()->rowCount(); ++row)
        sales << lines.rowValue(row, lines.schema().indexOf(QStringLiteral("SatisNo"))).toString();
    return sales.join(u',');
}

// Selection is made by moving the current index to column 0 of the row, with no mouse event.
void selectRow(QTableView *grid, int row)
{
    grid->setCurrentIndex(grid->model()->index(row, 0));
}

void selectSale(TformUrunSatisIptali *w, int satisNo)
{
    const QStringList sales = CustomerFixture::column(w->DBGrid1, 0);
    // On a missing number QVERIFY fails and returns from this helper, so indexOf below never
    // yields -1.
    QVERIFY(sales.contains(QString::number(satisNo)));
    selectRow(w->DBGrid1, int(sales.indexOf(QString::number(satisNo))));
}

} // namespace

class TestSaleCancelWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void opensAndCloses()
    {
        PastSalesFixture f;
        QPointer<TformUrunSatisIptali> w = openWindow(f);
        QVERIFY(w);
        // Opening claims the main window once, checks the command and hides the panels; closing
        // must undo each of these.
        QCOMPARE(f.main.claims, 1);
        QVERIFY(f.main.isCommandChecked(kCommand));
        QVERIFY(!f.main.panelsVisible);
        QCOMPARE(w->tarih1->date(), QDate::currentDate());
        // today's receipts, newest first; the lines of the first
        QCOMPARE(listed(w), QStringLiteral("6,5,4,3,2,1"));
        QCOMPARE(linesShown(f, w), QStringLiteral("6,6"));
        QCOMPARE(CustomerFixture::column(w->DBGrid2, 1), (QStringList{"Çay", "Manav"}));
        // the customer box: an empty entry, then every customer, carrying its number
        QCOMPARE(w->comboMusteriAdi->itemText(0), QString());
        QCOMPARE(w->comboMusteriAdi->itemData(1).toInt(), f.ali);
        QCOMPARE(w->comboMusteriAdi->itemData(2).toInt(), f.otherAli);
        // the checked command does not open a second one
        f.main.run(kCommand);
        QCOMPARE(f.main.widget.findChildren<TformUrunSatisIptali *>().size(), 1);

        // The main window is shown and made active before Escape is sent to the grid.
        f.main.widget.show();
        QVERIFY(QTest::qWaitForWindowActive(&f.main.widget));
        QTest::keyClick(w->DBGrid1, Qt::Key_Escape);
        // The window goes away through a deferred delete, so the check retries until the QPointer
        // turns null.
        QTRY_VERIFY(w.isNull());
        QCOMPARE(f.main.claims, 0);
        QVERIFY(!f.main.isCommandChecked(kCommand));
        QVERIFY(f.main.panelsVisible);
        // Closing must also drop the filter the window set on the shared sold-lines table.
        QVERIFY(f.shop->tableSatilanUrunler.filter().isEmpty());
    }

    // Each filter replaces the one before.
    void filters_data()
    {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QString>("sales");
        QTest::addColumn<QString>("lines");
        // Each factory returns a step bound to one combo entry or one typed text, so rows can
        // chain them; entry 0 is the empty entry, and entries 1 and 2 are the two customers
        // sharing a name.
        const auto customer = [](int entry) {
            return [entry](TformUrunSatisIptali *w, PastSalesFixture &) { w->comboMusteriAdi->setCurrentIndex(entry); };
        };
        const auto receipt = [](const char *typed) {
            return [typed](TformUrunSatisIptali *w, PastSalesFixture &) { QTest::keyClicks(w->FisNo, typed); };
        };
        // Setting the date one day back lists only sale 7.
        const Steps yesterday = [](TformUrunSatisIptali *w, PastSalesFixture &) {
            w->tarih1->setDate(QDate::currentDate().addDays(-1));
        };
        // the customer's sales whatever their day; the last of the list selected
        QTest::newRow("customer") << Steps(customer(1)) << "5,4,3,2" << "2,2";
        // by number, not by name: the namesake's sales only
        QTest::newRow("namesake") << Steps(customer(2)) << "7" << "7,7";
        // Picking a customer and then the empty entry drops back to sales without a customer, 6
        // and 1, with the last of them selected.
        QTest::newRow("empty entry: no customer") << Steps([=](auto w, auto &f) {
            customer(1)(w, f);
            customer(0)(w, f);
        }) << "6,1" << "1,1";
        QTest::newRow("date") << yesterday << "7" << "7,7";
        QTest::newRow("receipt number") << Steps(receipt("3")) << "3" << "3,3";
        // Backspace empties the receipt box; the list stays filtered to sale 4 instead of widening
        // again.
        QTest::newRow("receipt number emptied keeps the list") << Steps([=](auto w, auto &f) {
            receipt("4")(w, f);
            QTest::keyClick(w->FisNo, Qt::Key_Backspace);
        }) << "4" << "4,4";
        QTest::newRow("no such receipt: no lines") << Steps(receipt("99")) << "" << "";
        QTest::newRow("customer after a date") << Steps([=](auto w, auto &f) {
            yesterday(w, f);
            customer(1)(w, f);
        }) << "5,4,3,2" << "2,2";
        // BitBtn1 clears all three fields, sets the combo to index -1 and lists every sale, 7 down
        // to 1.
        QTest::newRow("Temizle: every sale") << Steps([=](auto w, auto &f) {
            yesterday(w, f);
            customer(1)(w, f);
            receipt("3")(w, f);
            QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
            QCOMPARE(w->FisNo->text(), QString());
            QCOMPARE(w->tarih1->date(), QDate::currentDate());
            QCOMPARE(w->comboMusteriAdi->currentIndex(), -1);
        }) << "7,6,5,4,3,2,1" << "7,7";
    }
    void filters()
    {
        QFETCH(Steps, steps);
        QFETCH(QString, sales);
        QFETCH(QString, lines);
        PastSalesFixture f;
        TformUrunSatisIptali *w = openWindow(f);
        // The steps run after the window's own opening filter, so each row starts from today's
        // list.
        steps(w, f);
        QCOMPARE(listed(w), sales);
        QCOMPARE(linesShown(f, w), lines);
    }

    void receiptNumberTakesDigitsOnly()
    {
        PastSalesFixture f;
        TformUrunSatisIptali *w = openWindow(f);
        // Of "3a'" only the digit is accepted by the box.
        QTest::keyClicks(w->FisNo, "3a'");
        QCOMPARE(w->FisNo->text(), QStringLiteral("3"));
        // Pasted text containing non-digits is rejected whole, not trimmed to its digits, so the
        // box keeps "3".
        w->FisNo->insert(QStringLiteral("1 OR 1=1")); // as a paste does
        QCOMPARE(w->FisNo->text(), QStringLiteral("3"));
        QCOMPARE(listed(w), QStringLiteral("3"));
    }

    // The question names the amount when the sale has a customer; "Hayır" writes nothing.
    void questions_data()
    {
        QTest::addColumn<int>("sale");
        QTest::addColumn<bool>("wholeSale");
        QTest::addColumn<QString>("question");
        // Without a customer the question ends in a space; with one, the amount to pay follows
        // that space.
        QTest::newRow("cancel, no customer") << 1 << true << "Seçili Satışı İptal Etmek İstediğinizden Emin misiniz ? ";
        QTest::newRow("cancel, customer")
            << 5 << true
            << "Seçili Satışı İptal Etmek İstediğinizden Emin misiniz ? Bu İşlem Karşılığında Müşteriye 55,00 TL "
               "Ödemeniz Gerekiyor.";
        QTest::newRow("line, no customer") << 6 << false << "Seçili Stoğu Iade Almak İstediğinizden Emin misiniz ? ";
        QTest::newRow("line, customer")
            << 4 << false
            << "Seçili Stoğu Iade Almak İstediğinizden Emin misiniz ? Bu İşlem Karşılığında Müşteriye 50,00 TL Ödemeniz "
               "Gerekiyor.";
        // the line less its share of the sale's discount of 5: 50 - 4,17
        QTest::newRow("line of a discounted sale")
            << 5 << false
            << "Seçili Stoğu Iade Almak İstediğinizden Emin misiniz ? Bu İşlem Karşılığında Müşteriye 45,83 TL Ödemeniz "
               "Gerekiyor.";
    }
    void questions()
    {
        QFETCH(int, sale);
        QFETCH(bool, wholeSale);
        QFETCH(QString, question);
        PastSalesFixture f;
        TformUrunSatisIptali *w = openWindow(f);
        selectSale(w, sale);
        // Snapshot of the whole database, compared after the click to show that declining wrote
        // nothing.
        const QStringList before = f.everything();
        // Button2 cancels the whole sale and Button1 returns the selected line, matching the two
        // question texts.
        QTest::mouseClick(wholeSale ? w->Button2 : w->Button1, Qt::LeftButton); // answered "Hayır"
        // Exactly one dialog per click, with the cancel title, Yes/No buttons and the question
        // icon.
        QCOMPARE(f.env.dialogs().shown().size(), 1);
        const dialogs::Shown &shown = f.env.dialogs().shown().first();
        QCOMPARE(shown.text, question);
        QCOMPARE(shown.title, QStringLiteral("Satış İptali"));
        QCOMPARE(shown.buttons, dialogs::Buttons::YesNo);
        QCOMPARE(shown.icon, dialogs::Icon::Question);
        QCOMPARE(f.everything(), before);
        QCOMPARE(listed(w), QStringLiteral("6,5,4,3,2,1"));
    }

    // The selected sale and line are the ones undone; the grids show the result, no message.
    void reversesTheSelection()
    {
        PastSalesFixture f;
        TformUrunSatisIptali *w = openWindow(f);
        selectSale(w, 3);
        QCOMPARE(linesShown(f, w), QStringLiteral("3,3"));
        // A queued Yes answers the next confirmation; pending() being 0 at the end shows that both
        // queued answers were used.
        f.env.dialogs().queue(dialogs::Answer::Yes);
        QTest::mouseClick(w->Button2, Qt::LeftButton);
        QCOMPARE(listed(w), QStringLiteral("6,5,4,2,1"));
        // Sale 3 was on the customer's account, so cancelling it lowers the balance from 245 to
        // 185.
        QCOMPARE(f.balance(f.ali), CustomerFixture::m("185"));
        QCOMPARE(f.stock(), QStringLiteral("88|38, 15|5"));

        selectSale(w, 1);
        QCOMPARE(linesShown(f, w), QStringLiteral("1,1"));
        // Row 1 of the detail grid is the second line of sale 1; returning it leaves only the Çay
        // line and one line of sale 1.
        selectRow(w->DBGrid2, 1);
        f.env.dialogs().queue(dialogs::Answer::Yes);
        QTest::mouseClick(w->Button1, Qt::LeftButton);
        QCOMPARE(CustomerFixture::column(w->DBGrid2, 1), QStringList{"Çay"});
        QCOMPARE(linesShown(f, w), QStringLiteral("1"));
        QCOMPARE(f.stock(), QStringLiteral("88|38, 16|6"));
        QCOMPARE(f.env.dialogs().shown().size(), 2);
        QCOMPARE(f.env.dialogs().pending(), 0);
    }
};

DORNIKA_TEST(TestSaleCancelWindow)
#include "TestSaleCancelWindow.moc"
