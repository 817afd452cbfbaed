/*
 * Tests TformUrunSatisIptali, the window opened by the MenuUrunSatisIptali records command. It
 * lists receipts, which can be filtered by date, customer or receipt number, and shows the lines
 * of the selected receipt. From there it either takes back the selected line (Button1) or cancels
 * the whole sale (Button2), after a question that names the refund for each way of paying. The
 * window and the shop share the tableSatilanUrunler data set: the detail grid shows that set's
 * rows, and the window clears the set's filter when it closes. Each test opens the window over
 * PastSalesFixture's seven sales.
 */
#include "PastSalesFixture.h"
#include "TestRegistry.h"

#include "records/TformUrunSatisIptali.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <functional>

using records::TformUrunSatisIptali;
using Steps = std::function<void(TformUrunSatisIptali *, PastSalesFixture &)>;
// Registering the step type lets a lambda travel through a QTest data column into filters().
Q_DECLARE_METATYPE(Steps)

namespace {

const QString kCommand = QStringLiteral("MenuUrunSatisIptali");

TformUrunSatisIptali *openWindow(PastSalesFixture &f)
{
    return f.open<TformUrunSatisIptali>(kCommand);
}

QString listed(TformUrunSatisIptali *w)
{
    // The receipt numbers in the list grid, top to bottom, joined with commas.
    return CustomerFixture::column(w->DBGrid1, 0).join(u',');
}

// the sale number of every line the detail grid shows
QString linesShown(PastSalesFixture &f, TformUrunSatisIptali *w)
{
    // The detail grid's rows are read through the shop's data set, so the sale number of every
    // shown line can be checked even though the grid has no such column.
    QStringList sales;
    db::DataSet &lines = f.shop->tableSatilanUrunler;
    for (int row = 0; row < w->DBGrid2->model()->rowCount(); ++row)
        sales << lines.rowValue(row, lines.schema().indexOf(QStringLiteral("SatisNo"))).toString();
    return sales.join(u',');
}

void selectRow(QTableView *grid, int row)
{
    grid->setCurrentIndex(grid->model()->index(row, 0));
}

// A QVERIFY in a helper that returns void only leaves the helper. The test still fails, and the
// check stops an index of -1 from being selected.
void selectSale(TformUrunSatisIptali *w, int satisNo)
{
    const QStringList sales = CustomerFixture::column(w->DBGrid1, 0);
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
        // QPointer becomes null once the window deletes itself after Esc, which is what
        // QTRY_VERIFY waits for.
        QPointer<TformUrunSatisIptali> w = openWindow(f);
        QVERIFY(w);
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

        f.main.widget.show();
        QVERIFY(QTest::qWaitForWindowActive(&f.main.widget));
        QTest::keyClick(w->DBGrid1, Qt::Key_Escape);
        QTRY_VERIFY(w.isNull());
        QCOMPARE(f.main.claims, 0);
        QVERIFY(!f.main.isCommandChecked(kCommand));
        QVERIFY(f.main.panelsVisible);
        // Closing the window must leave the shared line table unfiltered.
        QVERIFY(f.shop->tableSatilanUrunler.filter().isEmpty());
    }

    // Each filter replaces the one before.
    void filters_data()
    {
        // Each row runs its steps on a new window and then compares the listed receipts and the
        // lines shown.
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QString>("sales");
        QTest::addColumn<QString>("lines");
        const auto customer = [](int entry) {
            return [entry](TformUrunSatisIptali *w, PastSalesFixture &) { w->comboMusteriAdi->setCurrentIndex(entry); };
        };
        const auto receipt = [](const char *typed) {
            return [typed](TformUrunSatisIptali *w, PastSalesFixture &) { QTest::keyClicks(w->FisNo, typed); };
        };
        const Steps yesterday = [](TformUrunSatisIptali *w, PastSalesFixture &) {
            w->tarih1->setDate(QDate::currentDate().addDays(-1));
        };
        // the customer's sales whatever their day; the last of the list selected
        QTest::newRow("customer") << Steps(customer(1)) << "5,4,3,2" << "2,2";
        // by number, not by name: the namesake's sales only
        QTest::newRow("namesake") << Steps(customer(2)) << "7" << "7,7";
        // Going back to the empty entry lists the sales with no customer, 6 and 1, rather than
        // every sale.
        QTest::newRow("empty entry: no customer") << Steps([=](auto w, auto &f) {
            customer(1)(w, f);
            customer(0)(w, f);
        }) << "6,1" << "1,1";
        QTest::newRow("date") << yesterday << "7" << "7,7";
        QTest::newRow("receipt number") << Steps(receipt("3")) << "3" << "3,3";
        // Backspacing the only digit empties the box but keeps the last number's result, 4.
        QTest::newRow("receipt number emptied keeps the list") << Steps([=](auto w, auto &f) {
            receipt("4")(w, f);
            QTest::keyClick(w->FisNo, Qt::Key_Backspace);
        }) << "4" << "4,4";
        QTest::newRow("no such receipt: no lines") << Steps(receipt("99")) << "" << "";
        // The customer filter replaces the date filter, so Ali Veli's sales show again with no
        // date limit.
        QTest::newRow("customer after a date") << Steps([=](auto w, auto &f) {
            yesterday(w, f);
            customer(1)(w, f);
        }) << "5,4,3,2" << "2,2";
        // Temizle empties the receipt box, sets the date back to today and clears the customer
        // box, then lists all seven sales.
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
        steps(w, f);
        QCOMPARE(listed(w), sales);
        QCOMPARE(linesShown(f, w), lines);
    }

    void receiptNumberTakesDigitsOnly()
    {
        PastSalesFixture f;
        TformUrunSatisIptali *w = openWindow(f);
        // The letter and the quote are dropped as they are typed. An insert that contains
        // non-digits is refused entirely, so the box still holds "3".
        QTest::keyClicks(w->FisNo, "3a'");
        QCOMPARE(w->FisNo->text(), QStringLiteral("3"));
        w->FisNo->insert(QStringLiteral("1 OR 1=1")); // as a paste does
        QCOMPARE(w->FisNo->text(), QStringLiteral("3"));
        QCOMPARE(listed(w), QStringLiteral("3"));
    }

    // The question names what the program books and how it goes back, for
    // each way of paying, with and without a discount of 5 on the 60 of the
    // sale; "Hayır" writes nothing, "Evet" books what was said: the split row
    // and the balance move by the figures named (the sale 2 × Çay = 50 and
    // 1 × Tuz = 10, the Çay line taken back, or the sale cancelled whole).
    void questions_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("discounted");
        QTest::addColumn<bool>("wholeSale");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("splitAfter"); // nakit|kart|borc; empty: the row is gone
        QTest::addColumn<QString>("balanceDrop");
        using sales::PayKind;
        // The question's opening line differs between taking back a line and cancelling a sale;
        // the refund wording that follows comes from the way the sale was paid.
        const QString line = QStringLiteral("Seçili Stoğu Iade Almak İstediğinizden Emin misiniz ? Bu İşlem Karşılığında ");
        const QString sale = QStringLiteral("Seçili Satışı İptal Etmek İstediğinizden Emin misiniz ? Bu İşlem Karşılığında ");
        const QString noPay = QStringLiteral(" Müşteriye Ayrıca Ödeme Yapmanız Gerekmiyor.");
        // the line less its share of the discount: 50 - 5 × 50 / 60 = 45,83
        QTest::newRow("cash") << int(PayKind::Cash) << false << false
                              << line + "Müşteriye 50,00 TL Ödemeniz Gerekiyor." << "10|0|0" << "0";
        QTest::newRow("cash, discounted") << int(PayKind::Cash) << true << false
                                          << line + "Müşteriye 45,83 TL Ödemeniz Gerekiyor." << "9,17|0|0" << "0";
        QTest::newRow("card") << int(PayKind::Card) << false << false
                              << line + "Müşterinin Kartına 50,00 TL İade Etmeniz Gerekiyor." << "0|10|0" << "0";
        QTest::newRow("card, discounted") << int(PayKind::Card) << true << false
                                          << line + "Müşterinin Kartına 45,83 TL İade Etmeniz Gerekiyor." << "0|9,17|0"
                                          << "0";
        // settled on the account by the program: no money to hand over
        QTest::newRow("on account") << int(PayKind::OnAccount) << false << false
                                    << line + "Müşterinin Cari Hesabından 50,00 TL Düşülecek." + noPay << "0|0|10" << "50";
        QTest::newRow("on account, discounted")
            << int(PayKind::OnAccount) << true << false << line + "Müşterinin Cari Hesabından 45,83 TL Düşülecek." + noPay
            << "0|0|9,17" << "45,83";
        // 10 cash, 20 card, 30 (discounted: 25) on account: off the debt first, then the card, then cash
        QTest::newRow("split") << int(PayKind::Split) << false << false
                               << line + "50,00 TL İade Edilecek:\rMüşterinin Kartına 20,00 TL İade Etmeniz Gerekiyor.\r"
                                         "Müşterinin Cari Hesabından 30,00 TL Düşülecek."
                               << "10|0|0" << "30";
        QTest::newRow("split, discounted")
            << int(PayKind::Split) << true << false
            << line + "45,83 TL İade Edilecek:\rMüşteriye 0,83 TL Ödemeniz Gerekiyor.\r"
                      "Müşterinin Kartına 20,00 TL İade Etmeniz Gerekiyor.\rMüşterinin Cari Hesabından 25,00 TL Düşülecek."
            << "9,17|0|0" << "25";
        // A whole cancel refunds the sale less its discount, 60 - 5 = 55. For the split sale, that
        // is 25 off the debt, 20 to the card and 10 in cash. The split row is then gone.
        QTest::newRow("cancel, cash, discounted") << int(PayKind::Cash) << true << true
                                                  << sale + "Müşteriye 55,00 TL Ödemeniz Gerekiyor." << "" << "0";
        QTest::newRow("cancel, on account") << int(PayKind::OnAccount) << false << true
                                            << sale + "Müşterinin Cari Hesabından 60,00 TL Düşülecek." + noPay << ""
                                            << "60";
        QTest::newRow("cancel, split, discounted")
            << int(PayKind::Split) << true << true
            << sale + "55,00 TL İade Edilecek:\rMüşteriye 10,00 TL Ödemeniz Gerekiyor.\r"
                      "Müşterinin Kartına 20,00 TL İade Etmeniz Gerekiyor.\rMüşterinin Cari Hesabından 25,00 TL Düşülecek."
            << "" << "25";
    }
    void questions()
    {
        QFETCH(int, kind);
        QFETCH(bool, discounted);
        QFETCH(bool, wholeSale);
        QFETCH(QString, question);
        QFETCH(QString, splitAfter);
        QFETCH(QString, balanceDrop);
        using sales::PayKind;
        PastSalesFixture f;
        const PayKind payKind = PayKind(kind);
        // a customer only where the sale needs one: the amount is named without one too
        const bool onAccount = payKind == PayKind::OnAccount || payKind == PayKind::Split;
        const Money discount = discounted ? CustomerFixture::m("5") : Money();
        // The split parts are 10, 20 and 30 less the discount, so their sum matches the sale's
        // total: 60, or 55 with the discount.
        const int satisNo = f.sell(payKind, onAccount ? f.ali : 0, discounted ? std::optional<Money>(discount) : std::nullopt,
                                   {CustomerFixture::m("10"), CustomerFixture::m("20"), CustomerFixture::m("30") - discount});
        TformUrunSatisIptali *w = openWindow(f);
        selectSale(w, satisNo);
        QPushButton *button = wholeSale ? w->Button2 : w->Button1;
        const QStringList before = f.everything();
        // No answer is queued yet, so the question is answered "Hayır". Every row of the tables
        // the window touches must still match the snapshot taken before.
        button->click(); // answered "Hayır"
        QCOMPARE(f.env.dialogs().shown().size(), 1);
        const dialogs::Shown &shown = f.env.dialogs().shown().first();
        QCOMPARE(shown.text, question);
        QCOMPARE(shown.title, QStringLiteral("Satış İptali"));
        QCOMPARE(shown.buttons, dialogs::Buttons::YesNo);
        QCOMPARE(shown.icon, dialogs::Icon::Question);
        QCOMPARE(f.everything(), before);

        const Money balance = f.balance(f.ali);
        f.env.dialogs().queue(dialogs::Answer::Yes);
        button->click();
        QCOMPARE(f.env.dialogs().lastText(), question);
        const QStringList split = f.rows(
            QStringLiteral("SELECT [nakit], [kart], [borc] FROM [satisHareketleri] WHERE [satisNo] = '%1'").arg(satisNo), 3,
            {0, 1, 2});
        QCOMPARE(split.join(QString()), splitAfter);
        // The balance drop is the amount taken off the account: 50 or 45,83 for a line, 60 for a
        // whole on-account sale, and the debt part for a split sale.
        QCOMPARE(balance - f.balance(f.ali), CustomerFixture::m(balanceDrop.toUtf8()));
    }

    // The selected sale and line are the ones undone; the grids show the result, no message.
    void reversesTheSelection()
    {
        PastSalesFixture f;
        TformUrunSatisIptali *w = openWindow(f);
        selectSale(w, 3);
        QCOMPARE(linesShown(f, w), QStringLiteral("3,3"));
        f.env.dialogs().queue(dialogs::Answer::Yes);
        // Cancelling sale 3, which was 60 on Ali Veli's account, brings the balance from 245 to
        // 185. It returns 2 Çay and 1 Tuz to both stock fields: 86|36 becomes 88|38 and 14|4
        // becomes 15|5.
        QTest::mouseClick(w->Button2, Qt::LeftButton);
        QCOMPARE(listed(w), QStringLiteral("6,5,4,2,1"));
        QCOMPARE(f.balance(f.ali), CustomerFixture::m("185"));
        QCOMPARE(f.stock(), QStringLiteral("88|38, 15|5"));

        selectSale(w, 1);
        QCOMPARE(linesShown(f, w), QStringLiteral("1,1"));
        // Row 1 of sale 1's lines is Tuz. Taking it back leaves only Çay and adds one more Tuz to
        // each stock field, giving 16|6.
        selectRow(w->DBGrid2, 1);
        f.env.dialogs().queue(dialogs::Answer::Yes);
        QTest::mouseClick(w->Button1, Qt::LeftButton);
        QCOMPARE(CustomerFixture::column(w->DBGrid2, 1), QStringList{"Çay"});
        QCOMPARE(linesShown(f, w), QStringLiteral("1"));
        QCOMPARE(f.stock(), QStringLiteral("88|38, 16|6"));
        // Each reversal showed only its question. No queued answer was left unused, and neither
        // reversal showed a message of its own.
        QCOMPARE(f.env.dialogs().shown().size(), 2);
        QCOMPARE(f.env.dialogs().pending(), 0);
    }
};

DORNIKA_TEST(TestSaleCancelWindow)
#include "TestSaleCancelWindow.moc"
