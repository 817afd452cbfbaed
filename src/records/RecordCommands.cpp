/*
 * Registers the handlers of three menu commands. Each handler runs its opener through
 * frame::runCommand under its own command name, with the options {true, true, true}.
 * openDaySummary only forwards to the day summary's open().
 */
#include "RecordCommands.h"

#include "TformBugununSatislari.h"
#include "TformSatisAyrintilari.h"
#include "TformTumSatislar.h"
#include "TformUrunSatisIptali.h"

#include "frame/MainWindowServices.h"
#include "frame/WorkingWindow.h"

namespace records {

void installRecordCommands(frame::MainWindowServices &main)
{
    const QString tumSatislar = QStringLiteral("MenuTumSatislar");
    // The command name is captured by value because the local ends when installRecordCommands
    // returns. main is captured by reference, so it must outlive the handlers.
    main.setCommandHandler(tumSatislar, [&main, tumSatislar] {
        frame::runCommand(main, tumSatislar, {true, true, true}, [&main] { TformTumSatislar::open(main); });
    });
    const QString ayrintilar = QStringLiteral("MenuSatisAyrintilari");
    main.setCommandHandler(ayrintilar, [&main, ayrintilar] {
        frame::runCommand(main, ayrintilar, {true, true, true}, [&main] { TformSatisAyrintilari::open(main); });
    });
    const QString satisIptali = QStringLiteral("MenuUrunSatisIptali");
    main.setCommandHandler(satisIptali, [&main, satisIptali] {
        frame::runCommand(main, satisIptali, {true, true, true}, [&main] {
            // Unlike the other two commands, this window is created here and handed to
            // addLargeChild, instead of going through a static open().
            main.addLargeChild(new TformUrunSatisIptali(main, main.mainWidget()));
        });
    });
}

void openDaySummary(frame::MainWindowServices &main) { TformBugununSatislari::open(main); }

} // namespace records
