#pragma once

class QWidget;

namespace frame {

class MainWindowServices;

// The shell's windows that the windows of other folders open. The shell
// implements it and program start installs it; without one the login is
// never asked and the product editor's import key stays disabled.
class ShellWindows
{
public:
    virtual ~ShellWindows() = default;

    // The login window over the given window (the run's first login); false
    // when it was given up and the program is to end.
    virtual bool runLogin(QWidget *over) = 0;

    // The settings window on its product-import page (the product editor's
    // "Ürünler Excel İçe Ekle/Güncelle").
    virtual void openSettingsOnImport(MainWindowServices &main) = 0;
};

ShellWindows *shellWindows();
void setShellWindows(ShellWindows *windows);

} // namespace frame
