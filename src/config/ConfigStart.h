#pragma once

class Application;

// DORNIKACONFIG's start: its one settings window and the event loop.
int runDornikaConfig(Application &app);
