#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

namespace accounts {

class TformAylikOdemeler;

// The windows of one customer's account that the customer list opens: the
// collection "PARA ALIYORUM", the payment "PARA VERİYORUM" and the account
// statement. Their own code registers how each is opened; the list keeps its
// button disabled while a kind has no opener.
enum class AccountWindow { Collection, Payment, Statement };

struct AccountWindowOpener {
    // creates and shows the window for this customer, the list as its owner
    // (the list's variant says which twin: main window or sales screen)
    std::function<QWidget *(TformAylikOdemeler &list, int musteriNo)> open;
    // statement only: the open window shown for another customer
    std::function<void(QWidget *window, int musteriNo)> showCustomer;
};

void setAccountWindowOpener(AccountWindow kind, AccountWindowOpener opener);
const AccountWindowOpener &accountWindowOpener(AccountWindow kind);

// One window of each kind at a time, in either of its twins: the open one,
// or nullptr.
QWidget *openAccountWindow(AccountWindow kind);
void setOpenAccountWindow(AccountWindow kind, QWidget *window);

} // namespace accounts
