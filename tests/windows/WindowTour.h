#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <functional>

class QWidget;
struct ShopFixture;

namespace shell {
class TMdiForm;
}

// Every top-level window of the program, opened the way the user opens it:
// the start, each main-window command, the windows opened from other windows,
// the sales screen and what opens over it. Each window that comes up is shown
// to the visitor and closed again (a modal one from inside its own loop).
class WindowTour
{
public:
    // label: how the window was reached; area: where it is to fit (the
    // screen, or the main window's frame for its child windows)
    using Visitor = std::function<void(const QString &label, QWidget *window, const QRect &area)>;

    explicit WindowTour(Visitor visitor);

    // Runs the whole tour over a fresh shop; false with a reason when a step
    // could not be taken (a command gone, the sales screen not made).
    bool run(ShopFixture &f, QString *failure);

private:
    void open(const QString &label, const std::function<void()> &open);

    Visitor m_visitor;
    QRect m_screen;
    shell::TMdiForm *m_form = nullptr;
};
