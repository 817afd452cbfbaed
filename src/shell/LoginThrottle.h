#pragma once

#include <QtGlobal>
#include <functional>

namespace shell {

// Slows down guessing: after repeated failed logins (or wrong answers in the
// password recovery) the next try must wait a little longer each time. Kept
// in memory for the run.
class LoginThrottle
{
public:
    static LoginThrottle &instance();

    void failed();
    void succeeded();
    int failures() const { return m_failures; }
    // milliseconds until the next try is accepted; 0 when it may go now
    qint64 remainingMs() const;

    // the wait after this many consecutive failures
    static qint64 delayAfter(int failures);

    // tests move time by hand
    void setClock(std::function<qint64()> now);

private:
    LoginThrottle();
    qint64 now() const;

    int m_failures = 0;
    qint64 m_until = 0;
    std::function<qint64()> m_clock;
};

} // namespace shell
