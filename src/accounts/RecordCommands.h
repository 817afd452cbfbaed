#pragma once

namespace frame {
class MainWindowServices;
}

namespace accounts {

// Wires the main window's commands of sales records and expenses:
// `MenuTumSatislar` "Satış Detay" (and `ToolButton7`) and `MenuSatisAyrintilari`
//   "Cari Satış Ayrıntıları" (and `ToolButton22`): with the mark, flag and check tests;
// `Masraflar1` "Masraflar && Giderler" (and `ToolButton21`): the expense
//   window, refused while a working window is open, no check mark;
// `M1` "Masraf Gider Grup": the expense-group window, without tests.
void installRecordCommands(frame::MainWindowServices &main);

} // namespace accounts
