/*
 * Blocks a screen's input through its own declared inputBlocked property, or by disabling the
 * screen when it has none; isInputBlocked reads the state back the same way.
 */
#include "InputGuard.h"

#include <QVariant>
#include <QWidget>

namespace frame {

namespace {
constexpr char kGuard[] = "inputBlocked";

// Only a declared property appears in the meta-object; a dynamic one added by setProperty would
// not.
bool hasGuard(const QWidget *screen) { return screen->metaObject()->indexOfProperty(kGuard) >= 0; }
} // namespace

void blockInput(QWidget *screen, bool blocked)
{
    if (!screen)
        return;
    if (hasGuard(screen))
        screen->setProperty(kGuard, blocked);
    else
        screen->setEnabled(!blocked);
}

bool isInputBlocked(const QWidget *screen)
{
    if (!screen)
        return false;
    return hasGuard(screen) ? screen->property(kGuard).toBool() : !screen->isEnabled();
}

} // namespace frame
