/*
 * Registers three main-window command handlers by command name. Each handler runs its command
 * through frame::runCommand with a triple of tests and then creates its window: the customer
 * record window and the customer list become large children of the main window, and the groups
 * window is shown on its own.
 */
#include "CustomerCommands.h"

#include "TFormCariGrublari.h"
#include "TFormCariHesapEkstresi.h"
#include "TFormTahsilat.h"
#include "TformAylikOdemeler.h"
#include "TformMusteriKayit.h"

#include "frame/MainWindowServices.h"
#include "frame/WorkingWindow.h"

namespace accounts {

void installCustomerCommands(frame::MainWindowServices &main)
{
    installFinansWindows();
    installStatementWindow();
    // The command name is captured by value because the handler outlives this function; main is
    // captured by reference, so it must outlive every handler.
    const QString yeniMusteri = QStringLiteral("MenuYeniMusteri");
    main.setCommandHandler(yeniMusteri, [&main, yeniMusteri] {
        frame::runCommand(main, yeniMusteri, {true, true, true}, [&main] {
            main.addLargeChild(new TformMusteriKayit(main, main.mainWidget()));
        });
    });
    const QString aylikOdemeler = QStringLiteral("MenuAylikOdemeler");
    main.setCommandHandler(aylikOdemeler, [&main, aylikOdemeler] {
        frame::runCommand(main, aylikOdemeler, {true, true, true}, [&main] {
            // The MainWindowChild variant tells the customer list which of its twins it is, the
            // one under the main window rather than over the sales screen.
            main.addLargeChild(new TformAylikOdemeler(main, TformAylikOdemeler::Variant::MainWindowChild));
        });
    });
    const QString cariGrup = QStringLiteral("CariGrup");
    main.setCommandHandler(cariGrup, [&main, cariGrup] {
        // Only the second test is on here, the flag test named for this command in the header.
        frame::runCommand(main, cariGrup, {false, true, false},
                          [&main] { (new TFormCariGrublari(main, main.mainWidget()))->show(); });
    });
}

} // namespace accounts
