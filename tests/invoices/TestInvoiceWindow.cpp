// The invoice window "FATURA" driven as a user would: kinds, lines by the
// barcode box, a scanner and the pickers, edits in the grid, the totals.

#include "FakeMainWindow.h"
#include "InvoiceFixture.h"
#include "TestRegistry.h"

#include "accounts/TformMusteriBilgileriD.h"
#include "core/Clock.h"
#include "db/DataSet.h"
#include "invoices/InvoiceCommands.h"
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
    // keys gapMs apart, stamped as the window system stamps them, to the focused control
    void typeTimed(const QString &text, unsigned long gapMs)
    {
        const auto send = [&](int key, const QString &typed) {
            stamp += gapMs;
            for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent event(type, key, Qt::NoModifier, typed);
                event.setTimestamp(stamp);
                QApplication::sendEvent(QApplication::focusWidget(), &event);
            }
        };
        for (QChar c : text)
            send(Qt::Key_0 + c.digitValue(), QString(c));
        send(Qt::Key_Return, QStringLiteral("\r"));
    }
    void edit(int row, int column, const QString &text)
    {
        QAbstractItemModel *model = w->DBGrid1->model();
        model->setData(model->index(row, column), text, Qt::EditRole);
        QCoreApplication::processEvents(); // a refusal is told once the cell is left
    }
    QString cell(int row, int column) { return w->DBGrid1->model()->index(row, column).data().toString(); }
    QStringList totals() { return {w->Label12->text(), w->Label13->text(), w->Label14->text(), w->Label15->text()}; }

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
        QVERIFY(!w->BitBtn7->isEnabled());

        main.run(QStringLiteral("BtnFatura"));
        QCOMPARE(f.shop.env.dialogs().lastText(), QStringLiteral("Lütfen Önce Açık Olan Formu Kapatın."));
        QCOMPARE(main.widget.findChildren<TFormFatura *>().size(), 1);

        w->ComboFaturaTipi->setCurrentIndex(0);
        f.addProduct(QStringLiteral("Çay"), QStringLiteral("111"), "1", "2");
        w->SeriNumarasi->setText(QStringLiteral("111"));
        QTest::keyClick(w->SeriNumarasi, Qt::Key_Return);
        QCOMPARE(testshop::count(f.db(), QStringLiteral("GeciciFatura")), 1);
        QPointer<TFormFatura> gone(w);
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
        QVERIFY(!TFormUrunListesi::current());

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

    // "Stok Listesi" opens the product picker in the kind's mode; a double
    // click there adds the line at that kind's price and the grid takes the keys.
    void productPicker_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("price");
        QTest::newRow("purchase return") << "Alış Iade Faturası" << int(TFormUrunListesi::Mode::alisfaturasi) << "10,00";
        QTest::newRow("sale") << "Satış Faturası" << int(TFormUrunListesi::Mode::satisfaturasi) << "14,50";
    }
    void productPicker()
    {
        QFETCH(QString, kind);
        QFETCH(int, mode);
        QFETCH(QString, price);
        Window t;
        t.chooseKind(kind);
        t.w->BitBtn1->click();
        TFormUrunListesi *picker = TFormUrunListesi::current();
        QVERIFY(picker);
        QCOMPARE(int(picker->mode()), mode);
        picker->DBGrid1->setCurrentIndex(picker->DBGrid1->model()->index(1, 0)); // "Çay" before "Sabun"
        picker->DBGrid1DblClick();
        QTRY_VERIFY(!TFormUrunListesi::current());
        QCOMPARE(t.cell(0, UrunAdi), QStringLiteral("Sabun"));
        QCOMPARE(t.cell(0, Fiyat), price);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(t.w->DBGrid1));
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
        QCOMPARE(picker->mode(), accounts::TformMusteriBilgileriD::Mode::Invoice);
        picker->DBGrid1->setCurrentIndex(picker->DBGrid1->model()->index(0, 1));
        picker->DBGrid1DblClick();
        QCOMPARE(t.w->ComboMusteriler->currentText(), QStringLiteral("Ali"));
        QCOMPARE(t.w->draft().musteriNo, t.ali);
    }
};

DORNIKA_TEST(TestInvoiceWindow)
#include "TestInvoiceWindow.moc"
