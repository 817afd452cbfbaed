// "Fatura Listeleme" and "FATURA DÜZENLE" driven as a user would: the lists,
// the searches, the right-click menus with their questions, and an invoice
// edited from the list.

#include "FakeMainWindow.h"
#include "StoredInvoiceFixture.h"
#include "TestRegistry.h"

#include "frame/WindowKit.h"
#include "invoices/InvoiceDocument.h"
#include "invoices/TFormFatura.h"
#include "invoices/TFormFaturaDuzenle.h"
#include "invoices/TformFaturaListRapor.h"
#include "products/TFormUrunListesi.h"
#include "report/Report.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace invoices;

namespace {

const QString kDone = QStringLiteral("İşleminiz başarılı bir şekilde gerçekleştirilmiştir.");
const QString kDeleteInvoice =
    QStringLiteral("Faturayı Sildiğiniz Takdirde Kasa ve Deponuzdan düşülecektir. Devam Etmek istiyormusunuz?.");
const QString kDeleteLine =
    QStringLiteral("Faturaya aiy ürünü Sildiğiniz Takdirde Kasa ve Deponuzdan düşülecektir. Devam Etmek istiyormusunuz?.");

// Three invoices: Ali's purchase "A-17" (3 × "Çay", 2 × "Sabun"), Veli's
// purchase "A-17" (4 × "Sabun") and Ali's sale (1 × "Çay"), the newest.
struct ListWindow : StoredInvoices {
    explicit ListWindow(bool withInvoices = true)
    {
        if (withInvoices) {
            post(QStringLiteral("Alış Faturası"), ali, QStringLiteral("A-17"), {{"111", 3}, {"222", 2}});
            post(QStringLiteral("Alış Faturası"), veli, QStringLiteral("A-17"), {{"222", 4}});
            post(QStringLiteral("Satış Faturası"), ali, QString(), {{"111", 1}});
        }
        main.widget.resize(1000, 700);
        main.widget.show();
        QApplication::setActiveWindow(&main.widget);
        w = TformFaturaListRapor::open(main, clock);
        w->resize(1000, 700);
    }
    ~ListWindow()
    {
        delete TFormFaturaDuzenle::current();
        delete w.data();
    }
    static QStringList column(QTableView *grid, int col)
    {
        QStringList out;
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            out << grid->model()->index(row, col).data().toString();
        return out;
    }
    QStringList invoices() // Belge No|Cari Adi of each listed invoice
    {
        QStringList out;
        for (int row = 0; row < w->DBGrid1->model()->rowCount(); ++row)
            out << w->DBGrid1->model()->index(row, 0).data().toString() + QLatin1Char('|')
                       + w->DBGrid1->model()->index(row, 1).data().toString();
        return out;
    }
    QStringList lineBarcodes() { return column(w->DBGrid2, 0); }
    void type(QLineEdit *box, const QString &text)
    {
        box->setFocus();
        box->setText(text);
    }
    void select(int row) { w->DBGrid1->setCurrentIndex(w->DBGrid1->model()->index(row, 0)); }
    // a right click at a point of a grid; the menu it opens is closed again
    static void rightClick(QTableView *grid, const QPoint &at, QMenu *menu)
    {
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, grid->viewport()->mapToGlobal(at));
        QApplication::sendEvent(grid->viewport(), &click);
        QTRY_VERIFY(menu->isVisible());
        menu->close();
    }
    static void rightClick(QTableView *grid, int row, QMenu *menu)
    {
        rightClick(grid, grid->visualRect(grid->model()->index(row, 1)).center(), menu);
    }
    dialogs::ScriptedAnswers &dialogs() { return f.shop.env.dialogs(); }

    FakeMainWindow main{*f.shop.shop};
    QPointer<TformFaturaListRapor> w;
};

} // namespace

class TestInvoiceListWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The invoice window's list key closes it and opens the list: newest
    // first, the selected invoice's lines under it; Esc closes the list.
    void opening()
    {
        ListWindow t;
        delete t.w.data();
        auto *invoice = TFormFatura::open(t.main, t.clock);
        QPointer<TFormFatura> gone(invoice);
        invoice->BitBtn3->click();
        QTRY_VERIFY(!gone);
        auto *w = t.main.widget.findChild<TformFaturaListRapor *>();
        QVERIFY(w);
        t.w = w;
        QCOMPARE(w->windowTitle(), QStringLiteral("Fatura Listeleme"));
        QCOMPARE(t.main.claims, 1);
        QCOMPARE(t.invoices(), QStringList({"QVN000000003|Ali Kaya", "A-17|Veli O'Neil", "A-17|Ali Kaya"}));
        QCOMPARE(t.lineBarcodes(), QStringList({"111"}));
        // the other "A-17" shows its own lines only
        t.select(2);
        QCOMPARE(t.lineBarcodes(), QStringList({"222", "111"}));
        QCOMPARE(ListWindow::column(w->DBGrid2, 2), QStringList({"2,00", "3,00"}));
        t.select(1);
        QCOMPARE(t.lineBarcodes(), QStringList({"222"}));
        QCOMPARE(ListWindow::column(w->DBGrid1, 3), QStringList(3, QStringLiteral("10.03.2026")));

        w->DBGrid1->setFocus();
        QTest::keyClick(w->DBGrid1, Qt::Key_Escape);
        QTRY_VERIFY(!t.w);
        QCOMPARE(t.main.claims, 0);
    }

    // The searches: what each box finds, ordered by its column, and the
    // lines searched within the selected invoice; "Yenile" empties the boxes.
    // A line's VAT is the one the invoice charges, on the discounted amount,
    // as the header's: stored so, and shown so for a line stored before with
    // the VAT of the undiscounted amount.
    void aLineShowsTheVatTheInvoiceCharged()
    {
        ListWindow t(false);
        // 1 × Çay at 12, 10 % off: 10,80 left, VAT 18 % of it 1,944, so 1,94 (2,16 before the discount)
        t.post(QStringLiteral("Satış Faturası"), t.ali, QString(), {{"111", 1}},
               {{QStringLiteral("KDV"), QStringLiteral("18")}, {QStringLiteral("iskonto1"), QStringLiteral("10")}});
        QCOMPARE(testshop::rows(t.db(), QStringLiteral("SELECT KDVtutar FROM FaturayaAitUrunler"), 1, {0}), QStringList{"1,94"});
        QCOMPARE(testshop::rows(t.db(), QStringLiteral("SELECT KDV FROM Fatura"), 1, {0}), QStringList{"1,94"});
        t.w->BitBtn1->click();
        QCOMPARE(ListWindow::column(t.w->DBGrid2, 5), QStringList{"1,94"});
        t.db().exec(QStringLiteral("UPDATE FaturayaAitUrunler SET KDVtutar = 21600")); // as a line was stored before
        t.w->BitBtn1->click();
        QCOMPARE(ListWindow::column(t.w->DBGrid2, 5), QStringList{"1,94"});
    }

    void searches_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("invoices");
        QTest::addColumn<QStringList>("lines"); // of the selected invoice
        const QStringList all{"A-17|Ali Kaya", "A-17|Veli O'Neil", "QVN000000003|Ali Kaya"};
        QTest::newRow("a name's part, any case") << "Edit2" << "o'neİl" << QStringList{"A-17|Veli O'Neil"} << QStringList{"222"};
        QTest::newRow("a typed %") << "Edit1" << "%" << QStringList() << QStringList();
        QTest::newRow("number, emptied") << "Edit1" << "" << all << QStringList{"222", "111"};
        QTest::newRow("a kind") << "Edit3" << "satış" << QStringList{"QVN000000003|Ali Kaya"} << QStringList{"111"};
        QTest::newRow("a date as shown") << "Edit4" << "10.03.2026" << all << QStringList{"222", "111"};
        QTest::newRow("a date's part") << "Edit5" << "03.20" << QStringList{"A-17|Ali Kaya", "A-17|Veli O'Neil",
                                                                             "QVN000000003|Ali Kaya"}
                                       << QStringList{"222", "111"};
        QTest::newRow("another day") << "Edit4" << "11.03" << QStringList() << QStringList();
        QTest::newRow("barcode prefix") << "Edit7" << "2" << QStringList{"QVN000000003|Ali Kaya", "A-17|Veli O'Neil",
                                                                           "A-17|Ali Kaya"}
                                        << QStringList();
        QTest::newRow("product name") << "Edit8" << "ÇA" << QStringList{"QVN000000003|Ali Kaya", "A-17|Veli O'Neil",
                                                                          "A-17|Ali Kaya"}
                                      << QStringList{"111"};
    }
    void searches()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QStringList, invoices);
        QFETCH(QStringList, lines);
        ListWindow t;
        auto *edit = t.w->findChild<QLineEdit *>(box);
        t.type(edit, QStringLiteral("x"));
        t.type(edit, text);
        QCOMPARE(t.invoices(), invoices);
        QCOMPARE(t.lineBarcodes(), lines);

        // set by the program, not typed: nothing is searched
        t.w->DBGrid1->setFocus();
        t.w->Edit2->setText(QStringLiteral("yok"));
        QCOMPARE(t.invoices(), invoices);

        t.w->BitBtn1->click(); // "Yenile"
        for (QLineEdit *e : t.w->findChildren<QLineEdit *>())
            QVERIFY(e->text().isEmpty());
        QCOMPARE(t.invoices(), QStringList({"QVN000000003|Ali Kaya", "A-17|Veli O'Neil", "A-17|Ali Kaya"}));
        QCOMPARE(t.lineBarcodes(), QStringList({"111"}));
    }

    // A barcode search stays in the selected invoice though others hold the
    // barcode; emptied, all its lines come back.
    void lineSearchInTheSelectedInvoice()
    {
        ListWindow t;
        t.select(2);
        t.type(t.w->Edit7, QStringLiteral("22"));
        QCOMPARE(t.lineBarcodes(), QStringList({"222"}));
        QCOMPARE(ListWindow::column(t.w->DBGrid2, 2), QStringList({"2,00"}));
        t.type(t.w->Edit7, QString());
        QCOMPARE(t.lineBarcodes(), QStringList({"222", "111"}));
    }

    // The menus: a right click selects its row; "No" changes nothing; "Yes"
    // deletes the invoice under the cursor, then a line, each told once.
    void deletions()
    {
        ListWindow t;
        const QStringList before = t.dumps();
        t.rightClick(t.w->DBGrid1, 1, t.w->PopupMenu1);
        QVERIFY(t.w->F1->isEnabled());
        QCOMPARE(t.lineBarcodes(), QStringList({"222"}));
        t.w->F1->trigger(); // answered No
        QCOMPARE(t.dialogs().shown().last().title, QStringLiteral("FATURA"));
        QCOMPARE(t.dialogs().shown().last().buttons, dialogs::Buttons::YesNo);
        QCOMPARE(t.dialogs().texts(), QStringList(kDeleteInvoice));
        QCOMPARE(t.dumps(), before);

        t.dialogs().queue(dialogs::Answer::Yes);
        t.w->F1->trigger();
        QCOMPARE(t.dialogs().lastText(), kDone);
        QCOMPARE(t.invoices(), QStringList({"QVN000000003|Ali Kaya", "A-17|Ali Kaya"}));
        QCOMPARE(t.balance(t.veli), QStringLiteral("100"));

        t.select(1);
        t.rightClick(t.w->DBGrid2, 1, t.w->PopupMenu2);
        QCOMPARE(t.w->DBGrid2->currentIndex().row(), 1);
        t.dialogs().clear();
        t.dialogs().queue(dialogs::Answer::Yes);
        t.w->f4->trigger();
        QCOMPARE(t.dialogs().texts(), QStringList({kDeleteLine, kDone}));
        // "Yenile" ran: the newest invoice is selected again
        QCOMPARE(t.lineBarcodes(), QStringList({"111"}));
        t.select(1);
        QCOMPARE(t.lineBarcodes(), QStringList({"222"}));
        QCOMPARE(t.stock(), QStringList({"49|49", "52|52"}));
    }

    // A product of a stored purchase deleted since: "GÜNCELLE" takes the other
    // product's price and names the one deleted; deleting the invoice then
    // says whose stock it left alone.
    void aDeletedProductIsNamed()
    {
        ListWindow t;
        t.db().exec(QStringLiteral("UPDATE Urunler SET BirimSatisFiyati = 1"));
        t.db().exec(QStringLiteral("DELETE FROM Urunler WHERE SeriNumarasi = '111'"));
        t.select(2);
        t.w->F2->trigger();
        QPointer<TFormFaturaDuzenle> e(TFormFaturaDuzenle::current());
        e->SeriNumarasi->setText(QStringLiteral("222"));
        QTest::keyClick(e->SeriNumarasi, Qt::Key_Return);
        t.dialogs().clear();
        t.dialogs().queue({dialogs::Answer::Yes, dialogs::Answer::Ok, dialogs::Answer::No});
        e->BitBtn7->click();
        QCOMPARE(t.dialogs().texts().value(1), QStringLiteral("Güncelleme Başarılı\r\rBarkodu 111 olan ürün silindiği "
                                                              "için fiyatı güncellenmedi."));
        // its price with no VAT is its sale price
        QCOMPARE(testshop::rows(t.db(), QStringLiteral("SELECT BirimSatisFiyati FROM Urunler"), 1, {0}),
                 QStringList{"14,5"});
        QTRY_VERIFY(!e);

        t.rightClick(t.w->DBGrid1, 2, t.w->PopupMenu1);
        t.dialogs().clear();
        t.dialogs().queue(dialogs::Answer::Yes);
        t.w->F1->trigger();
        QCOMPARE(t.dialogs().lastText(),
                 kDone + QStringLiteral("\r\rBarkodu 111 olan ürün silindiği için stoğu değiştirilmedi."));
        QCOMPARE(t.balance(t.ali), QStringLiteral("112")); // 100 and the sale's 12
    }

    // As wide as on a 1024 × 768 screen, every column shows ("Genel Toplam"
    // last) and none is narrower than its title.
    void everyColumnShows()
    {
        ListWindow t;
        t.w->resize(1000, 700);
        for (QTableView *grid : {t.w->DBGrid1, t.w->DBGrid2}) {
            QHeaderView *titles = grid->horizontalHeader();
            QTRY_VERIFY(titles->length() <= grid->viewport()->width());
            for (int c = 0; c < titles->count(); ++c)
                QVERIFY(titles->sectionSize(c) >= frame::kit::titleWidth(grid, c));
        }
    }

    // An empty list: the menus' items are off, so nothing is reported done.
    void emptyList()
    {
        ListWindow t(false);
        QCOMPARE(t.w->DBGrid1->model()->rowCount(), 0);
        QCOMPARE(t.w->DBGrid2->model()->rowCount(), 0);
        ListWindow::rightClick(t.w->DBGrid1, QPoint(20, 20), t.w->PopupMenu1);
        QVERIFY(!t.w->F1->isEnabled());
        QVERIFY(!t.w->F2->isEnabled());
        ListWindow::rightClick(t.w->DBGrid2, QPoint(20, 20), t.w->PopupMenu2);
        QVERIFY(!t.w->f4->isEnabled());
    }

    // "Faturayı Düzenle": the edit window over the list with the selected
    // invoice; a second one is not made; Esc closes it and the list is read again.
    void editWindow()
    {
        ListWindow t;
        t.select(2);
        t.w->F2->trigger();
        TFormFaturaDuzenle *e = TFormFaturaDuzenle::current();
        QVERIFY(e);
        QPointer<TFormFaturaDuzenle> edit(e);
        QCOMPARE(e->windowTitle(), QStringLiteral("FATURA DÜZENLE"));
        QVERIFY(e->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(e->isMaximized());
        QCOMPARE(QStringList({e->Label20->text(), e->Label21->text(), e->Label22->text(), e->Label23->text(), e->Label24->text(),
                              e->Label25->text()}),
                 QStringList({"Alış Faturası", "Ali Kaya", "A-17", "10.03.2026", "14:47:57", "59"}));
        QCOMPARE(QStringList({e->Label12->text(), e->Label15->text()}), QStringList({"59,00", "59,00"}));
        QVERIFY(e->BitBtn2->isHidden());
        QVERIFY(e->BitBtn8->isHidden());
        QCOMPARE(e->BitBtn3->text(), QStringLiteral("RAPOR"));
        QVERIFY(e->BitBtn3->isVisibleTo(e));
        QCOMPARE(e->BitBtn7->text(), QStringLiteral("GÜNCELLE"));
        QCOMPARE(t.main.claims, 2);

        Q_EMIT t.w->DBGrid1->doubleClicked(t.w->DBGrid1->model()->index(0, 1));
        QCOMPARE(t.main.nextCalls, 1);
        QCOMPARE(t.main.widget.findChildren<TFormFaturaDuzenle *>().size(), 1);

        // a barcode gives the grid the keys; "Stok Listesi" picks at the kind's price
        e->SeriNumarasi->setText(QStringLiteral("111"));
        QTest::keyClick(e->SeriNumarasi, Qt::Key_Return);
        QCOMPARE(e->focusWidget(), static_cast<QWidget *>(e->DBGrid1));
        QCOMPARE(e->Label15->text(), QStringLiteral("69,00"));
        e->BitBtn1->click();
        products::TFormUrunListesi *picker = products::TFormUrunListesi::current();
        QVERIFY(picker);
        QCOMPARE(picker->parentWidget(), static_cast<QWidget *>(e));
        picker->DBGrid1->setCurrentIndex(picker->DBGrid1->model()->index(0, 0)); // "Çay" before "Sabun"
        picker->DBGrid1DblClick();
        QCOMPARE(e->Label15->text(), QStringLiteral("79,00")); // its purchase price, 10, not its sale price, 12
        e->BitBtn3->click(); // "RAPOR": nothing
        QVERIFY(t.dialogs().texts().isEmpty());

        QApplication::setActiveWindow(e);
        QTest::keyClick(e->SeriNumarasi, Qt::Key_Escape);
        QTRY_VERIFY(!edit);
        QVERIFY(t.w);
        QCOMPARE(t.main.claims, 1);
        QCOMPARE(testshop::count(t.db(), QStringLiteral("GeciciFatura")), 0);
        // closed without "GÜNCELLE": nothing written
        QCOMPARE(t.balance(t.ali), QStringLiteral("53"));
    }

    // "GÜNCELLE" and the questions by kind and answer: the purchase's price
    // question, then printing; Yes and No close the window, Cancel keeps it
    // and a second "GÜNCELLE" moves the balance no further.
    void update_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<int>("previews");
        QTest::addColumn<bool>("closed");
        const int yes = int(dialogs::Answer::Yes), no = int(dialogs::Answer::No), cancel = int(dialogs::Answer::Cancel);
        QTest::newRow("sale, printed") << 0 << QList<int>{yes} << 1 << true;
        QTest::newRow("sale, cancelled") << 0 << QList<int>{cancel} << 0 << false;
        QTest::newRow("purchase, prices kept, not printed") << 2 << QList<int>{no, no} << 0 << true;
    }
    void update()
    {
        QFETCH(int, row);
        QFETCH(QList<int>, answers);
        QFETCH(int, previews);
        QFETCH(bool, closed);
        ListWindow t;
        t.select(row);
        const QString balance = t.balance(t.ali);
        t.w->F2->trigger();
        QPointer<TFormFaturaDuzenle> e(TFormFaturaDuzenle::current());
        e->SeriNumarasi->setText(QStringLiteral("111"));
        QTest::keyClick(e->SeriNumarasi, Qt::Key_Return);
        for (int a : answers)
            t.dialogs().queue(dialogs::Answer(a));
        e->BitBtn7->click();
        QCOMPARE(t.main.output.previewed().size(), previews);
        QCOMPARE(t.dialogs().shown().last().text,
                 QStringLiteral("Fatura Başarılı bir şekilde kaydedildi.\r\r  Faturayı yazdırmak ister misiniz?"));
        QCOMPARE(t.dialogs().texts().size(), row == 2 ? 2 : 1);
        // one more "Çay": the sale's 12 up, the purchase's 10 down
        const Money moved = testshop::m(row == 2 ? "-10" : "12");
        QCOMPARE(testshop::m(t.balance(t.ali).toUtf8().constData()), testshop::m(balance.toUtf8().constData()) + moved);
        if (closed) {
            QTRY_VERIFY(!e);
        } else {
            QVERIFY(e);
            t.dialogs().queue(dialogs::Answer::Cancel);
            e->BitBtn7->click();
            QCOMPARE(testshop::m(t.balance(t.ali).toUtf8().constData()), testshop::m(balance.toUtf8().constData()) + moved);
            e->BitBtn6->click();
            QTRY_VERIFY(!e);
        }
        // the list beneath shows the invoice as it is now
        QCOMPARE(t.w->DBGrid1->currentIndex().row(), row);
        QVERIFY(t.w->DBGrid1->model()->index(row, 9).data().toString().startsWith(row == 2 ? "69,00" : "24,00"));
    }
};

DORNIKA_TEST(TestInvoiceListWindow)
#include "TestInvoiceListWindow.moc"
