/*
 * Checks that the customer display window follows the monitors as they change while the program
 * runs. Each data row is a list of steps, and each step gives a monitor layout and where the
 * display should then be. screensOf turns the layout text into ScreenSpot values, the follower
 * places its display for them, and shown turns the window into the same text form.
 * customerDisplayPlace must agree with the follower on whether any place exists, and the follower
 * may build its window at most once over all the steps.
 */
#include "TestRegistry.h"

#include "shell/CustomerDisplayPlace.h"

#include <QTest>
#include <QWidget>

using shell::ScreenSpot;

namespace {

// "0,0,1024,768*" a monitor, "*" the cashier's; monitors joined by " + "
QList<ScreenSpot> screensOf(const QString &text)
{
    QList<ScreenSpot> out;
    // SkipEmptyParts turns the empty layout of " => none" into a list with no monitors at all.
    for (QString one : text.split(QStringLiteral(" + "), Qt::SkipEmptyParts)) {
        // A trailing "*" marks the primary monitor. It is chopped off before the numbers are
        // split.
        const bool primary = one.endsWith(u'*');
        if (primary)
            one.chop(1);
        const QStringList n = one.split(u',');
        // The numbers are x, y, width and height in that order, so "1024,0,800,600" becomes
        // QRect(1024, 0, 800, 600).
        out << ScreenSpot{QRect(n.at(0).toInt(), n.at(1).toInt(), n.at(2).toInt(), n.at(3).toInt()), primary};
    }
    return out;
}

QString shown(const QWidget *display)
{
    // A window that was never made and one hidden after its monitor left both read as "none".
    if (!display || !display->isVisible())
        return QStringLiteral("none");
    const QRect g = display->geometry();
    // A window at 1024,0 sized 800x600 gives "1024,0,800,600", the form written after "=>" in the
    // data.
    return QStringLiteral("%1,%2,%3,%4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
}

} // namespace

class TestCustomerDisplayPlace : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Monitors come and go while the program runs: after each change the
    // display is whole on the second monitor, or hidden, never on the till's.
    void theDisplayFollowsTheMonitors_data()
    {
        QTest::addColumn<QStringList>("steps");  // "monitors => where the display is"
        const QString till = QStringLiteral("0,0,1024,768*");
        QTest::newRow("the second monitor sleeps and wakes")
            << QStringList{till + " + 1024,0,800,600 => 1024,0,800,600", till + " => none",
                           till + " + 1024,0,800,600 => 1024,0,800,600"};
        QTest::newRow("it comes back larger")
            << QStringList{till + " + 1024,0,800,600 => 1024,0,800,600", till + " => none",
                           till + " + 1024,0,1920,1080 => 1024,0,1920,1080"};
        QTest::newRow("started alone, plugged in later")
            << QStringList{till + " => none", till + " + 1024,0,1366,768 => 1024,0,1366,768"};
        QTest::newRow("left of the till") << QStringList{"0,0,800,600 + 800,0,1024,768* => 0,0,800,600"};
        QTest::newRow("mirroring the till") << QStringList{till + " + 0,0,1024,768 => none"};
        QTest::newRow("the till grows over it")
            << QStringList{till + " + 1024,0,800,600 => 1024,0,800,600", "0,0,1366,768* + 1024,0,800,600 => none",
                           "0,0,1366,768* + 1366,0,800,600 => 1366,0,800,600"};
        QTest::newRow("only the display's monitor left") << QStringList{"1024,0,800,600* => none"};
        QTest::newRow("none at all") << QStringList{" => none"};
    }
    void theDisplayFollowsTheMonitors()
    {
        QFETCH(QStringList, steps);
        int made = 0;
        QWidget *display = nullptr;
        // The factory counts each window it builds and keeps the latest pointer, so the check
        // after the loop can see whether a window was rebuilt instead of shown again.
        shell::CustomerDisplayFollower follower([&] {
            ++made;
            display = new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint);
            return display;
        });
        for (const QString &step : steps) {
            // The text before "=>" is the monitor layout and the text after it is the expected
            // place.
            const QString screens = step.section(QStringLiteral("=>"), 0, 0).trimmed();
            const QString expected = step.section(QStringLiteral("=>"), 1).trimmed();
            follower.place(screensOf(screens));
            QCOMPARE(shown(follower.display()), expected);
            QCOMPARE(shell::customerDisplayPlace(screensOf(screens)).has_value(), expected != QLatin1String("none"));
        }
        // The limit is at most one rather than exactly one, because rows that expect "none"
        // throughout may never build a window.
        QVERIFY(made <= 1); // one display, hidden and shown again
    }
};

DORNIKA_TEST(TestCustomerDisplayPlace)
#include "TestCustomerDisplayPlace.moc"
