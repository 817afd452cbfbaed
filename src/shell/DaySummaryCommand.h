#pragma once

#include <functional>

namespace frame {
class MainWindowServices;
}

namespace shell {

// "Günün Özeti" (`MenuBugununSatislari`, tool button `ToolButton10`): narrows
// `tableSatislar` to today's sales and leaves it so (the day-summary window
// removes the filter when it closes). Without a sale today it shows "Bugün
// Satışınız bulunmamaktadır." whatever else is open; otherwise it makes the
// mark and flag tests, runs openWindow and sets the item's check mark.
//
// The day-summary window's issue installs the full command with
//   main.setCommandHandler("MenuBugununSatislari",
//                          [&main] { shell::daySummaryCommand(main, openDaySummary); });
// until then the command has no handler, so its menu item and button are disabled.
void daySummaryCommand(frame::MainWindowServices &main, const std::function<void()> &openWindow);

} // namespace shell
