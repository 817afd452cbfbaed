/*
 * Drives the product editor window TFormUrunKayit and the product menu commands against a
 * FakeMainWindow and a fake dialog queue. Typing a barcode and pressing Enter loads a stored
 * product and turns the save button from KAYDET into GÜNCELLE. A save shows a message, asks about
 * printing the barcode, and on some answers clears the form back to a new product. Other tests
 * cover refusals, the weighed-barcode buttons, the key filters of the boxes, handing a barcode
 * over from the picker, opening through menu commands, and what closing the window restores. The
 * editor is one window at a time, so cleanup closes any left open after each test.
 */
#include "FakeMainWindow.h"
#include "ProductTestData.h"
#include "ShopFixture.h"
#include "TestRegistry.h"

#include "products/ProductCommands.h"
#include "products/TFormUrunKayit.h"
#include "products/TFormUrunListesi.h"

#include "platform/SettingsNames.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace products;
using namespace producttest;

namespace {

// Both success messages end with this barcode-printing question, so tests compare the whole shown
// text.
const QString kQuestionTail = QStringLiteral("\r                   Barkodunu Yazdırmak İster misiniz?      ");

void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Real key events, so the box's key filter runs, and Return starts the barcode lookup.
void typeBarcodeAndEnter(TFormUrunKayit *w, const QString &barcode)
{
    w->seriNumarasi->clear();
    QTest::keyClicks(w->seriNumarasi, barcode);
    QTest::keyClick(w->seriNumarasi, Qt::Key_Return);
}

// setText bypasses the key filters. The VAT rate is chosen by its shown text.
void fillNewProduct(TFormUrunKayit *w, const QString &barcode)
{
    w->seriNumarasi->setText(barcode);
    w->urunAdi->setText(QStringLiteral("Kaşar Peyniri"));
    w->birimAlisFiyati->setText(QStringLiteral("100"));
    w->birimSatisFiyati->setText(QStringLiteral("150"));
    w->ComboKDV->setCurrentText(QStringLiteral("8"));
}

} // namespace

class TestProductWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // QTest runs this after every test function. Closing and flushing deletes leaves no editor
    // behind for current() to return in the next test.
    void cleanup()
    {
        if (TFormUrunKayit *w = TFormUrunKayit::current())
            w->close();
        flushDeletes();
    }

    void storedBarcodeLoadsAndUpdates()
    {
        ShopFixture f;
        FakeMainWindow main(*f.shop);
        FakeSalesScreen sales;
        const QDateTime expiry(QDate(2026, 5, 4), QTime(0, 0));
        const int no = addProduct(*f.connection, QStringLiteral("Kaymak"), QStringLiteral("8691234"),
                                  {{QStringLiteral("BirimSatisFiyati"), QVariant::fromValue(m("12,50"))},
                                   {QStringLiteral("BirimAlisFiyati"), QVariant::fromValue(m("9"))},
                                   {QStringLiteral("KDV"), 8},
                                   {QStringLiteral("UrunBirim"), QStringLiteral("Kg")},
                                   {QStringLiteral("HizliButonNo"), QStringLiteral("141")},
                                   {QStringLiteral("SonKullanmaTarihi"), expiry}});
        TFormUrunKayit *w = TFormUrunKayit::openFromMainMenu(main);
        // Opening the editor from the main menu disables the sales screen until it closes.
        QVERIFY(!sales.window.isEnabled());

        typeBarcodeAndEnter(w, QStringLiteral("8691234"));
        QCOMPARE(w->kaydet->text(), QStringLiteral("GÜNCELLE"));
        QCOMPARE(w->UrunNoGizli, no);
        QCOMPARE(w->urunAdi->text(), QStringLiteral("Kaymak"));
        // Stored prices show without trailing zeros: 12,50 appears as "12,5".
        QCOMPARE(w->birimSatisFiyati->text(), QStringLiteral("12,5"));
        QCOMPARE(w->stoktakiBirimMiktari->text(), QStringLiteral("5"));
        QCOMPARE(w->ComboKDV->currentText(), QStringLiteral("8"));
        // The stored unit is shown as it is, even where the product's group would pick another
        // one.
        QCOMPARE(w->ComboUrunBirim->currentText(), QStringLiteral("Kg")); // not the group's rule
        QCOMPARE(w->ComboKategoriler->currentData().toInt(), 1);
        QCOMPARE(w->SonKullanmaTarihim->dateTime(), expiry);
        QVERIFY(f.shop->tableUrunler.filter().isEmpty());

        w->urunAdi->setText(QStringLiteral("Manda Kaymağı"));
        // The queued answer is the one the barcode-print question receives. "No" also clears the
        // form, as checked at the end.
        f.env.dialogs().queue(dialogs::Answer::No);
        w->kaydetClick();
        QCOMPARE(f.env.dialogs().lastText(), QStringLiteral("Stok Başarılı bir şekilde Güncellendi .") + kQuestionTail);
        QCOMPARE(f.env.dialogs().shown().last().title, QStringLiteral(" DORNIKA"));
        QCOMPARE(f.env.dialogs().shown().last().icon, dialogs::Icon::None);
        QCOMPARE(productCount(*f.connection), 1);
        QCOMPARE(column(*f.connection, no, "UrunAdi").toString(), QStringLiteral("Manda Kaymağı"));
        QCOMPARE(column(*f.connection, no, "terazifiyat").toString(), QStringLiteral("1250"));
        // The test expects quick button 141 to relabel the sales screen's caption hizli41 with the
        // new name, a CRLF and the price to two decimals.
        QCOMPARE(sales.captions.value(QStringLiteral("hizli41")), QStringLiteral("Manda Kaymağı\r\n12,50"));
        // cleared back to a new product
        QCOMPARE(w->kaydet->text(), QStringLiteral("KAYDET"));
        QVERIFY(w->seriNumarasi->text().isEmpty());
        QVERIFY(w->yeniUrun);
        // The cleared form resets the VAT rate to "0".
        QCOMPARE(w->ComboKDV->currentText(), QStringLiteral("0"));
    }

    void lookupHappensOncePerBarcode()
    {
        ShopFixture f;
        FakeMainWindow main(*f.shop);
        addProduct(*f.connection, QStringLiteral("Bal"), QStringLiteral("111"));
        addProduct(*f.connection, QStringLiteral("Pekmez"), QStringLiteral("112"));
        TFormUrunKayit *w = TFormUrunKayit::openFromMainMenu(main);

        typeBarcodeAndEnter(w, QStringLiteral("999"));
        // An unknown barcode leaves the form as it was, still a new product.
        QCOMPARE(w->kaydet->text(), QStringLiteral("KAYDET")); // not stored: nothing changes

        w->seriNumarasi->setText(QStringLiteral("111"));
        // The lookup runs only when the barcode text differs from the last one looked up, so edits
        // made after a load survive moving between fields.
        w->UrunAdiEnter(); // entering a field looks the new text up
        QCOMPARE(w->urunAdi->text(), QStringLiteral("Bal"));
        w->urunAdi->setText(QStringLiteral("Çiçek Balı"));
        w->UrunAdiEnter(); // moving between fields keeps the user's changes
        QCOMPARE(w->urunAdi->text(), QStringLiteral("Çiçek Balı"));
        w->seriNumarasi->setText(QStringLiteral("112"));
        w->UrunAdiEnter();
        QCOMPARE(w->urunAdi->text(), QStringLiteral("Pekmez"));
    }

    void newProductSaveAndCancel()
    {
        ShopFixture f;
        FakeMainWindow main(*f.shop);
        TFormUrunKayit *w = TFormUrunKayit::openFromMainMenu(main);
        // A new product's expiry defaults to midnight one year from today.
        QCOMPARE(w->SonKullanmaTarihim->dateTime(), QDateTime(QDate::currentDate().addYears(1), QTime(0, 0)));
        fillNewProduct(w, QStringLiteral("4455"));

        f.env.dialogs().queue(dialogs::Answer::Cancel);
        w->kaydetClick();
        QCOMPARE(f.env.dialogs().lastText(), QStringLiteral("Yeni Stok Kaydedildi.") + kQuestionTail);
        QCOMPARE(productCount(*f.connection), 1);
        const int no = f.connection->scalar(QStringLiteral("SELECT MAX([UrunNo]) FROM [Urunler]")).toInt();
        QCOMPARE(column(*f.connection, no, "SonKullanmaTarihi").toDateTime().date(), QDate::currentDate().addYears(1));
        // A new product saved without a stock figure gets 10, as ProductSave does.
        QCOMPARE(productMoney(*f.connection, no, "StoktakiBirimMiktari2"), m("10"));
        // Cancel keeps everything, now as the stored product's: saving again updates it
        QCOMPARE(w->urunAdi->text(), QStringLiteral("Kaşar Peyniri"));
        QCOMPARE(w->kaydet->text(), QStringLiteral("GÜNCELLE"));
        w->urunAdi->setText(QStringLiteral("Taze Kaşar"));
        f.env.dialogs().queue(dialogs::Answer::Cancel);
        w->kaydetClick();
        QCOMPARE(f.env.dialogs().lastText(), QStringLiteral("Stok Başarılı bir şekilde Güncellendi .") + kQuestionTail);
        QCOMPARE(productCount(*f.connection), 1);
        QCOMPARE(column(*f.connection, no, "UrunAdi").toString(), QStringLiteral("Taze Kaşar"));
    }

    void refusedSaveWritesNothing()
    {
        ShopFixture f;
        FakeMainWindow main(*f.shop);
        TFormUrunKayit *w = TFormUrunKayit::openFromMainMenu(main);
        // Two digits: shorter than the three the barcode needs.
        fillNewProduct(w, QStringLiteral("12"));
        w->kaydetClick();
        QCOMPARE(f.env.dialogs().lastText(),
                 QStringLiteral("Lütfen Geçerli Bir BARKOD No Giriniz. En az üç basamaklı olmalı, Örn. ( 100 )"));
        // Refusals show with the information icon; the success messages show none.
        QCOMPARE(f.env.dialogs().shown().last().icon, dialogs::Icon::Information);
        // a stored rate the list does not offer shows none, and the save asks for one
        addProduct(*f.connection, QStringLiteral("Eski Ürün"), QStringLiteral("777"), {{QStringLiteral("KDV"), 17}});
        typeBarcodeAndEnter(w, QStringLiteral("777"));
        // VAT 17 is not among the offered rates, so the combo selects nothing.
        QCOMPARE(w->ComboKDV->currentIndex(), -1);
        // The purchase price is filled so that the refusal reached is the VAT rate's.
        w->birimAlisFiyati->setText(QStringLiteral("1"));
        w->kaydetClick();
        QCOMPARE(f.env.dialogs().lastText(), QStringLiteral("Lütfen KDV Oranını Seçiniz."));
        QCOMPARE(productCount(*f.connection), 1);
    }

    void weighedGroupRules()
    {
        ShopFixture f;
        FakeMainWindow main(*f.shop);
        TFormUrunKayit *w = TFormUrunKayit::openFromMainMenu(main);
        // The fixture offers two groups, and a new product starts with the unit "Adet".
        QCOMPARE(w->ComboKategoriler->count(), 2);
        QCOMPARE(w->ComboUrunBirim->currentText(), QStringLiteral("Adet"));

        // BitBtn2 generates the next weighed barcode and picks the weighed group and "Kg". BitBtn3
        // generates a normal barcode and sets both combos back to their first entry.
        w->BitBtn2Click(); // "7": a weighed product
        QCOMPARE(w->seriNumarasi->text(), QStringLiteral("2700001"));
        QCOMPARE(w->ComboKategoriler->currentText(), QStringLiteral("Terazili Ürün Grubu"));
        QCOMPARE(w->ComboUrunBirim->currentText(), QStringLiteral("Kg"));
        w->BitBtn3Click(); // "8": a normal product
        QCOMPARE(w->seriNumarasi->text(), QStringLiteral("72000001"));
        QCOMPARE(w->ComboKategoriler->currentIndex(), 0);
        QCOMPARE(w->ComboUrunBirim->currentIndex(), 0);
        // Only the last weighed barcode is kept in this setting; the normal one made after it does
        // not overwrite it.
        QCOMPARE(f.env.settings().read(setting::SonOlusanBarkod2), QStringLiteral("2700001"));

        // the weighed group, chosen with the unit left at "Adet", saves with the second unit
        fillNewProduct(w, QStringLiteral("2700050"));
        // Group 8 is the weighed group. With the unit forced back to "Adet", the save still stores
        // "Kg".
        w->ComboKategoriler->setCurrentIndex(w->ComboKategoriler->findData(8));
        w->ComboUrunBirim->setCurrentIndex(0);
        f.env.dialogs().queue(dialogs::Answer::No);
        w->kaydetClick();
        const int no = f.connection->scalar(QStringLiteral("SELECT MAX([UrunNo]) FROM [Urunler]")).toInt();
        QCOMPARE(column(*f.connection, no, "UrunBirim").toString(), QStringLiteral("Kg"));
        QCOMPARE(column(*f.connection, no, "KategoriNo").toInt(), 8);
        QCOMPARE(column(*f.connection, no, "GrupAdi").toString(), QStringLiteral("Terazili Ürün Grubu"));
    }

    void keyRules_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // Each box filters keys as typed: the barcode keeps digits only, a price keeps one comma
        // and refuses it as the first character, and the stock drops letters.
        QTest::newRow("barcode: digits only") << "seriNumarasi" << "86a9,1.2" << "86912";
        QTest::newRow("price: one comma") << "birimAlisFiyati" << "12,5,0" << "12,50";
        QTest::newRow("price: no comma first") << "birimSatisFiyati" << ",75" << "75";
        QTest::newRow("stock: letters") << "stoktakiBirimMiktari" << "1x0" << "10";
    }
    void keyRules()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        ShopFixture f;
        FakeMainWindow main(*f.shop);
        TFormUrunKayit *w = TFormUrunKayit::openFromMainMenu(main);
        // The boxes are found by object name, so the data rows name them as the form does.
        auto *edit = w->findChild<QLineEdit *>(box);
        QVERIFY(edit);
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), kept);
    }

    void pickerHandsTheBarcodeOver()
    {
        ShopFixture f;
        FakeMainWindow main(*f.shop);
        addProduct(*f.connection, QStringLiteral("Zeytin"), QStringLiteral("5005"));
        TFormUrunKayit *w = TFormUrunKayit::openFromMainMenu(main);
        w->BitBtn1Click();
        QPointer<TFormUrunListesi> picker = TFormUrunListesi::current();
        QVERIFY(picker);
        // The editor is the picker's target and its parent, so a pick goes to it and closing the
        // editor removes the picker.
        QVERIFY(picker->target() == static_cast<ProductPickTarget *>(w));
        QCOMPARE(picker->parentWidget(), w); // closes with the window
        picker->DBGrid1->setCurrentIndex(picker->DBGrid1->model()->index(0, 0));
        picker->DBGrid1DblClick();
        QCOMPARE(w->seriNumarasi->text(), QStringLiteral("5005"));
        // The handed-over barcode is looked up at once, loading the product for update.
        QCOMPARE(w->kaydet->text(), QStringLiteral("GÜNCELLE"));
        flushDeletes();
        QVERIFY(!picker);
    }

    void commands_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("marked");
        // item is the menu command's name, window the object name of the window it opens, and
        // marked whether the command stays checked while that window is open.
        QTest::newRow("Stok Ekle") << "MenuYeniUrun" << "FormUrunKayit" << true;
        QTest::newRow("Stok Grup Ekle") << "menuKategoriBilgileriD" << "formKategoriBilgileriD" << true;
        QTest::newRow("Stok Detay") << "menuUrunBilgileriD" << "formUrunBilgileriD" << true;
        QTest::newRow("Stok Birim Ekle") << "N2" << "FormUrunBirimleri" << false;
    }
    void commands()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        QFETCH(bool, marked);
        ShopFixture f;
        FakeMainWindow main(*f.shop);
        installProductCommands(main);
        QVERIFY(main.run(item));
        QPointer<QWidget> opened = main.widget.findChild<QWidget *>(window);
        // The opened window is a child of the main widget, counted as the one open working window.
        QVERIFY(opened && !opened->isHidden()); // a large window is shown inside the frame
        QCOMPARE(main.openWorkingWindows(), 1);
        QCOMPARE(main.isCommandChecked(item), marked);

        // A checked command returns without a dialog. An unchecked one reaches the open window,
        // which refuses with one dialog; either way no second window opens.
        main.run(item); // a mark returns at once; without one the open window refuses
        QCOMPARE(f.env.dialogs().shown().size(), marked ? 0 : 1);
        QCOMPARE(main.widget.findChildren<QWidget *>(window).size(), 1);

        opened->close();
        flushDeletes();
        QVERIFY(!opened);
        QCOMPARE(main.openWorkingWindows(), 0);
        // Closing the window frees the working-window slot and unchecks its command.
        QVERIFY(!main.isCommandChecked(item));

        // With the slot taken by another window, the command refuses with a message and opens
        // nothing.
        main.claimWorkingWindow(); // another working window is open
        main.run(item);
        QCOMPARE(f.env.dialogs().lastText(), QStringLiteral("Lütfen Önce Açık Olan Formu Kapatın."));
        QVERIFY(!main.widget.findChild<QWidget *>(window));
    }

    void closingGivesEverythingBack()
    {
        ShopFixture f;
        FakeMainWindow main(*f.shop);
        FakeSalesScreen sales;
        auto editor = std::make_unique<QWidget>();
        QPointer<TFormUrunKayit> w = TFormUrunKayit::openFromEditor(main, editor.get());
        // Opened from the product editor, the window starts as an edit of a handed-over product,
        // with no group chosen.
        QVERIFY(w->gelenUrun && w->gelengeldi && !w->yeniUrun);
        QCOMPARE(w->ComboKategoriler->currentIndex(), -1);
        // The shared table is narrowed so the test can show that closing clears it.
        auto narrowed = f.shop->tableUrunler.narrow(db::eq(QStringLiteral("UrunNo"), 1));
        w->activateWindow();
        // The window must be active for the Escape key to reach it.
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTest::keyClick(w->urunAdi, Qt::Key_Escape);
        flushDeletes();
        // Closing deletes the window, frees the working-window slot, enables the sales screen
        // again, leaves the table unfiltered and maximizes the editor that opened it.
        QVERIFY(!w);
        QVERIFY(!TFormUrunKayit::current());
        QCOMPARE(main.openWorkingWindows(), 0);
        QVERIFY(sales.window.isEnabled());
        QVERIFY(f.shop->tableUrunler.filter().isEmpty());
        QVERIFY(editor->isMaximized());
    }
};

DORNIKA_TEST(TestProductWindow)
#include "TestProductWindow.moc"
