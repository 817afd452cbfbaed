#pragma once

#include "frame/Session.h"

#include <QList>
#include <QString>

namespace frame {
class MainWindowServices;
}

namespace shell {

// What each role may use of the main window. A row names a command as the
// main window knows it: a menu or menu item by objectName, a tool button by
// its menu item (ToolButton3 is MenuYeniMusteri, BtnFatura its own name).
struct ProfileRow {
    QString command;
    // per slot Y, K1..K5: '1' allowed, '0' switched off, '-' left as it is
    const char *states;
    // switched off while the login window is open
    bool lockedAtLogin;
};

const QList<ProfileRow> &profileTable();

// While the login window is open only the exit (and the commands outside the
// table: backup, web notice, about) stay usable.
void applyLoginLock(frame::MainWindowServices &main);
void applyProfile(frame::MainWindowServices &main, frame::Slot slot);

} // namespace shell
