#include "CustomerPicker.h"

#include "TformMusteriBilgileriD.h"

#include "db/ShopData.h"
#include "frame/MainWindowServices.h"
#include "platform/Dialogs.h"

#include <QLabel>

namespace accounts {

void openCustomerPicker(frame::MainWindowServices &main, CustomerPickTarget &target, QWidget *over)
{
    TformMusteriBilgileriD::open(main, target, over)->Label2->hide();
}

bool refuseWithoutCustomers(frame::MainWindowServices &main)
{
    db::DataSet &customers = main.shop().tableMusteriler;
    db::ShopData::unfilter({&customers});
    // customers another till or program added since the list was last read count too
    customers.refresh();
    if (!customers.isEmpty())
        return false;
    dialogs::information(QStringLiteral("Lütfen Önce Müşteri Ekleyiniz."));
    return true;
}

} // namespace accounts
