#include "ProductPicks.h"

#include "TFormUrunSatis.h"

#include "db/ShopData.h"
#include "frame/InputGuard.h"
#include "frame/MainWindowServices.h"
#include "products/QuickButtonCaptions.h"

namespace sales {

SaleProductPick::SaleProductPick(TFormUrunSatis &screen) : QObject(&screen), m_screen(screen) {}

void SaleProductPick::open(frame::MainWindowServices &main, TFormUrunSatis &screen)
{
    products::openProductPicker(main, *new SaleProductPick(screen));
    // blocked once open: opening closes a picker before, which gives the screen back
    frame::blockInput(&screen, true);
}

void SaleProductPick::productPicked(const products::PickedProduct &product)
{
    // the screen takes the line with its input back, as after a scan
    frame::blockInput(&m_screen, false);
    m_screen.listedengelenurunClick(product.urunNo);
}

void SaleProductPick::productPickerClosed()
{
    frame::blockInput(&m_screen, false);
    deleteLater();
}

QuickButtonPick::QuickButtonPick(frame::MainWindowServices &main, QObject &screen, int code)
    : QObject(&screen), m_main(main), m_code(code)
{
}

void QuickButtonPick::open(frame::MainWindowServices &main, QObject &screen, int code)
{
    products::openProductPicker(main, *new QuickButtonPick(main, screen, code));
}

void QuickButtonPick::productPicked(const products::PickedProduct &product)
{
    products::placeOnQuickButton(m_main.shop().tableUrunler, product.urunNo, QString::number(m_code));
}

void QuickButtonPick::productPickerClosed()
{
    deleteLater();
}

} // namespace sales
