/*
 * Exercises the customer picker window on top of a fixture that builds a shop database and a fake
 * main window. An Opener plays each window that can open the picker. It records every customer
 * offered and picked and each close, it can refuse blacklisted customers, and it can block its own
 * input before opening the picker. Each test opens the picker either directly through
 * TformMusteriBilgileriD::open or through accounts::openCustomerPicker. It then drives the
 * picker's grid, search box and actions, and checks the opener's lists, the enabled states, the
 * dialog texts and the database rows. The helpers find the picker among the main window's children
 * and read or select rows by column 1 of its grid.
 */
#include "CustomerFixture.h"
#include "TestRegistry.h"

#include "accounts/AccountJournal.h"
#include "accounts/CustomerGrid.h"
#include "accounts/CustomerPicker.h"
#include "accounts/TformMusteriBilgileriD.h"
#include "accounts/TformMusteriKayit2.h"
#include "frame/InputGuard.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QHeaderView>
#include <QTest>

#include <memory>

using accounts::PickedCustomer;
using accounts::TformMusteriBilgileriD;
using accounts::TformMusteriKayit2;

namespace {

// stands in for the sales screen, the invoice window and the reports; as the
// sales screen does, it may refuse blacklisted customers and block itself
// while it picks
struct Opener : QWidget, accounts::CustomerPickTarget {
    // Every offer is recorded before deciding. The refusal happens only when refusesBlacklisted is
    // set and the offered customer has karaListede, and the tests expect a refusal to leave the
    // picker open with picks still empty.
    bool acceptsCustomer(const PickedCustomer &customer) override
    {
        offered << customer;
        return !(refusesBlacklisted && customer.karaListede);
    }
    void customerPicked(const PickedCustomer &customer) override { picks << customer; }
    // Unblocking here pairs with the block in pickBlocked, so the opener gets its input back only
    // once the picker reports that it has closed; the tests check isEnabled on both sides of that
    // moment.
    void customerPickerClosed() override
    {
        ++closings;
        frame::blockInput(this, false);
    }
    // as the sales screen's list button: blocked, then the picker over it
    void pickBlocked(FakeMainWindow &main)
    {
        // The opener is blocked first and then handed to the picker as both target and parent; the
        // picker itself is later found among the main window's children, which is why it stays
        // enabled.
        frame::blockInput(this, true);
        accounts::openCustomerPicker(main, *this, this);
    }
    bool refusesBlacklisted = false;
    QList<PickedCustomer> offered;
    QList<PickedCustomer> picks;
    int closings = 0;
};

// findChild gives the first matching child or null, so callers hold the result in a QPointer and
// verify it before use.
TformMusteriBilgileriD *openedPicker(FakeMainWindow &main)
{
    return main.widget.findChild<TformMusteriBilgileriD *>();
}

// Column 1 holds the customer names, read in the grid's display order, which is what every
// expected list below compares against.
QStringList listed(TformMusteriBilgileriD *w)
{
    return CustomerFixture::column(w->DBGrid1, 1);
}

void selectRow(TformMusteriBilgileriD *w, int row)
{
    w->DBGrid1->setCurrentIndex(w->DBGrid1->model()->index(row, 1));
}

// The current index is set, then a single click and a double click land on the centre of the same
// cell, mimicking a real press-release sequence before the double click reaches the view.
void doubleClick(TformMusteriBilgileriD *w, int row)
{
    selectRow(w, row);
    const QRect cell = w->DBGrid1->visualRect(w->DBGrid1->model()->index(row, 1));
    QTest::mouseClick(w->DBGrid1->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(w->DBGrid1->viewport(), Qt::LeftButton, {}, cell.center());
}

} // namespace

class TestCustomerPicker : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // the typed text is bound: Turkish letter case, "%" and "_" as themselves
    void search_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("expected");
        // The expected order ignores letter case, so "ayşe" sits between "Ali" and "b_c", and it
        // differs from the insertion order used in search(), so the no-filter row also proves the
        // list is sorted by name.
        const QStringList all{"Ali Kaya", "ayşe Yılmaz", "b_c Market", "IŞIK Ltd", "Yüzde %50 İndirim", "Zeynep"};
        QTest::newRow("nothing typed") << QString() << all;
        QTest::newRow("dotless i") << "ı" << QStringList{"ayşe Yılmaz", "IŞIK Ltd"};
        // "İ" matches "İndirim" directly and "Ali" through its lowercase dotted i, while the
        // dotless names stay out.
        QTest::newRow("dotted i") << "İ" << QStringList{"Ali Kaya", "Yüzde %50 İndirim"};
        // If "%" acted as a LIKE wildcard every name would be listed; only the name that literally
        // contains it must appear.
        QTest::newRow("percent sign") << "%" << QStringList{"Yüzde %50 İndirim"};
        // Likewise "_" would match any single character as a wildcard, yet only "b_c Market" may
        // be listed.
        QTest::newRow("underscore") << "_" << QStringList{"b_c Market"};
        // A lone quote must yield an empty list rather than a broken query.
        QTest::newRow("quote") << "'" << QStringList{};
    }
    void search()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, expected);
        CustomerFixture f;
        // The insertion order here differs from the expected order on purpose.
        for (const char *name : {"Zeynep", "IŞIK Ltd", "Ali Kaya", "Yüzde %50 İndirim", "b_c Market", "ayşe Yılmaz"})
            f.addCustomer(QString::fromUtf8(name));
        Opener opener;
        // The same opener serves as pick target and parent, so the picker is deleted with it at
        // the end of the test.
        auto *w = TformMusteriBilgileriD::open(f.main, opener, &opener);
        CustomerFixture::type(w->musteriAdi, typed);
        QCOMPARE(listed(w), expected);
        // emptying the box keeps the last list
        w->musteriAdi->clear();
        QCOMPARE(listed(w), expected);
    }

    void columnsTitledAndSeenWhole()
    {
        CustomerFixture f;
        f.addCustomer(QStringLiteral("Ali Kaya"));
        Opener opener;
        auto *w = TformMusteriBilgileriD::open(f.main, opener, &opener);
        // Header and viewport widths only reflect the real layout once the window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QAbstractItemModel *model = w->DBGrid1->model();
        QCOMPARE(model->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Grubu"));
        QCOMPARE(model->headerData(6, Qt::Horizontal).toString(), QStringLiteral("Tipi"));
        const QHeaderView *header = w->DBGrid1->horizontalHeader();
        // The whole header must fit the viewport, so no horizontal scrolling is needed; the
        // message prints both widths when it fails.
        QVERIFY2(header->length() <= w->DBGrid1->viewport()->width(),
                 qPrintable(QStringLiteral("%1 > %2").arg(header->length()).arg(w->DBGrid1->viewport()->width())));
        QVERIFY(header->sectionSize(2) >= 100); // the address keeps a readable width
    }

    // the list read before another till added a customer is read again
    void customerAddedElsewhereIsPicked()
    {
        CustomerFixture f;
        Opener sales;
        // While the table is empty the check refuses (true). After Veli is added it must return
        // false, and the picker opened afterwards must show that one row instead of the empty list
        // read earlier.
        QVERIFY(accounts::refuseWithoutCustomers(f.main));
        f.addCustomer(QStringLiteral("Veli"));
        QVERIFY(!accounts::refuseWithoutCustomers(f.main));
        sales.pickBlocked(f.main);
        QPointer<TformMusteriBilgileriD> w = openedPicker(f.main);
        QVERIFY(w);
        QCOMPARE(w->DBGrid1->model()->rowCount(), 1);
        w->close();
    }

    // the sales screen's way: the opener blocked while it picks, blacklisted customers refused
    void blockedOpenerRefusingBlacklisted()
    {
        CustomerFixture f;
        Opener sales;
        sales.refusesBlacklisted = true;
        QVERIFY(accounts::refuseWithoutCustomers(f.main));
        // A refusal shows this message through the fixture's dialog recorder.
        QCOMPARE(f.env.dialogs().lastText(), QStringLiteral("Lütfen Önce Müşteri Ekleyiniz."));

        // two customers of one name: the pick carries the number
        f.addCustomer(QStringLiteral("Ali"), "12,5", {{QStringLiteral("BabaAdi"), QStringLiteral("1")}});
        // The second Ali's number is kept because the names are equal and only the number can tell
        // the pick apart; BabaAdi set to 1 on the first Ali is what makes it greyed and
        // blacklisted below.
        const int second = f.addCustomer(QStringLiteral("Ali"), "-3");
        // This narrowing to a number that matches no customer stays alive until the test ends, yet
        // the last check expects the shared table's filter to be empty after the pick.
        auto narrowed = f.shop->tableMusteriler.narrow(db::eq(QStringLiteral("MusteriNo"), 99));
        QVERIFY(!accounts::refuseWithoutCustomers(f.main));
        sales.pickBlocked(f.main);
        // the main window's: as the blocked opener's child it would take no input either
        QPointer<TformMusteriBilgileriD> w = openedPicker(f.main);
        // The picker must stay enabled while the blocked opener is disabled.
        QVERIFY(w && w->isEnabled());
        QVERIFY(!sales.isEnabled());
        QVERIFY(w->Label2->isHidden());
        // The picker opened from the sales screen counts as the one open working window.
        QCOMPARE(f.main.openWorkingWindows(), 1);

        auto *model = qobject_cast<accounts::CustomerGridModel *>(w->DBGrid1->model());
        // Row 0 is the first Ali added, the blacklisted one, and it is the only greyed row.
        QVERIFY(model->isGreyed(0));
        QVERIFY(!model->isGreyed(1));
        // The greyed row is offered to the opener, which refuses it.
        doubleClick(w, 0);
        QCOMPARE(sales.offered.size(), 1);
        QVERIFY(sales.offered[0].karaListede);
        QVERIFY(sales.picks.isEmpty()); // refused: the list stays open
        QVERIFY(w && w->isVisible());
        QCOMPARE(sales.closings, 0);

        // Row 1 is accepted. The pick carries number second, the name, a balance of -3 and no
        // blacklist flag. Then the picker closes and frees itself later, so the QPointer is polled
        // with QTRY_VERIFY.
        doubleClick(w, 1);
        QCOMPARE(sales.picks.size(), 1);
        QCOMPARE(sales.picks[0].musteriNo, second);
        QCOMPARE(sales.picks[0].adiSoyadi, QStringLiteral("Ali"));
        QCOMPARE(sales.picks[0].toplamBorc, CustomerFixture::m("-3"));
        QVERIFY(!sales.picks[0].karaListede);
        QTRY_VERIFY(!w); // closed and freed
        QCOMPARE(sales.closings, 1);
        QVERIFY(sales.isEnabled());
        // Closing gives the working-window slot back and, through customerPickerClosed, re-enables
        // the opener.
        QCOMPARE(f.main.openWorkingWindows(), 0);
        QVERIFY(f.shop->tableMusteriler.filter().isEmpty());
    }

    // the invoice window's and the reports' way: the picker is the opener's
    // child and goes with it; blacklisted customers are handed over
    void openerAcceptingBlacklisted()
    {
        CustomerFixture f;
        Opener invoice;
        // Here the picker is parented to the invoice opener, so it is found among that widget's
        // children rather than the main window's.
        accounts::openCustomerPicker(f.main, invoice, &invoice);
        QPointer<TformMusteriBilgileriD> w = invoice.findChild<TformMusteriBilgileriD *>();
        QVERIFY(w && w->isVisible());
        QVERIFY(w->Label2->isHidden());
        w->DBGrid1DblClick(); // an empty list hands nothing over
        QVERIFY(invoice.picks.isEmpty());
        QVERIFY(w && w->isVisible());
        // The close frees the picker asynchronously, hence the polling wait.
        w->close();
        QTRY_VERIFY(!w);

        // BabaAdi 1 marks this customer blacklisted; this opener accepts it, so it is handed over
        // with no dialog at all.
        const int customer = f.addCustomer(QStringLiteral("Kara"), "0", {{QStringLiteral("BabaAdi"), QStringLiteral("1")}});
        accounts::openCustomerPicker(f.main, invoice, &invoice);
        w = invoice.findChild<TformMusteriBilgileriD *>();
        doubleClick(w, 0);
        QCOMPARE(invoice.picks.size(), 1);
        QCOMPARE(invoice.picks[0].musteriNo, customer);
        QVERIFY(f.env.dialogs().shown().isEmpty());

        auto gone = std::make_unique<Opener>();
        // Qt deletes children with their parent, so resetting the unique_ptr removes the picker at
        // once and no polling is needed; the working-window count must also be back to 0.
        accounts::openCustomerPicker(f.main, *gone, gone.get());
        w = gone->findChild<TformMusteriBilgileriD *>();
        QVERIFY(w);
        gone.reset();
        QVERIFY(!w);
        QCOMPARE(f.main.openWorkingWindows(), 0);
    }

    // a blocked opener that goes while it picks takes the picker, its window, with it
    void pickerGoesWithABlockedOpener()
    {
        CustomerFixture f;
        f.addCustomer(QStringLiteral("Ali"));
        auto sales = std::make_unique<Opener>();
        sales->pickBlocked(f.main);
        QPointer<TformMusteriBilgileriD> w = openedPicker(f.main);
        QVERIFY(w);
        // This picker is the main window's child, not the opener's, so it is not freed through
        // ownership; the test waits for it to go and for the working-window count to drop.
        sales.reset();
        QTRY_VERIFY(!w);
        QCOMPARE(f.main.openWorkingWindows(), 0);
    }

    // a balance other than 0, either way, keeps the customer; the balance is
    // read again at the delete, in case it moved after the list was read
    void deleteRules_data()
    {
        QTest::addColumn<QByteArray>("balance");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("postedMeanwhile");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("deleted");
        const QString question = QStringLiteral("Seçili Kaydı Silmek İstediğinizden Emin misiniz ?\rTüm Verileri Silinecektir.");
        const QString owes = QStringLiteral("Bu Müşterinin Borcu Olduğundan Kayıtlardan Silmenize İzin Verilmedi.");
        QTest::newRow("balance 0") << QByteArray("0") << true << false << question << true;
        QTest::newRow("answered No") << QByteArray("0") << false << false << question << false;
        // Any balance above zero, even 0,01, refuses the delete with the owes message and no
        // question.
        QTest::newRow("owes 0,01") << QByteArray("0,01") << true << false << owes << false;
        // A negative balance refuses with a different message than a positive one.
        QTest::newRow("is owed") << QByteArray("-5") << true << false
                                 << "Bu Müşterinin Aktif Tahsilat/Ödemesi Olduğundan Kayıtlardan Silmenize İzin Verilmedi."
                                 << false;
        // The list shows balance 0, then a sale of 10 is posted, so the delete must re-read the
        // balance, find 10, and refuse with the owes message instead of asking.
        QTest::newRow("sale posted after the list was read") << QByteArray("0") << true << true << owes << false;
    }
    void deleteRules()
    {
        QFETCH(QByteArray, balance);
        QFETCH(bool, yes);
        QFETCH(bool, postedMeanwhile);
        QFETCH(QString, message);
        QFETCH(bool, deleted);
        CustomerFixture f;
        const int customer = f.addCustomer(QStringLiteral("Ali"), balance.constData());
        Opener opener;
        auto *w = TformMusteriBilgileriD::open(f.main, opener, &opener);
        QCOMPARE(listed(w).size(), 1);
        // The sale is posted after the picker has already read its list.
        if (postedMeanwhile)
            accounts::AccountJournal(f.db(), {}, core::systemClock()).postSale(customer, 1, CustomerFixture::m("10"), QString());
        // With nothing queued the dialog answers No, which is what the "answered No" row relies
        // on.
        if (yes)
            f.env.dialogs().queue(dialogs::Answer::Yes);
        w->carisil->trigger();
        QCOMPARE(f.env.dialogs().lastText(), message);
        // The table and the visible list must agree: both empty when deleted, both still holding
        // Ali otherwise.
        QCOMPARE(f.dump(QStringLiteral("Musteriler")).isEmpty(), deleted);
        QCOMPARE(listed(w).isEmpty(), deleted);
    }

    void blacklistKeepsTheSearch()
    {
        CustomerFixture f;
        const int ali = f.addCustomer(QStringLiteral("Ali"));
        f.addCustomer(QStringLiteral("Veli"));
        Opener opener;
        auto *w = TformMusteriBilgileriD::open(f.main, opener, &opener);
        // Typing "al" narrows the list to Ali before any flag changes.
        CustomerFixture::type(w->musteriAdi, QStringLiteral("al"));
        auto flag = [&] {
            // The lambda reads Ali's BabaAdi as a one-column row list; a NULL value comes back as
            // a single empty entry.
            return f.rows(QStringLiteral("SELECT [BabaAdi] FROM [Musteriler] WHERE [MusteriNo] = %1").arg(ali), 1);
        };
        w->K1->trigger(); // answered No
        QCOMPARE(f.env.dialogs().lastText(), QStringLiteral("Kara Listeye Almak İstediğinizden Emin misiniz ?"));
        QCOMPARE(f.env.dialogs().shown().last().title, QStringLiteral("DORNIKA"));
        // With no Yes queued, the confirmation is declined and nothing is written.
        QCOMPARE(flag(), QStringList{QString()});
        f.env.dialogs().queue(dialogs::Answer::Yes);
        w->K1->trigger();
        // After a confirmed K1 the flag reads 1, the list still holds only Ali (the "al" search is
        // kept), and the row is greyed.
        QCOMPARE(flag(), QStringList{QStringLiteral("1")});
        QCOMPARE(listed(w), QStringList{QStringLiteral("Ali")});
        QVERIFY(qobject_cast<accounts::CustomerGridModel *>(w->DBGrid1->model())->isGreyed(0));
        f.env.dialogs().queue(dialogs::Answer::Yes);
        w->K2->trigger();
        // After a confirmed K2 the flag reads 0 and the search still holds.
        QCOMPARE(flag(), QStringList{QStringLiteral("0")});
        QCOMPARE(listed(w), QStringList{QStringLiteral("Ali")});
    }

    void editOverTheSalesScreen()
    {
        CustomerFixture f;
        f.addCustomer(QStringLiteral("Ali"), "0", {{QStringLiteral("FaturaAdresi"), QStringLiteral("Ev")},
                                                   {QStringLiteral("TelefonNumarasi"), QStringLiteral("1")},
                                                   {QStringLiteral("MusteriTipi"), QStringLiteral("Borçlu")}});
        f.addCustomer(QStringLiteral("Veli"));
        // A group must exist, since the record window refuses to save without one.
        f.addGroup(QStringLiteral("Toptan"));
        Opener sales;
        sales.pickBlocked(f.main);
        QPointer<TformMusteriBilgileriD> w = openedPicker(f.main);
        // Ali sorts before Veli, so row 0 is Ali.
        selectRow(w, 0);
        w->C1->trigger();
        auto *record = f.main.widget.findChild<TformMusteriKayit2 *>();
        QVERIFY(record && record->isVisible());
        // The record window disables the picker under it while it is open.
        QVERIFY(!w->isEnabled());
        QCOMPARE(record->mode(), TformMusteriKayit2::Mode::GelenCari2);
        QCOMPARE(record->adiSoyadi->text(), QStringLiteral("Ali"));
        QCOMPARE(listed(w), QStringList{QStringLiteral("Ali")}); // narrowed to that customer

        QTest::mouseClick(record->btnListe, Qt::LeftButton);
        // A record window opened from the picker refuses to open another list.
        QCOMPARE(f.env.dialogs().lastText(), QStringLiteral("Zaten Listeden Cariyi Çekmiş bulunuyorsunuz."));
        record->adiSoyadi->setText(QStringLiteral("Ali Kaya"));
        record->ComboMusteriGrubu->setCurrentIndex(0);
        QTest::mouseClick(record->kaydet, Qt::LeftButton);
        QCOMPARE(f.env.dialogs().lastText(), QStringLiteral("Cari Başarılı bir şekilde Güncellendi."));
        // The record window frees itself after the save, so its disappearance is polled.
        QTRY_VERIFY(!f.main.widget.findChild<TformMusteriKayit2 *>());
        QVERIFY(w->isEnabled());
        // After the save the picker is re-enabled and shows the new name.
        QCOMPARE(listed(w), QStringList{QStringLiteral("Ali Kaya")});
        QVERIFY(!sales.isEnabled()); // blocked until the picker closes
        QTest::mouseClick(w->kapat, Qt::LeftButton);
        QTRY_VERIFY(!w);
        // Only closing the picker unblocks the sales opener, through customerPickerClosed.
        QVERIFY(sales.isEnabled());
    }

    void recordWindowOverTheSalesScreen()
    {
        CustomerFixture f;
        const int ali = f.addCustomer(QStringLiteral("Ali"), "0", {{QStringLiteral("FaturaAdresi"), QStringLiteral("Ev")}});
        QWidget sales;
        // The record window opened over the sales screen disables that screen for as long as it is
        // open.
        QPointer<TformMusteriKayit2> record = TformMusteriKayit2::openOverSalesScreen(f.main, &sales);
        QVERIFY(!sales.isEnabled());
        QCOMPARE(f.main.openWorkingWindows(), 0); // no part in the one-window rule
        QTest::mouseClick(record->btnListe, Qt::LeftButton);
        // The picker opens as the main window's child, enabled, while the record window under it
        // is disabled.
        auto *picker = f.main.widget.findChild<TformMusteriBilgileriD *>();
        QVERIFY(picker && picker->isEnabled());
        QVERIFY(picker->Label2->isVisible()); // the record windows manage customers here
        QVERIFY(!record->isEnabled());
        // The pick closes the picker and loads Ali into the record window in GelenCari mode,
        // including the stored address.
        doubleClick(picker, 0);
        QTRY_VERIFY(!f.main.widget.findChild<TformMusteriBilgileriD *>());
        QVERIFY(record->isEnabled());
        QVERIFY(!sales.isEnabled());
        QCOMPARE(record->mode(), TformMusteriKayit2::Mode::GelenCari);
        QCOMPARE(record->editedCustomer(), ali);
        QCOMPARE(record->faturaAdresi->text(), QStringLiteral("Ev"));

        // The product table's narrowing stays alive through the close, yet closing the record
        // window must leave the filter empty.
        auto narrowed = f.shop->tableUrunler.narrow(db::eq(QStringLiteral("UrunNo"), 1));
        QTest::mouseClick(record->Kapat, Qt::LeftButton);
        QTRY_VERIFY(!record);
        QVERIFY(sales.isEnabled());
        QVERIFY(f.shop->tableUrunler.filter().isEmpty());
    }
};

DORNIKA_TEST(TestCustomerPicker)
#include "TestCustomerPicker.moc"
