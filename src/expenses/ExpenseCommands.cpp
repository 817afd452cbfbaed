/*
 * Registers two main-window command handlers. `Masraflar1` goes through frame::runCommand with its
 * option set before the expense window opens, while `M1` opens the expense-group window directly.
 */
#include "ExpenseCommands.h"

#include "TFormMasrafGiderGrup.h"
#include "TFormMasraflarGiderler.h"

#include "frame/MainWindowServices.h"
#include "frame/WorkingWindow.h"

namespace expenses {

void installExpenseCommands(frame::MainWindowServices &main)
{
    const QString masraflar = QStringLiteral("Masraflar1");
    main.setCommandHandler(masraflar, [&main, masraflar] {
        frame::runCommand(main, masraflar, {false, true, false}, [&main] { TFormMasraflarGiderler::open(main); });
    });
    main.setCommandHandler(QStringLiteral("M1"), [&main] { TFormMasrafGiderGrup::open(main); });
}

} // namespace expenses
