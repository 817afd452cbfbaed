/*
 * The wall clock behind the Clock interface: one instance, made at the first call and shared by
 * every caller.
 */
#include "Clock.h"

namespace core {

namespace {

class SystemClock final : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

} // namespace

const Clock &systemClock()
{
    static const SystemClock clock;
    return clock;
}

} // namespace core
