#pragma once

class Application;

namespace frame {
class MainWindowServices;
}

// Each subsystem's main-window commands, through its install...Commands().
void installCommands(frame::MainWindowServices &main);
// What the sales screen opens of the other subsystems' windows.
void connectSalesScreen(frame::MainWindowServices &main);

// DORNIKA's start: the single-instance guard, then the long-lived windows and
// the event loop. Returns the process exit code.
int runDornika(Application &app);
