#pragma once

#include "platform/ScreenScale.h"

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QWidget>

// Small builders for the product windows: a control's objectName is its
// member's name, so tests and other windows find it by that name.
namespace products {

template <class T>
T *named(QWidget *parent, const char *name)
{
    auto *w = new T(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

inline QPushButton *namedButton(QWidget *parent, const char *name, const QString &text)
{
    auto *b = named<QPushButton>(parent, name);
    b->setText(text);
    return b;
}

inline QLabel *namedLabel(QWidget *parent, const char *name, const QString &text)
{
    auto *l = named<QLabel>(parent, name);
    l->setText(text);
    return l;
}

// the tab order of these controls, in this order
inline void setTabChain(std::initializer_list<QWidget *> controls)
{
    QWidget *const *w = controls.begin();
    for (; w + 1 != controls.end(); ++w)
        QWidget::setTabOrder(w[0], w[1]);
}

// Shows a window the user just asked for, in front and taking the keyboard.
inline void showInFront(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

// Keeps a window above another without making it the other's child: a child
// window would be disabled with its parent, and the windows opened over the
// sales screen disable it while they stay usable themselves.
void keepAbove(QWidget *window, QWidget *over);

} // namespace products
