#pragma once

#include <QObject>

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
