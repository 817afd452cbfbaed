#include "ShopFixture.h"
#include "TestRegistry.h"

#include "WindowTour.h"

#include "platform/CloseFromInside.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLocale>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QWindow>

namespace {

QString rectText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The window inside the area it is shown in, and every button shown whole
// inside the window; what is wrong is added to faults.
void checkFits(QWidget *window, const QRect &area, const QString &label, QStringList &faults)
{
    // a maximised window's frame and place are the window manager's (the
    // offscreen platform leaves the frame outside the screen); its size must fit
    const QRect outer = !window->isWindow()    ? window->geometry()
                        : window->isMaximized() ? QRect(area.topLeft(), window->size())
                                                : window->frameGeometry();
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
    // a panel of boxes that follows its area's width is never cut at the side
    for (QScrollArea *area : window->findChildren<QScrollArea *>()) {
        if (!area->isVisibleTo(window) || !area->widgetResizable() || !area->widget())
            continue;
        const int needed = area->widget()->minimumSizeHint().width();
        if (needed > area->viewport()->width())
            faults << QStringLiteral("%1: %2 needs %3 pixels, shows %4").arg(name, area->objectName()).arg(needed).arg(area->viewport()->width());
    }
}

// the visible keys that close a window from inside it
bool isCloseKey(const QAbstractButton *b)
{
    static const QStringList texts{QStringLiteral("KAPAT"), QStringLiteral("ÇIKIŞ"), QStringLiteral("İPTAL"),
                                   QStringLiteral("VAZGEÇ"), QStringLiteral("TAMAM")};
    // a key showing only a picture is known by the name a screen reader speaks
    const QString text = (b->text().isEmpty() ? b->accessibleName() : b->text()).remove(QLatin1Char('&')).simplified();
    return texts.contains(QLocale(QLocale::Turkish).toUpper(text));
}

// A window with no parent stays in front of its opener when it stays on top,
// or when it names the opener as its transient parent and is of a type the
// window manager is told that of (X11 is told it for dialogs and tool windows
// only: a plain window's transient parent is never sent)
bool keptInFront(const QWidget *window)
{
    if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        return true;
    const QWindow *handle = window->windowHandle();
    const Qt::WindowType type = window->windowType();
    return handle && handle->transientParent()
        && (type == Qt::Dialog || type == Qt::Tool || type == Qt::Popup || type == Qt::SplashScreen);
}

// Without a window manager the window must close from inside: by Esc or by a
// visible close key. Placed on the screen,
// not in its corner, unless it fills it; and in front of its opener.
void checkClosesFromInside(QWidget *window, QWidget *main, const QRect &area, const QString &label,
                           dialogs::ScriptedAnswers &answers, QStringList &faults)
{
    const QString name = label + QLatin1Char(' ') + window->objectName();
    if (window->isWindow() && window != main) {
        const QRect outer = window->frameGeometry();
        const bool fills = outer.width() * 9 >= area.width() * 8 || outer.height() * 9 >= area.height() * 8;
        if (!fills && outer.topLeft() == area.topLeft())
            faults << QStringLiteral("%1: left in the screen's corner").arg(name);
        if (!window->parentWidget() && !keptInFront(window))
            faults << QStringLiteral("%1: not kept in front of the window that opened it").arg(name);
    }
    QPointer<QWidget> alive(window);
    const auto open = [&] { return alive && alive->isVisible(); };
    // boxes are answered No (Yes could start another job, a backup's file dialog);
    // the question about typed input alone is answered Yes
    answers.clear();
    // the user's click into the window gives it the keyboard first
    window->activateWindow();
    QCoreApplication::processEvents();
    const auto escape = [&] {
        // the keys go to the window the user works in
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window, 200); // a moment for it, not a check
        QWidget *target = window->focusWidget() ? window->focusWidget() : window;
        QTest::keyClick(target, Qt::Key_Escape);
        QCoreApplication::processEvents();
    };
    escape();
    if (open() && answers.lastText() == closefrominside::question()) {
        answers.queue(dialogs::Answer::Yes);
        escape();
    }
    if (open()) {
        for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
            if (b->isVisibleTo(window) && b->isEnabled() && b->window() == window && isCloseKey(b)) {
                b->click();
                break;
            }
        }
        QCoreApplication::processEvents();
    }
    answers.clear(); // answers left over are not for the next window
    if (open())
        faults << QStringLiteral("%1: closes neither by Esc nor by a visible close key").arg(name);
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
        const QRect screen = primary->availableGeometry();
        WindowTour tour([&](const WindowTour::Visit &v) {
            checkFits(v.window, v.area, v.label, faults);
            if (v.closesByItself)
                checkClosesFromInside(v.window, v.main, screen, v.label, f.env.dialogs(), faults);
        });
        QString failure;
        QVERIFY2(tour.run(f, &failure), qPrintable(failure));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

DORNIKA_TEST(TestWindowsFitTheScreen)
#include "TestWindowsFitTheScreen.moc"
