#include "ShopFixture.h"
#include "TestRegistry.h"

#include "accounts/TFormCARIDETAY.h"
#include "accounts/TformAylikOdemeler.h"
#include "accounts/TformMusteriKayit2.h"
#include "frame/Session.h"
#include "products/TFormUrunListesi.h"
#include "sales/SalesScreen.h"
#include "sales/TFormUrunSatis.h"
#include "shell/TMdiForm.h"
#include "start/ProgramStart.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

struct Opener {
    const char *label;
    std::function<void(shell::TMdiForm &, sales::TFormUrunSatis &)> open;
};

// the windows kept above their opener by the window manager
const std::vector<Opener> &openers()
{
    static const std::vector<Opener> list{
        {"customer over sales",
         [](shell::TMdiForm &form, sales::TFormUrunSatis &screen) {
             accounts::TformMusteriKayit2::openOverSalesScreen(form, &screen);
         }},
        {"customer finance over sales",
         [](shell::TMdiForm &form, sales::TFormUrunSatis &screen) {
             accounts::TformAylikOdemeler::openOverSalesScreen(form, &screen);
         }},
        {"letter keyboard", [](shell::TMdiForm &, sales::TFormUrunSatis &screen) { screen.BitBtn18->click(); }},
        {"product picker",
         [](shell::TMdiForm &form, sales::TFormUrunSatis &) { products::TFormUrunListesi::openForSale(form); }},
        {"account detail",
         [](shell::TMdiForm &form, sales::TFormUrunSatis &) {
             accounts::TFormCARIDETAY::openForRange(form, &form, std::nullopt);
         }},
    };
    return list;
}

// widgets inside a window that have a native window of their own
QStringList nativeInside()
{
    QStringList out;
    for (QWidget *w : QApplication::allWidgets())
        if (!w->isWindow() && w->testAttribute(Qt::WA_NativeWindow))
            out << QStringLiteral("%1 in %2").arg(w->objectName(), w->window()->objectName());
    return out;
}

void closeAllBut(const QList<QWidget *> &keep)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && !keep.contains(w))
            w->close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// A window kept above another must not turn the other window's widgets into
// native windows: over the main window's working area they would take the
// clicks meant for the windows opened there later.
class TestNoNativeChildren : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windowAboveItsOpener_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(openers().size()); ++i)
            QTest::newRow(openers()[i].label) << i;
    }

    void windowAboveItsOpener()
    {
        QFETCH(int, row);
        ShopFixture f;
        frame::Session::instance().clear();
        shell::TMdiForm form(*f.shop);
        installCommands(form);
        connectSalesScreen(form);
        form.show();
        std::unique_ptr<sales::TFormUrunSatis> screen = sales::createSalesScreen(form);
        QVERIFY(screen);
        screen->show();

        f.env.dialogs().clear();
        openers()[row].open(form, *screen);
        QCoreApplication::processEvents();
        QVERIFY2(nativeInside().isEmpty(), qPrintable(nativeInside().join(QLatin1String(", "))));
        closeAllBut({&form, screen.get()});

        // a working window opened afterwards in the main window's area
        screen->close();
        form.findChild<QAction *>(QStringLiteral("MenuYeniMusteri"))->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(form.MdiClient->subWindowList().size(), 1);
        QVERIFY2(nativeInside().isEmpty(), qPrintable(nativeInside().join(QLatin1String(", "))));
    }
};

DORNIKA_TEST(TestNoNativeChildren)
#include "TestNoNativeChildren.moc"
