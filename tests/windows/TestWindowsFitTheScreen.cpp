#include "ShopFixture.h"
#include "TestRegistry.h"

#include "WindowTour.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScreen>
#include <QTest>

namespace {

QString rectText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The window inside the area it is shown in, and every button shown whole
// inside the window; what is wrong is added to faults.
void checkFits(QWidget *window, const QRect &area, const QString &label, QStringList &faults)
{
    const QRect outer = window->isWindow() ? window->frameGeometry() : window->geometry();
    const QString name = label + QLatin1Char(' ') + window->objectName();
    if (!area.contains(outer))
        faults << QStringLiteral("%1: %2 outside %3").arg(name, rectText(outer), rectText(area));
    const QRect inside = window->rect();
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
        if (!b->isVisibleTo(window) || b->window() != window)
            continue;
        const QRect at(b->mapTo(window, QPoint(0, 0)), b->size());
        if (!inside.contains(at))
            faults << QStringLiteral("%1: button %2 \"%3\" at %4 cut off").arg(name, b->objectName(), b->text(), rectText(at));
    }
}

} // namespace

class TestWindowsFitTheScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyWindow()
    {
        const QScreen *primary = QGuiApplication::primaryScreen();
        const QByteArray expected = qgetenv("DORNIKA_EXPECTED_SCREEN");
        if (!expected.isEmpty())
            QCOMPARE(QStringLiteral("%1x%2").arg(primary->size().width()).arg(primary->size().height()).toLatin1(),
                     expected);

        ShopFixture f;
        QStringList faults;
        WindowTour tour([&faults](const QString &label, QWidget *window, const QRect &area) {
            checkFits(window, area, label, faults);
        });
        QString failure;
        QVERIFY2(tour.run(f, &failure), qPrintable(failure));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

DORNIKA_TEST(TestWindowsFitTheScreen)
#include "TestWindowsFitTheScreen.moc"
