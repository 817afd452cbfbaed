#pragma once

namespace shell {

// Installs the shell's side of frame::ShellWindows (the login, the settings
// window on its import page) for the rest of the run.
void installShellWindows();

} // namespace shell
