#include "ShopFixture.h"
#include "TestRegistry.h"
#include "WindowTour.h"

#include <QApplication>
#include <QTest>

namespace {

// widgets inside a window that have a native window of their own
QStringList nativeInside()
{
    QStringList out;
    for (QWidget *w : QApplication::allWidgets())
        if (!w->isWindow() && w->testAttribute(Qt::WA_NativeWindow))
            out << QStringLiteral("%1 in %2").arg(w->objectName(), w->window()->objectName());
    return out;
}

} // namespace

// No window turns the widgets of another into native windows (a window kept
// above its opener once did, to the main window's): over the working area
// they take the clicks meant for the windows opened there later.
class TestNoNativeChildren : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyWindow()
    {
        ShopFixture f;
        QString first;
        WindowTour tour([&first](const WindowTour::Visit &visit) {
            const QStringList native = nativeInside();
            if (first.isEmpty() && !native.isEmpty())
                first = visit.label + QStringLiteral(": ") + native.join(QStringLiteral(", "));
        });
        QString failure;
        QVERIFY2(tour.run(f, &failure), qPrintable(failure));
        QVERIFY2(first.isEmpty(), qPrintable(first));
        QVERIFY2(nativeInside().isEmpty(), qPrintable(nativeInside().join(QStringLiteral(", "))));
    }
};

DORNIKA_TEST(TestNoNativeChildren)
#include "TestNoNativeChildren.moc"
