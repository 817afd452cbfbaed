/*
 * Checks the main window's three alerts, low stock, expiry and payments due. They are tested both
 * through MainAlerts with a fixed day and through the full TMdiForm with its strips, blink timers
 * and close images. Rows are added to the fixture's product and customer tables. holds and tick
 * say whether a strip shows, and click sends any report to a RecordingOutput whose previews are
 * read back as page texts. The tests also check that alerts leave the shared tables unfiltered and
 * sorted by the alert's date, and that a window's narrowing survives the ticks.
 */
#include "ShopFixture.h"
#include "RecordingOutput.h"
#include "TestRegistry.h"

#include "core/Money.h"
#include "platform/ClickLabel.h"
#include "products/documents/ProductListDesign.h"
#include "report/Report.h"
#include "shell/MainAlerts.h"
#include "shell/MainWindowParts.h"
#include "shell/TMdiForm.h"

#include <QCoreApplication>
#include <QTest>
#include <QScreen>
#include <QTimer>

using shell::Alert;
using shell::MainAlerts;

namespace {

// Injected through setToday, so the date thresholds do not depend on the real clock.
const QDate today(2026, 1, 5);

// Builds Money from whole units and ten-thousandths: money(10, 5000) is 10,5 and money(150, 2500)
// is 150,25.
QVariant money(int units, int tenThousandths = 0)
{
    return QVariant::fromValue(Money::fromParts(units, tenThousandths));
}

void addProduct(db::ShopData &shop, const QString &name, const QString &column, const QVariant &value)
{
    // Each product row gets a name plus the one column the alert under test reads.
    shop.tableUrunler.appendRow({{QStringLiteral("UrunAdi"), name}, {column, value}});
}

void addCustomer(db::ShopData &shop, const QString &name, const QDate &due)
{
    // Every customer owes 150,25 and is due at the start of the given day.
    shop.tableMusteriler.appendRow({{QStringLiteral("AdiSoyadi"), name},
                                    {QStringLiteral("OdemeTarihi"), due.startOfDay()},
                                    {QStringLiteral("ToplamBorc"), money(150, 2500)}});
}

// the texts of every page of each report the alerts showed
QList<QStringList> shownTexts(const RecordingOutput &output)
{
    // Makes one list per previewed report, joining the texts of all its pages in order, so a name
    // found anywhere in a report is seen.
    QList<QStringList> reports;
    for (const report::Report &r : output.previewed()) {
        QStringList texts;
        for (const report::PreparedPage &page : r.prepared().pages)
            texts << page.texts();
        reports << texts;
    }
    return reports;
}

// the product list as program start gives it to the main window
struct Parts : shell::MainWindowParts {
    // Supplies the real product list design and creates no customer display.
    report::Design productListDesign() override { return products::productListDesign(); }
    QWidget *createCustomerDisplay() override { return nullptr; }
};

} // namespace

class TestMainAlerts : public QObject
{
    Q_OBJECT
private Q_SLOTS:

    void stripAndReport_data()
    {
        QTest::addColumn<int>("alert");
        QTest::addColumn<QVariant>("value"); // stock, or the date of the row
        QTest::addColumn<bool>("strip");
        QTest::addColumn<bool>("report");

        // The rows fix the thresholds. Stock of 10 or below shows strip and report; 10,5, or no
        // value, shows neither. Expiry today shows both, up to ten days ahead only the report,
        // eleven days neither. Payment due within two days shows both, three days neither, and a
        // week overdue only the strip.
        const int stock = int(Alert::LowStock), expiry = int(Alert::Expiry), due = int(Alert::PaymentsDue);
        QTest::newRow("stock 10") << stock << money(10) << true << true;
        QTest::newRow("stock 10,5") << stock << money(10, 5000) << false << false;
        QTest::newRow("stock -3") << stock << money(-3) << true << true;
        QTest::newRow("stock empty") << stock << QVariant() << false << false;
        QTest::newRow("expires today") << expiry << QVariant(today) << true << true;
        // The two oldest expiry rows are one day apart yet differ on the strip: the earlier one
        // gives only the report, the later one both.
        QTest::newRow("expired 29.02.2000") << expiry << QVariant(QDate(2000, 2, 29)) << false << true;
        QTest::newRow("expired 01.03.2000") << expiry << QVariant(QDate(2000, 3, 1)) << true << true;
        QTest::newRow("expires in ten days") << expiry << QVariant(today.addDays(10)) << false << true;
        QTest::newRow("expires in eleven days") << expiry << QVariant(today.addDays(11)) << false << false;
        QTest::newRow("due in two days") << due << QVariant(today.addDays(2)) << true << true;
        QTest::newRow("due in three days") << due << QVariant(today.addDays(3)) << false << false;
        QTest::newRow("overdue a week") << due << QVariant(today.addDays(-7)) << true << false;
    }
    void stripAndReport()
    {
        QFETCH(int, alert);
        QFETCH(QVariant, value);
        QFETCH(bool, strip);
        QFETCH(bool, report);

        ShopFixture f;
        const Alert a = Alert(alert);
        const QString name = QStringLiteral("Kayıt Bir");
        // Only the column this alert reads is filled, and expiry dates go in as date-times at the
        // start of the day.
        if (a == Alert::LowStock)
            addProduct(*f.shop, name, QStringLiteral("StoktakiBirimMiktari2"), value);
        else if (a == Alert::Expiry)
            addProduct(*f.shop, name, QStringLiteral("SonKullanmaTarihi"), value.toDate().startOfDay());
        else
            addCustomer(*f.shop, name, value.toDate());

        Parts parts;
        MainAlerts alerts(*f.shop, &parts);
        alerts.setToday([] { return today; });
        // holds and tick must agree on whether the strip shows.
        QCOMPARE(alerts.holds(a), strip);
        QCOMPARE(alerts.tick(a).visible, strip);

        RecordingOutput output;
        // click returns whether it previewed a report, and that report must contain the row's
        // name.
        QCOMPARE(alerts.click(a, output), report);
        const QList<QStringList> shown = shownTexts(output);
        QCOMPARE(shown.size(), report ? 1 : 0);
        if (report)
            QVERIFY(shown.constFirst().contains(name));
        // After holds, tick and click, neither table is left filtered.
        QVERIFY(f.shop->tableUrunler.filter().isEmpty());
        QVERIFY(f.shop->tableMusteriler.filter().isEmpty());
    }

    void clickKeepsItsSortAndTicksLeaveNarrowingsAlone()
    {
        ShopFixture f;
        // The shop name from the settings table heads the report.
        f.shop->tableAyarlar.appendRow({{QStringLiteral("magazaAdi"), QStringLiteral("Yıldız Market")}});
        // Customers are added out of due order: tomorrow, today, then thirty days ahead.
        addCustomer(*f.shop, QStringLiteral("Yarın"), today.addDays(1));
        addCustomer(*f.shop, QStringLiteral("Bugün"), today);
        addCustomer(*f.shop, QStringLiteral("Gelecek ay"), today.addDays(30));
        addProduct(*f.shop, QStringLiteral("Süt"), QStringLiteral("SonKullanmaTarihi"), today.addDays(3).startOfDay());
        addProduct(*f.shop, QStringLiteral("Ayran"), QStringLiteral("SonKullanmaTarihi"), today.startOfDay());

        Parts parts;
        MainAlerts alerts(*f.shop, &parts);
        alerts.setToday([] { return today; });
        RecordingOutput output;

        QVERIFY(alerts.click(Alert::PaymentsDue, output));
        const QStringList texts = shownTexts(output).constFirst();
        QVERIFY(texts.contains(QStringLiteral("Yıldız Market")));
        QVERIFY(texts.contains(QStringLiteral("CARİ/MÜŞTERİ LİSTESİ")));
        // Thirty days ahead is outside the alert's range, so only today's and tomorrow's customers
        // are listed, today's first. Their total is 150,25 + 150,25 = 300,50.
        QVERIFY(!texts.contains(QStringLiteral("Gelecek ay")));
        QVERIFY(texts.indexOf(QStringLiteral("Bugün")) < texts.indexOf(QStringLiteral("Yarın")));
        QVERIFY(texts.contains(QStringLiteral("300,50"))); // the balances' sum
        // The click leaves the customers unfiltered but sorted by due date, so the first row is
        // today's.
        QVERIFY(f.shop->tableMusteriler.filter().isEmpty());
        f.shop->tableMusteriler.first();
        QCOMPARE(f.shop->tableMusteriler.text(QStringLiteral("AdiSoyadi")), QStringLiteral("Bugün"));

        // The expiry click sorts products the same way: Ayran, expiring today, comes before Süt,
        // three days ahead.
        QVERIFY(alerts.click(Alert::Expiry, output));
        f.shop->tableUrunler.first();
        QCOMPARE(f.shop->tableUrunler.text(QStringLiteral("UrunAdi")), QStringLiteral("Ayran"));
        QVERIFY(f.shop->tableUrunler.filter().isEmpty());

        // a window's narrowing of a shared table survives the ticks
        auto narrowed = f.shop->tableUrunler.narrow(db::eq(QStringLiteral("UrunAdi"), QStringLiteral("Süt")));
        // Ticking every alert must neither clear nor replace the narrowing that leaves only Süt.
        for (Alert a : {Alert::LowStock, Alert::Expiry, Alert::PaymentsDue})
            alerts.tick(a);
        QCOMPARE(f.shop->tableUrunler.recordCount(), 1);
        QCOMPARE(f.shop->tableUrunler.text(QStringLiteral("UrunAdi")), QStringLiteral("Süt"));
    }

    // the strips as the user meets them, after the sales screen has hidden them
    void stripsBlinkOpenTheirReportsAndGoWhenDismissed()
    {
        ShopFixture f;
        addProduct(*f.shop, QStringLiteral("Çay"), QStringLiteral("StoktakiBirimMiktari2"), money(4));
        // Four units of Çay hold the low-stock strip and a payment due today holds the payments
        // strip. No product has an expiry date, so the expiry strip stays hidden.
        addCustomer(*f.shop, QStringLiteral("Ali Veli"), QDate::currentDate());
        Parts parts;
        shell::TMdiForm form(*f.shop, &parts);
        RecordingOutput output;
        form.setReportOutput(output);
        form.show();
        // the strips' close images lie on the screen: the window is no wider than it
        QCOMPARE(form.geometry(), form.screen()->geometry());
        // Hidden, as the sales screen hides them.
        form.hideAlertPanels();
        QVERIFY(!form.Panel1->isVisible());

        // a working window closes: the strips that hold show and blink
        form.showAlertPanels();
        QVERIFY(form.Panel1->isVisible());
        QVERIFY(!form.Panel2->isVisible());
        QVERIFY(form.Panel3->isVisible());
        QVERIFY(form.Timer2->isActive() && form.Timer3->isActive() && form.Timer5->isActive());
        const QString look = form.Panel1->styleSheet();
        // One tick changes the strip's look and a second restores it, so the blink alternates
        // between two styles.
        form.Timer2Timer();
        QVERIFY(form.Panel1->styleSheet() != look);
        form.Timer2Timer();
        QCOMPARE(form.Panel1->styleSheet(), look);

        // A click inside the strip previews its report once, listing Çay.
        QTest::mouseClick(form.Panel1, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(output.previewed().size(), 1);
        QVERIFY(shownTexts(output).constFirst().contains(QStringLiteral("Çay")));

        // the condition no longer holds: the click hides that strip only
        f.shop->tableUrunler.first();
        f.shop->tableUrunler.edit();
        // With stock raised to 50 the condition fails, so the next click opens no report and hides
        // only this strip.
        f.shop->tableUrunler.setValue(QStringLiteral("StoktakiBirimMiktari2"), money(50));
        f.shop->tableUrunler.post();
        QTest::mouseClick(form.Panel1, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(output.previewed().size(), 1);
        QVERIFY(!form.Panel1->isVisible());
        QVERIFY(form.Panel3->isVisible());

        // dismissed: strip, close image and timer go ...
        QCoreApplication::processEvents(); // the strip's layout places its close image
        // Clicking the close image dismisses the payments strip and stops its timer without
        // opening a report.
        QTest::mouseClick(form.Image5, Qt::LeftButton);
        QCOMPARE(output.previewed().size(), 1);
        QVERIFY(!form.Panel3->isVisible());
        QVERIFY(!form.Timer5->isActive());
        // ... until the next working window closes: back, blinking, without its close image
        form.hideAlertPanels();
        form.showAlertPanels();
        QVERIFY(form.Panel3->isVisible());
        // On reappearing, the strip blinks again but its close image stays hidden.
        QVERIFY(!form.Image5->isVisible());
        QVERIFY(form.Timer5->isActive());
        const QString dueLook = form.Panel3->styleSheet();
        form.Timer5Timer();
        QVERIFY(form.Panel3->styleSheet() != dueLook);

        // a strip the login has switched off ignores clicks
        form.setCommandAllowed(QStringLiteral("Panel3"), false);
        // With the command disallowed the click opens nothing, and the preview count stays at one.
        QTest::mouseClick(form.Panel3, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(output.previewed().size(), 1);
    }
};

DORNIKA_TEST(TestMainAlerts)
#include "TestMainAlerts.moc"
