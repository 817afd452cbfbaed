/*
 * Keeps the registered sales screen in a file-level pointer and blocks or restores that window's
 * input through it.
 */
#include "SalesScreenLink.h"

#include "frame/InputGuard.h"

#include <QWidget>

namespace products {

namespace {
SalesScreenLink *g_salesScreen = nullptr;
}

SalesScreenLink *salesScreen() { return g_salesScreen; }
void setSalesScreen(SalesScreenLink *link) { g_salesScreen = link; }

void setSalesScreenEnabled(bool enabled)
{
    if (!g_salesScreen)
        return;
    if (QWidget *w = g_salesScreen->salesScreenWindow())
        frame::blockInput(w, !enabled);
}

} // namespace products
