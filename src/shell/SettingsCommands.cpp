/*
 * Wires the settings window to the main window through a menu command handler and a direct opener
 * on the import tab.
 */
#include "SettingsCommands.h"

#include "frame/MainWindowServices.h"
#include "TFormFisAyar.h"

namespace shell {

void installSettingsCommands(frame::MainWindowServices &main)
{
    main.setCommandHandler(QStringLiteral("MaazaFiAyar1"), [&main] { TFormFisAyar::openFromMenu(main); });
}

QWidget *openSettingsOnImport(frame::MainWindowServices &main)
{
    return TFormFisAyar::openOnImport(main);
}

} // namespace shell
