/*
 * Drives the sales screen TFormUrunSatis with Qt Test. Each test builds a SalesFixture and usually
 * stocks it with products, then constructs the screen at a fixed size. It works the screen through
 * key events, clicks, model edits and direct slot calls. It then checks the cart lines the fixture
 * reads back, the labels, the tones, the dialogs the fixture's environment records and the main
 * window's state. Several tests timestamp key events by hand so that frame::ScanBurst sees either
 * a scanner burst or a person's typing, and they count paints through event filters.
 */
#include "SalesFixture.h"
#include "ScreenDriver.h"
#include "TestRegistry.h"

#include "products/ProductRecord.h"
#include "platform/EndSignals.h"
#include "sales/CartGrid.h"
#include "sales/NameSuggestions.h"
#include "sales/ColourText.h"
#include "sales/FittedFont.h"
#include "sales/QuickPanel.h"
#include "sales/SalesScreen.h"
#include "sales/TFormOdemeBol.h"
#include "sales/TFormUrunSatis.h"
#include "sales/WindowLook.h"

#include "accounts/TformAylikOdemeler.h"
#include "accounts/TformMusteriKayit2.h"
#include "frame/InputGuard.h"
#include "frame/ScanBurst.h"
#include "frame/ShellWindows.h"
#include "products/TFormUrunKayit.h"
#include "products/TFormUrunListesi.h"
#include "frame/WorkingWindow.h"
#include "platform/SettingsNames.h"

#include <QAbstractButton>
#include <QAction>
#include <QMetaMethod>
#include <QComboBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableView>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

using sales::PayKind;
using sales::TFormUrunSatis;
using namespace screendriver;

namespace {

// The refusal text for a restricted cashier; restrictedCashierIsRefused expects it once for each
// of its four refused attempts.
const QString kRestricted = QStringLiteral("Yetkiniz bulunmamaktadır.");

// Reads the four change fields in the order Edit5, sEdit3, sEdit2, sEdit5, which the tests compare
// with the change due from notes of 20, 50, 100 and 200; with an empty cart they show the note
// values themselves.
QStringList changeTexts(const TFormUrunSatis &s)
{
    return {s.Edit5->text(), s.sEdit3->text(), s.sEdit2->text(), s.sEdit5->text()};
}

using testshop::typeTimed;

// whether anything listens to a signal of o
struct Peek : QObject {
    // QObject::isSignalConnected is protected, so it cannot be called on another object directly;
    // naming it through this subclass yields a pointer to QObject's own member, which can then be
    // applied to any QObject, here to ask whether a button's clicked signal has a receiver.
    static bool connected(const QObject *o, const QMetaMethod &signal) { return (o->*(&Peek::isSignalConnected))(signal); }
};

// a login that counts its runs and answers as a test says
struct CountedLogin : frame::ShellWindows {
    // Called by runLogin with the widget the login appears over; a test must set it before the
    // screen is created, and its return value is what runLogin reports.
    std::function<bool(QWidget *)> answer;
    // Construction registers the object as the program's shell windows and destruction clears the
    // registration, so an instance must outlive every call the code under test makes to runLogin.
    CountedLogin() { frame::setShellWindows(this); }
    ~CountedLogin() override { frame::setShellWindows(nullptr); }
    bool runLogin(QWidget *over) override { return answer(over); }
    void openSettingsOnImport(frame::MainWindowServices &) override {}
};

// the paints a widget gets
struct PaintCount : QObject {
    // Filters only the widget given; declared after the screen in each test, so it is destroyed
    // before the widget it watches.
    explicit PaintCount(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;
    // The bool adds 0 or 1, so only Paint events count; returning false lets every paint still
    // reach the widget.
    bool eventFilter(QObject *, QEvent *e) override { count += e->type() == QEvent::Paint; return false; }
};

} // namespace

// Each private slot is one Qt Test case; a slot ending in _data supplies the rows that the slot of
// the same name reads with QFETCH.
class TestSalesScreen : public QObject
{
    Q_OBJECT
private:
    // Adds four products; the third argument is the sale price that appears in captions and
    // totals, and only Beyaz Peynir goes into products::kWeighedGroup, which is why scanning
    // 2000123012509 later yields a line for 2000123.
    static void stockShop(SalesFixture &f)
    {
        f.addProduct(QStringLiteral("Süt 1 L"), QStringLiteral("8690000000011"), QStringLiteral("32,50"), QStringLiteral("25"),
                     1, QStringLiteral("101"));
        f.addProduct(QStringLiteral("Ekmek"), QStringLiteral("8690000000028"), QStringLiteral("10"), QStringLiteral("6"), 1,
                     QStringLiteral("102"));
        f.addProduct(QStringLiteral("Beyaz Peynir Tam Yağlı Klasik"), QStringLiteral("2000123"), QStringLiteral("240"),
                     QStringLiteral("180"), products::kWeighedGroup, QStringLiteral("105"));
        f.addProduct(QStringLiteral("Çay 1000 g"), QStringLiteral("8690000000035"), QStringLiteral("189,90"), QStringLiteral("150"),
                     1, QStringLiteral("502"));
    }

private Q_SLOTS:
    // The rows straddle 1200 pixels: 1200x800 shows no tab icons and 1201x800 does; the quick
    // buttons' point size is 10 up to 1201, 11 at 1366 and 16 at 1920.
    void layoutForTheScreen_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("panelLeft");   // -1: not checked
        QTest::addColumn<int>("quickFont");
        QTest::addColumn<bool>("tabIcons");
        QTest::newRow("1024x768") << QSize(1024, 768) << -1 << 10 << false;
        QTest::newRow("1200x800") << QSize(1200, 800) << -1 << 10 << false;
        QTest::newRow("1201x800") << QSize(1201, 800) << -1 << 10 << true;
        // Only this row pins the panel: x 749 and width 1366 − 749 = 617, so the panel ends
        // exactly at the right edge of the screen.
        QTest::newRow("1366x768") << QSize(1366, 768) << 749 << 11 << true;
        QTest::newRow("1920x1080") << QSize(1920, 1080) << -1 << 16 << true;
    }
    void layoutForTheScreen()
    {
        QFETCH(QSize, size);
        QFETCH(int, panelLeft);
        QFETCH(int, quickFont);
        QFETCH(bool, tabIcons);
        SalesFixture f;
        stockShop(f);
        // The size goes to the constructor, and the screen must take exactly that rectangle at the
        // origin rather than whatever the display offers.
        TFormUrunSatis screen(f.main, size);
        screen.show();
        QCOMPARE(screen.geometry(), QRect(QPoint(0, 0), size));
        if (panelLeft >= 0) {
            QCOMPARE(screen.sayfaQova->x(), panelLeft);
            QCOMPARE(size.width() - screen.sayfaQova->width(), 749); // the work area
        }
        // The two quick-button panels share one rectangle, which is why the overlap loop below
        // exempts both of them.
        QCOMPARE(screen.sayfaQova2->geometry(), screen.sayfaQova->geometry());
        QCOMPARE(screen.sayfaQova->buttons().first()->font().pointSize(), quickFont);
        // An icon on the second tab's button is what tabIcons records, present from 1201 pixels
        // wide.
        QCOMPARE(!screen.sayfaQova->findChild<QPushButton *>(QStringLiteral("sayfaQovaTab2"))->icon().isNull(), tabIcons);
        // the strip: "KAPAT" at the right edge, the others leftwards, all as high as the clock
        QCOMPARE(screen.sSpeedButton2->geometry().right(), size.width() - 1);
        // QRect::right() is inclusive, so right() + 1 is the first pixel past sSpeedButton1, and
        // it must be sSpeedButton2's x: the two buttons touch with no gap.
        QCOMPARE(screen.sSpeedButton1->geometry().right() + 1, screen.sSpeedButton2->x());
        QCOMPARE(screen.hizlimenu2->geometry(), screen.hizlimenu1->geometry());
        QCOMPARE(screen.sSpeedButton2->height(), screen.Label15->height());
        // every control is on the screen, and none runs under the quick-button panel
        const QRect whole(QPoint(0, 0), size);
        // Only direct children are checked, since a nested widget's geometry is relative to its
        // own parent; hidden children are skipped because they may lie anywhere.
        for (QWidget *w : screen.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (w->isHidden())
                continue;
            QVERIFY2(whole.contains(w->geometry()), qPrintable(w->objectName()));
            if (w != screen.sayfaQova && w != screen.sayfaQova2)
                QVERIFY2(!w->geometry().intersects(screen.sayfaQova->geometry()), qPrintable(w->objectName()));
        }
        // eight rows of four quick buttons fill the page
        const auto &buttons = screen.sayfaQova->buttons();
        // With four columns filled row by row, button 31 sits at row 31 / 4 = 7 and column 31 % 4
        // = 3, so its corner is three widths right and seven heights down from button 0's origin.
        QCOMPARE(buttons[31]->geometry().topLeft(), QPoint(3 * buttons[0]->width(), 7 * buttons[0]->height()));

        // A line is placed in the cart before any screenshot, calling seriNumarasiKeyDown directly
        // instead of sending a key.
        screen.seriNumarasi->setText(QStringLiteral("8690000000011"));
        screen.seriNumarasiKeyDown();
        // Screenshots are taken only when DORNIKA_SCREENSHOT_DIR is set; the extra scans add a
        // weighed line, the unstocked 5555 that brings up the note over the cart, and the tea, and
        // a short wait lets painting settle before the grab is saved as sales-WIDTHxHEIGHT.png.
        const QString dir = qEnvironmentVariable("DORNIKA_SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
            for (const char *code : {"2000123012509", "5555", "8690000000035"})
                scan(screen, QLatin1String(code));
            QTest::qWait(50);
            screen.grab().save(QStringLiteral("%1/sales-%2x%3.png").arg(dir).arg(size.width()).arg(size.height()));
        }
    }

    // Change is the note minus the total when the note exceeds it, else 0,00: for 35,50, the note
    // 50 gives 14,50 and 200 gives 164,50; a total equal to a note also gives 0,00, and 19,99
    // leaves 0,01 from 20.
    void resumeShowsTotalAndChange_data()
    {
        QTest::addColumn<QStringList>("prices");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QStringList>("change"); // for 20, 50, 100, 200
        QTest::newRow("35,50") << QStringList{"30", "5,50"} << "35,50" << QStringList{"0,00", "14,50", "64,50", "164,50"};
        QTest::newRow("exactly 50") << QStringList{"20", "30"} << "50,00" << QStringList{"0,00", "0,00", "50,00", "150,00"};
        QTest::newRow("exactly 20") << QStringList{"20"} << "20,00" << QStringList{"0,00", "30,00", "80,00", "180,00"};
        QTest::newRow("19,99") << QStringList{"19,99"} << "19,99" << QStringList{"0,01", "30,01", "80,01", "180,01"};
    }
    void resumeShowsTotalAndChange()
    {
        QFETCH(QStringList, prices);
        QFETCH(QString, total);
        QFETCH(QStringList, change);
        SalesFixture f;
        {
            // The OpenSale is destroyed at the end of this block, before the screen is
            // constructed, so the screen must find the lines in the database and resume them.
            sales::OpenSale before(f.db());
            for (int i = 0; i < prices.size(); ++i) {
                f.addProduct(QStringLiteral("Ürün %1").arg(i), QString::number(100 + i), prices[i]);
                before.scanBarcode(QString::number(100 + i), {});
            }
        }
        // A leftover cash payment row for this station; with lines present it survives the
        // screen's start, whereas emptyAtCreationClearsThePaymentRow shows it deleted when the
        // cart is empty.
        f.db().insert(QStringLiteral("gecicisatisHareketleri"),
                      {{QStringLiteral("HareketTipi"), QStringLiteral("Nakit")}, {QStringLiteral("Istasyon"), f.db().station()}});
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QCOMPARE(screen.labelToplamTutar->text(), total);
        QCOMPARE(changeTexts(screen), change);
        QCOMPARE(screen.DBGrid1->model()->rowCount(), prices.size());
        QVERIFY(screen.DBGrid1->isEnabled());
        QVERIFY(screen.alinanPara->text().isEmpty() && screen.paraustu->text().isEmpty()); // nothing received yet
        // resuming keeps the payment row
        QCOMPARE(f.db().scalar(QStringLiteral("SELECT COUNT(*) FROM [gecicisatisHareketleri]")).toInt(), 1);
    }

    // With no lines, construction deletes the stored payment row, shows zero and the bare note
    // values, disables the grid, claims the main window's working-window slot exactly once, hides
    // its panels and checks MenuUrunSatis.
    void emptyAtCreationClearsThePaymentRow()
    {
        SalesFixture f;
        f.db().insert(QStringLiteral("gecicisatisHareketleri"),
                      {{QStringLiteral("HareketTipi"), QStringLiteral("Nakit")}, {QStringLiteral("Istasyon"), f.db().station()}});
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QCOMPARE(f.db().scalar(QStringLiteral("SELECT COUNT(*) FROM [gecicisatisHareketleri]")).toInt(), 0);
        QCOMPARE(screen.labelToplamTutar->text(), QStringLiteral("0,00"));
        QCOMPARE(changeTexts(screen), (QStringList{"20,00", "50,00", "100,00", "200,00"}));
        QVERIFY(!screen.DBGrid1->isEnabled());
        QCOMPARE(f.main.claims, 1);
        QVERIFY(!f.main.panelsVisible);
        QVERIFY(f.main.isCommandChecked(QStringLiteral("MenuUrunSatis")));
    }

    void scanningFillsTheCart()
    {
        SalesFixture f;
        stockShop(f);
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        // The letter typed among the digits must be dropped, leaving the 13 digits of a stocked
        // barcode.
        QTest::keyClicks(screen.seriNumarasi, QStringLiteral("8690a000000011"));
        QCOMPARE(screen.seriNumarasi->text(), QStringLiteral("8690000000011")); // digits only
        QTest::keyClick(screen.seriNumarasi, Qt::Key_Return);
        QCOMPARE(screen.DBGrid1->model()->rowCount(), 1);
        QCOMPARE(screen.labelToplamTutar->text(), QStringLiteral("32,50"));
        QVERIFY(screen.seriNumarasi->text().isEmpty());

        // The multiplier applies to the next non-weighed scan only: Ekmek at 10 times 5 gives
        // 50,00, and Edit2 falls back to 1 afterwards.
        screen.BitBtn8->click(); // "5x"
        QCOMPARE(screen.Edit2->text(), QStringLiteral("5"));
        QTest::keyClicks(screen.seriNumarasi, QStringLiteral("8690000000028"));
        QTest::keyClick(screen.seriNumarasi, Qt::Key_Return);
        QCOMPARE(screen.Edit2->text(), QStringLiteral("1"));
        // f.lines() lists the newest line first, each as barcode|quantity|amount.
        QCOMPARE(f.lines().first(), QStringLiteral("8690000000028|5|50,00"));
        QCOMPARE(screen.DBGrid1->currentLineKey(), screen.openSale().lines().rowKey(0)); // the newest line is current

        // a weighed code leaves the multiplier alone
        screen.Edit2->setText(QStringLiteral("3"));
        // For the weighed code the quantity is 1,25 and the amount 240 × 1,25 = 300,00; the
        // multiplier 3 is neither applied nor reset.
        scan(screen, QStringLiteral("2000123012509"));
        QCOMPARE(f.lines().first(), QStringLiteral("2000123|1,25|300,00"));
        QCOMPARE(screen.Edit2->text(), QStringLiteral("3"));
        // a multiplier that is no number: a tone, no line, the barcode gone for the next scan
        screen.Edit2->setText(QStringLiteral("iki"));
        scan(screen, QStringLiteral("8690000000011"));
        QCOMPARE(f.tones, 1);
        QCOMPARE(f.lines().size(), 3);
        QCOMPARE(screen.seriNumarasi->text(), QString());
        // The cart holds 32,50 + 50,00 + 300,00 = 382,50, more than every note, so all four change
        // fields read 0,00.
        QCOMPARE(screen.labelToplamTutar->text(), QStringLiteral("382,50"));
        QCOMPARE(changeTexts(screen), (QStringList{"0,00", "0,00", "0,00", "0,00"}));
    }

    // A new line moves the rows below it rather than painting them again: what
    // the window shows after each scan, a delete and a grid edit is what the
    // cart painted whole shows (alternate colours, the selection, the scroll bar
    // coming, rows moving down and out of sight, the note of unknown barcodes
    // lying over the cart).
    void newLinesShowAsTheCartPaintedWhole()
    {
        SalesFixture f;
        stockShop(f);
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        QWidget *cells = screen.DBGrid1->viewport();
        // Flushes queued paints, then grabs the viewport's pixels from the window as shown and
        // renders the whole viewport afresh; any row left stale by the grid moving rows instead of
        // repainting makes the two images differ.
        const auto shownEqualsWhole = [&] {
            paintPending(screen);
            const QPoint at = cells->mapTo(&screen, QPoint(0, 0));
            QImage shown = screen.screen()->grabWindow(screen.winId(), at.x(), at.y(), cells->width(), cells->height())
                               .toImage().convertToFormat(QImage::Format_RGB32);
            QImage whole = cells->grab().toImage().convertToFormat(QImage::Format_RGB32);
            // controls lying over the cart are not the cart's: left out of both
            for (QWidget *over : {static_cast<QWidget *>(screen.Memo1), static_cast<QWidget *>(screen.BitBtn13)}) {
                if (!over->isVisible())
                    continue;
                // The overlay's rectangle is mapped into viewport coordinates and painted black in
                // both images, so the note and its button never count as a difference.
                const QRect hidden(cells->mapFrom(&screen, over->pos()), over->size());
                for (QImage *image : {&shown, &whole})
                    QPainter(image).fillRect(hidden, Qt::black);
            }
            return shown == whole;
        };
        const QStringList codes{"8690000000011", "8690000000028", "8690000000035", "2000123012509"};
        // Fourteen scans cycling through the four stocked codes outgrow the visible rows, so the
        // scroll bar appears and older rows pass out of sight.
        for (int i = 0; i < 14; ++i) {
            scan(screen, codes[i % codes.size()]);
            QVERIFY2(shownEqualsWhole(), qPrintable(QStringLiteral("after scan %1").arg(i + 1)));
        }
        QVERIFY(screen.DBGrid1->verticalScrollBar()->isVisible());
        press(screen, Qt::Key_F4); // the newest line deleted
        QVERIFY(shownEqualsWhole());
        QAbstractItemModel *m = screen.DBGrid1->model();
        // Row 2 is an older line; its quantity changes in place while the next scan shifts the
        // rows around it.
        QVERIFY(m->setData(m->index(2, sales::CartModel::Miktar), QStringLiteral("2")));
        scan(screen, codes[1]);
        QVERIFY(shownEqualsWhole());
        screen.DBGrid1->verticalScrollBar()->setValue(3); // scrolled down, a new line comes on top out of sight
        QVERIFY(shownEqualsWhole());
        scan(screen, codes[0]);
        QVERIFY(shownEqualsWhole());
        // the unknown-barcode note over the older lines: the rows move under it
        screen.DBGrid1->verticalScrollBar()->setValue(0);
        // 999999 is not stocked, so it adds no line and brings Memo1 up over the cart; the next
        // two scans move rows beneath it.
        scan(screen, QStringLiteral("999999"));
        QVERIFY(screen.Memo1->isVisible());
        for (int i = 0; i < 2; ++i) {
            scan(screen, codes[i]);
            QVERIFY(shownEqualsWhole());
        }
    }

    // The fields every scan changes paint themselves whole: the screen under
    // them is not painted with them (the style's polish must leave them opaque).
    void fieldsAScanChangesPaintAlone()
    {
        SalesFixture f;
        stockShop(f);
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        struct Paints : QObject {
            QStringList names;
            bool eventFilter(QObject *o, QEvent *e) override
            {
                if (e->type() == QEvent::Paint)
                    names << o->objectName();
                return false;
            }
        } paints;
        // For each field: pending events are processed first so earlier paints do not count, the
        // application-wide filter is installed only around this one update, and exactly this
        // field's name must be recorded; a field that is not opaque would pull the screen behind
        // it into the list.
        for (QLineEdit *field : {screen.seriNumarasi, screen.sEdit5, screen.sEdit2, screen.sEdit3, screen.Edit5}) {
            QCoreApplication::processEvents();
            qApp->installEventFilter(&paints);
            paints.names.clear();
            field->update();
            paintPending(screen);
            qApp->removeEventFilter(&paints);
            QCOMPARE(paints.names, QStringList{field->objectName()});
        }
    }

    // The total's type: the largest size that fits, down to 12 px, whether the
    // total grows or falls back from one scan to the next.
    void theTotalShrinksToFitAndGrowsBack()
    {
        QFont base = sales::designFont(40, true);
        const int full = 60, room = 240;
        // The reference search: start at 60 px and step down one pixel while the text is wider
        // than 240, stopping at FittedFont::MinPixels.
        const auto largestFitting = [&](const QString &text) {
            QFont f = base;
            int size = full;
            for (f.setPixelSize(size); size > sales::FittedFont::MinPixels && QFontMetrics(f).horizontalAdvance(text) > room;)
                f.setPixelSize(--size);
            return size;
        };
        // One FittedFont serves every total and each result becomes the next base, so the check
        // covers shrinking from an already narrowed font and growing back, as 0,00 after the long
        // totals does.
        sales::FittedFont fitted;
        QSet<int> sizes;
        for (const char *text : {"1,00", "1.234.567,89", "12,50", "99.999.999.999,99", "999.999.999.999.999.999,99", "7.654,30", "0,00"}) {
            const QString total = QLatin1String(text);
            const QFont f = fitted.fit(base, full, total, room);
            QCOMPARE(f.pixelSize(), largestFitting(total));
            QCOMPARE(f.family(), base.family());
            sizes << f.pixelSize();
            base = f; // the label keeps the type it was given
        }
        QVERIFY(sizes.size() >= 3); // full, shrunk and at the floor
    }

    // The size search of the titles and the drawn money's texts gives what
    // walking down from full size one step at a time gives, with widths that
    // grow unevenly (each glyph's advance rounded to whole pixels), in a few
    // measures.
    void largestFittingMatchesAStepByStepSearch_data()
    {
        QTest::addColumn<QList<double>>("advances"); // per glyph, per pixel of size
        QTest::addColumn<double>("room");
        QTest::addColumn<int>("full");
        // Widths are per pixel of size and rounded per glyph, so they grow unevenly: for the
        // digits at 18 px each 0.556 rounds to 10 and the 0.278 to 5, giving 45; at 17 px they
        // give 9 and 5, totalling 41.
        const QList<double> digits{0.556, 0.556, 0.278, 0.556, 0.556};
        const QList<double> title{0.722, 0.611, 0.722, 0.667, 0.278, 0.611, 0.556, 0.833};
        QTest::newRow("fits at full size") << digits << 200.0 << 20;
        // With room 41 the answer is 17: 45 / 41 exceeds 1 at 18, while 41 / 41 is exactly 1,
        // which counts as fitting because only a need above 1 steps down.
        QTest::newRow("shrinks") << digits << 41.0 << 20;
        QTest::newRow("shrinks, rounding decides") << title << 67.0 << 20;
        QTest::newRow("shrinks from large") << title << 150.0 << 63;
        QTest::newRow("nothing fits") << title << 20.0 << 20;
        // Zero room makes the need infinite, so nothing fits and the search must stop at the least
        // size, 6.
        QTest::newRow("no room") << digits << 0.0 << 20;
        // A full size of 4, already below the least of 6, is returned as it is without stepping.
        QTest::newRow("full below the least") << digits << 5.0 << 4;
    }
    void largestFittingMatchesAStepByStepSearch()
    {
        QFETCH(QList<double>, advances);
        QFETCH(double, room);
        QFETCH(int, full);
        const int least = 6;
        int measured = 0;
        // Returns the measured width over the room, above 1 meaning too wide, and counts its calls
        // so the search's cost can be checked.
        const auto need = [&](int size) {
            ++measured;
            double width = 0;
            for (double advance : advances)
                width += std::round(advance * size);
            return room > 0 ? width / room : qInf();
        };
        // The step-by-step answer is found first, then the counter is reset so that only
        // largestFitting's calls are counted against the limit of four.
        int stepwise = full;
        while (stepwise > least && need(stepwise) > 1)
            --stepwise;
        measured = 0;
        QCOMPARE(sales::largestFitting(full, least, need), stepwise);
        QVERIFY2(measured <= 4, qPrintable(QString::number(measured)));
    }

    // A scanner's digits are painted in the barcode field once the burst ends
    // (its Enter, or a pause), and not at all when the Enter leaves the field
    // as it was shown; a person's keys show one by one.
    void theBarcodeFieldPaintsAScanOnce_data()
    {
        QTest::addColumn<int>("gapMs");
        QTest::addColumn<bool>("enter");
        QTest::addColumn<int>("paintsWhileTyping");
        QTest::addColumn<int>("paintsAfter");
        QTest::newRow("scanner") << 3 << true << 0 << 0; // emptied by the Enter, as it was before
        QTest::newRow("scanner without Enter") << 3 << false << 0 << 1; // the pause shows the code
        // With 120 ms gaps each of the 13 digits is expected to paint once, and nothing is left to
        // paint after the pause.
        QTest::newRow("by hand") << 120 << false << 13 << 0;
    }
    void theBarcodeFieldPaintsAScanOnce()
    {
        QFETCH(int, gapMs);
        QFETCH(bool, enter);
        QFETCH(int, paintsWhileTyping);
        QFETCH(int, paintsAfter);
        SalesFixture f;
        stockShop(f);
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        // Only seriNumarasi is counted; paints still pending from showing the screen are flushed
        // and discarded first so the count starts at zero.
        PaintCount paints(screen.seriNumarasi);
        paintPending(screen);
        paints.count = 0;
        const auto painted = [&] {
            paintPending(screen);
            return paints.count;
        };
        // Every key event carries a timestamp taken from this clock, so the gaps ScanBurst sees
        // are exactly the row's gapMs.
        unsigned long clock = 1000;
        const QString code = QStringLiteral("8690000000011");
        for (QChar c : code) {
            clock += gapMs;
            const int before = paints.count;
            // Qt::Key_0 plus the digit's value gives that digit's key code, and the character
            // itself is the event's text.
            QKeyEvent key(QEvent::KeyPress, Qt::Key_0 + c.digitValue(), Qt::NoModifier, QString(c));
            key.setTimestamp(clock);
            QApplication::sendEvent(screen.seriNumarasi, &key);
            if (gapMs > int(frame::ScanBurst::MaxGapMs))
                QTRY_COMPARE_WITH_TIMEOUT(painted(), before + 1, 1000); // a gap late
            else
                painted();
        }
        QCOMPARE(paints.count, paintsWhileTyping);
        QCOMPARE(screen.seriNumarasi->text(), code); // every digit typed all the same
        if (enter) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            key.setTimestamp(clock + gapMs);
            QApplication::sendEvent(screen.seriNumarasi, &key);
            painted();
            QCOMPARE(f.lines().size(), 1);
            QCOMPARE(screen.seriNumarasi->text(), QString());
        }
        // Waiting twice the maximum gap lets a pause end any burst still open, so a paint the
        // pause causes shows in the final count; the field must end with updates enabled.
        QTest::qWait(2 * int(frame::ScanBurst::MaxGapMs));
        QCOMPARE(painted(), paintsWhileTyping + paintsAfter);
        QVERIFY(screen.seriNumarasi->updatesEnabled());
    }

    // A scan into a field that showed a person's digits paints the field
    // emptied: the screen must not keep the digits the Enter took away.
    void aScanAfterTypedDigitsPaintsTheEmptiedField()
    {
        SalesFixture f;
        stockShop(f);
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        // Two digits typed by hand paint as they come; waiting for updatesEnabled makes sure the
        // field is painting again before the scanner's digits begin.
        QTest::keyClicks(screen.seriNumarasi, QStringLiteral("86"));
        QTRY_VERIFY(screen.seriNumarasi->updatesEnabled());
        paintPending(screen);
        PaintCount paints(screen.seriNumarasi);
        // The remaining 11 digits arrive 3 ms apart and complete 8690000000011, the Enter follows
        // 3 ms later, and the single paint expected is of the emptied field.
        unsigned long clock = 100000;
        for (QChar c : QStringLiteral("90000000011")) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_0 + c.digitValue(), Qt::NoModifier, QString(c));
            key.setTimestamp(clock += 3);
            QApplication::sendEvent(screen.seriNumarasi, &key);
        }
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        enter.setTimestamp(clock + 3);
        QApplication::sendEvent(screen.seriNumarasi, &enter);
        paintPending(screen);
        QCOMPARE(f.lines().size(), 1);
        QCOMPARE(paints.count, 1);
    }

    void aScanReachesTheBarcodeFieldFromAnyControl_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("before");  // typed there by hand first
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("gapMs");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("tones");
        QTest::newRow("barcode field") << "seriNumarasi" << "" << "8690000000028" << 5 << 2 << 0;
        QTest::newRow("name box after an add by name") << "urunAdi" << "" << "8690000000028" << 5 << 2 << 0;
        QTest::newRow("cart row clicked") << "DBGrid1" << "" << "8690000000028" << 8 << 2 << 0;
        QTest::newRow("discount box") << "indirim" << "5" << "8690000000028" << 5 << 2 << 0;
        QTest::newRow("multiplier") << "Edit2" << "" << "8690000000028" << 30 << 2 << 0;
        // digits typed by hand into the name box name no product: they are a barcode all the same
        QTest::newRow("by hand in the name box") << "urunAdi" << "" << "8690000000028" << 120 << 2 << 0;
        // Two digits name no product: one tone, and the cart keeps only the line scanned first.
        QTest::newRow("two digits are no scan") << "urunAdi" << "" << "86" << 5 << 1 << 1;
    }
    void aScanReachesTheBarcodeFieldFromAnyControl()
    {
        QFETCH(QString, control);
        QFETCH(QString, before);
        QFETCH(QString, keys);
        QFETCH(int, gapMs);
        QFETCH(int, lines);
        QFETCH(int, tones);
        SalesFixture f;
        stockShop(f);
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        // The first line gives the grid a row to click, so a successful scan brings the count to
        // 2.
        scan(screen, QStringLiteral("8690000000011"));
        auto *target = screen.findChild<QWidget *>(control);
        // The grid is focused by a click on a cell of row 0, as a cashier would do; other controls
        // take focus directly.
        if (target == screen.DBGrid1)
            QTest::mouseClick(screen.DBGrid1->viewport(), Qt::LeftButton, {},
                              screen.DBGrid1->visualRect(screen.DBGrid1->model()->index(0, 1)).center());
        else
            target->setFocus();
        QCOMPARE(QApplication::focusWidget(), target);
        unsigned long clock = 1000;
        // Whatever the row types by hand beforehand goes in first, and the clock then moves on 400
        // ms before the code's keys.
        typeTimed(before, false, clock, 400);
        clock += 400;
        // Edit2 and indirim are recorded after the hand-typed text, so the later comparison proves
        // the scanned digits added nothing to either.
        const QString textBefore = screen.Edit2->text() + QLatin1Char('|') + screen.indirim->text();
        typeTimed(keys, true, clock, gapMs);
        QCOMPARE(f.lines().size(), lines);
        QCOMPARE(f.tones, tones);
        if (lines == 2) {
            QCOMPARE(f.lines().first(), QStringLiteral("8690000000028|1|10,00"));
            QCOMPARE(QApplication::focusWidget(), screen.seriNumarasi);
            QVERIFY(screen.seriNumarasi->text().isEmpty() && screen.urunAdi->currentText().isEmpty());
            QCOMPARE(screen.Edit2->text() + QLatin1Char('|') + screen.indirim->text(), textBefore); // the digits left nothing
        }
    }

    void theFocusComesBackWhenAWindowOverTheScreenCloses()
    {
        SalesFixture f;
        stockShop(f);
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        scan(screen, QStringLiteral("8690000000011"));
        screen.indirim->setFocus();
        press(screen, Qt::Key_F7);
        // F7 opens the window splitWindow returns; it is held in a QPointer so that its deletion
        // would show as null.
        QPointer<sales::TFormOdemeBol> split = screen.splitWindow();
        QVERIFY(split);
        split->activateWindow();
        QTRY_VERIFY(split->isActiveWindow());
        QWidget over; // any window of the program: it closes, the screen takes the keys again
        over.show();
        over.activateWindow();
        QTRY_VERIFY(over.isActiveWindow());
        over.close();
        QTest::qWait(0);
        QVERIFY(!screen.isActiveWindow()); // the split window is still over the screen
        // Once sBitBtn2 is clicked the screen must become active again, with the keys back in the
        // barcode field rather than in indirim, which held focus before F7.
        QTest::mouseClick(split->sBitBtn2, Qt::LeftButton);
        QTRY_VERIFY(screen.isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), screen.seriNumarasi);

        // with no window manager a click does not activate a window: a click on the screen does it
        over.show();
        over.activateWindow();
        QTRY_VERIFY(over.isActiveWindow());
        QTest::mouseClick(screen.seriNumarasi, Qt::LeftButton);
        QTRY_VERIFY(screen.isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), screen.seriNumarasi);
    }

    // a window manager gives the focus back to no main window while the
    // screen is up: it would raise it over the screen
    void theMainWindowTakesNoFocusBehindTheScreen()
    {
        SalesFixture f;
        QWidget &main = *f.main.mainWidget();
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        main.show(); // behind the screen, shown after it as at the start
        // Qt::WindowDoesNotAcceptFocus on the main window's handle tracks the screen: set while it
        // is shown, cleared by hide and by close, set again by show.
        QVERIFY(main.windowHandle()->flags().testFlag(Qt::WindowDoesNotAcceptFocus));
        screen.hide();
        QVERIFY(!main.windowHandle()->flags().testFlag(Qt::WindowDoesNotAcceptFocus));
        screen.show();
        QVERIFY(main.windowHandle()->flags().testFlag(Qt::WindowDoesNotAcceptFocus));
        screen.close();
        QVERIFY(!main.windowHandle()->flags().testFlag(Qt::WindowDoesNotAcceptFocus));
        main.hide();
    }

    // "CARİ" is usable once a customer exists, though the run began with none:
    // added over the screen (which takes its input back) or while it was hidden
    void customerBoxFollowsTheCustomers()
    {
        SalesFixture f;
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        QVERIFY(!screen.comboMusteriAdi->isEnabled());
        // The customer is added while input is blocked, and releasing the block is where the
        // customer box must re-check and enable itself.
        frame::blockInput(&screen, true); // the customer record over the screen
        const int ali = f.addCustomer(QStringLiteral("Ali Veli"));
        frame::blockInput(&screen, false);
        QVERIFY(screen.comboMusteriAdi->isEnabled());
        screen.hide();
        // While the screen is hidden the only customer is deleted; showAgain must find none and
        // disable the box again.
        f.db().exec(QStringLiteral("DELETE FROM [Musteriler] WHERE [MusteriNo] = ?"), {ali});
        screen.showAgain();
        QVERIFY(!screen.comboMusteriAdi->isEnabled());
        f.addCustomer(QStringLiteral("Ayşe"));
        screen.hide();
        screen.showAgain();
        QVERIFY(screen.comboMusteriAdi->isEnabled());
    }

    void nameBoxAndPicker()
    {
        SalesFixture f;
        stockShop(f);
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        QVERIFY(!screen.comboMusteriAdi->isEnabled()); // no customer yet

        // names come from the database as they are typed: a product added after the screen opened is offered,
        // under Turkish case rules and in Turkish order
        f.addProduct(QStringLiteral("Çikolata"), QStringLiteral("8690000000035"), QStringLiteral("15"));
        f.addProduct(QStringLiteral("Çam Sakızı"), QStringLiteral("8690000000042"), QStringLiteral("2"));
        screen.urunAdi->setFocus();
        // Turkish letters as a keyboard sends them (QTest types ASCII only)
        const auto type = [](QWidget *w, const QString &text) {
            for (const QChar ch : text) {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
                QApplication::sendEvent(w, &press);
            }
        };
        // Typing ç offers every stocked name beginning with Ç, including one added after the
        // screen opened, in the order Çam, Çay, Çikolata.
        type(screen.urunAdi->lineEdit(), QStringLiteral("ç"));
        const auto *offered = screen.urunAdi->findChild<sales::NameSuggestions *>();
        QVERIFY(offered);
        QCOMPARE(offered->offered(), (QStringList{QStringLiteral("Çam Sakızı"), QStringLiteral("Çay 1000 g"),
                                                  QStringLiteral("Çikolata")}));
        // Appending İ makes the prefix çİ, which under Turkish case rules matches Çikolata's çi,
        // so only it remains offered.
        type(screen.urunAdi->lineEdit(), QStringLiteral("İ"));
        QCOMPARE(offered->offered(), QStringList{QStringLiteral("Çikolata")});
        // a name typed whole and Enter: one line, whether or not the suggestions are showing
        screen.urunAdi->lineEdit()->clear();
        QTest::keyClicks(screen.urunAdi->lineEdit(), QStringLiteral("Ekmek"));
        // The Enter goes to whichever widget holds focus at that moment, which need not be the
        // line edit.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(f.lines(), QStringList{QStringLiteral("8690000000028|1|10,00")});
        QVERIFY(screen.urunAdi->currentText().isEmpty());

        QVERIFY(screen.BitBtn1->isEnabled());
        screen.BitBtn1->click();
        // the picker is the main window's, above the screen, which takes no input while it is open
        QPointer<products::TFormUrunListesi> picker = products::TFormUrunListesi::current();
        QVERIFY(picker && picker->isVisible());
        QCOMPARE(picker->parentWidget(), f.main.mainWidget());
        QVERIFY(screen.isInputBlocked());
        // The weight is written with a dot and comes back on the line as 0,5; 240 × 0,5 = 120,00,
        // and with Ekmek's 10,00 the total is 130,00.
        screen.Edit1 = QStringLiteral("0.5"); // the scale's weight
        QAbstractItemModel *listed = picker->DBGrid1->model();
        // The picker's row for 2000123 is found by its first column and made current before the
        // double click adds it.
        for (int row = 0; row < listed->rowCount(); ++row)
            if (listed->index(row, 0).data().toString() == QStringLiteral("2000123"))
                picker->DBGrid1->setCurrentIndex(listed->index(row, 0));
        picker->DBGrid1DblClick();
        QCOMPARE(f.lines().first(), QStringLiteral("2000123|0,5|120,00"));
        QCOMPARE(screen.labelToplamTutar->text(), QStringLiteral("130,00"));
        QVERIFY(!screen.isInputBlocked());
        // QTRY waits, since the picker is expected to be deleted some time after it closes.
        QTRY_VERIFY(!picker);
    }

    void gridEditsAndDeletes()
    {
        SalesFixture f;
        // Prices of 0,10 and 0,20 give a 0,30 total, which runningTotal and the label must agree
        // on.
        f.addProduct(QStringLiteral("Sakız"), QStringLiteral("10"), QStringLiteral("0,10"));
        f.addProduct(QStringLiteral("Şeker"), QStringLiteral("20"), QStringLiteral("0,20"));
        f.addProduct(QStringLiteral("Un"), QStringLiteral("30"), QStringLiteral("4"));
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        for (const char *code : {"10", "20"})
            scan(screen, QLatin1String(code));
        QCOMPARE(screen.runningTotal(), Money::fromParts(0, 3000));
        QCOMPARE(screen.labelToplamTutar->text(), QStringLiteral("0,30"));
        scan(screen, QStringLiteral("30"));

        QAbstractItemModel *m = screen.DBGrid1->model();
        // Row 0 is the newest line, Un at 4; a quantity of 1,5 gives 6,00 and a total of 6,30.
        QVERIFY(m->setData(m->index(0, sales::CartModel::Miktar), QStringLiteral("1,5")));
        QCOMPARE(f.lines().first(), QStringLiteral("30|1,5|6,00"));
        QCOMPARE(screen.labelToplamTutar->text(), QStringLiteral("6,30"));
        // A price that is no number is refused: setData returns false, one tone sounds and the
        // line stays as it was; Tutar has no editable flag at all.
        QVERIFY(!m->setData(m->index(0, sales::CartModel::Fiyat), QStringLiteral("dört")));
        QCOMPARE(f.tones, 1);
        QCOMPARE(f.lines().first(), QStringLiteral("30|1,5|6,00"));
        QVERIFY(!(m->flags(m->index(0, sales::CartModel::Tutar)) & Qt::ItemIsEditable));

        // typed into the grid: a double click opens the cell, Enter writes it, leaving selects rows again
        QWidget *cells = screen.DBGrid1->viewport();
        // A double click on Un's Miktar cell opens a QLineEdit inside the viewport; selecting all
        // and typing 2 replaces 1,5, and Enter writes 2 × 4 = 8,00, a total of 8,30.
        QTest::mouseDClick(cells, Qt::LeftButton, {}, screen.DBGrid1->visualRect(m->index(0, sales::CartModel::Miktar)).center());
        auto *editor = cells->findChild<QLineEdit *>();
        QVERIFY(editor && editor->isVisible());
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("2"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(f.lines().first(), QStringLiteral("30|2|8,00"));
        QCOMPARE(screen.labelToplamTutar->text(), QStringLiteral("8,30"));
        // Moving focus to the barcode field must end typing in the grid.
        screen.seriNumarasi->setFocus();
        QVERIFY(!screen.DBGrid1->isTyping());

        // F4 deletes the current line; deleting them all leaves an empty cart
        screen.DBGrid1->setCurrentIndex(m->index(1, 0));
        press(screen, Qt::Key_F4);
        QCOMPARE(f.lines(), (QStringList{"30|2|8,00", "10|1|0,10"}));
        QCOMPARE(screen.labelToplamTutar->text(), QStringLiteral("8,10"));
        press(screen, Qt::Key_F4);
        press(screen, Qt::Key_F4);
        QCOMPARE(f.lines(), QStringList());
        QCOMPARE(screen.labelToplamTutar->text(), QStringLiteral("0,00"));
        QCOMPARE(changeTexts(screen), (QStringList{"20,00", "50,00", "100,00", "200,00"}));
        QVERIFY(!screen.DBGrid1->isEnabled());
        press(screen, Qt::Key_F4); // nothing left: nothing happens
        // The whole test, including deleting every line, must show no dialog.
        QCOMPARE(f.shop.env.dialogs().shown().size(), 0);
    }

    void endingWithACellOpen()
    {
        SalesFixture f;
        f.addProduct(QStringLiteral("Un"), QStringLiteral("30"), QStringLiteral("4"));
        {
            TFormUrunSatis screen(f.main, QSize(1366, 768));
            QVERIFY(showActive(screen));
            scan(screen, QStringLiteral("30"));
            QAbstractItemModel *m = screen.DBGrid1->model();
            QTest::mouseDClick(screen.DBGrid1->viewport(), Qt::LeftButton, {},
                               screen.DBGrid1->visualRect(m->index(0, sales::CartModel::Fiyat)).center());
            auto *editor = screen.DBGrid1->viewport()->findChild<QLineEdit *>();
            QVERIFY(editor);
            // The new price is never confirmed with Enter, and the screen is destroyed when the
            // block ends; the line must keep its price of 4,00.
            editor->setText(QStringLiteral("5"));
        } // the program ends with the cell still open: the unconfirmed text is dropped, nothing breaks
        QCOMPARE(f.lines(), QStringList{QStringLiteral("30|1|4,00")});
    }

    void keyMap()
    {
        SalesFixture f;
        stockShop(f);
        int finance = 0;
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        scan(screen, QStringLiteral("8690000000011"));
        auto &dialogs = f.shop.env.dialogs();

        press(screen, Qt::Key_F2); // answered No
        QCOMPARE(dialogs.lastText(), QStringLiteral("Satışı İptal etmek istediğinize Emin Misiniz ?"));
        QCOMPARE(dialogs.shown().last().icon, dialogs::Icon::None);
        QCOMPARE(f.lines().size(), 1);
        // Edit2 is set to 4 so that the confirmed cancel can be seen resetting it to 1.
        screen.Edit2->setText(QStringLiteral("4"));
        // each question asked once, also when the focus is gone once it closes (no window manager)
        dialogs.onShow([](const dialogs::Shown &) {
            if (QWidget *focused = QApplication::focusWidget())
                focused->clearFocus();
        });
        // Each press must add exactly one entry to the dialog record, even though the hook clears
        // the focus while the question is open.
        int asked = int(dialogs.shown().size());
        dialogs.queue(dialogs::Answer::Yes);
        press(screen, Qt::Key_F2);
        QCOMPARE(int(dialogs.shown().size()), asked + 1);
        QCOMPARE(f.lines().size(), 0);
        QCOMPARE(screen.Edit2->text(), QStringLiteral("1"));
        // Escape is answered No, then Yes; showActive brings the screen back before each press,
        // since a Yes closes it, as closingEndsTheSaleAndTheMenuShowsItAgain checks.
        for (auto answer : {dialogs::Answer::No, dialogs::Answer::Yes}) {
            QVERIFY(showActive(screen));
            asked = int(dialogs.shown().size());
            dialogs.queue(answer);
            press(screen, Qt::Key_Escape);
            QCOMPARE(int(dialogs.shown().size()), asked + 1);
        }
        // The focus-clearing hook is removed so that later dialogs leave the focus alone.
        dialogs.onShow({});
        QVERIFY(showActive(screen));

        // F11 selects page 2 and F8 page 0 of sayfaQova, matching the (F8) label on tab 0.
        press(screen, Qt::Key_F11);
        QCOMPARE(screen.sayfaQova->currentIndex(), 2);
        press(screen, Qt::Key_F8);
        QCOMPARE(screen.sayfaQova->currentIndex(), 0);

        // finance counts TformAylikOdemeler windows shown and then closed: Ctrl+F opens one,
        // Ctrl+Shift+F none, and Ctrl+F for the restricted cashier none.
        press(screen, Qt::Key_F, Qt::ControlModifier);
        finance += closeShown<accounts::TformAylikOdemeler>();
        QCOMPARE(finance, 1);
        QVERIFY(showActive(screen));
        press(screen, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        finance += closeShown<accounts::TformAylikOdemeler>();
        QCOMPARE(finance, 1);
        frame::Session::instance().kasiyer5Aktif = true;
        press(screen, Qt::Key_F, Qt::ControlModifier); // silent for the restricted cashier
        finance += closeShown<accounts::TformAylikOdemeler>();
        QCOMPARE(finance, 1);
        frame::Session::instance().kasiyer5Aktif = false;

        // The close question is asked once, with the question icon where F2's had none, and when
        // it is answered No the screen stays up.
        const int shown = int(dialogs.shown().size());
        press(screen, Qt::Key_Escape); // answered No
        QCOMPARE(dialogs.lastText(), QStringLiteral("POS Ekranını Kapatmak İstediğinizden Emin misiniz ?"));
        QCOMPARE(dialogs.shown().last().icon, dialogs::Icon::Question);
        QCOMPARE(int(dialogs.shown().size()), shown + 1);
        QVERIFY(screen.isVisible());
    }

    // Closed by the end of the session or a signal, not by the cashier: the sale stays for the next start.
    void anEndSignalKeepsTheSale()
    {
        SalesFixture f;
        stockShop(f);
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        scan(screen, QStringLiteral("8690000000011"));
        // The end flag is raised only around close, so the screen sees it while closing and later
        // tests do not.
        endsignals::setReceived(true);
        screen.close();
        endsignals::setReceived(false);
        QCOMPARE(f.lines().size(), 1);
    }

    void closingEndsTheSaleAndTheMenuShowsItAgain()
    {
        SalesFixture f;
        stockShop(f);
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        // installSalesCommands wires MenuUrunSatis, which the f.main.run calls below depend on.
        sales::installSalesCommands(f.main);
        QVERIFY(showActive(screen));
        scan(screen, QStringLiteral("8690000000011"));
        // A payment row, a changed hold button, card payment and a narrowed product table are set
        // up so that the close can be seen undoing each of them.
        f.db().insert(QStringLiteral("gecicisatisHareketleri"),
                      {{QStringLiteral("HareketTipi"), QStringLiteral("Nakit")}, {QStringLiteral("Istasyon"), f.db().station()}});
        screen.beklemeBtn->setText(QStringLiteral("BEKLEYEN\nÇEK"));
        screen.checkout().kind = PayKind::Card;
        // narrowed stays alive through the close, yet the product table's filter must be empty
        // afterwards.
        auto narrowed = f.shop.shop->tableUrunler.narrow(db::eq(QStringLiteral("UrunNo"), 2));

        f.shop.env.dialogs().queue(dialogs::Answer::Yes);
        press(screen, Qt::Key_Escape);
        QVERIFY(!screen.isVisible());
        QCOMPARE(f.lines(), QStringList());
        QCOMPARE(f.db().scalar(QStringLiteral("SELECT COUNT(*) FROM [gecicisatisHareketleri]")).toInt(), 0);
        QCOMPARE(screen.beklemeBtn->text(), QStringLiteral("MÜŞTERİ\nBEKLET"));
        QVERIFY(screen.payKind() == PayKind::Cash);
        QVERIFY(f.shop.shop->tableUrunler.filter().isEmpty());
        // Closing gives back the one working-window claim made at construction, shows the panels
        // again and unchecks the command.
        QCOMPARE(f.main.claims, 0);
        QVERIFY(f.main.panelsVisible);
        QVERIFY(!f.main.isCommandChecked(QStringLiteral("MenuUrunSatis")));

        // refused while another working window is open
        f.main.claimWorkingWindow();
        // run still returns true when it refuses; the refusal shows only as the dialog text and
        // the screen staying hidden.
        QVERIFY(f.main.run(QStringLiteral("MenuUrunSatis")));
        QVERIFY(!screen.isVisible());
        QCOMPARE(f.shop.env.dialogs().lastText(), QStringLiteral("Lütfen Önce Açık Olan Formu Kapatın."));
        f.main.releaseWorkingWindow();

        QVERIFY(f.main.run(QStringLiteral("MenuUrunSatis")));
        QVERIFY(screen.isVisible());
        QVERIFY(f.main.isCommandChecked(QStringLiteral("MenuUrunSatis")));
        QCOMPARE(f.main.claims, 0);      // showing again claims nothing
        QVERIFY(f.main.panelsVisible);

        // closing again gives back no claim it does not hold
        f.main.claimWorkingWindow();
        screen.close();
        // The claim the test made survives the close: the screen gives back only a claim of its
        // own, and showing it again made none.
        QCOMPARE(f.main.claims, 1);
    }

    void unregisteredBarcodes()
    {
        SalesFixture f;
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        // Eleven unknown codes, 1001 to 1011, each sound a tone, but the list keeps ten, 1001 to
        // 1010, so the eleventh is dropped while the first stays.
        for (int i = 1; i <= 11; ++i)
            scan(screen, QString::number(1000 + i));
        QCOMPARE(f.tones, 11);
        QCOMPARE(screen.unregisteredBarcodes().size(), 10);
        QCOMPARE(screen.unregisteredBarcodes().last(), QStringLiteral("1010"));
        QVERIFY(screen.Memo1->isVisible());
        QCOMPARE(screen.Memo1->toPlainText().split(QLatin1Char('\n')).first(), QStringLiteral("1001"));
        QCOMPARE(f.shop.env.dialogs().shown().size(), 0);

        // Double clicking the note opens the product record with the first listed code, 1001,
        // already filled in.
        screen.Memo1DblClick();
        QVERIFY(products::TFormUrunKayit::current());
        QCOMPARE(products::TFormUrunKayit::current()->seriNumarasi->text(), QStringLiteral("1001"));
        QCOMPARE(closeShown<products::TFormUrunKayit>(), 1);
        // BitBtn13 hides the note and empties the list, so the next unknown code starts a new one.
        screen.BitBtn13->click();
        QVERIFY(!screen.Memo1->isVisible());
        QVERIFY(screen.unregisteredBarcodes().isEmpty());
        scan(screen, QStringLiteral("2002"));
        QCOMPARE(screen.unregisteredBarcodes(), QStringList{QStringLiteral("2002")});
    }

    void everyKeyDoesSomething()
    {
        SalesFixture f;
        stockShop(f);
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        screen.show();
        screen.BitBtnKartClick(); // card, then cash: the money keypad is back
        screen.BitBtnNakitClick();
        QVERIFY(screen.BitBtn21->isEnabled());
        // every key in sight does something when pressed
        const QMetaMethod clicked = QMetaMethod::fromSignal(&QAbstractButton::clicked);
        int quick = 0;
        // Every quick button must be enabled and connected, whether or not its page shows; other
        // buttons count only when enabled and not hidden, and may instead belong to a
        // QButtonGroup.
        for (QAbstractButton *b : screen.findChildren<QAbstractButton *>()) {
            if (qobject_cast<sales::QuickButton *>(b)) {
                QVERIFY(b->isEnabled() && Peek::connected(b, clicked));
                ++quick;
            } else if (b->isEnabled() && !b->isHidden()) {
                QVERIFY2(b->group() || Peek::connected(b, clicked), qPrintable(b->objectName()));
            }
        }
        QVERIFY(quick > 0);
    }

    void restrictedCashierIsRefused()
    {
        SalesFixture f;
        // Closes and counts any product record and TformAylikOdemeler windows left open, so each
        // call reports what opened since the previous one.
        const auto opened = [] {
            return closeShown<products::TFormUrunKayit>() + closeShown<accounts::TformAylikOdemeler>();
        };
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        frame::Session::instance().kasiyer5Aktif = true;
        // Four refused attempts: BitBtn11, a double click on the note, and the two actions; each
        // must show the refusal text once and open nothing.
        screen.BitBtn11->click();
        screen.Memo1DblClick();
        for (QAction *item : {screen.C1, screen.M1})
            item->trigger();
        QCOMPARE(f.shop.env.dialogs().texts(), QStringList(4, kRestricted));
        QCOMPARE(opened(), 0);
        QVERIFY(!f.main.widget.findChild<accounts::TformMusteriKayit2 *>());
        frame::Session::instance().kasiyer5Aktif = false;
        // With the flag cleared, BitBtn11 and C1 together open two of the windows closeShown
        // counts, and M1 opens the customer record, which blocks the screen's input until it
        // closes.
        screen.BitBtn11->click();
        int shown = opened();
        screen.C1->trigger();
        shown += opened();
        QCOMPARE(shown, 2);
        screen.M1->trigger(); // the customer record window over the sales screen
        auto *customer = f.main.widget.findChild<accounts::TformMusteriKayit2 *>();
        QVERIFY(customer && customer->isVisible());
        QVERIFY(screen.isInputBlocked());
        customer->close();
        QVERIFY(!screen.isInputBlocked());
    }

    void startUpReadsTheAccounts_data()
    {
        QTest::addColumn<QStringList>("settings"); // name=value pairs
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<bool>("login");
        QTest::addColumn<bool>("itemsHidden");
        QTest::addColumn<int>("loginAs");  // the slot the login logs into, -1 none
        QTest::newRow("no account") << QStringList() << false << false << false << -1;
        // Stored credentials with no login yet make the start run the login once; nothing stored,
        // or a login already made in this run, runs none.
        QTest::newRow("a password alone") << QStringList{"K4Sifre=x"} << false << true << false << -1;
        QTest::newRow("a manager's name") << QStringList{"YKullaniciAdi=ali"} << false << true << false << -1;
        QTest::newRow("already logged in") << QStringList{"YKullaniciAdi=ali"} << true << false << false << -1;
        QTest::newRow("manager and cashier active") << QStringList{"YAktif=1", "K2Aktif=1"} << false << false << false << -1;
        // flags another computer or a crashed run left are no login of this run
        QTest::newRow("a cashier's flag alone") << QStringList{"K3Aktif=1"} << false << false << false << -1;
        // After a cashier's login T1 and C1 are hidden from the popup menu; a manager's login,
        // even with K2Aktif set, hides neither.
        QTest::newRow("a cashier logs in") << QStringList{"K2KullaniciAdi=ayse"} << false << true << true << int(frame::Slot::K2);
        QTest::newRow("the manager logs in") << QStringList{"YKullaniciAdi=ali", "K2Aktif=1"} << false << true << false
                                             << int(frame::Slot::Y);
    }
    void startUpReadsTheAccounts()
    {
        QFETCH(QStringList, settings);
        QFETCH(bool, loggedIn);
        QFETCH(bool, login);
        QFETCH(bool, itemsHidden);
        QFETCH(int, loginAs);
        SalesFixture f;
        for (const QString &s : settings)
            f.shop.env.settings().write(s.section(QLatin1Char('='), 0, 0), s.section(QLatin1Char('='), 1));
        frame::Session::instance().girisyapildi = loggedIn;
        CountedLogin shell;
        int logins = 0;
        // The stub counts its runs, logs into the row's slot if it has one, and reports success
        // only if the widget it was shown over is visible.
        shell.answer = [&](QWidget *shown) {
            ++logins;
            if (loginAs >= 0)
                frame::Session::instance().logIn(frame::Slot(loginAs), QStringLiteral("x"));
            // what a cashier's profile withholds, as the login applies it to the main window
            if (loginAs > int(frame::Slot::Y)) {
                f.main.setCommandAllowed(QString(frame::kScaleSettingsRight), false);
                f.main.setCommandAllowed(QString(frame::kCustomerFinanceRight), false);
            }
            return shown->isVisible();
        };
        // createSalesScreen hands ownership to the caller, and salesScreen must return that same
        // widget.
        const std::unique_ptr<QWidget> created = sales::createSalesScreen(f.main);
        QVERIFY(created);
        sales::TFormUrunSatis *screen = sales::salesScreen();
        QCOMPARE(static_cast<QWidget *>(screen), created.get());
        Q_EMIT screen->PopupMenu1->aboutToShow();  // the items are settled as the menu opens
        QCOMPARE(logins, login ? 1 : 0);
        QCOMPARE(screen->girisyapildi, loggedIn);
        QCOMPARE(screen->T1->isVisible(), !itemsHidden);
        QCOMPARE(screen->C1->isVisible(), !itemsHidden);
        QVERIFY(screen->M1->isVisible());
    }

    void aLoginGivenUpEndsTheStart()
    {
        SalesFixture f;
        f.shop.env.settings().write(QStringLiteral("YKullaniciAdi"), QStringLiteral("ali"));
        CountedLogin shell;
        // The login reports failure, so no screen is created and none is registered.
        shell.answer = [](QWidget *) { return false; };
        QVERIFY(!sales::createSalesScreen(f.main));
        QVERIFY(!sales::salesScreen());
    }

    void themeAndColour_data()
    {
        QTest::addColumn<QString>("tema");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<bool>("rounded");
        QTest::addColumn<QColor>("background"); // invalid: left as it was
        // Read as $00BBGGRR, $00FF8000 gives blue FF, green 80 and red 00, that is QColor(0, 128,
        // 255).
        QTest::newRow("skins off, red") << "0" << "clRed" << true << QColor(255, 0, 0);
        QTest::newRow("default skin, $-value") << "" << "$00FF8000" << false << QColor(0, 128, 255);
        // With a skin file and no colour, the palette must stay the application's own.
        QTest::newRow("a skin file, no colour") << "KOYUMAVİ.asz" << "" << false << QColor();
        QTest::newRow("not a colour") << "0" << "kırmızı" << true << QColor();
    }
    void themeAndColour()
    {
        QFETCH(QString, tema);
        QFETCH(QString, colour);
        QFETCH(bool, rounded);
        QFETCH(QColor, background);
        SalesFixture f;
        f.shop.env.settings().write(setting::TEMA, tema);
        f.shop.env.settings().write(setting::POSArkaPlanRengi, colour);
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        // A1's visibility and whether BitBtnNakit carries a mask both follow the rounded flag.
        QCOMPARE(screen.A1->isVisible(), rounded);
        QCOMPARE(!screen.BitBtnNakit->mask().isEmpty(), rounded);
        if (background.isValid())
            QCOMPARE(screen.palette().color(QPalette::Window), background);
        else
            QCOMPARE(screen.palette().color(QPalette::Window), QApplication::palette(&screen).color(QPalette::Window));
        // When rounding is off, triggering A1 must only show the theme refusal.
        if (!rounded) {
            screen.A1->trigger();
            QCOMPARE(f.shop.env.dialogs().lastText(),
                     QStringLiteral("Tema Özelliği aktif olduğu için malesef bu özelliği kullanamazsınız."));
        }
    }

    void quickCaptionsAndPageNames()
    {
        SalesFixture f;
        stockShop(f);
        f.addProduct(QStringLiteral("İkinci Süt"), QStringLiteral("999"), QStringLiteral("1"), QStringLiteral("0"), 1,
                     QStringLiteral("101"));
        {
            TFormUrunSatis screen(f.main, QSize(1366, 768));
            screen.show();
            screen.hizlimenu2->click(); // the second panel's first pages are made as it shows
            const auto caption = [&](const char *name) {
                return screen.findChild<sales::QuickButton *>(QLatin1String(name))->text();
            };
            QCOMPARE(caption("hizli1"), QStringLiteral("Süt 1 L\r\n32,50")); // the first holder of a code counts
            QCOMPARE(caption("hizli5"), QStringLiteral("Beyaz Peynir Tam Yağlı Klasik\r\n240,00"));
            QCOMPARE(caption("Button2"), QStringLiteral("Çay 1000 g\r\n189,90"));
            QCOMPARE(caption("hizli3"), QString());
            // Tabs 0 and 3 of the first panel carry the key hint (F8) and (F12) with a trailing
            // space; tab 5 and every tab of the second panel show the bare name.
            QCOMPARE(screen.sayfaQova->tabText(0), QStringLiteral("GRUP-1 (F8) "));
            QCOMPARE(screen.sayfaQova->tabText(3), QStringLiteral("GRUP-4 (F12) "));
            QCOMPARE(screen.sayfaQova->tabText(5), QStringLiteral("GRUP-6"));
            QCOMPARE(screen.sayfaQova2->tabText(0), QStringLiteral("GRUP-1"));
            QCOMPARE(screen.sayfaQova2->tabText(5), QStringLiteral("GRUP-6"));
            // Button33 must be parented to the second panel's page 1, named TabSheet2.
            QCOMPARE(screen.sayfaQova2->page(1)->objectName(), QStringLiteral("TabSheet2"));
            QVERIFY(screen.sayfaQova2->findChild<sales::QuickButton *>(QStringLiteral("Button33"))->parent()
                    == screen.sayfaQova2->page(1));
        }
        // A second construction over the same database must leave exactly 12 rows in
        // hizlisatisGruplar.
        TFormUrunSatis again(f.main, QSize(1366, 768));
        QCOMPARE(f.db().scalar(QStringLiteral("SELECT COUNT(*) FROM [hizlisatisGruplar]")).toInt(), 12);
    }

    void multiplierButtonsPage()
    {
        SalesFixture f;
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        // Only BitBtn14 shows at first: it moves to the next page of multipliers, BitBtn15 to the
        // one after, and BitBtn16 back to the first, where BitBtn3 reads 2x again.
        QVERIFY(!screen.BitBtn15->isVisibleTo(&screen) && !screen.BitBtn16->isVisibleTo(&screen));
        screen.BitBtn14->click();
        QCOMPARE(screen.BitBtn3->text(), QStringLiteral("10x"));
        QCOMPARE(screen.BitBtn4->text(), QStringLiteral("17x"));
        // A multiplier button puts its number, here 17, into Edit2.
        screen.BitBtn4->click();
        QCOMPARE(screen.Edit2->text(), QStringLiteral("17"));
        screen.BitBtn15->click();
        QCOMPARE(screen.BitBtn10->text(), QStringLiteral("19x"));
        screen.BitBtn16->click();
        QCOMPARE(screen.BitBtn3->text(), QStringLiteral("2x"));
        QVERIFY(screen.BitBtn14->isVisibleTo(&screen) && !screen.BitBtn16->isVisibleTo(&screen));
    }

    void rightClickOnTheFreeSurface()
    {
        SalesFixture f;
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        // A right click on a label opens no popup; only a point where childAt finds no widget, 20
        // px left of hizlimenu2, does.
        QTest::mouseClick(screen.Label1, Qt::RightButton);
        QVERIFY(!screen.PopupMenu1->isVisible());
        const QPoint free(screen.hizlimenu2->x() - 20, screen.hizlimenu2->y() + 10);
        QVERIFY(!screen.childAt(free));
        QTest::mouseClick(&screen, Qt::RightButton, {}, free);
        QVERIFY(screen.PopupMenu1->isVisible());
        screen.PopupMenu1->hide();
    }

    void coloursFromTheSettings_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("name") << "clNavy" << QColor(0, 0, 128);
        QTest::newRow("name, any case") << "CLWHITE" << QColor(255, 255, 255);
        // Blue is the high byte: $000080FF gives blue 00, green 80 and red FF, that is QColor(255,
        // 128, 0).
        QTest::newRow("$00BBGGRR") << "$000080FF" << QColor(255, 128, 0);
        // A plain decimal uses the same byte order: 65280 is 0x00FF00, so green is 255 and the
        // others 0.
        QTest::newRow("decimal") << "65280" << QColor(0, 255, 0);
        // FF in the top byte is not read as a blue-green-red value, so no colour results.
        QTest::newRow("system colour number") << "$FF000005" << QColor();
        QTest::newRow("garbage") << "#ff0000" << QColor();
    }
    void coloursFromTheSettings()
    {
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        // colourFromText returns an optional; value_or turns a rejected text into an invalid
        // QColor for the comparison.
        const auto c = sales::colourFromText(text);
        QCOMPARE(c.value_or(QColor()), colour);
    }
};

DORNIKA_TEST(TestSalesScreen)
#include "TestSalesScreen.moc"
