#pragma once

class QWidget;

namespace frame {
class MainWindowServices;
}

namespace shell {


// "Genel Ayarlar" (`MaazaFiAyar1`) opens the settings window "AYARLAR".
void installSettingsCommands(frame::MainWindowServices &main);

// The product editor's spreadsheet import key: the settings window on its
// import tab, opened without the one-window test.
QWidget *openSettingsOnImport(frame::MainWindowServices &main);

} // namespace shell
