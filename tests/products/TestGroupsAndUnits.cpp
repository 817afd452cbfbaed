/*
 * Drives the group (category) and unit windows through their public slots, widgets and a fake main
 * window, and checks each action in both the database and the grids. Small helpers read a grid
 * column, select a row by its name and count rows with SQL. Questions are answered through the
 * shop fixture's dialog queue, and when nothing is queued a question gets a negative answer. The
 * tests cover input checks when adding, refusals to delete groups and units the program uses or
 * that hold products, searching, and edits still pending when a window closes, which must still be
 * stored.
 */
#include "FakeMainWindow.h"
#include "ProductTestData.h"
#include "ShopFixture.h"
#include "TestRegistry.h"

#include "products/TFormUrunBirimleri.h"
#include "products/TformKategoriBilgileriD.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <QTest>

using namespace producttest;

namespace {

// Windows that close schedule their own deletion, so this sends pending deletions for the QPointer
// checks that follow.
void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Reads the display text of each row in one column, in the model's current order and filter.
QStringList column(QTableView *grid, int col)
{
    QStringList values;
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        values << grid->model()->index(r, col).data().toString();
    return values;
}

// Looks the name up in the given column and makes that row current; a missing name fails with the
// name as the message.
void selectRow(QTableView *grid, const QString &name, int nameColumn)
{
    const int row = int(column(grid, nameColumn).indexOf(name));
    QVERIFY2(row >= 0, qPrintable(name));
    grid->setCurrentIndex(grid->model()->index(row, 0));
}

int count(db::Connection &c, const QString &sql) { return c.scalar(sql).toInt(); }

const QString kDeleteQuestion = QStringLiteral("Seçili Kaydı Silmek İstediğinizden Emin misiniz ?");

} // namespace

class TestGroupsAndUnits : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void addingGroups()
    {
        ShopFixture f;
        FakeMainWindow main(*f.shop);
        auto *w = products::TformKategoriBilgileriD::open(main);
        // The seed groups do not carry yetki "0", so the grid starts empty.
        QCOMPARE(w->DBGrid1->model()->rowCount(), 0); // the seed groups carry no yetki "0"
        auto &dialogs = f.env.dialogs();

        w->BitBtn1Click();
        // Each click stops at the first missing or invalid field, in this order: name, then VAT
        // rate chosen, then VAT rate numeric; none of these clicks writes a row.
        QCOMPARE(dialogs.lastText(), QStringLiteral("Lütfen Grup Adını Giriniz."));
        w->kategoriAdi->setText(QStringLiteral("Şarküteri"));
        w->BitBtn1Click();
        QCOMPARE(dialogs.lastText(), QStringLiteral("Lütfen Grup KDV Oranını Seçiniz."));
        w->ComboKDVorani->setCurrentText(QStringLiteral("on"));
        w->BitBtn1Click();
        QCOMPARE(dialogs.lastText(), QStringLiteral("Lütfen Geçerli Bir Grup KDV Oranı Giriniz."));
        // Only the two seed groups exist, so the three refused clicks added nothing.
        QCOMPARE(count(*f.connection, "SELECT COUNT(*) FROM [Kategoriler]"), 2);

        w->ComboKDVorani->setCurrentText(QStringLiteral("10")); // any number, not only the listed ones
        w->BitBtn1Click();
        QCOMPARE(dialogs.lastText(), QStringLiteral("Yeni Grup Kaydedildi."));
        w->BitBtn1Click(); // the same name again is a second group
        // A VAT rate of 10 is stored as 100000, the same scaling as 180000 for 18 below.
        QCOMPARE(count(*f.connection, "SELECT COUNT(*) FROM [Kategoriler] WHERE [KategoriAdi] = 'Şarküteri' "
                                      "AND [yetki] = '0' AND [KategoriKDVorani] = 100000"),
                 2);
        // Both duplicates show in the grid, so names are not unique.
        QCOMPARE(column(w->DBGrid1, 1), (QStringList{"Şarküteri", "Şarküteri"}));
        QCOMPARE(column(w->DBGrid1, 2), (QStringList{"10", "10"}));
        QCOMPARE(w->kategoriAdi->text(), QStringLiteral("Şarküteri")); // the fields keep their text
    }

    void renamingAndDeletingGroups()
    {
        ShopFixture f;
        FakeMainWindow main(*f.shop);
        db::Connection &c = *f.connection;
        // groups 1 and 8 listed too, to show they stay
        c.exec(QStringLiteral("UPDATE [Kategoriler] SET [yetki] = '0'"));
        const int bakery = c.insert(QStringLiteral("Kategoriler"),
                                    {{QStringLiteral("KategoriAdi"), QStringLiteral("Fırın")}, {QStringLiteral("yetki"), "0"}});
        const int drinks = c.insert(QStringLiteral("Kategoriler"),
                                    {{QStringLiteral("KategoriAdi"), QStringLiteral("İçecek")}, {QStringLiteral("yetki"), "0"}});
        c.insert(QStringLiteral("Kategoriler"), {{QStringLiteral("KategoriAdi"), QStringLiteral("Gizli")}, {QStringLiteral("yetki"), "1"}});
        addProduct(c, QStringLiteral("Simit"), QStringLiteral("501"), {{QStringLiteral("KategoriNo"), bakery}});
        QPointer<products::TformKategoriBilgileriD> w = products::TformKategoriBilgileriD::open(main);
        // The list is ordered by name, and Gizli, with yetki "1", is left out.
        QCOMPARE(column(w->DBGrid1, 1), (QStringList{"Fırın", "GENEL", "İçecek", "Terazili Ürün Grubu"}));
        auto &dialogs = f.env.dialogs();

        // a rename in the grid is written when the grid leaves the row; products keep the old name
        selectRow(w->DBGrid1, QStringLiteral("Fırın"), 1);
        // The edit stays in the model until another row is selected; selecting GENEL writes it.
        QVERIFY(w->DBGrid1->model()->setData(w->DBGrid1->currentIndex().siblingAtColumn(1), QStringLiteral("Unlu Mamul")));
        selectRow(w->DBGrid1, QStringLiteral("GENEL"), 1);
        QCOMPARE(c.scalar(QStringLiteral("SELECT [KategoriAdi] FROM [Kategoriler] WHERE [KategoriNo] = ?"), {bakery})
                     .toString(),
                 QStringLiteral("Unlu Mamul"));
        // Products keep GrupAdi as a copy of the group name, and a rename leaves that copy
        // unchanged.
        QCOMPARE(c.scalar(QStringLiteral("SELECT [GrupAdi] FROM [Urunler]")).toString(), QStringLiteral("GENEL"));

        const struct {
            const char *group;
            const char *refusal;
        } refused[] = {{"GENEL", "Bu Grup Program Tarafından Kullanıldığından Kayıtlardan Silinemez."},
                       {"Terazili Ürün Grubu", "Bu Grup Program Tarafından Kullanıldığından Kayıtlardan Silinemez."},
                       {"Unlu Mamul", "Bu Grupta Stok mevcut olduğundan Kayıtlardan Silmenize İzin Verilmedi."}};
        // GENEL and Terazili Ürün Grubu are refused because the program uses them; Unlu Mamul is
        // refused because Simit is still in it.
        for (const auto &r : refused) {
            selectRow(w->DBGrid1, QString::fromUtf8(r.group), 1);
            w->silClick();
            QCOMPARE(dialogs.lastText(), QString::fromUtf8(r.refusal));
        }
        // The three refusals leave all five groups, Gizli included.
        QCOMPARE(count(c, "SELECT COUNT(*) FROM [Kategoriler]"), 5);

        selectRow(w->DBGrid1, QStringLiteral("İçecek"), 1);
        // Without a queued answer, the question is declined and the group stays.
        w->silClick(); // answered No
        QCOMPARE(dialogs.lastText(), kDeleteQuestion);
        QCOMPARE(dialogs.shown().last().title, QStringLiteral("Kategori Bilgileri Değişikliği"));
        dialogs.queue(dialogs::Answer::Yes);
        w->silClick();
        QCOMPARE(count(c, "SELECT COUNT(*) FROM [Kategoriler]"), 4);
        // The deleted row is gone from the table itself, not just hidden from the grid.
        QVERIFY(!c.scalar(QStringLiteral("SELECT 1 FROM [Kategoriler] WHERE [KategoriNo] = ?"), {drinks}).isValid());

        // once its products are gone, a group can go
        c.exec(QStringLiteral("DELETE FROM [Urunler]"));
        // With no products left, the refusal for stock no longer applies.
        selectRow(w->DBGrid1, QStringLiteral("Unlu Mamul"), 1);
        dialogs.queue(dialogs::Answer::Yes);
        w->silClick();
        QCOMPARE(column(w->DBGrid1, 1), (QStringList{"GENEL", "Terazili Ürün Grubu"}));
    }

    void searchAndClose()
    {
        ShopFixture f;
        FakeMainWindow main(*f.shop);
        db::Connection &c = *f.connection;
        // The quote in O'Neil is used below to show a search term containing a quote is handled.
        for (const char *name : {"Kuru Gıda", "Kurabiye", "O'Neil", "Şekerleme"})
            c.insert(QStringLiteral("Kategoriler"),
                     {{QStringLiteral("KategoriAdi"), QString::fromUtf8(name)}, {QStringLiteral("yetki"), "0"}});
        // Kurutulmuş matches the search below but has yetki "1", so it must never appear.
        c.insert(QStringLiteral("Kategoriler"), {{QStringLiteral("KategoriAdi"), QStringLiteral("Kurutulmuş")}, {QStringLiteral("yetki"), "1"}});
        main.setCommandChecked(QStringLiteral("menuKategoriBilgileriD"), true);
        // The shared table's count is taken before the window opens, to prove below that a group
        // added there also appears in the shop's own table.
        const int sharedBefore = f.shop->tableKategoriler.recordCount();
        QPointer<products::TformKategoriBilgileriD> w = products::TformKategoriBilgileriD::open(main);
        QCOMPARE(main.openWorkingWindows(), 1);
        // The name field shows the current row; Kurabiye is first in name order.
        QCOMPARE(w->GrupAdi->text(), QStringLiteral("Kurabiye")); // follows the current row

        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->GrupAdi->setFocus();
        w->GrupAdi->clear();
        typeText(w->GrupAdi, QStringLiteral("KURU"));
        // The uppercase term matches Kuru Gıda, so the search ignores case; Kurabiye does not
        // contain "kuru" and Kurutulmuş stays hidden.
        QCOMPARE(column(w->DBGrid1, 1), (QStringList{"Kuru Gıda"}));
        w->GrupAdi->clear(); // an empty search lists every group
        QCOMPARE(column(w->DBGrid1, 1).size(), 4);
        typeText(w->GrupAdi, QStringLiteral("'"));
        QCOMPARE(column(w->DBGrid1, 1), (QStringList{"O'Neil"}));
        // Clearing lists the four visible groups again.
        w->temizleClick();
        QCOMPARE(column(w->DBGrid1, 1).size(), 4);

        // an edit still pending when the window closes is stored
        w->kategoriAdi->setText(QStringLiteral("Dondurma"));
        w->ComboKDVorani->setCurrentText(QStringLiteral("8"));
        w->BitBtn1Click();
        selectRow(w->DBGrid1, QStringLiteral("Şekerleme"), 1);
        // The new VAT rate for Şekerleme is left pending in the grid when Escape closes the
        // window.
        w->DBGrid1->model()->setData(w->DBGrid1->currentIndex().siblingAtColumn(2), QStringLiteral("18"));
        // The products table is narrowed while the window is open; after closing, its filter is
        // found empty although this guard is still in scope.
        auto narrowed = f.shop->tableUrunler.narrow(db::eq(QStringLiteral("UrunNo"), 1));
        QTest::keyClick(w->GrupAdi, Qt::Key_Escape);
        flushDeletes();
        QVERIFY(!w);
        // The pending 18 was written on close and stored as 180000.
        QCOMPARE(count(c, "SELECT [KategoriKDVorani] FROM [Kategoriler] WHERE [KategoriAdi] = 'Şekerleme'"), 180000);
        QCOMPARE(f.shop->tableKategoriler.recordCount(), sharedBefore + 1);
        QVERIFY(f.shop->tableUrunler.filter().isEmpty());
        QCOMPARE(main.openWorkingWindows(), 0);
        // Closing also unchecks the menu command that was checked before opening.
        QVERIFY(!main.isCommandChecked(QStringLiteral("menuKategoriBilgileriD")));
    }

    void units()
    {
        ShopFixture f;
        FakeMainWindow main(*f.shop);
        db::Connection &c = *f.connection;
        QPointer<products::TFormUrunBirimleri> w = products::TFormUrunBirimleri::open(main);
        auto &dialogs = f.env.dialogs();
        // Adet and Kg are the seeded units.
        QCOMPARE(column(w->DBGrid2, 1), (QStringList{"Adet", "Kg"}));

        w->BitBtn1Click();
        QCOMPARE(dialogs.lastText(), QStringLiteral("Lütfen Birim Adını Giriniz."));
        w->Edit1->setText(QStringLiteral("Kg"));
        // entering the box warns, after the focus event and not on the window's
        // activation, so closing the warning cannot bring it back
        const int before = int(dialogs.shown().size());
        // A focus that comes from the window being activated must not warn, so a warning closing
        // and giving focus back cannot loop.
        QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(w->Edit1, &back);
        QFocusEvent tab(QEvent::FocusIn, Qt::TabFocusReason);
        // A tab into the box warns about the duplicate name, but only after the event loop runs,
        // not inside the focus event.
        QApplication::sendEvent(w->Edit1, &tab);
        QCOMPARE(dialogs.shown().size(), before);
        QCoreApplication::processEvents();
        QCOMPARE(dialogs.shown().size(), before + 1); // warns only; the name can still be saved
        QCOMPARE(dialogs.lastText(), QStringLiteral("Bu Birim Zaten Kayıtlı. "));
        w->Edit1->setText(QStringLiteral("Paket"));
        w->BitBtn1Click();
        QCOMPARE(dialogs.lastText(), QStringLiteral("Ürün Birimi Kaydedildi."));
        QCOMPARE(column(w->DBGrid2, 1), (QStringList{"Adet", "Kg", "Paket"}));

        // Both seeded units are refused because the program uses them.
        for (const char *unit : {"Adet", "Kg"}) {
            selectRow(w->DBGrid2, QString::fromUtf8(unit), 1);
            w->silClick();
            QCOMPARE(dialogs.lastText(), QStringLiteral("Bu Birim Program Tarafından Kullanıldığından Kayıtlardan Silinemez."));
        }
        // a unit products use can go; they keep its name
        addProduct(c, QStringLiteral("Lokum"), QStringLiteral("900"), {{QStringLiteral("UrunBirim"), QStringLiteral("Paket")}});
        // Lokum uses Paket, yet the unit may still be deleted after a Yes.
        selectRow(w->DBGrid2, QStringLiteral("Paket"), 1);
        dialogs.queue(dialogs::Answer::Yes);
        w->silClick();
        QCOMPARE(dialogs.shown().last().title, QStringLiteral("Birim Bilgileri Değişikliği"));
        // The unit row is removed, but the product's UrunBirim keeps the text Paket.
        QCOMPARE(count(c, "SELECT COUNT(*) FROM [UrunBirimleri]"), 2);
        QCOMPARE(c.scalar(QStringLiteral("SELECT [UrunBirim] FROM [Urunler]")).toString(), QStringLiteral("Paket"));

        // a rename still pending when the window closes is not lost
        selectRow(w->DBGrid2, QStringLiteral("Kg"), 1);
        // The rename is only in the model; closing the window must write it.
        w->DBGrid2->model()->setData(w->DBGrid2->currentIndex().siblingAtColumn(1), QStringLiteral("Kilogram"));
        QCOMPARE(main.openWorkingWindows(), 1);
        w->close();
        flushDeletes();
        QVERIFY(!w);
        // Kg is unit number 2, so this row shows the rename was stored when the window closed.
        QCOMPARE(c.scalar(QStringLiteral("SELECT [BirimAdi] FROM [UrunBirimleri] WHERE [Birim No] = 2")).toString(),
                 QStringLiteral("Kilogram"));
        QCOMPARE(main.openWorkingWindows(), 0);
    }
};

DORNIKA_TEST(TestGroupsAndUnits)
#include "TestGroupsAndUnits.moc"
