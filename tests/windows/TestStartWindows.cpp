#include "ShopFixture.h"
#include "TestRegistry.h"

#include "frame/Session.h"
#include "sales/TFormUrunSatis.h"
#include "shell/TAboutBox.h"
#include "shell/TMdiForm.h"
#include "start/ProgramStart.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

// The program's start windows as DORNIKA makes them.
class TestStartWindows : public QObject
{
    Q_OBJECT

private slots:
    // The sales screen is the first window and has the keys; the main window
    // it covers is shown after it, behind it, without taking them, and every
    // window has the program's icon.
    void theMainWindowFollowsBehindTheSalesScreen()
    {
        ShopFixture f;
        frame::Session::instance().clear();
        StartWindows start(*f.connection);
        auto *screen = qobject_cast<sales::TFormUrunSatis *>(start.salesScreen());
        QVERIFY(screen);
        QVERIFY(screen->isVisible());
        QWidget *main = start.mainWindow().mainWidget();
        QVERIFY(!main->isVisible());
        QTRY_VERIFY(main->isVisible());
        QVERIFY(main->findChild<shell::TAboutBox *>(QStringLiteral("AboutBox")));
        QVERIFY(!screen->windowIcon().isNull()); // the program's icon, given once the screen is painted
        QTRY_VERIFY(screen->isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), screen->seriNumarasi);
        frame::Session::instance().clear();
    }
};

DORNIKA_TEST(TestStartWindows)
#include "TestStartWindows.moc"
