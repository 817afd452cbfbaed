#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <functional>

namespace frame {

// The main window's commands by their menu item's objectName: what each does,
// which the login profiles switch off, which carry a check mark. It knows no
// menu or button; the main window shows its state on them, and a stand-in for
// the main window keeps the same state without any.
class CommandRegistry
{
public:
    // an empty handler removes the command's
    void setHandler(const QString &item, std::function<void()> handler);
    bool hasHandler(const QString &item) const { return m_handlers.contains(item); }

    void setAllowed(const QString &item, bool allowed);
    bool isAllowed(const QString &item) const { return !m_forbidden.contains(item); }
    // the commands a login profile has switched off
    const QSet<QString> &forbidden() const { return m_forbidden; }

    // a handler and allowed
    bool isEnabled(const QString &item) const { return hasHandler(item) && isAllowed(item); }

    void setChecked(const QString &item, bool checked);
    bool isChecked(const QString &item) const { return m_checked.contains(item); }

    // Runs the command's handler; false when it has none.
    bool run(const QString &item) const;

private:
    QHash<QString, std::function<void()>> m_handlers;
    QSet<QString> m_forbidden;
    QSet<QString> m_checked;
};

} // namespace frame
