#pragma once

#include "core/Money.h"

#include <QString>

namespace accounts {

// The customer the picker hands over, carried by its key.
struct PickedCustomer {
    int musteriNo = 0;
    QString adiSoyadi;
    Money toplamBorc;        // the stored balance when it was picked
    bool karaListede = false; // on the blacklist when it was picked
};

// A window that chooses a customer through the picker (`TformMusteriBilgileriD`,
// opened by openCustomerPicker()): the sales screen, both customer record
// windows, the invoice window and the invoice reports. A double-click offers
// the customer to acceptsCustomer(); a target that refuses it says why itself
// and the picker stays open. An accepted one goes to customerPicked() and the
// picker closes. customerPickerClosed() follows every opening once, picked or
// not. A target that is a QObject closes the picker when it is destroyed.
class CustomerPickTarget
{
public:
    virtual ~CustomerPickTarget() = default;
    virtual bool acceptsCustomer(const PickedCustomer &) { return true; }
    virtual void customerPicked(const PickedCustomer &customer) = 0;
    virtual void customerPickerClosed() {}
};

} // namespace accounts
