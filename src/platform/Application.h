#pragma once

#include <QApplication>

// QApplication whose event delivery shows any exception that escapes a handler
// in the one error dialog, and carries on.
class Application : public QApplication
{
    Q_OBJECT
public:
    Application(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};
