#pragma once

#include "core/Money.h"
#include "core/RecordStamp.h"

#include <QString>
#include <optional>

namespace db {
class Connection;
}

namespace sales {

struct Checkout;

// How the open sale is paid: the payment keys leave exactly one kind chosen.
enum class PayKind { Cash, Card, OnAccount, Split };

// The three parts of a split payment; a part left empty is zero.
struct SplitParts {
    Money cash;
    Money card;
    Money debt;
};

// What a sale is paid: its lines' amounts less the discount, a whole kuruş
// (both are; a line kept from before amounts were made in kuruş is rounded
// here). A cash, card or on-account sale pays it whole, and a split's parts add
// up to it, so the payment rows, the header and the receipt tell one figure.
Money payableAmount(Money linesTotal, Money discount);

// The typed parts of a split as stored; nullopt when they do not add up to
// the payable.
std::optional<SplitParts> settleSplit(const SplitParts &typed, Money payable);

// Cash received below the payable; none received means the exact amount.
bool cashShort(const std::optional<Money> &received, Money payable);
// What is handed back: the money received less the payable; nothing when none was received.
Money changeDue(const std::optional<Money> &received, Money payable);
QString cashShortMessage(Money received, Money payable);

// `HareketTipi` of the payment row: "Nakit", "Kredi Kartı", "Borç", or for a
// split the parts that are not zero ("NAKİT+KART+BORÇ", "NAKİT+KART", ...).
QString paymentRowKind(PayKind kind, const SplitParts &parts);

// The confirmation dialog's payment line. customer: the customer box's text.
// Empty when the dialog keeps its own caption (a customer line without a customer).
QString dialogPaymentText(PayKind kind, const SplitParts &parts, const QString &customer);

// An amount as the sales screen shows it: "1.234,50", "-12,50", no symbol.
QString shownAmount(Money amount);

// A typed amount box's text (discount, money received, split part) read as
// the money it stands for, a whole kuruş: empty (or blank) is zero; nullopt
// for a text that is no amount.
std::optional<Money> amountOf(const QString &text);

// The open sale's payment row (`gecicisatisHareketleri`), all texts, as the
// receipt prints them.
struct PaymentRow {
    QString indirim;
    QString paraUstu;
    QString alinanPara;
    QString hareketTipi;
};

// The payment row of the sale's figures: the discount and the money received
// as typed ("0" for no discount; with no money typed, "0" when a customer is
// named, else the payable), the change due and the kind. payable: the lines
// less the discount.
PaymentRow paymentRow(const Checkout &checkout, Money payable);

// The payment step's writes, in one transaction: the sale number is fixed
// (the highest `Satislar.SatisNo` plus 1) and given to every open-sale line,
// so the receipt prints the number the sale will be stored under, and the
// payment row is appended with the writer's stamp. Returns the number.
int recordPayment(db::Connection &connection, const PaymentRow &row, const core::RecordStamp &stamp);

// A customer as the sales screen sells to it.
struct SaleCustomer {
    int musteriNo = 0;
    QString adiSoyadi;
    Money toplamBorc;
    bool blacklisted = false; // `BabaAdi` "1"
};
std::optional<SaleCustomer> customerByKey(db::Connection &connection, int musteriNo);
// the first customer (by key) whose `AdiSoyadi` is exactly name
std::optional<SaleCustomer> customerByName(db::Connection &connection, const QString &name);

// The open sale's value (its lines' amounts, as the sale holds them) and its
// cost (Σ quantity × purchase price, to the kuruş): a discount above their
// difference is a loss. Both are whole kuruş, as the warning names them.
struct SaleMargin {
    Money saleValue;
    Money cost;
    Money largestDiscount() const { return saleValue - cost; }
};
SaleMargin saleMargin(db::Connection &connection);
QString lossWarning(const SaleMargin &margin);

} // namespace sales
