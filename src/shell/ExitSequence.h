#pragma once

#include "frame/AccountSlots.h"

#include <QDate>
#include <QString>
#include <functional>

class QWidget;

namespace db {
class Connection;
}

namespace shell {

// The exit command (`MenuCikisClick`): the question, the alert timers
// stopped, the backup offer, this run's account slot released, the end of the
// program. The window hands in the steps that touch its widgets.
class ExitSequence
{
public:
    struct Steps {
        std::function<void()> stopTimers;          // every timer of the main window
        std::function<QString()> chooseBackupName; // the save dialog; empty when cancelled
        std::function<void()> terminate;           // ends the message loop, no close handlers
    };

    ExitSequence(db::Connection &connection, Steps steps) : m_connection(connection), m_steps(std::move(steps)) {}

    // cikisOnaysiz: the day close's exit, without the question. A backup that
    // fails asks whether to try again or end without one. Returns false
    // when the user answered anything but "Evet" (nothing has changed). Throws
    // Error when the slot cannot be released: the program then stays open,
    // without its alert timers, and a later exit runs the sequence again.
    bool run(bool cikisOnaysiz, const QDate &today, const frame::Workstation &where, QWidget *parent = nullptr);

private:
    void backUp(const QDate &today, QWidget *parent);

    db::Connection &m_connection;
    Steps m_steps;
};

} // namespace shell
