/*
 * Drives the collection and payment windows the way a user does. It opens the TformAylikOdemeler
 * list through its main-window command, presses its buttons, types into the amount box and clicks
 * save or delete. It then reads the Finans rows, the journal and the balance back through
 * CustomerFixture. Shown messages go to the fixture's dialogs, which record their texts and answer
 * questions from a queue. Several tests seed records with a bare AccountJournal first, then open a
 * window for editing through accountWindowOpener.
 */
#include "CustomerFixture.h"
#include "TestRegistry.h"

#include "accounts/AccountJournal.h"
#include "accounts/AccountWindows.h"
#include "accounts/TFormCariHesapEkstresi.h"
#include "accounts/TFormTahsilat.h"
#include "accounts/TformAylikOdemeler.h"
#include "core/Clock.h"
#include "frame/WindowKit.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTestEventList>

using accounts::AccountWindow;
using accounts::FinansRow;
using accounts::FinansWindow;
using accounts::TformAylikOdemeler;

namespace {

// Opens the list through the MenuAylikOdemeler command, then shows the main window at 1024 by 700,
// so size and visibility checks work on a shown window.
TformAylikOdemeler *openList(CustomerFixture &f)
{
    auto *w = f.open<TformAylikOdemeler>(QStringLiteral("MenuAylikOdemeler"));
    f.main.widget.resize(1024, 700);
    f.main.widget.show();
    return w;
}

// the window the list's button opened for its selected customer
FinansWindow *press(TformAylikOdemeler *list, QPushButton *button)
{
    // The windows a button opens are children of the list; the last one found is taken as the
    // newest, and a press that opens nothing gives nullptr.
    QTest::mouseClick(button, Qt::LeftButton);
    const auto windows = list->findChildren<FinansWindow *>();
    return windows.isEmpty() ? nullptr : windows.last();
}

// typed over whatever the box holds, as Ctrl+A and the keys do it
void typeAmount(QLineEdit *box, const QString &text)
{
    // Ctrl+A selects the box's text first, so the typed keys replace it, and the box's own key
    // handling still applies to each key.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    CustomerFixture::type(box, text);
}

FinansWindow *openFor(TformAylikOdemeler *list, AccountWindow kind, int musteriNo)
{
    // The window is registered as the open one of its kind so that openAccountWindow(kind) reports
    // it; qobject_cast gives nullptr for any window that is not a FinansWindow.
    QWidget *w = accounts::accountWindowOpener(kind).open(*list, musteriNo);
    accounts::setOpenAccountWindow(kind, w);
    return qobject_cast<FinansWindow *>(w);
}

accounts::AccountJournal journalOf(CustomerFixture &f)
{
    // Built with an empty stamp function, and used only to seed records before a window is opened.
    return accounts::AccountJournal(f.db(), {}, core::systemClock());
}

} // namespace

class TestCollectionWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // the columns share the grid by their fractions, yet on a small screen
    // no title is cut and the grid still needs no scrolling
    void listTitlesShowWhole()
    {
        CustomerFixture f;
        f.addCustomer(QStringLiteral("Ali"), "100");
        TformAylikOdemeler *list = openList(f);
        QTableView *grid = list->DBGrid1;
        list->resize(1024, 700);
        // QTRY_VERIFY waits until the layout has given the grid its real width.
        QTRY_VERIFY(grid->viewport()->width() > 400);
        QCoreApplication::processEvents(); // the columns follow the grid's width on the next turn
        // Each of the five columns must be at least as wide as its title, and together they may
        // pass the viewport's width by no more than 5 pixels.
        int total = 0;
        for (int c = 0; c < 5; ++c) {
            QVERIFY2(grid->columnWidth(c) >= frame::kit::titleWidth(grid, c), qPrintable(QString::number(c)));
            total += grid->columnWidth(c);
        }
        QVERIFY(total <= grid->viewport()->width() + 5);
    }

    // typed as a user types it, from the list's button; the list shows the new balance
    void collectionThroughTheWindow()
    {
        CustomerFixture f;
        const int ali = f.addCustomer(QStringLiteral("Ali"), "100");
        TformAylikOdemeler *list = openList(f);
        // BitBtn2 opens the collection window, named TFormTahsilat, showing the selected
        // customer's name in Label5.
        FinansWindow *w = press(list, list->BitBtn2);
        QVERIFY(w);
        QCOMPARE(w->objectName(), QStringLiteral("TFormTahsilat"));
        QCOMPARE(w->Label5->text(), QStringLiteral("Ali"));
        // a second comma is dropped
        typeAmount(w->amount, QStringLiteral("12,5,"));
        QCOMPARE(w->amount->text(), QStringLiteral("12,5"));
        // a second press opens no second window
        QCOMPARE(press(list, list->BitBtn2), w);
        // The main window's nextCalls count stays at 1, since the second press opened nothing new.
        QCOMPARE(f.main.nextCalls, 1);
        // With TAHSİLAT and Nakit chosen, saving writes 12,5: 100 - 12,5 = 87,5, no indirim, and
        // one journal row with Alacak 12,5 and SatisNo 1.
        w->ComboBox1->setCurrentText(QStringLiteral("TAHSİLAT"));
        w->TahsilatTipi->setCurrentText(QStringLiteral("Nakit"));
        QTest::mouseClick(w->kaydet, Qt::LeftButton);
        QCOMPARE(f.env.dialogs().texts(), QStringList{QStringLiteral("Tahsilatınız başarılı bir şekilde kaydedildi.")});
        QCOMPARE(f.balance(ali), CustomerFixture::m("87,5"));
        QCOMPARE(f.rows(QStringLiteral("SELECT [TahsilatMiktari], [indirim], [islemTipi] FROM [Finans]"), 3, {0, 1}),
                 QStringList{QStringLiteral("12,5||Nakit")});
        QCOMPARE(f.journal(ali).size(), 1);
        QVERIFY(f.journal(ali).first().startsWith(QStringLiteral("Tahsilat|Nakit||12,5|100|1|")));
        // The list refreshes lBorc to the new balance, shown with two decimals.
        QCOMPARE(list->lBorc->text(), QStringLiteral("87,50"));
        // After saving, no collection window is recorded as open, so the next press must open a
        // fresh one.
        QVERIFY(!accounts::openAccountWindow(AccountWindow::Collection));
        QVERIFY(press(list, list->BitBtn2)); // closed: the button opens one again
    }

    // 100 with a discount of 10 lowers the balance by 110; "POS SATIŞ" keeps it in `indirim`
    void collectionWithDiscount_data()
    {
        QTest::addColumn<bool>("backToTahsilat");
        QTest::addColumn<QString>("indirim");
        // The discount box Edit1 only appears under POS SATIŞ; the second row switches back to
        // TAHSİLAT, the box stays shown, but indirim is then left empty.
        QTest::newRow("POS SATIŞ") << false << QStringLiteral("10");
        QTest::newRow("group changed back") << true << QString();
    }
    void collectionWithDiscount()
    {
        QFETCH(bool, backToTahsilat);
        QFETCH(QString, indirim);
        CustomerFixture f;
        const int ali = f.addCustomer(QStringLiteral("Ali"), "500");
        TformAylikOdemeler *list = openList(f);
        FinansWindow *w = press(list, list->BitBtn2);
        QVERIFY(!w->Edit1->isVisibleTo(w));
        w->ComboBox1->setCurrentText(QStringLiteral("POS SATIŞ"));
        QVERIFY(w->Edit1->isVisibleTo(w));
        if (backToTahsilat)
            w->ComboBox1->setCurrentText(QStringLiteral("TAHSİLAT"));
        QVERIFY(w->Edit1->isVisibleTo(w));
        typeAmount(w->amount, QStringLiteral("100"));
        CustomerFixture::type(w->Edit1, QStringLiteral("10"));
        w->TahsilatTipi->setCurrentText(QStringLiteral("Kredi Kartı"));
        w->aciklama->setPlainText(QStringLiteral("peşin"));
        // Either way the balance is 500 - (100 + 10) = 390, and the journal's Alacak is 110, with
        // the discount in its description followed by the note.
        QTest::mouseClick(w->kaydet, Qt::LeftButton);
        QCOMPARE(f.balance(ali), CustomerFixture::m("390"));
        QCOMPARE(f.rows(QStringLiteral("SELECT [TahsilatMiktari], [indirim] FROM [Finans]"), 2, {0, 1}),
                 QStringList{QStringLiteral("100|") + indirim});
        const QStringList journal = f.journal(ali);
        QVERIFY2(journal.first().contains(QStringLiteral("|110|500|1|İndirim:")), qPrintable(journal.first()));
        QVERIFY(journal.first().contains(QStringLiteral("TL peşin|")));
    }

    // the three checks, in order, with nothing written
    void refusedEntries_data()
    {
        // Each row passes the earlier checks and fails its named one, in the order empty or blank
        // amount, missing type, then zero amount, which "0,00" also counts as.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("message");
        const int c = int(FinansWindow::Kind::Collection), p = int(FinansWindow::Kind::Payment);
        QTest::newRow("collection empty") << c << "" << "" << "Tahsilat Miktarınız boş olamaz.";
        QTest::newRow("payment blank") << p << " " << "" << "Ödeme Miktarınız boş olamaz.";
        QTest::newRow("collection no type") << c << "5" << "" << "Lütfen Tahsilat Tipini Seçiniz.";
        QTest::newRow("payment no type") << p << "5" << "" << "Lütfen Ödeme Tipini Seçiniz.";
        QTest::newRow("collection zero") << c << "0" << "Nakit" << "Tahsilat Miktarınız \"0\" dan büyük olmalıdır.";
        QTest::newRow("payment zero") << p << "0,00" << "Çek" << "Ödeme Miktarınız \"0\" dan büyük olmalıdır.";
    }
    void refusedEntries()
    {
        QFETCH(int, kind);
        QFETCH(QString, amount);
        QFETCH(QString, type);
        QFETCH(QString, message);
        CustomerFixture f;
        const int ali = f.addCustomer(QStringLiteral("Ali"), "10");
        TformAylikOdemeler *list = openList(f);
        const QStringList before = f.snapshot();
        // BitBtn2 opens a collection window and BitBtn3 a payment window, both for the customer
        // the list has selected.
        FinansWindow *w = press(list, kind == int(FinansWindow::Kind::Collection) ? list->BitBtn2 : list->BitBtn3);
        QCOMPARE(w->customer(), ali);
        // setText and setCurrentText skip the typing path, so the values reach the checks exactly
        // as given, blank space included.
        w->amount->setText(amount);
        w->TahsilatTipi->setCurrentText(type);
        QTest::mouseClick(w->kaydet, Qt::LeftButton);
        // Exactly one message is expected, nothing in the three tables may change, and the window
        // stays open for another try.
        QCOMPARE(f.env.dialogs().texts(), QStringList{message});
        QCOMPARE(f.snapshot(), before);
        QVERIFY(w->isVisible());
        QTest::mouseClick(w->yenile, Qt::LeftButton);
        QCOMPARE(w->amount->text(), QString()); // emptied, and left so
        QTest::mouseClick(w->BitBtn3, Qt::LeftButton);
    }

    // a payment of 50 edited to 80: the balance rises by 30
    void paymentEdited()
    {
        CustomerFixture f;
        const int ali = f.addCustomer(QStringLiteral("Ali"), "0");
        // The seeded payment of 50 raises the balance from 0 to 50.
        const int finansNo = journalOf(f).postPayment(ali, CustomerFixture::m("50"), QStringLiteral("Nakit"), {}).finansNo;
        TformAylikOdemeler *list = openList(f);
        FinansWindow *w = openFor(list, AccountWindow::Payment, ali);
        QCOMPARE(w->objectName(), QStringLiteral("TFormOdeme"));
        // edit() loads customer, Finans number as text, type, note and the amount to show; in edit
        // mode BitBtn2, the delete button, becomes visible.
        w->edit({ali, QString::number(finansNo), QStringLiteral("Nakit"), QString(), CustomerFixture::m("50")});
        QVERIFY(w->BitBtn2->isVisibleTo(w));
        QCOMPARE(w->amount->text(), QStringLiteral("50"));
        typeAmount(w->amount, QStringLiteral("80"));
        // Saving 80 replaces the 50, so the balance is 0 + 80 = 80, and the Finans row keeps
        // TahsilatMiktari at 0.
        QTest::mouseClick(w->kaydet, Qt::LeftButton);
        QCOMPARE(f.env.dialogs().texts(), QStringList{QStringLiteral("Ödemeniz başarılı bir Şekilde Güncellenmiştir.")});
        QCOMPARE(f.balance(ali), CustomerFixture::m("80"));
        QCOMPARE(f.rows(QStringLiteral("SELECT [OdemeMiktari], [TahsilatMiktari] FROM [Finans]"), 2, {0, 1}),
                 QStringList{QStringLiteral("80|0")});
        QVERIFY(f.journal(ali).first().startsWith(QStringLiteral("Ödeme|Nakit|80|0|")));
    }

    // the box shows the journal's side, discount included: saving it unchanged
    // changes nothing, whether the discount was kept in `indirim` or not
    void discountedCollectionEdited_data()
    {
        // posSatis says whether the seeded 100 with a discount of 10 kept the 10 in indirim; the
        // balance starts at 500 - 110 = 390.
        QTest::addColumn<bool>("posSatis");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("balance");
        QTest::addColumn<QString>("finans");
        QTest::newRow("unchanged") << true << QString() << "390" << "100|10";
        QTest::newRow("unchanged, discount not kept") << false << QString() << "390" << "100|";
        // Raised to 120, the discount stays 10 and TahsilatMiktari becomes 120 - 10 = 110, so the
        // balance is 500 - 120 = 380.
        QTest::newRow("raised to 120") << true << "120" << "380" << "110|10";
    }
    void discountedCollectionEdited()
    {
        QFETCH(bool, posSatis);
        QFETCH(QString, typed);
        QFETCH(QString, balance);
        QFETCH(QString, finans);
        CustomerFixture f;
        const int ali = f.addCustomer(QStringLiteral("Ali"), "500");
        const auto posted = journalOf(f).postCollection(
            {ali, CustomerFixture::m("100"), CustomerFixture::m("10"), posSatis, QStringLiteral("Nakit"), QString()});
        // The description is built as the journal builds it for a discount of 10 and no note.
        const QString aciklama = accounts::AccountJournal::collectionDescription(CustomerFixture::m("10"), QString());
        TformAylikOdemeler *list = openList(f);
        FinansWindow *w = openFor(list, AccountWindow::Collection, ali);
        // The window is handed 110, the journal's Alacak, and not the Finans amount of 100.
        w->edit({ali, QString::number(posted.finansNo), QStringLiteral("Nakit"), aciklama, CustomerFixture::m("110")});
        QCOMPARE(w->amount->text(), QStringLiteral("110"));
        if (!typed.isEmpty())
            typeAmount(w->amount, typed);
        QTest::mouseClick(w->kaydet, Qt::LeftButton);
        QCOMPARE(f.balance(ali), CustomerFixture::m(balance.toUtf8().constData()));
        QCOMPARE(f.rows(QStringLiteral("SELECT [TahsilatMiktari], [indirim] FROM [Finans]"), 2, {0, 1}),
                 QStringList{finans});
        // The journal's Alacak equals what the box held at saving, 110 or the typed 120, and its
        // Borc is 0.
        const QString side = typed.isEmpty() ? QStringLiteral("110") : typed;
        QVERIFY(f.journal(ali).first().startsWith(QStringLiteral("Tahsilat|Nakit|0|") + side + QLatin1Char('|')));
    }

    // Opened from the statement by a double click on a collection (or payment)
    // of 30, the debt then 108,50: the amount typed is the amount saved,
    // however the box is taken over.
    void typedInTheEditWindow_data()
    {
        // Starting balances put both kinds at 108,5 after the seeded 30: 138,5 - 30 for a
        // collection and 78,5 + 30 for a payment.
        QTest::addColumn<bool>("collection");
        QTest::addColumn<QTestEventList>("keys");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("balance");
        // Every list ends by typing, so each way of taking over the box must leave only the typed
        // text, never text joined to the old 30.
        QTestEventList opened, selectAll, backspaced, clicked;
        opened.addKeyClicks(QStringLiteral("10"));
        // the cursor moved off the opening selection first, as a stray click used to leave it
        selectAll.addKeyClick(Qt::Key_End);
        selectAll.addKeyClick(Qt::Key_A, Qt::ControlModifier);
        selectAll.addKeyClicks(QStringLiteral("10"));
        backspaced.addKeyClick(Qt::Key_End);
        backspaced.addKeyClick(Qt::Key_Backspace);
        backspaced.addKeyClick(Qt::Key_Backspace);
        backspaced.addKeyClicks(QStringLiteral("10"));
        clicked.addKeyClick(Qt::Key_End);
        clicked.addMouseClick(Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
        clicked.addKeyClicks(QStringLiteral("10"));
        QTestEventList decimal = selectAll;
        decimal.addKeyClicks(QStringLiteral(",5"));
        // Collection rows give 138,5 - 10 = 128,5, or 138,5 - 10,5 = 128, and payment rows give
        // 78,5 + 10 = 88,5.
        QTest::newRow("collection: typed over the opening selection") << true << opened << "10" << "128,5";
        QTest::newRow("collection: Ctrl+A, then digits") << true << selectAll << "10" << "128,5";
        QTest::newRow("collection: Backspace to empty, then digits") << true << backspaced << "10" << "128,5";
        QTest::newRow("collection: a click, then digits") << true << clicked << "10" << "128,5";
        QTest::newRow("collection: Ctrl+A, then 10,5") << true << decimal << "10,5" << "128";
        QTest::newRow("payment: Ctrl+A, then digits") << false << selectAll << "10" << "88,5";
        QTest::newRow("payment: Backspace to empty, then digits") << false << backspaced << "10" << "88,5";
    }
    void typedInTheEditWindow()
    {
        QFETCH(bool, collection);
        QFETCH(QTestEventList, keys);
        QFETCH(QString, saved);
        QFETCH(QString, balance);
        CustomerFixture f;
        const int ali = f.addCustomer(QStringLiteral("Ali"), collection ? "138,5" : "78,5");
        if (collection)
            journalOf(f).postCollection({ali, CustomerFixture::m("30"), std::nullopt, false, QStringLiteral("Nakit"), {}});
        else
            journalOf(f).postPayment(ali, CustomerFixture::m("30"), QStringLiteral("Nakit"), {});
        QCOMPARE(f.balance(ali), CustomerFixture::m("108,5"));
        TformAylikOdemeler *list = openList(f);
        QWidget *opened = accounts::accountWindowOpener(AccountWindow::Statement).open(*list, ali);
        accounts::setOpenAccountWindow(AccountWindow::Statement, opened);
        auto *statement = qobject_cast<accounts::TFormCariHesapEkstresi *>(opened);
        QVERIFY(statement);
        QVERIFY(QTest::qWaitForWindowExposed(statement));
        QTableWidget *grid = statement->DBGrid1;
        // a double click as the mouse gives it: press, release, double click, release
        const QPoint cell = grid->visualItemRect(grid->item(0, 0)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, cell);
        // The double click on the statement's first row, the seeded 30, opens the edit window as a
        // child of the list, showing 30.
        FinansWindow *w = list->findChild<FinansWindow *>();
        QVERIFY(w);
        QCOMPARE(w->amount->text(), QStringLiteral("30"));

        // The events go to the amount box itself, so its own focus and selection handling decide
        // the text it ends with.
        keys.simulate(w->amount);
        QCOMPARE(w->amount->text(), saved);
        QTest::mouseClick(w->kaydet, Qt::LeftButton);
        QCOMPARE(f.env.dialogs().texts(), QStringList{collection ? QStringLiteral("Tahsilatınız başarılı bir Şekilde Güncellenmiştir.")
                                                                  : QStringLiteral("Ödemeniz başarılı bir Şekilde Güncellenmiştir.")});
        const QString sql = collection ? QStringLiteral("SELECT [TahsilatMiktari] FROM [Finans]")
                                       : QStringLiteral("SELECT [OdemeMiktari] FROM [Finans]");
        QCOMPARE(f.rows(sql, 1, {0}), QStringList{saved});
        // Column 3 is the journal's Alacak for a collection, and column 2 its Borc for a payment.
        QCOMPARE(f.journal(ali).first().section(QLatin1Char('|'), collection ? 3 : 2, collection ? 3 : 2), saved);
        QCOMPARE(f.balance(ali), CustomerFixture::m(balance.toUtf8().constData()));
    }

    // a row without a source number is refused; a delete takes the effect off and says so
    void deleteAndRefusal()
    {
        CustomerFixture f;
        const int ali = f.addCustomer(QStringLiteral("Ali"), "100");
        const int finansNo =
            journalOf(f).postCollection({ali, CustomerFixture::m("12,5"), std::nullopt, false, QStringLiteral("Nakit"), {}})
                .finansNo;
        TformAylikOdemeler *list = openList(f);
        const QStringList before = f.snapshot();
        FinansWindow *w = openFor(list, AccountWindow::Collection, ali);
        // Given an empty source number, both save and BitBtn2 show the same refusal and change
        // nothing in the tables.
        w->edit({ali, QString(), QStringLiteral("Nakit"), QString(), CustomerFixture::m("12,5")});
        QTest::mouseClick(w->kaydet, Qt::LeftButton);
        QTest::mouseClick(w->BitBtn2, Qt::LeftButton); // refused before its question
        QCOMPARE(f.snapshot(), before);
        QCOMPARE(f.env.dialogs().texts(),
                 QStringList(2, QStringLiteral("Bu Kaydın Kaynak Numarası Olmadığından İşlem Yapılamaz.")));
        w->close();
        // The dialog texts are cleared, so the later checks see only the delete's messages.
        f.env.dialogs().clear();

        w = openFor(list, AccountWindow::Collection, ali);
        w->edit({ali, QString::number(finansNo), QStringLiteral("Nakit"), QString(), CustomerFixture::m("12,5")});
        QSignalSpy deleted(w, &FinansWindow::recordDeleted);
        // Queued answers reply to the delete's question in turn: No leaves every row as it was,
        // and Yes deletes the record.
        f.env.dialogs().queue(dialogs::Answer::No);
        QTest::mouseClick(w->BitBtn2, Qt::LeftButton);
        QCOMPARE(f.snapshot(), before);
        f.env.dialogs().queue(dialogs::Answer::Yes);
        QTest::mouseClick(w->BitBtn2, Qt::LeftButton);
        QCOMPARE(f.env.dialogs().lastText(), QStringLiteral("Silme İşleminiz Başarılı Bir Şekilde Gerçekleştirilmiştir"));
        // recordDeleted fires exactly once, the balance returns to 100 and the customer's journal
        // row is gone.
        QCOMPARE(deleted.count(), 1);
        QCOMPARE(f.balance(ali), CustomerFixture::m("100"));
        QVERIFY(f.journal(ali).isEmpty());
    }
};

DORNIKA_TEST(TestCollectionWindow)
#include "TestCollectionWindow.moc"
