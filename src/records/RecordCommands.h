#pragma once

namespace frame {
class MainWindowServices;
}

namespace records {

// Wires the main window's commands of the sales records:
// `MenuTumSatislar` "Satış Detay" (and `ToolButton7`) and `MenuSatisAyrintilari`
//   "Cari Satış Ayrıntıları" (and `ToolButton22`): with the mark, flag and check tests;
// `MenuUrunSatisIptali` "Stok Satış İptali" (and `ToolButton6`): cancellation and
//   return of past sales, with the mark, flag and check tests.
void installRecordCommands(frame::MainWindowServices &main);

// "Bugünün Satışları", the day summary, for `MenuBugununSatislari`: the start
// wires it through the shell's day-summary rule, which no folder below it may use.
void openDaySummary(frame::MainWindowServices &main);

} // namespace records
