/*
 * Registers four main-window command handlers by name. Three of them go through frame::runCommand
 * with a set of three flags, while M1 opens its window directly. Every handler captures main by
 * reference, so main must outlive the handlers.
 */
#include "RecordCommands.h"

#include "TFormMasrafGiderGrup.h"
#include "TFormMasraflarGiderler.h"
#include "TformSatisAyrintilari.h"
#include "TformTumSatislar.h"

#include "frame/MainWindowServices.h"
#include "frame/WorkingWindow.h"

namespace accounts {

void installRecordCommands(frame::MainWindowServices &main)
{
    // The command name is captured by copy, so runCommand receives the same name the handler was
    // registered under.
    const QString masraflar = QStringLiteral("Masraflar1");
    main.setCommandHandler(masraflar, [&main, masraflar] {
        frame::runCommand(main, masraflar, {false, true, false}, [&main] { TFormMasraflarGiderler::open(main); });
    });
    const QString tumSatislar = QStringLiteral("MenuTumSatislar");
    main.setCommandHandler(tumSatislar, [&main, tumSatislar] {
        frame::runCommand(main, tumSatislar, {true, true, true}, [&main] { TformTumSatislar::open(main); });
    });
    const QString ayrintilar = QStringLiteral("MenuSatisAyrintilari");
    main.setCommandHandler(ayrintilar, [&main, ayrintilar] {
        frame::runCommand(main, ayrintilar, {true, true, true}, [&main] { TformSatisAyrintilari::open(main); });
    });
    main.setCommandHandler(QStringLiteral("M1"), [&main] { TFormMasrafGiderGrup::open(main); });
}

} // namespace accounts
