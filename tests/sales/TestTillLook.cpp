#include "SalesFixture.h"
#include "ScreenDriver.h"
#include "TestRegistry.h"

#include "sales/CartGrid.h"
#include "sales/KeyboardWindow.h"
#include "sales/Keyboards.h"
#include "sales/QuickPanel.h"
#include "sales/TFormKlavye.h"
#include "sales/TFormTUTARGIR.h"
#include "sales/TFormUrunSatis.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

using sales::KeyboardWindow;
using sales::TFormUrunSatis;
using namespace screendriver;

namespace {

// the pixels of a widget's face as painted, darker than mid grey
int darkPixels(QWidget *w)
{
    const QImage face = w->grab().toImage();
    int dark = 0;
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x)
            dark += qGray(face.pixel(x, y)) < 100;
    return dark;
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
        scan(screen, QStringLiteral("999999"));
        QVERIFY(screen.Memo1->isVisible() && screen.BitBtn13->isVisible());
        for (QWidget *note : {static_cast<QWidget *>(screen.Memo1), static_cast<QWidget *>(screen.BitBtn13)}) {
            QVERIFY(!note->geometry().intersects(screen.DBGrid1->geometry()));
            QVERIFY(screen.rect().contains(note->geometry()));
        }

        for (sales::QuickButton *b : screen.sayfaQova->buttons()) {
            QWidget *page = b->parentWidget();
            QVERIFY2(b->geometry().bottom() < page->height(), qPrintable(QString::number(b->code())));
            QVERIFY(page->mapTo(&screen, QPoint(0, page->height())).y() <= screen.height());
        }

        // under a theme that pads its buttons, as the shipped ones do
        const QString sheet = qApp->styleSheet();
        qApp->setStyleSheet(QStringLiteral("QPushButton { padding: 5px 14px; }"));
        QPointer<KeyboardWindow> keyboard = sales::showKeyboard(&screen, frame::KeyboardMode::UrunAdi, size);
        QVERIFY(keyboard);
        for (const QString &domain : sales::TFormKlavye::mailDomains()) {
            QPushButton *key = keyboard->key(domain);
            QVERIFY(key);
            QStyleOptionButton option;
            option.initFrom(key);
            option.text = key->text();
            const QRect inside = key->style()->subElementRect(QStyle::SE_PushButtonContents, &option, key);
            QVERIFY2(QFontMetrics(key->font()).horizontalAdvance(domain) <= inside.width(), qPrintable(domain));
        }
        keyboard->close();
        qApp->setStyleSheet(sheet);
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
        qApp->setStyleSheet(QStringLiteral("QPushButton { color: #ffffff; background: #2c3e50; }"));
        TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        scan(screen, QStringLiteral("8690000000011"));
        screen.BitBtn30Click();
        QPointer<sales::TFormTUTARGIR> keypad = screen.keypadWindow();
        QVERIFY(keypad);
        QVERIFY(darkPixels(keypad->Label426) > 20); // the "1" drawn dark on its light key
        keypad->close();
        qApp->setStyleSheet(sheet);
    }
};

DORNIKA_TEST(TestTillLook)
#include "TestTillLook.moc"
