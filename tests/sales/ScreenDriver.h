#pragma once

#include "sales/TFormUrunSatis.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

// Driving the sales screen as a cashier does.
namespace screendriver {

// a key as the cashier presses it: to the control that has the focus
inline void press(sales::TFormUrunSatis &screen, int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QWidget *target = QApplication::focusWidget();
    QTest::keyClick(target && target->window() == &screen ? target : static_cast<QWidget *>(&screen), Qt::Key(key), mods);
}

inline void scan(sales::TFormUrunSatis &screen, const QString &code)
{
    screen.seriNumarasi->setText(code);
    screen.seriNumarasiKeyDown();
}

// shown, active and with the focus in the barcode field; false when the window system would not
[[nodiscard]] inline bool showActive(sales::TFormUrunSatis &screen)
{
    screen.show();
    screen.activateWindow();
    if (!QTest::qWaitForWindowActive(&screen))
        return false;
    screen.seriNumarasi->setFocus();
    return true;
}

// what is due to be painted, painted now (as the window's next frame would),
// after the events waiting, the views' delayed layouts among them
inline void paintPending(QWidget &window)
{
    QCoreApplication::processEvents();
    QEvent update(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window, &update);
}

// The windows of class W on screen, closed as they are counted: the windows
// the sales screen opens of other folders are the real ones, and closing them
// gives the screen its keys back for the next step.
template <class W>
int closeShown()
{
    int shown = 0;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<W *>(w); window && window->isVisible()) {
            ++shown;
            window->close();
        }
    }
    return shown;
}

} // namespace screendriver
