/*
 * Exercises the sale price calculator window and the formulas behind it: what its boxes show as
 * the user types, what "Fiyatı Uygula" writes back into the window that opened it, how its boxes
 * limit input and move focus, how the formulas round and refuse overflow, and how the product
 * record window opens one calculator and keeps it. Opener gives each test a parent window with two
 * price boxes for the calculator to write into. Closed or applied calculators are deleted later,
 * so flushDeletes runs after each test and wherever a QPointer must see the deletion.
 */
#include "FakeMainWindow.h"
#include "ProductTestData.h"
#include "ShopFixture.h"
#include "TestRegistry.h"

#include "products/SalePriceFormulas.h"
#include "core/Error.h"
#include "products/TFormSatisFiyatiHesabi.h"
#include "products/TFormUrunKayit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace products;
using namespace producttest;
using Target = TFormSatisFiyatiHesabi::Target;

// Lets Target serve as a QTest data column and a QFETCH type.
Q_DECLARE_METATYPE(TFormSatisFiyatiHesabi::Target)

namespace {

// Objects passed to deleteLater are destroyed only when their DeferredDelete events are sent. With
// no event loop running, this sends them, so a QPointer to a closed calculator turns null.
void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// the window a calculator writes into: two price boxes
struct Opener {
    QWidget window;
    QLineEdit *purchase = new QLineEdit(&window);
    QLineEdit *sale = new QLineEdit(&window);
    // The VAT rate is passed as text, 18 unless a test gives another. The calculator is parented
    // to window, so it goes away with the Opener.
    TFormSatisFiyatiHesabi *open(Target target, const QString &vat = QStringLiteral("18"))
    {
        return TFormSatisFiyatiHesabi::open(&window, target, purchase, sale, vat);
    }
};

} // namespace

class TestSalePriceCalculator : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs after every test function, so no calculator closed in one test outlives it into the
    // next.
    void cleanup() { flushDeletes(); }

    // What the boxes show after the user types, in this order: the margin
    // (written, not typed), list price, discount, purchase price, "Kdv Dahil",
    // sale price. The VAT rate handed over is 18.
    void computes_data()
    {
        QTest::addColumn<QString>("margin");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("purchase");
        QTest::addColumn<bool>("included");
        QTest::addColumn<QString>("sale");
        QTest::addColumn<QString>("wantPurchase");
        QTest::addColumn<QString>("wantSale");
        QTest::addColumn<QString>("wantMargin");
        QTest::addColumn<QString>("wantWithoutVat");
        // With VAT 18 and a margin of 15, the sale is the purchase times 1,18 times 1,15. A list
        // price of 100 less 10 % gives 90,00, and 90 × 1,357 gives 122,13.
        QTest::newRow("100 less 10 %") << "15" << "100" << "10" << "" << false << "" << "90,00" << "122,13" << "15" << "";
        QTest::newRow("no discount copies the list price")
            << "15" << "100" << "" << "" << false << "" << "100" << "135,70" << "15" << "";
        QTest::newRow("100 % discount") << "15" << "100" << "100" << "" << false << "" << "0,00" << "0,00" << "15" << "";
        // 100 × 1,18 = 118, and 118 × 1,15 gives 135,70.
        QTest::newRow("VAT and margin on top") << "15" << "" << "" << "100" << false << "" << "100" << "135,70" << "15" << "";
        // With "Kdv Dahil" only the margin is added: 100 × 1,15 = 115,00. Label4 shows the price
        // without VAT: 100 / 1,18 ≈ 84,746, shown as 84,75.
        QTest::newRow("Kdv Dahil") << "15" << "" << "" << "100" << true << "" << "100" << "115,00" << "15" << "84,75";
        // A margin of "-", or no margin at all, adds VAT alone, giving 118,00.
        QTest::newRow("margin -") << "-" << "" << "" << "100" << false << "" << "100" << "118,00" << "-" << "";
        QTest::newRow("no margin") << "" << "" << "" << "100" << false << "" << "100" << "118,00" << "" << "";
        // Typing a sale works backwards: 150 / 118 ≈ 1,2712, so the margin becomes 27,12. With no
        // purchase price, or one of 0, the margin is left at 15.
        QTest::newRow("sale gives the margin") << "15" << "" << "" << "100" << false << "150" << "100" << "150" << "27,12" << "";
        QTest::newRow("sale without a purchase price") << "15" << "" << "" << "" << false << "150" << "" << "150" << "15" << "";
        QTest::newRow("sale over a purchase price of 0") << "15" << "" << "" << "0" << false << "150" << "0" << "150" << "15" << "";
    }
    void computes()
    {
        QFETCH(QString, margin);
        QFETCH(QString, list);
        QFETCH(QString, discount);
        QFETCH(QString, purchase);
        QFETCH(bool, included);
        QFETCH(QString, sale);
        ShopFixture f; // scripted dialogs: an error box would be recorded
        Opener o;
        TFormSatisFiyatiHesabi *w = o.open(Target::ProductRecord);
        // The margin is set directly, with no key events. The other boxes get typed keys, so the
        // window reacts as it would to a user.
        w->KarOrani->setText(margin);
        QTest::keyClicks(w->indirimsizAF, list);
        QTest::keyClicks(w->i1, discount);
        QTest::keyClicks(w->alisFiyati, purchase);
        if (included)
            w->kdvDahil->click();
        // The sale box already holds a computed price, so it is cleared first; otherwise the typed
        // keys would be added to it.
        if (!sale.isEmpty()) {
            w->satisFiyati->clear();
            QTest::keyClicks(w->satisFiyati, sale);
        }

        QTEST(w->alisFiyati->text(), "wantPurchase");
        QTEST(w->satisFiyati->text(), "wantSale");
        QTEST(w->KarOrani->text(), "wantMargin");
        // isVisibleTo checks the label against the calculator itself, which need not be shown on
        // screen.
        QCOMPARE(w->Label4->isVisibleTo(w), included);
        if (included)
            QTEST(w->Label4->text(), "wantWithoutVat");
        // No dialog may have come up while typing; the fixture records dialogs instead of showing
        // them.
        QVERIFY(f.env.dialogs().shown().isEmpty());
        w->close();
    }

    // "Fiyatı Uygula" with a purchase price of 100 at 18 %: the sale box
    // emptied or not, "Kdv Dahil" or not, for each target
    void applies_data()
    {
        QTest::addColumn<Target>("target");
        QTest::addColumn<bool>("included");
        QTest::addColumn<bool>("emptySale");
        QTest::addColumn<QString>("wantPurchase");
        QTest::addColumn<QString>("wantSale");
        QTest::addColumn<QString>("message");
        // Applied in the record window, the opener's purchase box gets the price with VAT, 118,00,
        // and its sale box gets 135,70.
        QTest::newRow("record window") << Target::ProductRecord << false << false << "118,00" << "135,70" << "";
        QTest::newRow("record window, Kdv Dahil") << Target::ProductRecord << true << false << "100" << "115,00" << "";
        // Here the purchase box is already written when the missing sale price is reported. The
        // add tab row keeps both boxes at "old".
        QTest::newRow("record window, no sale price")
            << Target::ProductRecord << false << true << "118,00" << "" << "Lütfen Satış Fiyatını Girin.";
        QTest::newRow("add tab") << Target::AddTab << false << false << "118,00" << "135,70" << "";
        QTest::newRow("add tab, no sale price") << Target::AddTab << false << true << "old" << "old"
                                                << "Lütfen Satış Fiyatını Girin.";
    }
    void applies()
    {
        QFETCH(Target, target);
        QFETCH(bool, included);
        QFETCH(bool, emptySale);
        QFETCH(QString, message);
        ShopFixture f;
        Opener o;
        // Both boxes start at "old", so any box left untouched can be told apart.
        o.purchase->setText(QStringLiteral("old"));
        o.sale->setText(QStringLiteral("old"));
        QPointer<TFormSatisFiyatiHesabi> w = o.open(target);
        // CheckBox1 is expected to be true only for the record window target, and CheckBox2 only
        // for the add tab.
        QCOMPARE(w->CheckBox1, target == Target::ProductRecord);
        QCOMPARE(w->CheckBox2, target == Target::AddTab);
        QTest::keyClicks(w->alisFiyati, QStringLiteral("100"));
        if (included)
            w->kdvDahil->click();
        if (emptySale)
            w->satisFiyati->clear();
        w->fiyatiUygula->click();
        // Applying closes the calculator unless a message came up; sending the deferred deletes
        // lets the QPointer show which of the two happened.
        flushDeletes();

        QTEST(o.purchase->text(), "wantPurchase");
        QTEST(o.sale->text(), "wantSale");
        QCOMPARE(bool(w), !message.isEmpty()); // a message keeps the calculator open
        QCOMPARE(f.env.dialogs().lastText(), message);
    }

    // The opener's box holds 5 but the calculator's own purchase box is empty, so applying asks
    // for a purchase price and writes nothing back.
    void noPurchasePriceIsAskedFor()
    {
        ShopFixture f;
        Opener o;
        o.purchase->setText(QStringLiteral("5"));
        QPointer<TFormSatisFiyatiHesabi> w = o.open(Target::AddTab);
        w->fiyatiUygula->click();
        QCOMPARE(f.env.dialogs().lastText(), QStringLiteral("Lütfen Alış Fiyatını Girin."));
        QCOMPARE(o.purchase->text(), QStringLiteral("5"));
        QVERIFY(w);
        // iptal closes the calculator without writing; it is gone only after the deferred deletes
        // are sent.
        w->iptal->click();
        flushDeletes();
        QVERIFY(!w);
    }

    void boxesTakeTenCharactersAtMost()
    {
        Opener o;
        // At VAT 0 the sale is just the purchase plus the margin the window starts with.
        TFormSatisFiyatiHesabi *w = o.open(Target::ProductRecord, QStringLiteral("0"));
        // Twelve digits are typed; only the first ten stay.
        QTest::keyClicks(w->alisFiyati, QStringLiteral("123456789012"));
        QCOMPARE(w->alisFiyati->text(), QStringLiteral("1234567890"));
        // what the window writes itself is not cut: the sale price is whole
        QCOMPARE(w->satisFiyati->text(), QStringLiteral("1419753073,50"));
        // The leading comma and the letter are refused, while the comma after a digit stays,
        // leaving 5,5.
        QTest::keyClicks(w->i1, QStringLiteral(",5,5a"));
        QCOMPARE(w->i1->text(), QStringLiteral("5,5"));
        w->close();
    }

    void focusSkipsAnUnusableDiscount()
    {
        Opener o;
        QPointer<TFormSatisFiyatiHesabi> w = o.open(Target::ProductRecord);
        // Focus changes reach widgets only in an active window, so the test waits for activation
        // first.
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->i1->setFocus(); // no list price to take a discount from
        // QTRY_VERIFY waits, because the move to the purchase box may come after the focus event.
        QTRY_VERIFY(w->alisFiyati->hasFocus());
        // leaving the empty discount asks for the purchase price once more: let that pass first
        QCoreApplication::processEvents();
        // With a list price of 100 there is something to take a discount from, so focus given to
        // i1 now stays there.
        QTest::keyClicks(w->indirimsizAF, QStringLiteral("100"));
        w->i1->setFocus();
        QCoreApplication::processEvents();
        QVERIFY(w->i1->hasFocus());
        w->satisFiyati->setFocus(); // left empty: back to the purchase price
        QTRY_VERIFY(w->alisFiyati->hasFocus());
        w->close();
    }

    void roundsOnceHalfAwayFromZero_data()
    {
        QTest::addColumn<QString>("purchase");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("margin");
        QTest::addColumn<QString>("sale");
        // 0,05 × 1,10 = 0,055, which rounds half away from zero to 0,06.
        QTest::newRow("a half cent up") << "0,05" << "0" << "10" << "0,06";
        // 0,0045 × 1,10 = 0,00495. Rounded straight to cents that is 0,00, whereas rounding to
        // four decimals first would give 0,0050 and then 0,01.
        QTest::newRow("not rounded twice") << "0,0045" << "10" << "0" << "0,00";
        // -10 × 1,05 = -10,50; a loss keeps its sign.
        QTest::newRow("a loss") << "-10" << "0" << "5" << "-10,50";
    }
    void roundsOnceHalfAwayFromZero()
    {
        QFETCH(QString, purchase);
        QFETCH(QString, rate);
        QFETCH(QString, margin);
        const SalePriceFormulas f(m(rate.toUtf8()), false);
        QTEST(trtext::formatFixed(f.salePrice(m(purchase.toUtf8()), m(margin.toUtf8())), 2), "sale");
    }

    void tooLargeIsAnErrorNotAWrongPrice()
    {
        // This is the largest raw value a Money can hold. Adding VAT and margin to it cannot fit,
        // and salePrice must throw rather than return a wrapped price.
        const Money most = Money::fromRaw(std::numeric_limits<qint64>::max());
        const SalePriceFormulas f(m("18"), false);
        QVERIFY_THROWS_EXCEPTION(Error, f.salePrice(most, most));
        // A margin computed from 0,0001 and 9999999999 is far beyond what fits, so this call
        // throws too.
        QVERIFY_THROWS_EXCEPTION(Error, f.margin(m("0,0001"), m("9999999999")));
    }

    void productRecordWindowKeepsItsCalculator()
    {
        ShopFixture f;
        FakeMainWindow main(*f.shop);
        // The window is held in a QPointer so its deletion can be checked at the end.
        QPointer<TFormUrunKayit> record = TFormUrunKayit::openFromMainMenu(main);
        QVERIFY(record->buttonSatisFiyatiHesabi2->isEnabled());
        // VAT 8 is chosen in the record window; the calculator must receive it, as Label10 then
        // shows.
        record->ComboKDV->setCurrentText(QStringLiteral("8"));
        record->buttonSatisFiyatiHesabi2->click();
        QPointer<TFormSatisFiyatiHesabi> calc = record->findChild<TFormSatisFiyatiHesabi *>();
        QVERIFY(calc && calc->isVisible());
        QVERIFY(calc->CheckBox1);
        QCOMPARE(calc->Label10, QStringLiteral("8"));
        // The calculator stays on top while the record window stays enabled, so the calculator is
        // not modal over the record.
        QVERIFY(calc->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(record->isEnabled());
        QTest::keyClicks(calc->alisFiyati, QStringLiteral("50"));
        calc->fiyatiUygula->click();
        // 50 × 1,08 = 54,00 goes to the purchase box, and 54 × 1,15 = 62,10 goes to the sale box.
        QCOMPARE(record->birimAlisFiyati->text(), QStringLiteral("54,00"));
        QCOMPARE(record->birimSatisFiyati->text(), QStringLiteral("62,10"));
        flushDeletes();
        // Applying deletes the calculator once the deferred deletes run.
        QVERIFY(!calc);

        record->buttonSatisFiyatiHesabi2->click();
        calc = record->findChild<TFormSatisFiyatiHesabi *>();
        QVERIFY(calc);
        // Closing the record window takes its child calculator with it, and both are deleted.
        record->close();
        flushDeletes();
        QVERIFY(!calc);
        QVERIFY(!record);
    }
};

DORNIKA_TEST(TestSalePriceCalculator)
#include "TestSalePriceCalculator.moc"
