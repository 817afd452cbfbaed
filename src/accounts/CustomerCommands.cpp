#include "CustomerCommands.h"

#include "TFormCariGrublari.h"
#include "TFormInsanKaynaklari.h"
#include "TformMusteriKayit.h"

#include "frame/MainWindowServices.h"
#include "frame/WorkingWindow.h"

namespace accounts {

void installCustomerCommands(frame::MainWindowServices &main)
{
    const QString yeniMusteri = QStringLiteral("MenuYeniMusteri");
    main.setCommandHandler(yeniMusteri, [&main, yeniMusteri] {
        frame::runCommand(main, yeniMusteri, {true, true, true}, [&main] {
            main.addLargeChild(new TformMusteriKayit(main, main.mainWidget()));
        });
    });
    const QString cariGrup = QStringLiteral("CariGrup");
    main.setCommandHandler(cariGrup, [&main, cariGrup] {
        frame::runCommand(main, cariGrup, {false, true, false},
                          [&main] { (new TFormCariGrublari(main, main.mainWidget()))->show(); });
    });
    // no one-window test: the staff window disables the main window instead
    main.setCommandHandler(QStringLiteral("N3"), [&main] { TFormInsanKaynaklari::open(main); });
}

} // namespace accounts
