/*
 * Binds the main window's N3 command to opening the staff window.
 */
#include "StaffCommands.h"

#include "TFormInsanKaynaklari.h"

#include "frame/MainWindowServices.h"

namespace staff {

void installStaffCommands(frame::MainWindowServices &main)
{
    main.setCommandHandler(QStringLiteral("N3"), [&main] { TFormInsanKaynaklari::open(main); });
}

} // namespace staff
