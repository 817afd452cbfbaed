#pragma once

class QWidget;

namespace shell {

class MainWindowServices;

// "Genel Ayarlar" (`MaazaFiAyar1`) opens the settings window "AYARLAR".
void installSettingsCommands(MainWindowServices &main);

// The product editor's spreadsheet import key: the settings window on its
// import tab, opened without the one-window test.
QWidget *openSettingsOnImport(MainWindowServices &main);

} // namespace shell
