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
    struct Visit {
        QString label;       // how the window was reached
        QWidget *window;     // the visitor may close it
        QRect area;          // where it is to fit: the screen, or the main window's frame for its child windows
        QWidget *main;       // the main window
        bool closesByItself; // false for the main window, the sales screen and the customer's display
    };
    using Visitor = std::function<void(const Visit &)>;

    explicit WindowTour(Visitor visitor);

    // Runs the whole tour over a fresh shop; false with a reason when a step
    // could not be taken (a command gone, the sales screen not made).
    bool run(ShopFixture &f, QString *failure);

private:
    void open(const QString &label, const std::function<void()> &open);

    Visitor m_visitor;
    QRect m_screen;
    shell::TMdiForm *m_form = nullptr;
    bool m_staysOpen = false;
};
