/*
 * Checks the sales screen's look with Qt Test: layout at three screen sizes, the drawn banknotes,
 * the contrast of message boxes under every theme file, and the number pad and keypad. Each test
 * builds its own SalesFixture and TFormUrunSatis, shows it, and scans products through the screen
 * driver before inspecting widgets. darkPixels and textContrast read painted pixels from widget
 * grabs, and textContrast uses the WCAG contrast helpers. Tests that change the application-wide
 * style sheet save it first and put it back once their windows are closed.
 */
#include "SalesFixture.h"
#include "ScreenDriver.h"
#include "TestRegistry.h"

#include "sales/CartGrid.h"
#include "sales/DrawnPicture.h"
#include "sales/KeyboardWindow.h"
#include "sales/Keyboards.h"
#include "sales/QuickPanel.h"
#include "sales/SalesPictures.h"
#include "sales/TFormBeklemeyeAlma.h"
#include "sales/TFormKlavye.h"
#include "sales/TFormTUTARGIR.h"
#include "sales/TFormUrunSatis.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QMessageBox>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <cmath>

using sales::KeyboardWindow;
using sales::TFormUrunSatis;
using namespace screendriver;

namespace {

// the pixels of a widget's face as painted, darker than mid grey
int darkPixels(QWidget *w)
{
    // grab() paints the widget into a pixmap, so this counts what is really drawn, including
    // style-sheet colours.
    const QImage face = w->grab().toImage();
    int dark = 0;
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x)
            dark += qGray(face.pixel(x, y)) < 100;
    return dark;
}

// WCAG's relative luminance and contrast ratio
double luminance(QRgb c)
{
    const auto channel = [](int v) {
        const double s = v / 255.0;
        // Linearises one sRGB channel: v=0 gives 0, v=255 gives s=1 and so 1.
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    // White gives 1 and black gives 0, so luminance runs from 0 to 1.
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}
double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    // Taking max and min makes the argument order irrelevant; black on white gives
    // (1+0.05)/(0+0.05) = 21, and equal colours give 1.
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// The contrast of the text painted in that part of an image against its
// ground: the ground is the commonest colour there, the text the colour
// furthest from it (a glyph's core is painted in the text's full colour).
double textContrast(const QImage &image, const QRect &area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000];
    QRgb ground = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most)
            most = it.value(), ground = it.key();
    // Starts at 1, so an area of a single colour, or an empty one, reports 1:1.
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = qMax(best, contrast(ground, it.key()));
    return best;
}

} // namespace

class TestTillLook : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Nothing the cashier needs is cut or covered: the unregistered codes lie
    // over no cart line, the last row of quick buttons is whole, and the
    // keyboard's mail keys show their whole names.
    void atEverySize_data()
    {
        QTest::addColumn<QSize>("size");
        // Three common screen sizes; each row runs atEverySize on a fresh fixture.
        QTest::newRow("1024×768") << QSize(1024, 768);
        QTest::newRow("1366×768") << QSize(1366, 768);
        QTest::newRow("1920×1080") << QSize(1920, 1080);
    }
    void atEverySize()
    {
        QFETCH(QSize, size);
        SalesFixture f;
        f.addProduct(QStringLiteral("Süt"), QStringLiteral("8690000000011"), QStringLiteral("32,50"));
        TFormUrunSatis screen(f.main, size);
        QVERIFY(showActive(screen));
        for (int i = 0; i < 3; ++i)
            scan(screen, QStringLiteral("8690000000011"));
        // 999999 is not among the fixture's products, and the next check needs Memo1 and BitBtn13
        // to be visible after it.
        scan(screen, QStringLiteral("999999"));
        QVERIFY(screen.Memo1->isVisible() && screen.BitBtn13->isVisible());
        for (QWidget *note : {static_cast<QWidget *>(screen.Memo1), static_cast<QWidget *>(screen.BitBtn13)}) {
            // geometry() is in each widget's parent coordinates, so this compares the notes with
            // the cart grid as their parents place them.
            QVERIFY(!note->geometry().intersects(screen.DBGrid1->geometry()));
            QVERIFY(screen.rect().contains(note->geometry()));
        }

        for (sales::QuickButton *b : screen.sayfaQova->buttons()) {
            QWidget *page = b->parentWidget();
            // bottom() is y + height - 1, so this passes only when the button's last pixel row
            // lies inside its page; a failure reports the button's code.
            QVERIFY2(b->geometry().bottom() < page->height(), qPrintable(QString::number(b->code())));
            // The page's lower edge, mapped into screen coordinates, must not pass the screen's
            // bottom, so a page cannot hide buttons below the window.
            QVERIFY(page->mapTo(&screen, QPoint(0, page->height())).y() <= screen.height());
        }

        // under a theme that pads its buttons, as the shipped ones do
        const QString sheet = qApp->styleSheet();
        // Padding of 5px top and bottom and 14px left and right shrinks each button's contents
        // rectangle, which the width check below then measures.
        qApp->setStyleSheet(QStringLiteral("QPushButton { padding: 5px 14px; }"));
        // The QPointer becomes null if the keyboard window is deleted, so QVERIFY catches a window
        // that failed to open.
        QPointer<KeyboardWindow> keyboard = sales::showKeyboard(&screen, frame::KeyboardMode::UrunAdi, size);
        QVERIFY(keyboard);
        for (const QString &domain : sales::TFormKlavye::mailDomains()) {
            QPushButton *key = keyboard->key(domain);
            QVERIFY(key);
            QStyleOptionButton option;
            option.initFrom(key);
            option.text = key->text();
            // A style option copied from the key lets the style report the contents area left
            // after its frame and the padding.
            const QRect inside = key->style()->subElementRect(QStyle::SE_PushButtonContents, &option, key);
            QVERIFY2(QFontMetrics(key->font()).horizontalAdvance(domain) <= inside.width(), qPrintable(domain));
        }
        keyboard->close();
        // the hold window's keys: each caption whole, inside the rounded key
        screen.beklemeBtn->click();
        // The hold window is reached through the screen after clicking its button, so this depends
        // on the click at the line above.
        QPointer<sales::TFormBeklemeyeAlma> hold = screen.holdWindow();
        QVERIFY(hold);
        for (QPushButton *key : {hold->beklemeBtn, hold->beklemeBtn2, hold->beklemeBtn3}) {
            QStyleOptionButton option;
            option.initFrom(key);
            option.text = key->text();
            const QRect inside = key->style()->subElementRect(QStyle::SE_PushButtonContents, &option, key);
            // The key's mask is its rounded visible shape. A key with no mask has an empty
            // bounding rect of width 0, and then this check fails.
            const QRect shown = key->mask().boundingRect();
            // Multi-line captions are measured line by line, since only the widest line has to
            // fit.
            for (const QString &line : key->text().split(QLatin1Char('\n'))) {
                const int width = QFontMetrics(key->font()).horizontalAdvance(line);
                // The 8 px leaves room in the rounded shape beside the text, on top of fitting the
                // style's contents area.
                QVERIFY2(width <= inside.width() && width + 8 <= shown.width(), qPrintable(line));
            }
        }
        hold->close();
        qApp->setStyleSheet(sheet);
    }

    // The value on each drawn note stands clear of its circle, at every size.
    void theNotesValuesClearTheirCircles_data() { atEverySize_data(); }
    void theNotesValuesClearTheirCircles()
    {
        QFETCH(QSize, size);
        SalesFixture f;
        TFormUrunSatis screen(f.main, size);
        QVERIFY(showActive(screen));
        // Each note widget is paired with its lira value, which banknoteParts uses to lay out that
        // note.
        const struct { QWidget *note; int lira; } notes[] = {{screen.Image7, 200}, {screen.Image6, 100}, {screen.Image5, 50},
                                                              {screen.Image4, 20},  {screen.Image3, 10},  {screen.Image2, 5}};
        for (const auto &n : notes) {
            // The area starts at the origin, so the parts come back in the widget's own
            // coordinates.
            const QRectF area(QPointF(0, 0), QSizeF(n.note->size()));
            const sales::pictures::NoteParts parts = sales::pictures::banknoteParts(area, n.lira);
            QVERIFY2(!parts.value.intersects(parts.circle), qPrintable(QString::number(n.lira)));
            // The value must lie inside the note and be taller than 30% of it; a note 100 px high
            // needs a value taller than 30 px.
            QVERIFY2(area.contains(parts.value) && parts.value.height() > area.height() * 0.3, qPrintable(QString::number(n.lira)));
        }
    }

    // Every box over the sales screen is read in every theme: its message and
    // its buttons' captions at 4.5:1 or more against their ground.
    void boxesReadInEveryTheme_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("over");
        // The empty name stands for running with no theme at all.
        QStringList themes{QString()};
        for (const QString &name : QDir(QStringLiteral(DORNIKA_SOURCE_ROOT "/themes")).entryList({QStringLiteral("*.asz")}))
            themes << name;
        // More than four entries, counting the empty one, means at least four .asz theme files
        // were found.
        QVERIFY(themes.size() > 4);
        for (const QString &theme : themes)
            for (const char *over : {"sales screen", "hold window"})
                QTest::addRow("%s, %s", theme.isEmpty() ? "no theme" : qPrintable(theme), over) << theme << QString::fromLatin1(over);
    }
    void boxesReadInEveryTheme()
    {
        QFETCH(QString, theme);
        QFETCH(QString, over);
        const QString sheet = qApp->styleSheet();
        if (!theme.isEmpty()) {
            QFile file(QStringLiteral(DORNIKA_SOURCE_ROOT "/themes/") + theme);
            QVERIFY(file.open(QIODevice::ReadOnly));
            // The sheet is applied before the screen is built, so every widget made below carries
            // it.
            qApp->setStyleSheet(QString::fromUtf8(file.readAll()));
        }
        SalesFixture f;
        f.addProduct(QStringLiteral("Süt"), QStringLiteral("8690000000011"), QStringLiteral("32,50"));
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        // One scanned product gives the screen an open sale before the box is raised.
        scan(screen, QStringLiteral("8690000000011"));
        QWidget *parent = &screen;
        if (over == QLatin1String("hold window")) {
            screen.beklemeBtn->click();
            parent = screen.holdWindow();
            QVERIFY(parent);
        }
        dialogs::ScriptedAnswers script;
        // The message is matched below against dialogs::displayText of this string, not against
        // the raw text with its \r.
        const QString text = QStringLiteral("Açık satışta ürünler var.\rBu satış 1. bekleme yerine alınsın mı?");
        QStringList unread;
        script.showBoxes([&](QWidget *box) {
            const QImage face = box->grab().toImage();
            for (QLabel *label : box->findChildren<QLabel *>()) {
                if (label->text() == dialogs::displayText(text)) {
                    // The label's rectangle is mapped into box coordinates to match the box's
                    // grabbed image.
                    const QRect area(label->mapTo(box, QPoint(0, 0)), label->size());
                    // 4.5:1 is WCAG's minimum contrast for normal-size text.
                    if (textContrast(face, area) < 4.5)
                        unread << QStringLiteral("message");
                }
            }
            for (QPushButton *button : box->findChildren<QPushButton *>()) {
                // inside its border and rounded corners
                const QRect area = QRect(button->mapTo(box, QPoint(0, 0)), button->size()).adjusted(6, 6, -6, -6);
                if (textContrast(face, area) < 4.5)
                    unread << button->text();
            }
        });
        QVERIFY(!dialogs::askYesNo(text, {}, parent));
        // Exactly one box must have appeared, so the captions checked belong to this question
        // alone.
        QCOMPARE(script.shown().size(), 1);
        // The sheet is restored before the list is compared, so a mismatch there still leaves
        // later tests with the earlier sheet.
        qApp->setStyleSheet(sheet);
        // Comparing with an empty list makes a failure print every caption that read too faintly.
        QCOMPARE(unread, QStringList());
    }

    // the number pad shows the amount as it is typed, wherever it lies
    void theNumberPadShowsTheAmount()
    {
        SalesFixture f;
        f.addProduct(QStringLiteral("Süt"), QStringLiteral("8690000000011"), QStringLiteral("32,50"));
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        scan(screen, QStringLiteral("8690000000011"));
        QPointer<KeyboardWindow> pad = sales::showKeyboard(&screen, frame::KeyboardMode::alinanpara, QSize(1366, 768));
        QVERIFY(pad);
        // Clicking 5 then 0 must show "50" both in the pad's own edit box and in the screen's
        // alinanPara field.
        for (const char *k : {"5", "0"})
            pad->key(QLatin1String(k))->click();
        QVERIFY(pad->sEdit1->isVisible());
        QCOMPARE(pad->sEdit1->text(), QStringLiteral("50"));
        QCOMPARE(screen.alinanPara->text(), QStringLiteral("50"));
        for (QPushButton *key : pad->findChildren<QPushButton *>())
            QVERIFY(!key->geometry().intersects(pad->sEdit1->geometry()));
        pad->close();
    }

    // a theme's light button text does not reach the keypad's pale keys
    void theKeypadsDigitsRead()
    {
        SalesFixture f;
        f.addProduct(QStringLiteral("Süt"), QStringLiteral("8690000000011"), QStringLiteral("32,50"));
        const QString sheet = qApp->styleSheet();
        // White text on dark buttons, applied app-wide, is the case where a keypad key could
        // inherit a light digit colour.
        qApp->setStyleSheet(QStringLiteral("QPushButton { color: #ffffff; background: #2c3e50; }"));
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        scan(screen, QStringLiteral("8690000000011"));
        screen.BitBtn30Click();
        QPointer<sales::TFormTUTARGIR> keypad = screen.keypadWindow();
        QVERIFY(keypad);
        // Needing more than 20 dark pixels rules out a digit painted in the sheet's white.
        QVERIFY(darkPixels(keypad->Label426) > 20); // the "1" drawn dark on its light key
        keypad->close();
        qApp->setStyleSheet(sheet);
    }
};

DORNIKA_TEST(TestTillLook)
#include "TestTillLook.moc"
