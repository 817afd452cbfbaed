/*
 * Hands frame::ShellWindows the shell's login and import-page settings window for the rest of the
 * run.
 */
#include "ShellWindowsLink.h"

#include "AccountCommands.h"
#include "SettingsCommands.h"

#include "frame/ShellWindows.h"

namespace shell {

namespace {

class Windows : public frame::ShellWindows
{
public:
    bool runLogin(QWidget *over) override { return shell::runLogin(over); }
    void openSettingsOnImport(frame::MainWindowServices &main) override { shell::openSettingsOnImport(main); }
};

} // namespace

void installShellWindows()
{
    // Static, so the pointer given to frame stays valid until the program exits.
    static Windows windows;
    frame::setShellWindows(&windows);
}

} // namespace shell
