/*
 * Holds the one installed ShellWindows; null until setShellWindows.
 */
#include "ShellWindows.h"

namespace frame {

namespace {
ShellWindows *g_shellWindows = nullptr;
}

ShellWindows *shellWindows() { return g_shellWindows; }
void setShellWindows(ShellWindows *windows) { g_shellWindows = windows; }

} // namespace frame
