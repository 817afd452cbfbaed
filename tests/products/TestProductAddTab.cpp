/*
 * Drives the add tab of the product editor against a fixture shop. It covers new and repeated
 * saves, the expiry picker, barcode clashes after a lookup, focus after a refused save, loading
 * products from the list and the picker, the barcode buttons with the price calculator, editor
 * shortcuts, and closing. AddTabShop opens TformUrunBilgileriD on a FakeMainWindow and keeps its
 * second tab. Each test queues answers on the scripted dialogs before clicking save, then checks
 * the database, the shown texts and the recorded label output. cleanup flushes deferred deletes so
 * windows closed in one test are gone before the next starts.
 */
#include "FakeMainWindow.h"
#include "ProductTestData.h"
#include "ShopFixture.h"
#include "TestRegistry.h"

#include "core/TurkishText.h"
#include "db/DataSet.h"
#include "db/ShopData.h"
#include "platform/Dialogs.h"
#include "products/ProductAddTab.h"
#include "products/TFormSatisFiyatiHesabi.h"
#include "products/TFormUrunKayit.h"
#include "products/TFormUrunListesi.h"
#include "products/TformUrunBilgileriD.h"
#include "report/Report.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

using namespace products;
using namespace producttest;
using Output = RecordingOutput::Way;
using dialogs::Answer;

namespace {

// This tail is appended to the save message when the print question follows it. The comparison is
// exact, so the leading carriage return and every padding space must match.
const QString kQuestionTail = QStringLiteral("\r                   Barkodunu Yazdırmak İster misiniz?      ");
const QString kNew = QStringLiteral("Yeni Stok Kaydedildi.");
const QString kUpdated = QStringLiteral("Stok Başarılı bir şekilde Güncellendi .");

// Sending the queued DeferredDelete events runs pending deleteLater calls at once, so QPointers to
// closed windows become null without an event loop.
void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// A fresh or cleared tab shows 365 days from today. It is computed at each call, so it matches as
// long as the test runs within one day.
QDate defaultPick() { return QDate::currentDate().addDays(365); }

// the editor open over a shop, its label output recorded
struct AddTabShop {
    // Members are built in declaration order, so f exists before main is given its shop; the
    // editor can only be opened once main exists.
    AddTabShop() : main(*f.shop)
    {
        editor = TformUrunBilgileriD::open(main);
        tab = editor->TabSheet2;
    }
    void fill(const QString &barcode, const QString &name)
    {
        tab->SeriNumarasi2->setText(barcode);
        tab->UrunAdi2->setText(name);
        // The 11-character purchase price, with a comma decimal, is checked later to be stored
        // without loss.
        tab->birimAlisFiyati2->setText(QStringLiteral("12345678,50")); // over 10 characters
        tab->birimSatisFiyati2->setText(QStringLiteral("20"));
        tab->ComboKDV2->setCurrentText(QStringLiteral("8"));
    }
    void lookUp(const QString &barcode)
    {
        tab->SeriNumarasi2->setText(barcode);
        // Return in the barcode field runs the lookup; the tests then read barkodUrun and yeniUrun
        // to see whether a product was found.
        QTest::keyClick(tab->SeriNumarasi2, Qt::Key_Return);
    }
    int newest() { return f.connection->scalar(QStringLiteral("SELECT MAX([UrunNo]) FROM [Urunler]")).toInt(); }
    dialogs::ScriptedAnswers &dialogs() { return f.env.dialogs(); }

    ShopFixture f;
    FakeMainWindow main;
    FakeSalesScreen sales;
    TformUrunBilgileriD *editor = nullptr;
    ProductAddTab *tab = nullptr;
    // how each label went out, and the last one's pages
    QList<Output> sent() const
    {
        QList<Output> ways;
        for (const RecordingOutput::Sent &s : main.output.sent)
            ways << s.way;
        return ways;
    }
    // This reads the last sent label, so callers first make sure sent() is not empty.
    qsizetype pages() const { return main.output.sent.last().report.prepared().pages.size(); }
};

} // namespace

class TestProductAddTab : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // cleanup runs after every test function, so each test starts without leftover windows.
    void cleanup() { flushDeletes(); }

    void newProductThenCancelThenSaveAgain()
    {
        AddTabShop s;
        QVERIFY(s.editor->PageControl1->isTabEnabled(1));
        QCOMPARE(s.tab->SonKullanma->date(), defaultPick());
        QVERIFY(s.tab->yeniUrun);
        s.fill(QStringLiteral("4455"), QStringLiteral("Kaşar"));
        // Ok acknowledges the save message and Cancel declines the print question, so the product
        // is stored but no label goes out.
        s.dialogs().queue({Answer::Ok, Answer::Cancel});
        s.tab->kaydet2Click();
        // A new product shows the plain message first, then the same message with the print
        // question as a second dialog.
        QCOMPARE(s.dialogs().texts(), (QStringList{kNew, kNew + kQuestionTail}));
        QCOMPARE(s.dialogs().shown().last().title, QStringLiteral(" DORNIKA"));
        // The newest UrunNo is the row just inserted, and all later checks target it.
        const int no = s.newest();
        QCOMPARE(productCount(*s.f.connection), 1);
        // the date shown, though the picker was not touched
        QCOMPARE(column(*s.f.connection, no, "SonKullanmaTarihi").toDateTime(), defaultPick().startOfDay());
        QCOMPARE(productMoney(*s.f.connection, no, "BirimAlisFiyati"), m("12345678,50"));
        QVERIFY(s.sent().isEmpty());
        QCOMPARE(s.tab->UrunAdi2->text(), QStringLiteral("Kaşar")); // Cancel keeps the entries

        // saving again changes the product just stored
        s.tab->UrunAdi2->setText(QStringLiteral("Taze Kaşar"));
        // Earlier texts are cleared so the next comparison sees only the dialogs of the second
        // save.
        s.dialogs().clear();
        s.dialogs().queue(Answer::Yes);
        s.tab->kaydet2Click();
        // An update asks in a single dialog: its message together with the print question.
        QCOMPARE(s.dialogs().texts(), QStringList{kUpdated + kQuestionTail});
        QCOMPARE(productCount(*s.f.connection), 1);
        QCOMPARE(column(*s.f.connection, no, "UrunAdi").toString(), QStringLiteral("Taze Kaşar"));
        QCOMPARE(s.sent(), QList<Output>{Output::Print}); // an update's label: printed at once
        QCOMPARE(s.pages(), 1);
        QVERIFY(s.tab->yeniUrun && !s.tab->barkodUrun); // cleared
        QVERIFY(s.tab->UrunAdi2->text().isEmpty());
    }

    // one "Evet", one label: printed after the preview only when it was not printed from it
    void yesOnANewProductPreviewsThenPrintsOnce_data()
    {
        QTest::addColumn<bool>("printFromPreview");
        QTest::addColumn<QList<Output>>("sent");
        QTest::newRow("preview closed") << false << QList<Output>{Output::Preview, Output::Print};
        QTest::newRow("printed from the preview") << true << QList<Output>{Output::Preview};
    }
    // A new product's Yes opens a preview first. When the fake output reports a print from the
    // preview, no second print follows; otherwise exactly one print is sent after it.
    void yesOnANewProductPreviewsThenPrintsOnce()
    {
        QFETCH(bool, printFromPreview);
        QFETCH(QList<Output>, sent);
        AddTabShop s;
        s.main.output.printsFromPreview = printFromPreview;
        s.fill(QStringLiteral("5566"), QStringLiteral("Lor"));
        s.dialogs().queue({Answer::Ok, Answer::Yes});
        s.tab->kaydet2Click();
        QCOMPARE(s.sent(), sent);
        QCOMPARE(s.pages(), 1);
        QVERIFY(s.tab->SeriNumarasi2->text().isEmpty());
        // After a save with printing, the tab resets its fields and the VAT box shows "0".
        QCOMPARE(s.tab->ComboKDV2->currentText(), QStringLiteral("0"));
    }

    void expiryDate()
    {
        AddTabShop s;
        const QDateTime stored(QDate(2026, 5, 4), QTime(0, 0));
        // The product gets a stored expiry date, a VAT rate and a quick-button number, so the
        // lookup has something to show and the save has a button caption to refresh.
        const int no = addProduct(*s.f.connection, QStringLiteral("Yoğurt"), QStringLiteral("777"),
                                  {{QStringLiteral("SonKullanmaTarihi"), stored},
                                   {QStringLiteral("KDV"), 8},
                                   {QStringLiteral("HizliButonNo"), QStringLiteral("101")}});
        s.lookUp(QStringLiteral("777"));
        QVERIFY(s.tab->barkodUrun && !s.tab->yeniUrun);
        QCOMPARE(s.tab->kaydet2->text(), QStringLiteral("KAYDET"));
        // The date text follows day.month.year with zero padding: 4 May 2026 becomes "04.05.2026".
        QCOMPARE(s.tab->sonKullanmaTarihi2, QStringLiteral("04.05.2026"));
        QCOMPARE(s.tab->SonKullanma->date(), stored.date());
        s.tab->UrunAdi2->setText(QStringLiteral("Süzme Yoğurt"));
        s.tab->birimAlisFiyati2->setText(QStringLiteral("3"));
        // Cancel only declines the print question; the update itself has already been written.
        s.dialogs().queue(Answer::Cancel);
        s.tab->kaydet2Click();
        QCOMPARE(column(*s.f.connection, no, "SonKullanmaTarihi").toDateTime(), stored); // kept
        // The save refreshes the sales screen's caption keyed "hizli1" with the new name.
        QCOMPARE(s.sales.captions.value(QStringLiteral("hizli1")), QStringLiteral("Süzme Yoğurt\r\n1,00"));

        s.tab->SonKullanma->setDate(QDate(2028, 2, 1)); // the user's pick
        // Changing the picker rewrites sonKullanmaTarihi2 at once, before any save.
        QCOMPARE(s.tab->sonKullanmaTarihi2, QStringLiteral("01.02.2028"));
        s.dialogs().queue(Answer::No);
        s.tab->kaydet2Click();
        QCOMPARE(column(*s.f.connection, no, "SonKullanmaTarihi").toDateTime(), QDateTime(QDate(2028, 2, 1), QTime(0, 0)));

        // "Temizle" after a lookup: the picker back a year on, and that date is the one saved
        s.lookUp(QStringLiteral("777"));
        s.tab->Temizle2Click();
        QCOMPARE(s.tab->SonKullanma->date(), defaultPick());
        QCOMPARE(s.tab->sonKullanmaTarihi2, trtext::formatDate(defaultPick()));
        // Clearing resets all three flags, so the next save inserts instead of updating.
        QVERIFY(s.tab->yeniUrun && !s.tab->barkodUrun && !s.tab->barkodArandi);

        // a found product without a date is saved with the one the picker shows
        const int undated = addProduct(*s.f.connection, QStringLiteral("Peynir"), QStringLiteral("778"),
                                       {{QStringLiteral("KDV"), 8}});
        s.lookUp(QStringLiteral("778"));
        // A product found without a date leaves the picker on its default, and that default is
        // what gets saved.
        QCOMPARE(s.tab->SonKullanma->date(), defaultPick());
        s.tab->birimAlisFiyati2->setText(QStringLiteral("3"));
        s.tab->birimSatisFiyati2->setText(QStringLiteral("5"));
        s.dialogs().queue(Answer::No);
        s.tab->kaydet2Click();
        QCOMPARE(column(*s.f.connection, undated, "SonKullanmaTarihi").toDateTime(), defaultPick().startOfDay());
    }

    void barcodeChangedAfterTheLookup()
    {
        AddTabShop s;
        db::Connection &c = *s.f.connection;
        const int un = addProduct(c, QStringLiteral("Un"), QStringLiteral("111"));
        const int seker = addProduct(c, QStringLiteral("Şeker"), QStringLiteral("222"));
        s.lookUp(QStringLiteral("111"));
        s.tab->UrunAdi2->setText(QStringLiteral("Tam Buğday Unu"));
        s.tab->birimAlisFiyati2->setText(QStringLiteral("1"));

        // another product's barcode: refused, neither product changed, none added
        s.tab->SeriNumarasi2->setText(QStringLiteral("222"));
        // Editing the barcode text after a lookup clears barkodArandi, so the save has to check
        // the new barcode against other products.
        QVERIFY(!s.tab->barkodArandi);
        s.tab->kaydet2Click();
        QCOMPARE(s.dialogs().lastText(),
                 QStringLiteral("Bu BARKOD No Başka Bir Stokta Kayıtlı. Lütfen Farklı Bir BARKOD No Giriniz."));
        QCOMPARE(column(c, seker, "UrunAdi").toString(), QStringLiteral("Şeker"));
        QCOMPARE(column(c, un, "UrunAdi").toString(), QStringLiteral("Un"));
        QCOMPARE(productCount(c), 2);

        // a free barcode: the found product takes it
        s.tab->SeriNumarasi2->setText(QStringLiteral("333"));
        // No declines printing, so only the database change is checked.
        s.dialogs().queue(Answer::No);
        s.tab->kaydet2Click();
        QCOMPARE(column(c, un, "SeriNumarasi").toString(), QStringLiteral("333"));
        QCOMPARE(column(c, un, "UrunAdi").toString(), QStringLiteral("Tam Buğday Unu"));
        QCOMPARE(productCount(c), 2);

        // deleted meanwhile: a message, nothing added
        s.lookUp(QStringLiteral("333"));
        s.tab->birimAlisFiyati2->setText(QStringLiteral("1"));
        // The row is deleted behind the tab's back; the save must report it missing instead of
        // inserting a new product.
        c.exec(QStringLiteral("DELETE FROM [Urunler] WHERE [UrunNo] = ?"), {un});
        s.dialogs().clear();
        s.tab->kaydet2Click();
        QCOMPARE(s.dialogs().texts(),
                 QStringList{QStringLiteral("Güncellenecek stok bulunamadı; başka bir işlemle silinmiş olabilir.")});
        // One product is left: the deleted row is not recreated and nothing else is added.
        QCOMPARE(productCount(c), 1);
    }

    void refusedSaveFocusesTheTabsOwnField()
    {
        AddTabShop s;
        // The window must be shown and active, or hasFocus would stay false wherever the save
        // moves the focus.
        s.main.widget.show();
        QVERIFY(QTest::qWaitForWindowActive(&s.main.widget));
        s.editor->PageControl1->setCurrentWidget(s.tab);
        // An empty name makes the save refuse with a message and leave the database untouched.
        s.fill(QStringLiteral("4455"), QString());
        s.tab->kaydet2Click();
        QCOMPARE(s.dialogs().lastText(), QStringLiteral("Lütfen Stok Adını Giriniz."));
        QVERIFY(s.tab->UrunAdi2->hasFocus());
        QCOMPARE(productCount(*s.f.connection), 0);
    }

    void editFromTheListTabAndThePicker()
    {
        AddTabShop s;
        addProduct(*s.f.connection, QStringLiteral("Zeytin"), QStringLiteral("5005"));
        // The product was added after the editor opened, so the list's data set must be reloaded
        // before the grid shows it.
        s.editor->dSetUrunler().refresh();
        s.editor->DBGrid1->setCurrentIndex(s.editor->DBGrid1->model()->index(0, 0));
        // D1 opens the selected grid row in the add tab and switches to it.
        s.editor->D1->trigger();
        QCOMPARE(s.editor->PageControl1->currentWidget(), s.tab);
        QCOMPARE(s.tab->UrunAdi2->text(), QStringLiteral("Zeytin"));
        QVERIFY(s.tab->barkodUrun);

        s.tab->Temizle2Click();
        s.tab->BitBtn12Click();
        // BitBtn12Click opens the product picker, and current() returns it so the test can check
        // that it fills this tab.
        QPointer<TFormUrunListesi> picker = TFormUrunListesi::current();
        QVERIFY(picker);
        QVERIFY(picker->target() == static_cast<ProductPickTarget *>(s.tab));
        picker->DBGrid1->setCurrentIndex(picker->DBGrid1->model()->index(0, 0));
        // A double-click copies the row's barcode and name into the tab and schedules the picker's
        // deletion, which the flush completes.
        picker->DBGrid1DblClick();
        QCOMPARE(s.tab->SeriNumarasi2->text(), QStringLiteral("5005"));
        QCOMPARE(s.tab->UrunAdi2->text(), QStringLiteral("Zeytin"));
        flushDeletes();
        QVERIFY(!picker);
    }

    void barcodeButtonsAndCalculator()
    {
        AddTabShop s;
        s.tab->BitBtn22Click();
        // With empty settings the weighed button takes the first weighed barcode and presets the
        // weighed category and the "Kg" unit.
        QCOMPARE(s.tab->SeriNumarasi2->text(), QStringLiteral("2700001"));
        QCOMPARE(s.tab->ComboKategoriler2->currentText(), QStringLiteral("Terazili Ürün Grubu"));
        QCOMPARE(s.tab->ComboUrunBirim2->currentText(), QStringLiteral("Kg"));
        s.tab->BitBtn32Click();
        QCOMPARE(s.tab->SeriNumarasi2->text(), QStringLiteral("72000001"));
        // The normal button takes the first normal barcode and sets the category back to the first
        // entry.
        QCOMPARE(s.tab->ComboKategoriler2->currentIndex(), 0);

        s.tab->ComboKDV2->setCurrentText(QStringLiteral("18"));
        s.tab->buttonSatisFiyatiHesabi2->click();
        // fiyatHesabiAcildi stays set while the calculator is open and is cleared when it closes.
        QVERIFY(s.tab->fiyatHesabiAcildi);
        QPointer<TFormSatisFiyatiHesabi> calc = s.editor->findChild<TFormSatisFiyatiHesabi *>();
        QVERIFY(calc && calc->CheckBox2);
        // The calculator receives the tab's VAT rate, 18, in Label10.
        QCOMPARE(calc->Label10, QStringLiteral("18"));
        QTest::keyClicks(calc->alisFiyati, QStringLiteral("100"));
        calc->fiyatiUygula->click();
        // 118,00 is the typed 100 plus the 18 percent VAT handed to the calculator; applying
        // closes the calculator and deletes it on the flush.
        QCOMPARE(s.tab->birimAlisFiyati2->text(), QStringLiteral("118,00"));
        QCOMPARE(s.tab->birimSatisFiyati2->text(), QStringLiteral("135,70"));
        flushDeletes();
        QVERIFY(!calc);
        QVERIFY(!s.tab->fiyatHesabiAcildi);
    }

    // the editor's keys work in the add tab too
    void editorKeysInTheTab()
    {
        AddTabShop s;
        addProduct(*s.f.connection, QStringLiteral("Zeytin"), QStringLiteral("5005"));
        s.editor->dSetUrunler().refresh();
        s.main.widget.show();
        QVERIFY(QTest::qWaitForWindowActive(&s.main.widget));
        s.editor->PageControl1->setCurrentWidget(s.tab);
        s.tab->UrunAdi2->setFocus();
        // Ctrl+B in the name field prints the current product's label directly, without a preview.
        QTest::keyClick(s.tab->UrunAdi2, Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(s.sent(), QList<Output>{Output::Print});
        QTest::keyClick(s.tab->UrunAdi2, Qt::Key_F12);
        // F12 opens TFormUrunKayit with gelengeldi set; closing it and flushing deletes keep it
        // from leaking into the next test.
        QPointer<TFormUrunKayit> record = TFormUrunKayit::current();
        QVERIFY(record && record->gelengeldi);
        record->close();
        flushDeletes();
    }

    void kapatClosesTheEditor()
    {
        AddTabShop s;
        QPointer<TformUrunBilgileriD> editor = s.editor;
        // Button32 closes the whole editor. After the flush the editor is deleted and the main
        // window has no working windows left.
        s.tab->Button32->click();
        flushDeletes();
        QVERIFY(!editor);
        QCOMPARE(s.main.openWorkingWindows(), 0);
    }
};

DORNIKA_TEST(TestProductAddTab)
#include "TestProductAddTab.moc"
