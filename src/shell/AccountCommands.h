#pragma once

class QWidget;

namespace frame {
class MainWindowServices;
}

namespace shell {

class TformSifreDegisimi;

// The sales screen's start: when a login is required (loginRequired()), runs
// the login window modally over the main window, with the sales screen
// minimised meanwhile, and applies the chosen slot's profile. Returns true
// when the program may go on (no login needed, or logged in); false after
// İptal, Esc or a close of the login window: the program is then to end at
// once, without question or backup.
bool runLogin(QWidget *salesScreen);

// "Güvenlik" (`menuAcilisSifresi`) opens the account set-up window.
void installAccountCommands(frame::MainWindowServices &main);
TformSifreDegisimi *openAccountSetup(QWidget *owner);

} // namespace shell
