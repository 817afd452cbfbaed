/*
 * Starts a thread that opens the session bus connection; the destructor joins it.
 */
#include "BusWarmUp.h"

#include <QDBusConnection>

namespace buswarmup {

SessionBus::SessionBus() : m_thread([] { QDBusConnection::sessionBus(); }) {}

SessionBus::~SessionBus()
{
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace buswarmup
