#include "CustomerCommands.h"

#include "TFormCariGrublari.h"
#include "TformAylikOdemeler.h"
#include "TformMusteriKayit.h"

#include "shell/MainWindowServices.h"
#include "shell/WorkingWindow.h"

namespace accounts {

void installCustomerCommands(shell::MainWindowServices &main)
{
    const QString yeniMusteri = QStringLiteral("MenuYeniMusteri");
    main.setCommandHandler(yeniMusteri, [&main, yeniMusteri] {
        shell::runCommand(main, yeniMusteri, {true, true, true}, [&main] {
            main.addLargeChild(new TformMusteriKayit(main, main.mainWidget()));
        });
    });
    const QString aylikOdemeler = QStringLiteral("MenuAylikOdemeler");
    main.setCommandHandler(aylikOdemeler, [&main, aylikOdemeler] {
        shell::runCommand(main, aylikOdemeler, {true, true, true}, [&main] {
            main.addLargeChild(new TformAylikOdemeler(main, TformAylikOdemeler::Variant::MainWindowChild));
        });
    });
    const QString cariGrup = QStringLiteral("CariGrup");
    main.setCommandHandler(cariGrup, [&main, cariGrup] {
        shell::runCommand(main, cariGrup, {false, true, false},
                          [&main] { (new TFormCariGrublari(main, main.mainWidget()))->show(); });
    });
}

} // namespace accounts
