#pragma once

class Application;

// DORNIKA's start: the single-instance guard, then the long-lived windows and
// the event loop. Returns the process exit code.
int runDornika(Application &app);
