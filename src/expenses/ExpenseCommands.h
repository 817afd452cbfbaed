#pragma once

namespace frame {
class MainWindowServices;
}

namespace expenses {

// Wires the main window's expense commands:
// `Masraflar1` "Masraflar && Giderler" (and `ToolButton21`): the expense
//   window, refused while a working window is open, no check mark;
// `M1` "Masraf Gider Grup": the expense-group window, without tests.
void installExpenseCommands(frame::MainWindowServices &main);

} // namespace expenses
