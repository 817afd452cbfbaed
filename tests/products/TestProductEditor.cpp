/*
 * Exercises the list side of TformUrunBilgileriD. It covers searching by name, group and barcode,
 * the two ways of deleting, grid stock edits, the low-stock and near-expiry lists, an empty shop,
 * column widths, the name box, spreadsheet export and the label keys. EditorShop adds two
 * categories and four products, refreshes the category table and opens the editor, whose grid
 * lists products newest first. activate shows the window and empties the name box, so that later
 * keystrokes go through the same path as a user's typing. Scripted dialogs, the recorded output
 * and a sheet recorder capture what the editor shows, prints and exports.
 */
#include "FakeMainWindow.h"
#include "ProductTestData.h"
#include "ShopFixture.h"
#include "TestRegistry.h"

#include "db/DataSet.h"
#include "db/GridModel.h"
#include "db/ShopData.h"
#include "platform/Dialogs.h"
#include "platform/SheetExport.h"
#include "products/ProductEditorLists.h"
#include "products/TformUrunBilgileriD.h"
#include "report/Report.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QFontMetrics>
#include <QTest>

using namespace products;
using namespace producttest;
using Output = RecordingOutput::Way;

namespace {

// Wraps m() in a QVariant so a money amount can be passed as a column value to addProduct.
QVariant money(const char *text) { return QVariant::fromValue(m(text)); }

// four products over two groups; "Çay" holds no stock
struct EditorShop {
    EditorShop() : main(*f.shop)
    {
        f.connection->insert(QStringLiteral("Kategoriler"), {{QStringLiteral("KategoriAdi"), QStringLiteral("İçecek")}});
        f.connection->insert(QStringLiteral("Kategoriler"), {{QStringLiteral("KategoriAdi"), QStringLiteral("Gıda")}});
        // Çay gets 0 in StoktakiBirimMiktari but 4 in StoktakiBirimMiktari2; the deletion rows
        // show it still counts as having no stock.
        cay = addProduct(*f.connection, QStringLiteral("Çay"), QStringLiteral("111"),
                         {{QStringLiteral("GrupAdi"), QStringLiteral("İçecek")},
                          {QStringLiteral("StoktakiBirimMiktari"), money("0")},
                          {QStringLiteral("StoktakiBirimMiktari2"), money("4")}});
        addProduct(*f.connection, QStringLiteral("IRMAK Un"), QStringLiteral("222"), {{QStringLiteral("GrupAdi"), QStringLiteral("Gıda")}});
        addProduct(*f.connection, QStringLiteral("İncir %5"), QStringLiteral("333"), {{QStringLiteral("GrupAdi"), QStringLiteral("Gıda")}});
        addProduct(*f.connection, QStringLiteral("Ayran"), QStringLiteral("444"), {{QStringLiteral("GrupAdi"), QStringLiteral("İçecek")}});
        // The category table is reloaded so the editor's group combo lists the two new categories
        // when it opens.
        f.shop->tableKategoriler.refresh();
        w = TformUrunBilgileriD::open(main);
    }
    // the user's typing searches, the program's writing does not
    void activate()
    {
        main.widget.show();
        QVERIFY(QTest::qWaitForWindowActive(&main.widget));
        w->urunAdi->setFocus();
        w->urunAdi->clear(); // the current row's name
    }
    QStringList listed()
    {
        QStringList names;
        // Reads column 1, the product name, of every grid row in display order.
        for (int r = 0; r < w->DBGrid1->model()->rowCount(); ++r)
            names << w->DBGrid1->model()->index(r, 1).data().toString();
        return names;
    }
    void selectRow(int row) { w->DBGrid1->setCurrentIndex(w->DBGrid1->model()->index(row, 0)); }

    ShopFixture f;
    FakeMainWindow main;
    TformUrunBilgileriD *w = nullptr;
    int cay = 0;
    const QList<RecordingOutput::Sent> &sent() const { return main.output.sent; }
};

} // namespace

class TestProductEditor : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void searches()
    {
        EditorShop s;
        QCOMPARE(s.listed(), (QStringList{"Ayran", "İncir %5", "IRMAK Un", "Çay"})); // newest first
        s.activate();
        QCOMPARE(s.listed(), (QStringList{"Ayran", "İncir %5", "IRMAK Un", "Çay"}));
        typeText(s.w->urunAdi, QStringLiteral("ır"));
        QCOMPARE(s.listed(), QStringList{"IRMAK Un"});
        s.w->urunAdi->clear();
        // The percent sign is matched as a literal character rather than as a wildcard, so only
        // "İncir %5" is listed.
        typeText(s.w->urunAdi, QStringLiteral("%"));
        QCOMPARE(s.listed(), QStringList{"İncir %5"});

        s.w->ComboKategoriler->setCurrentText(QStringLiteral("İçecek"));
        // The change handler is called directly after setting the combo text, and it narrows the
        // list to the chosen group.
        s.w->ComboKategorilerChange();
        QCOMPARE(s.listed(), (QStringList{"Ayran", "Çay"}));
        QCOMPARE(s.w->ComboKategoriler->itemText(0), QString());

        s.w->seriNumarasi->setText(QStringLiteral("111"));
        // Return with a known barcode narrows the list to that product without showing any dialog.
        QTest::keyClick(s.w->seriNumarasi, Qt::Key_Return);
        QCOMPARE(s.listed(), QStringList{"Çay"});
        QVERIFY(s.f.env.dialogs().shown().isEmpty());

        s.w->seriNumarasi->setText(QStringLiteral("999"));
        QTest::keyClick(s.w->seriNumarasi, Qt::Key_Return);
        QCOMPARE(s.f.env.dialogs().lastText(), QStringLiteral("Belirtilen Seri Numarasına Sahip Bir Ürün Bulunamadı."));
        QCOMPARE(s.listed(), (QStringList{"Ayran", "Çay"})); // the group search stays

        s.w->seriNumarasi->clear();
        // Typing "1a2" leaves "12": the barcode field keeps digits only.
        typeText(s.w->seriNumarasi, QStringLiteral("1a2"));
        QCOMPARE(s.w->seriNumarasi->text(), QStringLiteral("12")); // digits only
    }

    void deletion_data()
    {
        QTest::addColumn<bool>("ctrlDel"); // the grid's Ctrl+Del, else "Ürünü Sil"
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<dialogs::Answer>>("answers");
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<QString>("message");
        // "Ürünü Sil" refuses a product with stock and asks nothing else, so no answer is queued.
        QTest::newRow("stock refused") << false << "Ayran" << QList<dialogs::Answer>{} << false
                                       << "Bu Ürünün Stoğu mevcut olduğundan Kayıtlardan Silmenize İzin Verilmedi.";
        QTest::newRow("no stock, yes") << false << "Çay" << QList<dialogs::Answer>{dialogs::Answer::Yes} << true
                                       << "Seçili Kaydı Silmek İstediğinizden Emin misiniz ?";
        QTest::newRow("no stock, no") << false << "Çay" << QList<dialogs::Answer>{dialogs::Answer::No} << false
                                      << "Seçili Kaydı Silmek İstediğinizden Emin misiniz ?";
        // the grid's delete asks its own question and tests no stock
        QTest::newRow("Ctrl+Del, stock, ok") << true << "Ayran" << QList<dialogs::Answer>{dialogs::Answer::Ok} << true
                                             << "Kayıt silinsin mi?";
        QTest::newRow("Ctrl+Del, cancel") << true << "Çay" << QList<dialogs::Answer>{dialogs::Answer::Cancel} << false
                                          << "Kayıt silinsin mi?";
    }
    void deletion()
    {
        QFETCH(bool, ctrlDel);
        QFETCH(QString, name);
        QFETCH(QList<dialogs::Answer>, answers);
        QFETCH(bool, deleted);
        QFETCH(QString, message);
        EditorShop s;
        for (dialogs::Answer a : answers)
            s.f.env.dialogs().queue(a);
        // The row is found by name in the current listing, so the test does not depend on the
        // insertion order.
        s.selectRow(int(s.listed().indexOf(name)));
        if (ctrlDel)
            QTest::keyClick(s.w->DBGrid1, Qt::Key_Delete, Qt::ControlModifier);
        else
            s.w->N1Click();
        QCOMPARE(s.f.env.dialogs().lastText(), message);
        // The title is checked only when "Ürünü Sil" actually asked its question.
        if (!answers.isEmpty() && !ctrlDel)
            QCOMPARE(s.f.env.dialogs().shown().last().title, QStringLiteral("Ürün Bilgileri Değişikliği"));
        // Only the grid's Ctrl+Del asks with Ok and Cancel buttons.
        if (ctrlDel)
            QCOMPARE(s.f.env.dialogs().shown().last().buttons, dialogs::Buttons::OkCancel);
        // Four products are seeded, so a deletion leaves three.
        QCOMPARE(productCount(*s.f.connection), deleted ? 3 : 4);
        QCOMPARE(s.listed().contains(name), !deleted);
    }

    void stockEditWritesBothFields()
    {
        EditorShop s;
        QAbstractItemModel *model = s.w->DBGrid1->model();
        // Row 3 is Çay because it is the oldest product and the grid lists newest first; column 6
        // holds the stock.
        const QModelIndex stock = model->index(3, 6); // Çay
        // Non-numeric text is rejected by setData, and the stored stock stays 0.
        QVERIFY(!model->setData(stock, QStringLiteral("1a"), Qt::EditRole));
        QCOMPARE(productMoney(*s.f.connection, s.cay, QStringLiteral("StoktakiBirimMiktari")), m("0"));
        QVERIFY(model->setData(stock, QStringLiteral("12,5"), Qt::EditRole));
        // The accepted edit is held as a pending row until commitPendingRow writes it; the write
        // then sets both stock fields even though only one column was edited.
        QVERIFY(s.w->gridModel().commitPendingRow());
        QCOMPARE(productMoney(*s.f.connection, s.cay, QStringLiteral("StoktakiBirimMiktari")), m("12,5"));
        QCOMPARE(productMoney(*s.f.connection, s.cay, QStringLiteral("StoktakiBirimMiktari2")), m("12,5"));
    }

    void selectionLists_data()
    {
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<bool>("lowStock");
        QTest::addColumn<bool>("nearExpiry");
        const QDate today = QDate::currentDate();
        // Both boundaries are inclusive: a stock of exactly 10 is listed as low, while 10,0001 is
        // not.
        QTest::newRow("stock 10") << QVariantMap{{"StoktakiBirimMiktari2", money("10")}} << true << false;
        QTest::newRow("stock 10,0001") << QVariantMap{{"StoktakiBirimMiktari2", money("10,0001")}} << false << false;
        // Expiry is compared by day: today plus 30 days at 23:59 is still near, today plus 31 days
        // is not, and a long-expired product is also listed.
        QTest::newRow("expiry +30 late in the day")
            << QVariantMap{{"SonKullanmaTarihi", QDateTime(today.addDays(30), QTime(23, 59))}} << false << true;
        QTest::newRow("expiry +31") << QVariantMap{{"SonKullanmaTarihi", today.addDays(31).startOfDay()}} << false << false;
        QTest::newRow("expired") << QVariantMap{{"SonKullanmaTarihi", today.addDays(-400).startOfDay()}} << false << true;
    }
    void selectionLists()
    {
        QFETCH(QVariantMap, values);
        QFETCH(bool, lowStock);
        QFETCH(bool, nearExpiry);
        ShopFixture f;
        FakeMainWindow main(*f.shop);
        // Rows that do not set a stock get 50, so an expiry row never lands on the low-stock list
        // as well.
        values.insert(QStringLiteral("StoktakiBirimMiktari2"), values.value(QStringLiteral("StoktakiBirimMiktari2"), money("50")));
        addProduct(*f.connection, QStringLiteral("Süt"), QStringLiteral("1"), values);
        TformUrunBilgileriD *w = TformUrunBilgileriD::open(main);
        w->BitBtn6Click();
        w->BitBtn7Click();
        // Each of the two lists either opens a preview or shows its message, so the preview count
        // equals the number of lists the product belongs to.
        QCOMPARE(main.output.previewed().size(), int(lowStock) + int(nearExpiry));
        QStringList expected;
        if (!lowStock)
            expected << QStringLiteral("Tükenmiş-Tükenmekte Olan Ürünler Bulunmamaktadır.");
        if (!nearExpiry)
            expected << QStringLiteral("Son Kullanma Tarihi Yaklaşan-Geçen Ürünler Bulunmamaktadır.");
        QCOMPARE(f.env.dialogs().texts(), expected);
    }

    void emptyShop()
    {
        ShopFixture f;
        FakeMainWindow main(*f.shop);
        TformUrunBilgileriD *w = TformUrunBilgileriD::open(main);
        // The recorder captures every sheet the export writes while it exists, so the test can
        // read the cells.
        platform::SheetRecorder sheets;
        // With no rows, delete returns without asking anything.
        w->N1Click(); // nothing to delete, nothing asked
        QVERIFY(f.env.dialogs().shown().isEmpty());
        w->BitBtnExcelClick();
        QCOMPARE(f.env.dialogs().lastText(), QStringLiteral("Lütfen Önce Ürün Ekleyiniz."));
        QVERIFY(sheets.sheets().isEmpty());
        report::Report list;
        prepareProductList(*f.shop, list);
        // Even an empty list prepares one page with its headings and zero totals.
        QCOMPARE(list.prepared().pages.size(), 1); // the headings and zero totals
    }

    // a 13-digit barcode, a five-figure stock and every column's title show
    // whole, whatever the screen's width
    void barcodeStockAndTitlesShowWhole()
    {
        EditorShop s;
        // Polishing first makes the font and column widths final before they are measured.
        s.w->DBGrid1->ensurePolished();
        const QFontMetrics metrics(s.w->DBGrid1->font());
        QVERIFY(s.w->DBGrid1->columnWidth(2) > metrics.horizontalAdvance(QStringLiteral("8690000000017")));
        QVERIFY(s.w->DBGrid1->columnWidth(6) > metrics.horizontalAdvance(QStringLiteral("10.000,00")));
        const QFontMetrics titles(s.w->DBGrid1->horizontalHeader()->font());
        const QAbstractItemModel *model = s.w->DBGrid1->model();
        for (int column = 0; column < model->columnCount(); ++column) {
            const QString title = model->headerData(column, Qt::Horizontal).toString();
            // Each title needs more than 8 pixels to spare beyond its text width; the failing
            // title is printed in the message.
            QVERIFY2(s.w->DBGrid1->columnWidth(column) > titles.horizontalAdvance(title) + 8, qPrintable(title));
        }
    }

    // the box shows the selected product's name; letters typed after focusing
    // it, by a click or by the keyboard, replace the name instead of adding to it
    void typingReplacesTheShownName_data()
    {
        QTest::addColumn<bool>("click");
        QTest::newRow("clicked") << true;
        QTest::newRow("focused") << false;
    }
    void typingReplacesTheShownName()
    {
        QFETCH(bool, click);
        EditorShop s;
        s.main.widget.show();
        QVERIFY(QTest::qWaitForWindowActive(&s.main.widget));
        // Focusing the grid makes the name box show the selected row's name, which must be
        // non-empty for the replacement to be tested.
        s.w->DBGrid1->setFocus();
        QVERIFY(!s.w->urunAdi->text().isEmpty());
        if (click)
            QTest::mouseClick(s.w->urunAdi, Qt::LeftButton, {}, QPoint(4, s.w->urunAdi->height() / 2));
        else
            s.w->urunAdi->setFocus();
        // Pending focus events are processed so the box's focus handling runs before the keys
        // arrive.
        QCoreApplication::processEvents();
        QTest::keyClicks(s.w->urunAdi, QStringLiteral("ayr"));
        QCOMPARE(s.w->urunAdi->text(), QStringLiteral("ayr"));
        QCOMPARE(s.listed(), QStringList{QStringLiteral("Ayran")});
    }

    void exportCells()
    {
        EditorShop s;
        platform::SheetRecorder sheets;
        // Ayran's VAT is set to 8, so its VAT cell must come out as an integer.
        s.f.connection->exec(QStringLiteral("UPDATE [Urunler] SET [KDV] = 8 WHERE [UrunAdi] = 'Ayran'"));
        s.activate();
        // "a" matches Ayran, Çay and IRMAK Un, ignoring case; "İncir %5" has no a and is left out
        // of the export.
        typeText(s.w->urunAdi, QStringLiteral("a"));
        s.w->BitBtnExcelClick();
        QCOMPARE(sheets.sheets().size(), 1);
        const platform::SheetCells &cells = sheets.sheets().first();
        QCOMPARE(cells.at(1, 1).toString(), QStringLiteral("Ürün Adı"));
        QCOMPARE(cells.at(1, 7).toString(), QStringLiteral("Grup Adı"));
        // Row 1 holds the headings and rows 2 to 4 the three listed products.
        QCOMPARE(cells.lastRow(), 4); // Ayran, Çay, IRMAK Un: the listed products
        QCOMPARE(cells.at(2, 1).toString(), QStringLiteral("Ayran"));
        QCOMPARE(cells.at(2, 2).toString(), QStringLiteral("444"));
        // Row 3 is Çay, whose column 5 amount is 0.
        QCOMPARE(cells.at(3, 5).value<Money>(), m("0"));
        QCOMPARE(cells.at(3, 7).toString(), QStringLiteral("İçecek"));
        QCOMPARE(cells.at(2, 6).metaType().id(), QMetaType::LongLong); // VAT: a number
    }

    void labelKeys_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("prints");
        // Only Ctrl without other modifiers prints; adding Shift, or using Alt instead, sends
        // nothing.
        QTest::newRow("Ctrl+B") << int(Qt::ControlModifier) << true;
        QTest::newRow("Ctrl+Shift+B") << int(Qt::ControlModifier | Qt::ShiftModifier) << false;
        QTest::newRow("Alt+B") << int(Qt::AltModifier) << false;
    }
    void labelKeys()
    {
        QFETCH(int, modifiers);
        QFETCH(bool, prints);
        EditorShop s;
        s.activate();
        s.w->seriNumarasi->setFocus();
        QTest::keyClick(s.w->seriNumarasi, Qt::Key_B, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(s.sent().size(), prints ? 1 : 0);
        if (prints) {
            QCOMPARE(s.sent().first().way, Output::Print);
            // A directly printed label has exactly one page.
            QCOMPARE(s.sent().first().report.prepared().pages.size(), 1);
        }
        // The B1 action always opens a preview, whatever the key test sent before.
        s.w->B1->trigger();
        QCOMPARE(s.sent().last().way, Output::Preview);
    }
};

DORNIKA_TEST(TestProductEditor)

#include "TestProductEditor.moc"
