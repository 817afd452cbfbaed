#pragma once

#include <thread>

// Connects to the session bus on a thread of its own while the start opens
// the database and builds its windows. The first widget with a text asks
// the accessibility bridge for it and would otherwise wait for it there, on
// a machine without a session bus for a failed start of one; the answer,
// connected or not, is kept for the run, so the bridge finds it made.
namespace buswarmup {

// once the application object is made; the destructor waits for the thread
class SessionBus
{
public:
    SessionBus();
    ~SessionBus();
    SessionBus(const SessionBus &) = delete;
    SessionBus &operator=(const SessionBus &) = delete;

private:
    std::thread m_thread;
};

} // namespace buswarmup
