/*
 * Keeps three independent records keyed by menu item name: handlers, forbidden items and checked
 * items.
 */
#include "CommandRegistry.h"

namespace frame {

void CommandRegistry::setHandler(const QString &item, std::function<void()> handler)
{
    // Removing instead of storing an empty function keeps hasHandler and isEnabled false for that
    // item.
    if (handler)
        m_handlers.insert(item, std::move(handler));
    else
        m_handlers.remove(item);
}

void CommandRegistry::setAllowed(const QString &item, bool allowed)
{
    // Allowed is the default, so only forbidden items are stored.
    if (allowed)
        m_forbidden.remove(item);
    else
        m_forbidden.insert(item);
}

void CommandRegistry::setChecked(const QString &item, bool checked)
{
    if (checked)
        m_checked.insert(item);
    else
        m_checked.remove(item);
}

bool CommandRegistry::run(const QString &item) const
{
    // a copy: the handler may replace itself
    const std::function<void()> handler = m_handlers.value(item);
    if (!handler)
        return false;
    handler();
    return true;
}

} // namespace frame
