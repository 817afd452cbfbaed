#pragma once

#include <memory>

class Application;
class QWidget;

namespace db {
class Connection;
class ShopData;
}
namespace frame {
class MainWindowServices;
}
namespace shell {
class MainWindowParts;
}

// Each subsystem's main-window commands, through its install...Commands().
void installCommands(frame::MainWindowServices &main);
// What windows open of folders they may not include (the shell's login and
// settings window, the on-screen keyboards), installed for the run.
void connectSubsystems();

// The start's windows over the open shop database, made in this order: the
// shop's data, the main window with its commands, then the sales screen,
// whose creation runs the login; the main window is shown behind the sales
// screen once that is painted. They close in the reverse order.
class StartWindows
{
public:
    explicit StartWindows(db::Connection &connection);
    ~StartWindows();

    frame::MainWindowServices &mainWindow() const { return *m_main; }
    // null when the login was given up, which ends the program
    QWidget *salesScreen() const { return m_salesScreen.get(); }

private:
    std::unique_ptr<db::ShopData> m_shop;
    std::unique_ptr<shell::MainWindowParts> m_parts;
    std::unique_ptr<frame::MainWindowServices> m_main;
    std::unique_ptr<QWidget> m_salesScreen;
};

// DORNIKA's start: the single-instance guard, then the long-lived windows and
// the event loop. Returns the process exit code.
int runDornika(Application &app);
