/*
 * Counts consecutive failed tries and keeps a deadline before the next try, measured by a
 * replaceable clock. delayAfter turns the count into a doubling wait with a cap.
 */
#include "LoginThrottle.h"

#include <QDeadlineTimer>
#include <algorithm>

namespace shell {

namespace {
constexpr int freeTries = 2;         // typing slips cost nothing
constexpr qint64 firstDelayMs = 1000;
constexpr qint64 longestDelayMs = 30000;
} // namespace

LoginThrottle::LoginThrottle() { setClock({}); }

LoginThrottle &LoginThrottle::instance()
{
    static LoginThrottle throttle;
    return throttle;
}

void LoginThrottle::setClock(std::function<qint64()> now)
{
    // An empty function selects the default timer clock. The count and deadline are reset so that
    // a new clock never meets an old deadline.
    m_clock = now ? std::move(now) : [] { return QDeadlineTimer::current().deadline(); };
    m_failures = 0;
    m_until = 0;
}

qint64 LoginThrottle::now() const { return m_clock(); }

qint64 LoginThrottle::delayAfter(int failures)
{
    if (failures <= freeTries)
        return 0;
    // Three failures give no doubling, 1000 ms; four give 2000 and five give 4000. From eight on,
    // 32000 is capped at 30000, and the limit of 10 keeps the shift small.
    const int doublings = std::min(failures - freeTries - 1, 10);
    return std::min(firstDelayMs << doublings, longestDelayMs);
}

void LoginThrottle::failed()
{
    ++m_failures;
    m_until = now() + delayAfter(m_failures);
}

void LoginThrottle::succeeded()
{
    m_failures = 0;
    m_until = 0;
}

qint64 LoginThrottle::remainingMs() const
{
    return std::max<qint64>(0, m_until - now());
}

} // namespace shell
