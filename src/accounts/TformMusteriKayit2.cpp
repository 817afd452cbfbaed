#include "TformMusteriKayit2.h"
#include "frame/InputGuard.h"

#include "TformMusteriBilgileriD.h"

#include "db/ShopData.h"
#include "frame/MainWindowServices.h"
#include "frame/WorkingWindow.h"
#include "platform/Dialogs.h"
#include "frame/WindowKit.h"
#include "platform/ScreenScale.h"

#include <QCloseEvent>

namespace accounts {

TformMusteriKayit2::TformMusteriKayit2(frame::MainWindowServices &main, QWidget *salesScreen, QWidget *parent)
    : TformMusteriKayit(main, Variant::OverSalesScreen, parent), m_salesScreen(salesScreen)
{
    setObjectName(QStringLiteral("formMusteriKayit2"));
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    setFixedSize(664, 575);
    if (m_salesScreen)
        frame::blockInput(m_salesScreen, true);
    screenscale::centreOnScreen(this);
}

TformMusteriKayit2 *TformMusteriKayit2::openOverSalesScreen(frame::MainWindowServices &main, QWidget *salesScreen)
{
    if (frame::refuseWithoutRight(main, QStringLiteral("MenuYeniMusteri")))
        return nullptr;
    auto *window = new TformMusteriKayit2(main, salesScreen, main.mainWidget());
    // kept over the full-screen sales screen by the window manager, not under it with the main window
    frame::kit::keepAbove(window, salesScreen);
    frame::kit::showInFront(window);
    return window;
}

TformMusteriKayit2 *TformMusteriKayit2::openFromPicker(frame::MainWindowServices &main, TformMusteriBilgileriD &picker,
                                                       int musteriNo)
{
    // the picker already keeps the sales screen disabled, and gets this window back when it closes
    // not the picker's child: disabling the picker would disable this window too
    auto *window = new TformMusteriKayit2(main, nullptr, main.mainWidget());
    window->show();
    window->gelencari2Click(picker, musteriNo);
    return window;
}

void TformMusteriKayit2::gelencari2Click(TformMusteriBilgileriD &picker, int musteriNo)
{
    m_picker = &picker;
    picker.setEnabled(false);
    loadCustomer(musteriNo, Mode::GelenCari2);
}

void TformMusteriKayit2::openPicker()
{
    // this window takes no input while the picker is open (the sales screen
    // beneath stays blocked by this window itself)
    frame::blockInput(this, true);
    TformMusteriBilgileriD::open(m_main, *this, this);
}

void TformMusteriKayit2::customerPickerClosed()
{
    frame::blockInput(this, false);
}

void TformMusteriKayit2::afterEditSaved()
{
    if (mode() != Mode::GelenCari2) {
        TformMusteriKayit::afterEditSaved();
        return;
    }
    dialogs::information(QStringLiteral("Cari Başarılı bir şekilde Güncellendi."), QString(), this);
    close();
}

void TformMusteriKayit2::closeEvent(QCloseEvent *event)
{
    if (mode() == Mode::GelenCari2) {
        if (m_picker)
            m_picker->editDone();
    } else {
        if (m_salesScreen)
            frame::blockInput(m_salesScreen, false);
        db::ShopData::unfilter(frame::WorkingWindow::standardTables(m_main));
    }
    event->accept();
}

} // namespace accounts
