#include "SettingsCommands.h"

#include "MainWindowServices.h"
#include "TFormFisAyar.h"

namespace shell {

void installSettingsCommands(MainWindowServices &main)
{
    main.setCommandHandler(QStringLiteral("MaazaFiAyar1"), [&main] { TFormFisAyar::openFromMenu(main); });
}

QWidget *openSettingsOnImport(MainWindowServices &main)
{
    return TFormFisAyar::openOnImport(main);
}

} // namespace shell
