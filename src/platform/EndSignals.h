#pragma once

// SIGTERM, SIGINT and SIGHUP (the session ending, Ctrl+C, `kill`) end the
// program as closing it does, whatever window is open: every event loop is
// left, modal ones included, and what follows the main one runs. The open sale
// stays as a power cut leaves it. The handler only writes to a pipe; the
// ending happens in the event loop.
namespace endsignals {

void install();
// such a signal has come (also before the event loop ran, when the quit it
// asked for had nothing to leave)
bool received();
// tests: as if such a signal had come (or not)
void setReceived(bool received);

} // namespace endsignals
