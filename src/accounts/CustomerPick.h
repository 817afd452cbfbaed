#pragma once

#include "core/Money.h"

#include <QString>

namespace accounts {

// The customer the picker hands over, carried by its key.
struct PickedCustomer {
    int musteriNo = 0;
    QString adiSoyadi;
    Money toplamBorc; // the stored balance when it was picked
};

// A window that chooses a customer through the picker (`TformMusteriBilgileriD`):
// the sales screen, both customer record windows, the invoice window and the
// invoice reports. The picker calls customerPicked() once, then closes; a
// target that is a QObject closes the picker when it is destroyed.
class CustomerPickTarget
{
public:
    virtual ~CustomerPickTarget() = default;
    virtual void customerPicked(const PickedCustomer &customer) = 0;
};

} // namespace accounts
