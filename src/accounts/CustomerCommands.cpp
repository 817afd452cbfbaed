#include "CustomerCommands.h"

#include "RecordCommands.h"
#include "TFormCariGrublari.h"
#include "TFormCariHesapEkstresi.h"
#include "TFormInsanKaynaklari.h"
#include "TFormTahsilat.h"
#include "TformAylikOdemeler.h"
#include "TformMusteriKayit.h"
#include "TformUrunSatisIptali.h"

#include "frame/MainWindowServices.h"
#include "frame/WorkingWindow.h"

namespace accounts {

void installCustomerCommands(frame::MainWindowServices &main)
{
    installFinansWindows();
    installStatementWindow();
    installRecordCommands(main);
    const QString yeniMusteri = QStringLiteral("MenuYeniMusteri");
    main.setCommandHandler(yeniMusteri, [&main, yeniMusteri] {
        frame::runCommand(main, yeniMusteri, {true, true, true}, [&main] {
            main.addLargeChild(new TformMusteriKayit(main, main.mainWidget()));
        });
    });
    const QString aylikOdemeler = QStringLiteral("MenuAylikOdemeler");
    main.setCommandHandler(aylikOdemeler, [&main, aylikOdemeler] {
        frame::runCommand(main, aylikOdemeler, {true, true, true}, [&main] {
            main.addLargeChild(new TformAylikOdemeler(main, TformAylikOdemeler::Variant::MainWindowChild));
        });
    });
    const QString cariGrup = QStringLiteral("CariGrup");
    main.setCommandHandler(cariGrup, [&main, cariGrup] {
        frame::runCommand(main, cariGrup, {false, true, false},
                          [&main] { (new TFormCariGrublari(main, main.mainWidget()))->show(); });
    });
    const QString satisIptali = QStringLiteral("MenuUrunSatisIptali");
    main.setCommandHandler(satisIptali, [&main, satisIptali] {
        frame::runCommand(main, satisIptali, {true, true, true}, [&main] {
            main.addLargeChild(new TformUrunSatisIptali(main, main.mainWidget()));
        });
    });
    // no one-window test: the staff window disables the main window instead
    main.setCommandHandler(QStringLiteral("N3"), [&main] { TFormInsanKaynaklari::open(main); });
}

} // namespace accounts
