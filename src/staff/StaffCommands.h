#pragma once

namespace frame {
class MainWindowServices;
}

namespace staff {

// Wires the main window's `N3` "İNSAN KAYNAKLARI": the staff window, without
// tests (it disables the main window instead of taking part in the one-window rule).
void installStaffCommands(frame::MainWindowServices &main);

} // namespace staff
