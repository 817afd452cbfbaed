/*
 * Drives the product picker window TFormUrunListesi through openProductPicker and checks what it
 * hands to a ProductPickTarget. PickerShop builds a shop of named products plus one nameless row,
 * a FakeMainWindow over that shop, a fake sales screen and a PickSpy recording picks and closings.
 * The tests cover the Turkish-aware name search, picking by double click or mouse wheel, closing
 * without a pick, and the rule of one picker at a time that closes with its parent or its target.
 * Picker windows are deleted later, so tests flush deferred deletes before checking that a
 * QPointer to one went null.
 */
#include "FakeMainWindow.h"
#include "ProductTestData.h"
#include "ShopFixture.h"
#include "TestRegistry.h"

#include "products/ProductPicker.h"
#include "products/ProductRecord.h"
#include "products/TFormUrunListesi.h"
#include "db/DataSet.h"
#include "db/ShopData.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>

using namespace products;
using namespace producttest;
namespace {

// Runs pending deleteLater calls now, so a closed picker is really destroyed and QPointers to it
// read null.
void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Column 1 of the picker's grid holds the product name; the rows are read in the order the model
// shows them.
QStringList listedNames(TFormUrunListesi *picker)
{
    QAbstractItemModel *model = picker->DBGrid1->model();
    QStringList names;
    for (int r = 0; r < model->rowCount(); ++r)
        names << model->index(r, 1).data().toString();
    return names;
}

// Selects a row, then calls the double-click handler directly, which is the picker's pick action.
void pickRow(TFormUrunListesi *picker, int row)
{
    picker->DBGrid1->setCurrentIndex(picker->DBGrid1->model()->index(row, 0));
    picker->DBGrid1DblClick();
}

// a window choosing a product: what it was handed, how often the picker closed
struct PickSpy : QObject, ProductPickTarget {
    // Copies each pick, so a test can check every field after the picker is gone.
    void productPicked(const PickedProduct &product) override { picks << product; }
    void productPickerClosed() override { ++closings; }
    QList<PickedProduct> picks;
    int closings = 0;
};

// a shop of a few products, one of them without a name
struct PickerShop {
    // f is declared before main, so the shop exists when main is built over it; reordering the
    // members would hand main an unbuilt shop.
    PickerShop() : main(*f.shop)
    {
        // Each barcode is "B" plus the name's first three characters, so "Fındık" gets "BFın". All
        // share the prices 2 and 3,25, VAT 8 and the unit "Adet".
        for (const char *name : {"ŞEKER TOZ", "Şekerpare", "IRMAK", "İncir Reçeli", "O'Neil Çay", "İndirim %50 Sabun",
                                 "Fındık"})
            addProduct(*f.connection, QString::fromUtf8(name), QStringLiteral("B") + QString::fromUtf8(name).left(3),
                       {{QStringLiteral("BirimAlisFiyati"), QVariant::fromValue(m("2"))},
                        {QStringLiteral("BirimSatisFiyati"), QVariant::fromValue(m("3,25"))},
                        {QStringLiteral("KDV"), 8},
                        {QStringLiteral("UrunBirim"), QStringLiteral("Adet")}});
        // A row with only a barcode and no name: it shows when the picker opens but not once a
        // search has run.
        f.connection->insert(QStringLiteral("Urunler"), {{QStringLiteral("SeriNumarasi"), QStringLiteral("000")}});
    }
    TFormUrunListesi *open(ProductPickTarget &target, QWidget *over = nullptr)
    {
        // The picker is reached through current() because openProductPicker does not return it.
        openProductPicker(main, target, over);
        return TFormUrunListesi::current();
    }
    ShopFixture f;
    FakeMainWindow main;
    FakeSalesScreen sales;
    PickSpy spy;
};

} // namespace

class TestProductPicker : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // the picker's and the editor's "Miktar": no leading zeros, what is stored
    void quantityText_data()
    {
        // stockText keeps every stored decimal up to four, with at least two, a point for
        // thousands and a comma for decimals. A null value gives an empty text.
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("38,75") << QVariant::fromValue(m("38,75")) << "38,75";
        QTest::newRow("zero") << QVariant::fromValue(m("0")) << "0,00";
        QTest::newRow("thousands") << QVariant::fromValue(m("1250")) << "1.250,00";
        QTest::newRow("negative") << QVariant::fromValue(m("-2,5")) << "-2,50";
        // weighed: every stored decimal, as the A4 list prints it, never rounded to two
        QTest::newRow("weighed") << QVariant::fromValue(m("36,417")) << "36,417";
        QTest::newRow("four decimals, thousands") << QVariant::fromValue(m("1234,5675")) << "1.234,5675";
        QTest::newRow("below a kuruş, negative") << QVariant::fromValue(m("-0,0005")) << "-0,0005";
        QTest::newRow("none") << QVariant() << "";
    }
    void quantityText()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, shown);
        QCOMPARE(stockText(stored), shown);
    }

    void search_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("listed");
        // Matching folds case by Turkish rules: "I" pairs with "ı" and "İ" with "i", so "irm" does
        // not find IRMAK. The quote and the percent sign match as plain characters, and a match
        // may start anywhere in the name.
        QTest::newRow("dotless capital") << "ırm" << QStringList{"IRMAK"};
        QTest::newRow("dotted i is not ı") << "irm" << QStringList{};
        QTest::newRow("capital Ş") << "şeker" << QStringList{"ŞEKER TOZ", "Şekerpare"};
        QTest::newRow("capital İ") << "incir" << QStringList{"İncir Reçeli"};
        QTest::newRow("quote") << "o'n" << QStringList{"O'Neil Çay"};
        QTest::newRow("percent is a letter") << "%5" << QStringList{"İndirim %50 Sabun"};
        QTest::newRow("in the middle") << "ndı" << QStringList{"Fındık"};
    }
    void search()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, listed);
        PickerShop s;
        TFormUrunListesi *picker = s.open(s.spy);
        // Eight rows: the seven named products and the nameless one.
        QCOMPARE(picker->DBGrid1->model()->rowCount(), 8); // every product, by name
        typeText(picker->urunAdi, typed);
        QCOMPARE(listedNames(picker), listed);
    }

    void emptiedSearchKeepsTheListUntilTheNextKey()
    {
        PickerShop s;
        TFormUrunListesi *picker = s.open(s.spy);
        // "re" matches Şekerpare and İncir Reçeli.
        typeText(picker->urunAdi, QStringLiteral("re"));
        QCOMPARE(listedNames(picker).size(), 2);
        QTest::keyClick(picker->urunAdi, Qt::Key_Backspace);
        QTest::keyClick(picker->urunAdi, Qt::Key_Backspace);
        QVERIFY(picker->urunAdi->text().isEmpty());
        // Emptying the box by keys keeps the last narrowed list: the five names containing "r".
        // The list does not widen to every product.
        QCOMPARE(listedNames(picker).size(), 5); // what "r" found
        QTest::keyClick(picker->urunAdi, Qt::Key_Backspace);
        // A key on the already empty box lists every named product: seven, without the nameless
        // row.
        QCOMPARE(listedNames(picker).size(), 7); // every product with a name
    }

    // the pick is handed over whole, the picker closes and the shared product
    // table is left unnarrowed; over no window the picker is the main window's
    void pickHandsTheProductOver()
    {
        PickerShop s;
        // The shared table is narrowed to one product before the picker opens. The picker's own
        // query must not be limited by it, and after the pick the test expects the table's filter
        // to be empty.
        auto narrowed = s.main.shop().tableUrunler.narrow(db::eq(QStringLiteral("UrunNo"), 2));
        QPointer<TFormUrunListesi> picker = s.open(s.spy);
        QCOMPARE(picker->parentWidget(), s.main.mainWidget());
        QVERIFY(s.sales.window.isEnabled()); // blocking the screen is the caller's
        typeText(picker->urunAdi, QStringLiteral("fın"));
        pickRow(picker, 0);
        QCOMPARE(s.spy.picks.size(), 1);
        const PickedProduct &p = s.spy.picks.first();
        QCOMPARE(p.urunAdi, QStringLiteral("Fındık"));
        QCOMPARE(p.seriNumarasi, QStringLiteral("BFın"));
        QCOMPARE(p.satisFiyati, m("3,25"));
        QCOMPARE(p.alisFiyati, m("2"));
        QCOMPARE(p.kdv, 8);
        // Category 1 is the one addProduct leaves on the picked product, which the picker hands
        // over unchanged.
        QCOMPARE(p.kategoriNo, 1);
        QCOMPARE(s.spy.closings, 1);
        QVERIFY(s.main.shop().tableUrunler.filter().isEmpty());
        // The picker deletes itself later, so it is still alive until deferred deletes run.
        flushDeletes();
        QVERIFY(!picker);
    }

    // the wheel moves the current row by the desktop's lines a notch, and a pick takes that row
    void theWheelMovesTheCurrentRow()
    {
        PickerShop s;
        TFormUrunListesi *picker = s.open(s.spy);
        QTableView *grid = picker->DBGrid1;
        // The desktop setting is global to the application, so it is saved here and restored
        // before the final turn.
        const int lines = QApplication::wheelScrollLines();
        QApplication::setWheelScrollLines(2);
        // Sends one wheel event to the grid's viewport and returns the current row it leaves. With
        // two lines per notch, a delta of −120 moves two rows down.
        const auto turn = [grid](int delta) {
            const QPointF at(grid->viewport()->rect().center());
            QWheelEvent wheel(at, grid->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(grid->viewport(), &wheel);
            return grid->currentIndex().row();
        };
        grid->setCurrentIndex(grid->model()->index(0, 1));
        QCOMPARE(turn(-120), 2);  // towards the user: down
        QCOMPARE(turn(-120), 4);
        QCOMPARE(turn(120), 2);   // away: up
        QCOMPARE(turn(120), 0);
        QCOMPARE(turn(120), 0);   // no further than the first
        // Five more notches ask for ten rows; the current row stops at the last one.
        for (int i = 0; i < 5; ++i)
            turn(-120);
        QCOMPARE(grid->currentIndex().row(), grid->model()->rowCount() - 1); // nor past the last
        QApplication::setWheelScrollLines(lines);
        // Restored to the desktop's own lines, one notch still moves the row. The pick must take
        // whatever row the wheel left current.
        turn(120);
        const QString under = grid->model()->index(grid->currentIndex().row(), 1).data().toString();
        picker->DBGrid1DblClick();
        QCOMPARE(s.spy.picks.size(), 1);
        QCOMPARE(s.spy.picks.first().urunAdi, under);
    }

    void closedWithoutAPick()
    {
        PickerShop s;
        QPointer<TFormUrunListesi> picker = s.open(s.spy);
        // BitBtn1 closes the picker: the target hears one closing and no pick.
        QTest::mouseClick(picker->BitBtn1, Qt::LeftButton);
        flushDeletes();
        QVERIFY(!picker);
        QVERIFY(s.spy.picks.isEmpty());
        QCOMPARE(s.spy.closings, 1);
    }

    void pickOnAnEmptyListDoesNothing()
    {
        PickerShop s;
        QPointer<TFormUrunListesi> picker = s.open(s.spy);
        // "yok" matches no product, so the grid is empty and the pick has no row to hand over.
        typeText(picker->urunAdi, QStringLiteral("yok"));
        picker->DBGrid1DblClick();
        flushDeletes();
        QVERIFY(picker && picker->isVisible());
        QVERIFY(s.spy.picks.isEmpty());
        QCOMPARE(s.spy.closings, 0);
    }

    void onePickerAtATimeAndItGoesWithItsOpener()
    {
        PickerShop s;
        QPointer<TFormUrunListesi> first = s.open(s.spy);
        PickSpy second;
        // A second open replaces the first picker and tells the first target it closed.
        QPointer<TFormUrunListesi> other = s.open(second);
        flushDeletes();
        QVERIFY(!first);
        QCOMPARE(s.spy.closings, 1); // the first caller hears its picker went
        QCOMPARE(TFormUrunListesi::current(), other.data());

        auto opener = std::make_unique<QWidget>();
        PickSpy third;
        // Given an opener, the picker becomes that widget's child.
        QPointer<TFormUrunListesi> child = s.open(third, opener.get());
        QCOMPARE(child->parentWidget(), opener.get());
        // Deleting the parent deletes its child picker at once, so no flush is needed before the
        // check.
        opener.reset();
        QVERIFY(!child);
        QVERIFY(!TFormUrunListesi::current());

        // a target that goes takes its picker, the main window's, with it
        auto gone = std::make_unique<PickSpy>();
        // With no opener, the picker hangs under the main window. Its target's destruction still
        // removes it, though only after deferred deletes run.
        QPointer<TFormUrunListesi> orphan = s.open(*gone);
        gone.reset();
        flushDeletes();
        QVERIFY(!orphan);
        QVERIFY(!TFormUrunListesi::current());
    }
};

DORNIKA_TEST(TestProductPicker)
#include "TestProductPicker.moc"
