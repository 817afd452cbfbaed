// The invoice window "FATURA" driven as a user would: kinds, lines by the
// barcode box, a scanner and the pickers, edits in the grid, the totals.

#include "FakeMainWindow.h"
#include "InvoiceFixture.h"
#include "TestRegistry.h"

#include "accounts/TformMusteriBilgileriD.h"
#include "core/Clock.h"
#include "db/DataSet.h"
#include "frame/Session.h"
#include "invoices/InvoiceCommands.h"
#include "invoices/InvoiceDocument.h"
#include "invoices/TFormFatura.h"
#include "products/TFormUrunListesi.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimeEdit>

#include "report/Report.h"

using invoices::TFormFatura;
using testshop::m;

namespace {

const QString kNoKind = QStringLiteral("Lütfen Önce Fatura Tipini Seçiniz.");

struct Window {
    Window()
    {
        f.addProduct(QStringLiteral("Çay"), QStringLiteral("111"), "100", "150");
        f.addProduct(QStringLiteral("Sabun"), QStringLiteral("222"), "10", "14,5", 8);
        ali = testshop::addCustomer(f.db(), QStringLiteral("Ali"));
        testshop::addCustomer(f.db(), QStringLiteral("Veli"));
        main.widget.resize(1000, 700);
        main.widget.show();
        QApplication::setActiveWindow(&main.widget);
        w = TFormFatura::open(main, clock);
        w->resize(1000, 700);
    }
    ~Window() { delete w.data(); }

    void chooseKind(const QString &kind) { w->ComboFaturaTipi->setCurrentIndex(w->ComboFaturaTipi->findText(kind)); }
    void scan(const QString &barcode)
    {
        w->SeriNumarasi->setText(barcode);
        QTest::keyClick(w->SeriNumarasi, Qt::Key_Return);
    }
    void typeTimed(const QString &digits, unsigned long gapMs, QWidget *window = nullptr)
    {
        testshop::typeTimed(digits, true, stamp, gapMs, window);
    }
    void edit(int row, int column, const QString &text)
    {
        QAbstractItemModel *model = w->DBGrid1->model();
        model->setData(model->index(row, column), text, Qt::EditRole);
        QCoreApplication::processEvents(); // a refusal is told once the cell is left
    }
    QString cell(int row, int column) { return w->DBGrid1->model()->index(row, column).data().toString(); }
    QStringList totals() { return {w->Label12->text(), w->Label13->text(), w->Label14->text(), w->Label15->text()}; }
    // an invoice ready to save: the kind, "Ali" from the list, a number, a line
    void fill(const QString &kind)
    {
        chooseKind(kind);
        w->ComboMusteriler->setCurrentIndex(0);
        if (w->EdtbelgeNo->isEnabled())
            w->EdtbelgeNo->setText(QStringLiteral("T-1"));
        scan(QStringLiteral("222"));
    }
    QStringList shown() { return f.shop.env.dialogs().texts(); }
    int stored() { return testshop::count(f.db(), QStringLiteral("Fatura")); }

    InvoiceFixture f;
    FakeMainWindow main{*f.shop.shop};
    core::FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(10, 30, 15))};
    QPointer<TFormFatura> w;
    int ali = 0;
    unsigned long stamp = 1000;
};

enum Col { Barkod, UrunAdi, Miktar, Birim, Fiyat, Kdv, Isk, Isk1, Tutar };

} // namespace

class TestInvoiceWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // "FATURA MODÜLÜ" opens the window once, holding the claim; its creation
    // empties this till's lines left by a crash and its closing leaves none.
    void openingAndClosing()
    {
        InvoiceFixture f;
        FakeMainWindow main(*f.shop.shop);
        f.db().insert(QStringLiteral("GeciciFatura"), {{QStringLiteral("Barkod"), QStringLiteral("eski")},
                                                       {QStringLiteral("Istasyon"), f.db().station()}});
        invoices::installInvoiceCommands(main);
        QVERIFY(main.run(QStringLiteral("BtnFatura")));
        auto *w = main.widget.findChild<TFormFatura *>(QStringLiteral("FormFatura"));
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("FATURA"));
        QCOMPARE(main.claims, 1);
        QVERIFY(!main.panelsVisible);
        QCOMPARE(testshop::count(f.db(), QStringLiteral("GeciciFatura")), 0);
        QVERIFY(!w->DBGrid1->isEnabled());
        QCOMPARE(w->ComboFaturaTipi->count(), 4);
        QCOMPARE(w->ComboFaturaTipi->itemText(1), QStringLiteral("Alış Iade Faturası"));
        QCOMPARE(w->ComboFaturaTipi->currentIndex(), -1);
        QVERIFY(w->BitBtn7->isEnabled());

        main.run(QStringLiteral("BtnFatura"));
        QCOMPARE(f.shop.env.dialogs().lastText(), QStringLiteral("Lütfen Önce Açık Olan Formu Kapatın."));
        QCOMPARE(main.widget.findChildren<TFormFatura *>().size(), 1);

        w->ComboFaturaTipi->setCurrentIndex(0);
        f.addProduct(QStringLiteral("Çay"), QStringLiteral("111"), "1", "2");
        w->SeriNumarasi->setText(QStringLiteral("111"));
        QTest::keyClick(w->SeriNumarasi, Qt::Key_Return);
        QCOMPARE(testshop::count(f.db(), QStringLiteral("GeciciFatura")), 1);
        // unsaved lines: "KAPAT" asks first, and No keeps the invoice; so does the list key
        const QString question = QStringLiteral("Faturadaki ürünler kaydedilmedi.\rÜrünler bırakılıp fatura kapatılsın mı?");
        QPointer<TFormFatura> gone(w);
        w->BitBtn6->click();
        QCOMPARE(f.shop.env.dialogs().lastText(), question);
        QCOMPARE(f.shop.env.dialogs().shown().last().buttons, dialogs::Buttons::YesNo);
        w->BitBtn3->click();
        QCOMPARE(f.shop.env.dialogs().texts().size(), 3);
        QCoreApplication::processEvents();
        QVERIFY(gone);
        QVERIFY(!main.widget.findChild<QWidget *>(QStringLiteral("formFaturaListRapor")));
        QCOMPARE(testshop::count(f.db(), QStringLiteral("GeciciFatura")), 1);
        QCOMPARE(main.claims, 1);
        f.shop.env.dialogs().queue(dialogs::Answer::Yes);
        w->BitBtn6->click();
        QTRY_VERIFY(!gone);
        QCOMPARE(testshop::count(f.db(), QStringLiteral("GeciciFatura")), 0);
        QCOMPARE(main.claims, 0);
        QVERIFY(main.panelsVisible);
    }

    // Each kind locks the kind box; the sales kinds get the next number and lock it.
    void kinds_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("number");
        QTest::newRow("purchase") << "Alış Faturası" << "";
        QTest::newRow("purchase return") << "Alış Iade Faturası" << "";
        QTest::newRow("sale") << "Satış Faturası" << "QVN000000008";
        QTest::newRow("sales return") << "Satış Iade Faturası" << "QVN000000008";
    }
    void kinds()
    {
        QFETCH(QString, kind);
        QFETCH(QString, number);
        Window t;
        t.f.db().insert(QStringLiteral("Fatura"), {{QStringLiteral("no"), 7}}, db::Connection::KeepKey{});
        QCOMPARE(t.w->tarih1->date(), QDate(2026, 3, 14));
        QCOMPARE(t.w->saat1->time(), QTime(10, 30, 15));
        t.chooseKind(kind);
        QCOMPARE(t.w->EdtbelgeNo->text(), number);
        QCOMPARE(t.w->EdtbelgeNo->isEnabled(), number.isEmpty());
        QVERIFY(!t.w->ComboFaturaTipi->isEnabled());
        QCOMPARE(t.w->draft().faturaTipi, kind);

        t.w->BitBtn8->click(); // "Temizle"
        QVERIFY(t.w->ComboFaturaTipi->isEnabled());
        QVERIFY(t.w->EdtbelgeNo->isEnabled());
        QCOMPARE(t.w->EdtbelgeNo->text(), QString());
        QCOMPARE(t.w->ComboFaturaTipi->currentIndex(), -1);
        QVERIFY(t.w->draft().faturaTipi.isEmpty());
    }

    // A document's time is the moment its invoice starts (its kind chosen),
    // for every invoice made in the window; a time typed for it stays.
    void documentTime()
    {
        Window t;
        const auto at = [&t](int h, int m) { t.clock.set(QDateTime(QDate(2026, 3, 14), QTime(h, m))); };
        at(11, 5);
        t.fill(QStringLiteral("Alış Faturası"));
        QCOMPARE(t.w->saat1->time(), QTime(11, 5));
        at(11, 20);
        t.f.shop.env.dialogs().queue({dialogs::Answer::No, dialogs::Answer::No}); // no prices, no print
        t.w->BitBtn7->click();
        QCOMPARE(t.f.db().scalar(QStringLiteral("SELECT BelgeSaat FROM Fatura")).toString().right(8),
                 QStringLiteral("11:05:00"));
        QCOMPARE(t.w->saat1->time(), QTime(11, 20)); // emptied for the next one
        at(11, 40);
        t.chooseKind(QStringLiteral("Satış Faturası"));
        QCOMPARE(t.w->saat1->time(), QTime(11, 40));
        t.w->BitBtn8->click();
        t.w->saat1->setTime(QTime(9, 0));
        at(11, 50);
        t.chooseKind(QStringLiteral("Satış Faturası"));
        QCOMPARE(t.w->saat1->time(), QTime(9, 0));
    }

    // The barcode box: refused before a kind, a known product at the kind's
    // price (counted up when scanned again), an unknown one told.
    void barcodeBox()
    {
        Window t;
        t.w->SeriNumarasi->setText(QStringLiteral("1"));
        QCOMPARE(t.f.shop.env.dialogs().lastText(), kNoKind);
        QCOMPARE(t.w->SeriNumarasi->text(), QString());
        t.w->BitBtn1->click(); // "Stok Listesi"
        QCOMPARE(t.f.shop.env.dialogs().texts().size(), 2);
        QVERIFY(!products::TFormUrunListesi::current());

        t.chooseKind(QStringLiteral("Alış Faturası"));
        t.scan(QStringLiteral("111"));
        t.scan(QStringLiteral("111"));
        t.scan(QStringLiteral("999"));
        QCOMPARE(t.f.shop.env.dialogs().lastText(), QStringLiteral("Ürün Stokta Mevcut Değil"));
        QCOMPARE(t.w->SeriNumarasi->text(), QString());
        QCOMPARE(t.w->DBGrid1->model()->rowCount(), 1);
        QVERIFY(t.w->DBGrid1->isEnabled());
        QCOMPARE(t.cell(0, Miktar), QStringLiteral("2"));
        QCOMPARE(t.cell(0, Tutar), QStringLiteral("200,00"));
        QCOMPARE(t.totals(), QStringList({"200,00", "36,00", "0,00", "236,00"}));
    }

    // A scanner's burst typed while another control has the focus lands in the
    // barcode box; that control keeps its text. Slow typing stays where it is.
    void scannerBurstFromAnotherControl()
    {
        Window t;
        t.chooseKind(QStringLiteral("Satış Faturası"));
        t.w->ComboMusteriler->setFocus();
        t.w->ComboMusteriler->setEditText(QStringLiteral("Ali"));
        t.typeTimed(QStringLiteral("222"), 3);
        QCOMPARE(t.w->DBGrid1->model()->rowCount(), 1);
        QCOMPARE(t.cell(0, Fiyat), QStringLiteral("14,50"));
        QCOMPARE(t.w->ComboMusteriler->currentText(), QStringLiteral("Ali"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(t.w->SeriNumarasi));

        t.w->ComboMusteriler->setFocus();
        t.typeTimed(QStringLiteral("222"), 150); // a person at the keyboard
        QCOMPARE(t.w->DBGrid1->model()->rowCount(), 1);
        QCOMPARE(t.cell(0, Miktar), QStringLiteral("1"));
    }

    // The grid has the keys after a pick: a burst typed there opens a cell's
    // editor with its first digit, and the scan must leave that cell as it was.
    void scannerBurstIntoTheGrid_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<bool>("active");
        QTest::newRow("quantity") << int(Miktar) << "1" << true;
        QTest::newRow("price") << int(Fiyat) << "100,00" << true;
        QTest::newRow("VAT from its pick list") << int(Kdv) << "18" << true;
        // with no window manager the program is not made active again when the picker closes
        QTest::newRow("barcode, program not active") << int(Barkod) << "111" << false;
    }
    void scannerBurstIntoTheGrid()
    {
        QFETCH(int, column);
        QFETCH(QString, kept);
        QFETCH(bool, active);
        Window t;
        t.chooseKind(QStringLiteral("Alış Faturası"));
        t.scan(QStringLiteral("111"));
        t.w->DBGrid1->setFocus();
        t.w->DBGrid1->setCurrentIndex(t.w->DBGrid1->model()->index(0, column));
        if (!active)
            QApplication::setActiveWindow(nullptr);
        t.typeTimed(QStringLiteral("222"), 3, active ? nullptr : t.w->window());
        QCoreApplication::processEvents();
        QCOMPARE(t.w->DBGrid1->model()->rowCount(), 2);
        QCOMPARE(t.cell(0, column), kept);
        QCOMPARE(t.totals().first(), QStringLiteral("110,00"));
        QVERIFY(t.shown().isEmpty());
    }

    // Edits in the grid recompute the line and the totals at once; the
    // example's figures, "KDV'siz Fiyat", refusals and "Seçili Sil".
    void gridEdits()
    {
        Window t;
        t.chooseKind(QStringLiteral("Alış Faturası"));
        t.scan(QStringLiteral("111"));
        t.edit(0, Miktar, QStringLiteral("2"));
        t.edit(0, Isk, QStringLiteral("10"));
        t.edit(0, Isk1, QStringLiteral("5"));
        QCOMPARE(t.totals(), QStringList({"200,00", "30,78", "29,00", "201,78"}));
        t.w->kdvlifiyat->click();
        QCOMPARE(t.w->Label15->text(), QStringLiteral("171,00"));
        // the total follows the box also after a line changes
        t.edit(0, Miktar, QStringLiteral("3"));
        QCOMPARE(t.totals(), QStringList({"300,00", "46,17", "43,50", "256,50"}));
        QCOMPARE(t.w->draft().kdvsizFiyat, true);
        t.w->kdvlifiyat->click();
        QCOMPARE(t.w->Label15->text(), QStringLiteral("302,67"));

        t.edit(0, Isk, QStringLiteral("abc"));
        QCOMPARE(t.f.shop.env.dialogs().lastText(), QStringLiteral("Lütfen İskonto olarak 0 ile 100 arasında bir oran giriniz."));
        QCOMPARE(t.cell(0, Isk), QStringLiteral("10"));
        t.edit(0, Miktar, QStringLiteral("-1"));
        QCOMPARE(t.cell(0, Miktar), QStringLiteral("3"));
        t.edit(0, Kdv, QStringLiteral("8"));
        t.edit(0, Fiyat, QStringLiteral("1.000"));
        QCOMPARE(t.cell(0, Tutar), QStringLiteral("3.000,00"));
        QCOMPARE(t.totals(), QStringList({"3.000,00", "205,20", "435,00", "2.770,20"}));

        t.w->DBGrid1->setCurrentIndex(t.w->DBGrid1->model()->index(0, 0));
        t.w->BitBtn2->click(); // "Seçili Sil"
        QCOMPARE(t.totals(), QStringList({"0,00", "0,00", "0,00", "0,00"}));
        QVERIFY(!t.w->DBGrid1->isEnabled());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(t.w->SeriNumarasi));
    }

    // The line a scan adds or counts up is the current row at once, so
    // "Seçili Sil" right after a scan removes it, no cell chosen first.
    void scannedLineIsCurrent()
    {
        Window t;
        t.chooseKind(QStringLiteral("Alış Faturası"));
        t.scan(QStringLiteral("111"));
        t.scan(QStringLiteral("222"));
        t.w->BitBtn2->click(); // "Seçili Sil"
        QCOMPARE(t.w->DBGrid1->model()->rowCount(), 1);
        QCOMPARE(t.cell(0, Barkod), QStringLiteral("111"));
        t.scan(QStringLiteral("222"));
        t.scan(QStringLiteral("111")); // counted up: the first row
        QCOMPARE(t.w->DBGrid1->currentIndex().row(), 0);
        t.w->BitBtn2->click();
        QCOMPARE(t.w->DBGrid1->model()->rowCount(), 1);
        QCOMPARE(t.cell(0, Barkod), QStringLiteral("222"));
        QCOMPARE(t.totals().first(), QStringLiteral("10,00"));
    }

    // A value typed over a cell replaces the one it held, in every column the
    // grid edits.
    void typedOverACell_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("quantity") << int(Miktar) << "3" << "3";
        QTest::newRow("unit") << int(Birim) << "Kg" << "Kg";
        QTest::newRow("price") << int(Fiyat) << "25" << "25,00";
        QTest::newRow("VAT rate") << int(Kdv) << "20" << "20";
        QTest::newRow("first discount") << int(Isk) << "5" << "5";
        QTest::newRow("second discount") << int(Isk1) << "7" << "7";
    }
    void typedOverACell()
    {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Window t;
        t.chooseKind(QStringLiteral("Alış Faturası"));
        t.scan(QStringLiteral("111"));
        t.edit(0, Kdv, QStringLiteral("1"));
        t.w->DBGrid1->setFocus();
        t.w->DBGrid1->setCurrentIndex(t.w->DBGrid1->model()->index(0, column));
        t.typeTimed(typed, 150); // a person at the keyboard, Enter last
        QCoreApplication::processEvents();
        QCOMPARE(t.cell(0, column), shown);
        QVERIFY(t.shown().isEmpty());
    }

    // "Stok Listesi" opens the product picker over the window; a double click
    // there adds the line at the kind's price and the grid takes the keys.
    void productPicker_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("price");
        QTest::newRow("purchase return") << "Alış Iade Faturası" << "10,00";
        QTest::newRow("sale") << "Satış Faturası" << "14,50";
    }
    void productPicker()
    {
        QFETCH(QString, kind);
        QFETCH(QString, price);
        Window t;
        t.chooseKind(kind);
        t.w->BitBtn1->click();
        products::TFormUrunListesi *picker = products::TFormUrunListesi::current();
        QVERIFY(picker);
        QCOMPARE(picker->parentWidget(), static_cast<QWidget *>(t.w));
        picker->DBGrid1->setCurrentIndex(picker->DBGrid1->model()->index(1, 0)); // "Çay" before "Sabun"
        picker->DBGrid1DblClick();
        QTRY_VERIFY(!products::TFormUrunListesi::current());
        QCOMPARE(t.cell(0, UrunAdi), QStringLiteral("Sabun"));
        QCOMPARE(t.cell(0, Fiyat), price);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(t.w->DBGrid1));
    }

    // "KAYDET" tells the first thing missing, in this order, and stores nothing.
    void saveChecks()
    {
        Window t;
        const QStringList messages{"Lütfen Önce Fatura Tipini Seçiniz.", "Lütfen Müşteri Seçiniz.", "Lütfen Belge No Giriniz.",
                                   "Lütfen Önce Ürün Ekleyiniz."};
        t.w->BitBtn7->click();
        t.chooseKind(QStringLiteral("Alış Faturası"));
        t.w->BitBtn7->click();
        t.w->ComboMusteriler->setEditText(QStringLiteral("Ali"));
        t.w->BitBtn7->click();
        t.w->EdtbelgeNo->setText(QStringLiteral("T-1"));
        t.w->BitBtn7->click();
        QCOMPARE(t.shown(), messages);
        QCOMPARE(t.stored(), 0);
    }

    // The questions after a save, by kind and answer: the purchase's price
    // question, then printing (Yes previews); Yes and No empty the window,
    // Cancel keeps the saved invoice and "KAYDET" stays off until "Temizle".
    void afterTheSave_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QString>("salePrice");
        QTest::addColumn<int>("previews");
        QTest::addColumn<bool>("emptied");
        const int yes = int(dialogs::Answer::Yes), no = int(dialogs::Answer::No), cancel = int(dialogs::Answer::Cancel);
        const int ok = int(dialogs::Answer::Ok); // "Güncelleme Başarılı"
        QTest::newRow("purchase, prices taken, printed") << "Alış Faturası" << QList<int>{yes, ok, yes} << "10,8" << 1 << true;
        QTest::newRow("purchase, prices kept, not printed") << "Alış Faturası" << QList<int>{no, no} << "14,5" << 0 << true;
        QTest::newRow("sale, cancelled") << "Satış Faturası" << QList<int>{cancel} << "14,5" << 0 << false;
        QTest::newRow("purchase return, printed") << "Alış Iade Faturası" << QList<int>{yes} << "14,5" << 1 << true;
    }
    void afterTheSave()
    {
        QFETCH(QString, kind);
        QFETCH(QList<int>, answers);
        QFETCH(QString, salePrice);
        QFETCH(int, previews);
        QFETCH(bool, emptied);
        Window t;
        t.fill(kind);
        for (int a : answers)
            t.f.shop.env.dialogs().queue(dialogs::Answer(a));
        t.w->BitBtn7->click();
        QCOMPARE(t.stored(), 1);
        const QString printQuestion = QStringLiteral("Fatura Başarılı bir şekilde kaydedildi.\r\r  Faturayı yazdırmak ister misiniz?");
        QStringList expected;
        if (kind == QStringLiteral("Alış Faturası")) {
            expected << QStringLiteral("Ürünler Üzerinden yaptığınız Değişikleri Kaydetmek ister misiniz?.");
            if (answers.first() == int(dialogs::Answer::Yes))
                expected << QStringLiteral("Güncelleme Başarılı");
        }
        expected << printQuestion;
        QCOMPARE(t.shown(), expected);
        QCOMPARE(t.f.shop.env.dialogs().shown().last().title, QStringLiteral("FATURA"));
        QCOMPARE(t.f.shop.env.dialogs().shown().last().buttons, dialogs::Buttons::YesNoCancel);
        QCOMPARE(testshop::rows(t.f.db(), QStringLiteral("SELECT BirimSatisFiyati FROM Urunler WHERE SeriNumarasi = '222'"), 1, {0}),
                 QStringList(salePrice));
        QCOMPARE(t.main.output.previewed().size(), previews);
        QCOMPARE(t.w->DBGrid1->model()->rowCount(), emptied ? 0 : 1);
        QCOMPARE(testshop::count(t.f.db(), QStringLiteral("GeciciFaturahizli")), emptied ? 0 : 1);
        QCOMPARE(t.w->BitBtn7->isEnabled(), emptied);
        if (!emptied) {
            // the number stored stays on the screen; a second "KAYDET" stores nothing
            QCOMPARE(t.w->EdtbelgeNo->text(), QStringLiteral("QVN000000001"));
            t.w->BitBtn7->click();
            QCOMPARE(t.stored(), 1);
            t.w->BitBtn8->click();
            QVERIFY(t.w->BitBtn7->isEnabled());
        }
    }

    // The stamp is the logged-in slot's in the invoices' wording, or none.
    void stamp_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("stamp");
        QTest::newRow("manager") << int(frame::Slot::Y) << "Yönetici|mehmet";
        QTest::newRow("third cashier") << int(frame::Slot::K3) << "Kasiyer 3|mehmet";
        QTest::newRow("nobody") << int(frame::Slot::None) << "|";
    }
    void stamp()
    {
        QFETCH(int, slot);
        QFETCH(QString, stamp);
        Window t;
        if (slot != int(frame::Slot::None))
            frame::Session::instance().logIn(frame::Slot(slot), QStringLiteral("mehmet"));
        else
            frame::Session::instance().clear();
        t.fill(QStringLiteral("Satış Iade Faturası"));
        t.f.shop.env.dialogs().queue(dialogs::Answer::Cancel);
        t.w->BitBtn7->click();
        for (const char *table : {"Fatura", "GeciciFaturahizli", "cariHareketleri"})
            QCOMPARE(testshop::rows(t.f.db(), QStringLiteral("SELECT KullaniciTuru, KullaniciAdi FROM %1").arg(QLatin1String(table)), 2),
                     QStringList(stamp));
        // the invoice left on the screen is stored: closing asks nothing
        const qsizetype asked = t.shown().size();
        t.w->BitBtn6->click();
        QTRY_VERIFY(!t.w);
        QCOMPARE(t.shown().size(), asked);
    }

    // The customer comes from the list, the picker or a typed name; the
    // draft carries the key of a chosen one only.
    void customers()
    {
        Window t;
        QCOMPARE(t.w->ComboMusteriler->count(), 2);
        t.w->ComboMusteriler->setCurrentIndex(1);
        QCOMPARE(t.w->draft().customerName, QStringLiteral("Veli"));
        QVERIFY(t.w->draft().musteriNo != 0);
        t.w->ComboMusteriler->setEditText(QStringLiteral("Yeni Biri"));
        QCOMPARE(t.w->draft().musteriNo, 0);
        QCOMPARE(t.w->draft().customerName, QStringLiteral("Yeni Biri"));

        t.w->BitBtn5->click();
        auto *picker = t.w->findChild<accounts::TformMusteriBilgileriD *>();
        QVERIFY(picker);
        QVERIFY(picker->Label2->isHidden());
        picker->DBGrid1->setCurrentIndex(picker->DBGrid1->model()->index(0, 1));
        picker->DBGrid1DblClick();
        QCOMPARE(t.w->ComboMusteriler->currentText(), QStringLiteral("Ali"));
        QCOMPARE(t.w->draft().musteriNo, t.ali);
    }
};

DORNIKA_TEST(TestInvoiceWindow)
#include "TestInvoiceWindow.moc"
