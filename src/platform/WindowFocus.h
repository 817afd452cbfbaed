#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Without a window manager nobody gives a newly shown window the keyboard:
// Esc, Enter and typing would still go to the window behind it. A window
// that comes up takes the keys; when the window holding them goes, they go
// back to the window that opened it. Windows that take no keys (on-screen
// keyboards, the customer display) are left alone.
class WindowFocus : public QObject
{
    Q_OBJECT
public:
    // watches every window of the application
    static void install(QObject *application);

    // whether a window shown takes the keys
    static bool takesKeys(const QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};

// The window that had the keys when a window it opened came up (a box, a
// dialog, a preview) has them again when that goes, in the widget they were
// in. Made before the window is shown; restored once it has gone.
class GiveKeysBack
{
public:
    GiveKeysBack();
    // shown: a real window took the keys (Qt may still count the window as
    // active while the X server gives the keys to no one)
    void restore(bool shown);

private:
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_focus;
};
