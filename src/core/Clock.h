#pragma once

#include <QDateTime>

namespace core {

// Where an operation reads the time: once, so the rows it writes agree on one
// moment (a sale begun at 23:59:59.999 is not stored across two days).
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

// the wall clock
const Clock &systemClock();

// a clock that says what it was told, for tests
class FixedClock final : public Clock
{
public:
    explicit FixedClock(QDateTime at) : m_at(std::move(at)) {}
    void set(QDateTime at) { m_at = std::move(at); }
    QDateTime now() const override { return m_at; }

private:
    QDateTime m_at;
};

} // namespace core
