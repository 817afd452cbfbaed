#pragma once

#include "frame/Session.h"

#include <utility>

// Guards for the program's test hooks: each sets its hook for a scope and puts
// it back when the scope ends, also when a failed check leaves the test early,
// so that nothing set by one test reaches the next test class.

// Sets a hook through its setter (a sink, a factory) and clears it at the end:
//     HookGuard tones(platform::setToneSink, [&](int hertz, int ms) { ... });
template <class Hook>
class HookGuard
{
public:
    using Setter = void (*)(Hook);
    template <class F>
    HookGuard(Setter set, F &&hook) : m_set(set)
    {
        m_set(Hook(std::forward<F>(hook)));
    }
    ~HookGuard() { reset(); }
    // clears the hook before the scope ends
    void reset() { m_set(Hook()); }
    HookGuard(const HookGuard &) = delete;
    HookGuard &operator=(const HookGuard &) = delete;

private:
    Setter m_set;
};
template <class Hook, class F>
HookGuard(void (*)(Hook), F &&) -> HookGuard<Hook>;

// Keeps who is logged in and the login marks, and restores them at the end.
class SessionGuard
{
public:
    SessionGuard() : m_saved(frame::Session::instance()) {}
    ~SessionGuard() { frame::Session::instance() = m_saved; }
    SessionGuard(const SessionGuard &) = delete;
    SessionGuard &operator=(const SessionGuard &) = delete;

private:
    frame::Session m_saved;
};
